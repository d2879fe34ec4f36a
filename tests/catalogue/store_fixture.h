#pragma once
// A suite folder of its own for each test (temporary and settings folders), the program's
// identity pointing at it, scripted boxes, and a small départements-like catalogue.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "test_support/catalogue_builder.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StoreTest : public ::testing::Test {
 protected:
  StoreTest();
  ~StoreTest() override;

  std::string Temp(const std::string& name = "") const { return folder.windows("TMP\\" + name); }
  std::string Settings(const std::string& name = "") const { return folder.windows("PARAMETR\\" + name); }
  std::string Study(const std::string& name = "") const { return folder.windows("ETUDES\\" + name); }
  std::string ReadTemp(const std::string& name) const { return folder.Read("TMP\\" + name); }
  // A working file of the store by its suffix ("DON1.CNC"), the table that still waits in
  // memory written first, as a reader by path asks for it.
  std::string ReadWorking(const CLS_Bib_ouverture& store, const std::string& suffix) const {
    store.fichier_donnees();
    return ReadTemp(store.Fichier_Nom_temporaire() + suffix);
  }
  // Names in the temporary folder, sorted.
  std::vector<std::string> TempFiles() const;

  // Writes the catalogue as ETUDES\<name> and opens it; the test fails when it does not open.
  std::string Open(CLS_Bib_ouverture& store, const test_support::CatalogueBuilder& catalogue,
                   const std::string& name = "MAISON.CAT");

  test_support::TempFolder folder;
  test_support::ScriptedInteraction boxes;

 private:
  platform::app::ProgramIdentity previous_;
};

// Table 1 "DEPARTEMENT": 1 code (1, width 2), 2 name (8, 30, UNIQUE), 3 zone (20 on list
// "ZONE", width 2), 4 altitude (2, width 4), 5 population (9, width 4), 6 picture (100,
// width 8); table 2 "STATION": 1 code, 2 name (8, 12), 3 département (210, width 4).
test_support::CatalogueBuilder Departements();
