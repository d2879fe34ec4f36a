/*
 * Gives the demo tests one copied suite folder and points the program at it while a test runs.
 * Suite_Demo makes the copy on first use and returns the same path afterwards, so what one test
 * writes there is seen by the next. The SuiteTest constructor saves the program identity before
 * replacing its folders, and the destructor puts it back. Options_Demo is for tests that build a
 * suite of their own elsewhere.
 */
#include "suite_fixture.h"

#include "framework/gestfich_conteneur.h"
#include "platform/files/paths.h"
#include "test_support/temp_folder.h"

#include <stdexcept>

namespace fs = std::filesystem;

demo::Options_Suite Options_Demo(const fs::path& principal) {
  demo::Options_Suite options;
  options.dossier = principal;
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  return options;
}

// The temporary folder is declared before the path, so it exists when the copy runs and outlives
// the path at program exit. Tests that alter files must work in another folder.
const fs::path& Suite_Demo() {
  static const test_support::TempFolder dossier;
  static const fs::path principal = [] {
    const fs::path chemin = dossier.host() / "ZOLTWIN";
    fs::copy(DEMO_SUITE_LAID_OUT, chemin, fs::copy_options::recursive);
    return chemin;
  }();
  return principal;
}

SuiteTest::SuiteTest() : precedente_(platform::app::Identity()) {
  const std::string principal = platform::files::WindowsPath(Suite_Demo()) + "\\";
  platform::app::ProgramIdentity identite = precedente_;
  identite.main_folder = principal;
  identite.temp_folder = principal + "TMP\\";
  identite.settings_folder = principal + "PARAMETR\\";
  platform::app::SetIdentity(identite);
}

SuiteTest::~SuiteTest() {
  platform::app::SetIdentity(precedente_);
  // The setting has no saved value; it returns to true whatever the test chose.
  GESTFICH::Conteneur_Avec_Archive(true);
}

demo::Tableau_Source SuiteTest::Source(const std::string& dossier, const std::string& table) const {
  return demo::Tableau_Lire(fs::path(DEMO_SOURCES_DIR) / "catalogues" / dossier / (table + ".csv"));
}

// An unknown code throws, so a misspelt one fails the test at once.
const demo::Catalogue_Demo& Catalogue(const std::string& code) {
  for (const demo::Catalogue_Demo& catalogue : demo::Catalogues_Demo()) {
    if (catalogue.code == code) return catalogue;
  }
  throw std::invalid_argument(code);
}
