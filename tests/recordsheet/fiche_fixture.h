#pragma once
// The main window's record sheet on the standard départements catalogue of the demo suite,
// with the store opened directly (the window is not started) under a program object.

#include "mainwindow/principale.h"
#include "suite_fixture.h"

#include <memory>
#include <string>

class FicheTest : public SuiteTest {
 protected:
  FicheTest();
  ~FicheTest() override;

  // Builds the sheet and shows the département of that code.
  void Afficher(std::int16_t code);
  // Fills pane 0's tree with the catalogue and its families.
  void Arbre_Afficher();
  platform::vb::Variant Valeur(std::int16_t code, std::int16_t propriete);
  std::string Etat() const { return fenetre->StatusBar1.Panels()(3).Text(); }

  std::unique_ptr<principale> fenetre;
  CLS_Bib_ouverture* bib = nullptr;  // pane 0's store
  Fiche* sheet = nullptr;
};
