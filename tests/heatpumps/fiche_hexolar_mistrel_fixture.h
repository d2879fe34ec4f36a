#pragma once
// The older lineage's record sheet on the controls of a main window of Hexolar's or Mistrel's
// variant, whose design is Dovrane's with the program's tabs, in the demo suite's folders.
// The catalogues are opened directly (the window is not started).

#include "heatpumps/fiche_hexolar_mistrel.h"
#include "mainwindow/principale.h"
#include "suite_fixture.h"
#include "test_support/catalogue_builder.h"
#include "test_support/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

// The window with the sheet's controls as the sheet's services take them.
class Fenetre_Essai : public principale {
 public:
  using principale::principale;
  using principale::Controles_Fiche;
};

class FicheAncienneTest : public SuiteTest {
 protected:
  FicheAncienneTest() = default;
  ~FicheAncienneTest() override;

  // Installs the program's profile and makes its window and sheet; the design's tabs are the
  // program's unless others are given.
  void Programme(Programme_Fiche programme, std::vector<Onglet_Dessin> onglets = {});
  // A store of the program's variant on that catalogue file (Windows form).
  std::unique_ptr<CLS_Bib_ouverture> Ouvrir(const std::string& fichier);
  // The test's own catalogue written in a temporary folder and opened.
  std::unique_ptr<CLS_Bib_ouverture> Ouvrir(const test_support::CatalogueBuilder& catalogue);
  // The demo suite's standard catalogue of that code.
  std::unique_ptr<CLS_Bib_ouverture> Ouvrir_Demo(const std::string& code);
  // Every field, combo and check box of the sheet bound to no property.
  void Detacher();
  std::vector<std::string> Onglets() const;
  std::vector<std::string> Entrees(const platform::ui::ComboBox& combo) const;

  test_support::TempFolder dossier;
  std::unique_ptr<Fenetre_Essai> fenetre;
  Fiche_Hexolar_Mistrel* sheet = nullptr;
};
