#pragma once
// Dovrane's main window started in a suite folder of a temporary directory on a small
// départements catalogue, with its boxes scripted and its exit recorded.

#include "framework/profil_programme.h"
#include "mainwindow/principale.h"
#include "programme_essai/suite_essai.h"
#include "test_support/catalogue_builder.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class PrincipaleTest : public testing::Test {
 protected:
  PrincipaleTest();
  ~PrincipaleTest() override;

  // Writes the catalogue as the standard library and as the study's file, then starts the
  // window on that command line.
  void Demarrer(const std::string& ligne_commande = "RIEN");
  // Starts the window on the catalogue files already written.
  void Lancer(const std::string& ligne_commande);
  // The same with another program's profile, and the window that `fabrique` makes (of
  // another library profile, design or class).
  void Lancer(const std::string& ligne_commande, Profil_Programme profil,
              const std::function<std::unique_ptr<principale>()>& fabrique);
  std::string Standard() const { return suite_->principal + "PARAMETR\\DEPARTEMENTS_STD.CAT"; }
  std::string Etude() const { return suite_->principal + "ETUDE.CAT"; }
  std::string Lire(const std::string& chemin) const;
  bool Visible(const std::string& cle) const { return fenetre->Toolbar_principale.Buttons()(cle).Visible(); }
  // Presses the shown button of the main toolbar as a person does, so that the entry in
  // progress is committed before the command runs; a button hidden or greyed fails the test.
  void Cliquer(const std::string& cle);
  // Changes the name of element 1 in the catalogue of pane 0.
  void Modifier();
  // The form registered as window 5: the stand-in chooser, unless a test brings the real one.
  virtual platform::ui::Form* Fenetre_Choix() { return &suite_->selection; }

  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  std::unique_ptr<programme_essai::Suite_Essai> suite_;
  std::unique_ptr<principale> fenetre;
  test_support::CatalogueBuilder catalogue{"DEPARTEMENTS"};
};
