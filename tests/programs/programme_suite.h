#pragma once
// One editor of the suite installed in a demo suite folder of a temporary directory, started
// as its caller starts it, with a stand-in caller that serves DDE under "ETUDE|APPEL" and
// records what reaches it.

#include "catalogue/dialecte_catalogue.h"
#include "platform/dde/conversation.h"
#include "platform/dde/source.h"
#include "platform/process/shell.h"
#include "test_support/isolated_links.h"
#include "test_support/patience.h"
#include "test_support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// An environment variable that the programs started while it lives inherit.
class Variable {
 public:
  Variable(const char* nom, const std::string& valeur) : nom_(nom) { ::setenv(nom, valeur.c_str(), 1); }
  ~Variable() { ::unsetenv(nom_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* nom_;
};

class Suite_Programme {
 public:
  static constexpr const char* kAppelant = "ETUDE|APPEL";

  // `nom`: the editor's suite name ("DOVRANE", "HEXOLAR", "MISTREL"), also its DDE service;
  // `binaire`: the built program installed under "<nom>.EXE".
  Suite_Programme(std::string nom, const std::string& binaire);
  ~Suite_Programme();  // ends the editor when it still runs
  Suite_Programme(const Suite_Programme&) = delete;
  Suite_Programme& operator=(const Suite_Programme&) = delete;

  // Starts "<nom>.EXE <command line>" and waits until it answers a DDE link.
  bool Demarrer(const std::string& ligne_commande);
  platform::dde::Outcome Executer(const std::string& commande) const;
  bool Attendre_Fin(std::chrono::milliseconds patience = test_support::kNeverHappened);
  // Waits until the caller has received `nombre` commands.
  bool Attendre_Recus(std::size_t nombre, std::chrono::milliseconds patience = test_support::kNeverHappened);

  // Windows forms: the main folder (final "\"), the editor's standard catalogue, the study's one.
  std::string principal;
  const std::string& nom() const { return nom_; }
  std::string standard() const { return principal + "PARAMETR\\" + catalogue_ + "_STD.CAT"; }
  std::string etude() const { return principal + "DOSSIERS\\DEMO\\" + catalogue_ + ".CAT"; }
  std::filesystem::path Hote(const std::string& relatif) const;
  // A command line written with "<etude>" and "<standard>" for those catalogues' paths.
  std::string Ligne(std::string forme) const;
  platform::process::TaskId tache() const { return tache_; }
  // The trimmed texts of the properties of the element `code` in the catalogue `catalogue`
  // (Windows form) as it is saved, read by a store of that dialect.
  std::vector<std::string> Relire(const std::string& catalogue, const Dialecte_Catalogue& dialecte, std::int16_t code,
                                  const std::vector<std::int16_t>& proprietes) const;

  std::vector<std::string> recus;  // the commands the caller received

 private:
  std::string nom_;
  std::string catalogue_;  // the code of the editor's catalogues: "DEPARTEMENTS", "PAC", "STATIONS"
  test_support::IsolatedLinks liens_;
  test_support::TempFolder temporaire_;
  platform::dde::Source appelant_;
  platform::process::TaskId tache_ = 0;
};
