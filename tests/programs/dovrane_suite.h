#pragma once
// Dovrane installed in a demo suite folder of a temporary directory, started as its caller
// starts it, with a stand-in caller that serves DDE under "ETUDE|APPEL" and records what
// reaches it.

#include "platform/dde/conversation.h"
#include "platform/dde/source.h"
#include "platform/process/shell.h"
#include "test_support/isolated_links.h"
#include "test_support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class Dovrane_Suite {
 public:
  static constexpr const char* kAppelant = "ETUDE|APPEL";

  Dovrane_Suite();
  ~Dovrane_Suite();  // ends a Dovrane still running
  Dovrane_Suite(const Dovrane_Suite&) = delete;
  Dovrane_Suite& operator=(const Dovrane_Suite&) = delete;

  // Starts "DOVRANE.EXE <command line>" and waits until it answers a DDE link.
  bool Demarrer(const std::string& ligne_commande);
  platform::dde::Outcome Executer(const std::string& commande) const;
  bool Attendre_Fin(std::chrono::milliseconds patience = std::chrono::seconds(20));
  // Waits until the caller has received `nombre` commands.
  bool Attendre_Recus(std::size_t nombre, std::chrono::milliseconds patience = std::chrono::seconds(20));

  // Windows forms: the main folder (final "\"), the standard catalogue, the study's one.
  std::string principal;
  std::string standard() const { return principal + "PARAMETR\\DEPARTEMENTS_STD.CAT"; }
  std::string etude() const { return principal + "DOSSIERS\\DEMO\\DEPARTEMENTS.CAT"; }
  std::filesystem::path Hote(const std::string& relatif) const;
  platform::process::TaskId tache() const { return tache_; }

  std::vector<std::string> recus;  // the commands the caller received

 private:
  test_support::IsolatedLinks liens_;
  test_support::TempFolder temporaire_;
  platform::dde::Source appelant_;
  platform::process::TaskId tache_ = 0;
};
