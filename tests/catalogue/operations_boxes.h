#pragma once
// The boxes of the operation fuzzing: each gets its first button (Yes to the questions of a
// paste, which keep a pasted element's values), and the texts are kept, so that a step
// without fault can be checked to have shown nothing else.

#include "platform/app/interaction.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace operations_fuzz {

class Boxes {
 public:
  Boxes();
  ~Boxes();
  Boxes(const Boxes&) = delete;
  Boxes& operator=(const Boxes&) = delete;

  // False, after a failure naming them, when a box other than a paste's questions was shown
  // since the last call; forgets them.
  bool OnlyQuestions(std::ostream& log);

 private:
  class Service;
  std::shared_ptr<Service> service_;
  std::shared_ptr<platform::app::Interaction> previous_;
};

}  // namespace operations_fuzz
