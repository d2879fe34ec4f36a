/*
 * Follows an editor's program from outside, through its process id and the files in its folders.
 * Waits go through Attendre, so each one ends when its condition holds or its patience runs out.
 * Folder checks work on the names present at the moment of listing, so the program should be at
 * rest when they run.
 */
#include "tmp_partage.h"

#include "test_support/file_age.h"
#include "test_support/patience.h"
#include "test_support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  return test_support::WaitUntil(condition, patience);
}

Tache::Tache(const Suite_Programme& suite, const std::string& ligne)
    : id_(platform::process::Shell(suite.principal + suite.nom() + ".EXE " + ligne)) {}

bool Tache::En_Vie() const { return platform::process::TaskRunning(id_); }

// An id of 0 is not signalled, since kill with 0 would reach the test's own process group. The
// destructor calls this too, so a task that has already ended must pass through without a signal.
void Tache::Tuer() const {
  if (id_ != 0 && En_Vie()) ::kill(static_cast<pid_t>(id_), SIGKILL);
  Attendre([this] { return !En_Vie(); }, test_support::kNeverHappened);
}

bool Tache::Fin(std::chrono::milliseconds patience) const {
  return Attendre([this] { return !En_Vie(); }, patience);
}

std::vector<std::string> Entrees(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier)) noms.push_back(entree.path().filename().string());
  return noms;
}

std::string Lire(const fs::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Verrou(const fs::path& dossier, const std::string& extension) {
  std::string trouve;
  int nombre = 0;
  for (const std::string& nom : Entrees(dossier)) {
    if (nom.ends_with(extension)) {
      trouve = nom;
      ++nombre;
    }
  }
  return nombre == 1 ? trouve : "";
}

void Seulement_Ses_Fichiers(const fs::path& tmp) {
  std::vector<std::string> prefixes;
  for (const std::string& nom : Entrees(tmp)) {
    // "AB.LKB" gives the prefix "AB": "AB1.TMP" then belongs to it, "AC.TMP" does not.
    if (nom.ends_with(".LKB") || nom.ends_with(".LCK") || nom.ends_with(".LKC")) prefixes.push_back(nom.substr(0, nom.size() - 4));
  }
  for (const std::string& nom : Entrees(tmp)) {
    EXPECT_NE(nom.front(), '.') << nom;
    EXPECT_TRUE(std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return nom.starts_with(p); }))
        << nom;
  }
}

void Vieillir(const fs::path& dossier, int jours) {
  for (const auto& entree : fs::directory_iterator(dossier)) {
    // Subfolders and what they hold keep their dates.
    if (entree.is_regular_file()) test_support::DateDaysBefore(entree.path(), jours);
  }
}

std::string Script_Executer(pid_t tache, const fs::path& script) {
  const fs::path fait = script.string() + ".fait";
  // Removed before the signal, or the wait below would end at once on the previous run's result.
  fs::remove(fait);
  if (::kill(tache, SIGUSR1) != 0) return "SIGUSR1 n'a pas atteint le programme";
  if (!Attendre([&] { return fs::exists(fait); }, test_support::kNeverHappened)) return "le script n'a pas été exécuté";
  return Lire(fait);
}
