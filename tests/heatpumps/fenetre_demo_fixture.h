#pragma once
// A program's main window started in a suite folder of a temporary directory on a copy of
// its demo catalogue, as the standard library and as the study, with its boxes scripted
// and its exit recorded.

#include "mainwindow/principale.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Programme_Demo {
  std::string nom_fichier;  // "HEXOLAR"
  std::string code;         // the library code of its demo catalogue, "PAC"
  std::function<Profil_Programme()> profil;
  std::function<std::unique_ptr<principale>()> fenetre;
};

// The displays that a person reaches on the window.
enum class Vue { Techniques, Rechercher, Famille, Tableau, Arbre, Transfert };

class FenetreDemoTest : public testing::Test {
 protected:
  ~FenetreDemoTest() override;

  // Starts with no command (SAISIE), or on the study in the run mode given ("TRANSFERT");
  // `preparer` runs on the copies of the demo catalogue before the window opens.
  void Demarrer(const Programme_Demo& programme, const std::string& mode = "",
                const std::function<void()>& preparer = {});
  std::string Etude() const { return suite_->principal + "ETUDE.CAT"; }
  // Starts the program again in the same suite folder, once its window has closed.
  void Redemarrer(const Programme_Demo& programme);

  // The first node of that text, its family filled; the test fails when there is none.
  platform::ui::Node& Noeud(const std::string& texte, std::int16_t pane = 0);
  // The first element node under that family node, as a person reaches it.
  platform::ui::Node& Premier_Element(const std::string& famille);
  void Bouton_Cliquer(const std::string& cle, std::int16_t pane = 0);
  void Onglet_Cliquer(const std::string& cle);
  // Shows pane 0's record sheet with its button, unless the window started on it.
  void Fiche_Afficher();
  // Starts the window in the run mode of that display and reaches it as a person does: the
  // pages on the first element of the family `elements`, the family page on `famille`.
  void Vue_Montrer(const Programme_Demo& programme, Vue vue, const std::string& elements, const std::string& famille);

  // The keys of a toolbar's buttons in order, "" for a separator; the record sheet's tabs
  // by key and caption in order.
  static std::vector<std::string> Cles(const platform::ui::Toolbar& barre);
  std::vector<std::pair<std::string, std::string>> Onglets() const;

  // Gives the program's further windows their instances before each start.
  std::function<void(Profil_Programme&)> fenetres_en_plus;

  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  std::unique_ptr<programme_essai::Suite_Essai> suite_;
  std::unique_ptr<principale> fenetre;
};
