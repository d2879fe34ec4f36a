#pragma once
// Drives a Dovrane started on the demo study of a suite folder from another process: starts
// it, waits until it answers, and closes it again.

#include "platform/process/shell.h"

#include <string>

class Dovrane_Pilote {
 public:
  // `principal`: the main folder, Windows form with a final "\".
  explicit Dovrane_Pilote(std::string principal);
  ~Dovrane_Pilote();  // closes Dovrane, or ends it when it does not close
  Dovrane_Pilote(const Dovrane_Pilote&) = delete;
  Dovrane_Pilote& operator=(const Dovrane_Pilote&) = delete;

  // Starts Dovrane on the demo study and waits until its first activation has filled the tree.
  bool Demarrer();
  // Asks Dovrane to close; false when it is still running after that.
  bool Fermer();

 private:
  std::string principal_;
  std::string etude_;
  platform::process::TaskId tache_ = 0;
};
