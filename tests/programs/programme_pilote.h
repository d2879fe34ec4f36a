#pragma once
// Drives an editor started on the demo study of a suite folder from another process: starts
// it, waits until it answers, and closes it again.

#include "platform/process/shell.h"

#include <string>

class Programme_Pilote {
 public:
  // `principal`: the main folder, Windows form with a final "\"; `nom`: the editor's suite
  // name ("DOVRANE", "HEXOLAR", "MISTREL"); `catalogue`: the code of its catalogues.
  Programme_Pilote(std::string principal, std::string nom, const std::string& catalogue);
  ~Programme_Pilote();  // ends the editor when it does not close
  Programme_Pilote(const Programme_Pilote&) = delete;
  Programme_Pilote& operator=(const Programme_Pilote&) = delete;

  // Starts the editor on the demo study and waits until its first activation has filled the tree.
  bool Demarrer();
  // The same with the fields after the study's path on the command line (";;DEMO;;SAISIE"
  // for Demarrer()).
  bool Demarrer(const std::string& suite_ligne);
  // Whether the editor answers a request: once it has, it has taken in what the window
  // system told it before the request was made.
  bool Repond();
  // Asks the editor to close; false when it is still running after that.
  bool Fermer();

 private:
  std::string principal_;
  std::string nom_;
  std::string etude_;
  platform::process::TaskId tache_ = 0;
};
