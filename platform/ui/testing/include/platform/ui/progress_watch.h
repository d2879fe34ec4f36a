#pragma once
// Watches a progress bar while long work runs without yielding: `seen` runs at each value
// the bar takes, as the user would see it go by.

#include "platform/ui/progress_bar.h"

#include <functional>
#include <memory>

namespace platform::ui {

class ProgressWatch {
 public:
  ProgressWatch(ProgressBar& bar, std::function<void(float value)> seen);
  ~ProgressWatch();
  ProgressWatch(const ProgressWatch&) = delete;
  ProgressWatch& operator=(const ProgressWatch&) = delete;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform::ui
