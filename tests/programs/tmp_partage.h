#pragma once
// What the tests of an editor's program see of the folders it works in: its suite's TMP,
// its lock files, the programs started beside the suite's own.

#include "test_support/patience.h"
#include "programme_suite.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Polls `condition` until it holds (true) or `patience` runs out (false).
bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds patience);

// A program started beside the suite's own (or given by its process id), killed when the
// test ends.
class Tache {
 public:
  Tache(const Suite_Programme& suite, const std::string& ligne);
  explicit Tache(pid_t id) : id_(static_cast<platform::process::TaskId>(id)) {}
  ~Tache() { Tuer(); }
  Tache(const Tache&) = delete;
  Tache& operator=(const Tache&) = delete;

  platform::process::TaskId id() const { return id_; }
  bool En_Vie() const;
  void Tuer() const;  // SIGKILL, then waits for the end
  bool Fin(std::chrono::milliseconds patience = test_support::kNeverHappened) const;

 private:
  platform::process::TaskId id_;
};

std::vector<std::string> Entrees(const std::filesystem::path& dossier);
std::string Lire(const std::filesystem::path& chemin);

// The one lock of that extension in the folder; "" when there is none or more than one.
std::string Verrou(const std::filesystem::path& dossier, const std::string& extension);

// Every entry of TMP belongs to a lock that stands there (its prefix begins the name),
// and none is hidden: what the running program has is all there is.
void Seulement_Ses_Fichiers(const std::filesystem::path& tmp);

// Dates every file of the folder `jours` days back (local noon of that day), as files left
// there that long ago.
void Vieillir(const std::filesystem::path& dossier, int jours);

// Waits until the script given by CATALOGUE_USER_SCRIPT to the program `tache` has run
// after SIGUSR1; "" when it ran whole, else what went wrong.
std::string Script_Executer(pid_t tache, const std::filesystem::path& script);
