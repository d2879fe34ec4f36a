// Dovrane's main window as a person sees it, on the demo départements: the record sheet
// shows the chosen element's values in fields on the screen, whatever way the sheet was
// entered; every run and display mode passes the layout check; the transfer buttons and
// the selection toolbar show what they are.
#include "arbres_fixture.h"

#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// Number, name, climatic zone and region of a département.
const std::vector<std::string> kTags = {"2", "3", "4", "5"};
const std::vector<std::string> kFinistere = {"29", "Finistère", "H2", "B"};
const std::vector<std::string> kOrne = {"61", "Orne", "H1", "D"};

class DessinTest : public ArbresTest {
 protected:
  void Bouton_Cliquer(const std::string& cle, std::int16_t pane = 0) {
    user::ClickButton(fenetre->Toolbar_reseau(pane), fenetre->Toolbar_reseau(pane).Buttons()(cle));
  }
  void Onglet_Cliquer(const std::string& cle) { user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cle)); }
  // The Finistère's node, its family opened as a person opens it before clicking it.
  platform::ui::Node& Finistere() {
    user::ExpandNode(Arbre(), Noeud("Bretagne"));
    return Noeud_Element("Bretagne", 29);
  }

  // What the fields of the technical page show on the screen, by the property in their Tag:
  // the typed value of an input control, the chosen text of a combo.
  std::vector<std::string> Valeurs_Vues() {
    std::vector<std::string> vues;
    for (const std::string& tag : kTags) {
      std::string vue = "(not on screen)";
      for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
        if (champ->Tag() == tag && !champ->style_titre() && champ->CanTakeFocus()) vue = champ->Text();
      }
      for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) {
        if (combo->Tag() == tag && combo->CanTakeFocus()) vue = combo->Text();
      }
      vues.push_back(vue);
    }
    return vues;
  }

  // The problems of the shown window that concern that control.
  std::vector<std::string> Problemes(const std::string& nom) {
    std::vector<std::string> trouves;
    for (const std::string& probleme : platform::ui::layout::Problems(*fenetre, kPages)) {
      if (probleme.find(nom) != std::string::npos) trouves.push_back(probleme);
    }
    return trouves;
  }
};

TEST_F(DessinTest, TheRecordSheetOfAChosenElementShowsItsValuesOnTheScreen) {
  Demarrer_Demo();
  user::ClickNode(Arbre(), Finistere());
  ASSERT_TRUE(fenetre->fiche(0).CanTakeFocus());
  EXPECT_EQ(Valeurs_Vues(), kFinistere);
  EXPECT_EQ(fenetre->Fiche_Check(1).Value(), 1);  // a coastal département
}

// However the record sheet is entered, its technical page comes up with its fields.
enum class Entree { Demarrage, Bouton_Fiche, Double_Clic };

struct Entree_Cas {
  std::string nom;
  Entree entree;
  std::vector<std::string> valeurs;
};

class EntreeFicheTest : public DessinTest, public testing::WithParamInterface<Entree_Cas> {};

TEST_P(EntreeFicheTest, ShowsTheTechnicalPageWithTheElementsValues) {
  Demarrer_Demo();  // Dovrane starts on the record sheet of the remembered element
  switch (GetParam().entree) {
    case Entree::Demarrage:
      break;
    case Entree::Bouton_Fiche:
      Bouton_Cliquer("tableau");
      Bouton_Cliquer("fiche");
      break;
    case Entree::Double_Clic:
      user::DoubleClickNode(Arbre(), Finistere());
      break;
  }
  ASSERT_TRUE(fenetre->fiche(0).CanTakeFocus());
  EXPECT_EQ(Valeurs_Vues(), GetParam().valeurs);
}

INSTANTIATE_TEST_SUITE_P(Chemins, EntreeFicheTest,
                         testing::Values(Entree_Cas{"Demarrage", Entree::Demarrage, kOrne},
                                         Entree_Cas{"BoutonFiche", Entree::Bouton_Fiche, kOrne},
                                         Entree_Cas{"DoubleClicElement", Entree::Double_Clic, kFinistere}),
                         [](const testing::TestParamInfo<Entree_Cas>& cas) { return cas.param.nom; });

// At start the record sheet shows the remembered element only where the tree names it: in
// the remembered family, else in the built-in family that holds it; an element gone leaves
// the family the tree names.
struct Demarrage_Cas {
  std::string nom;
  std::string famille;  // the remembered family and element
  std::int16_t element;
  std::string nomme;  // the tag of the node the tree names
  std::vector<std::string> valeurs;
};

class DemarrageTest : public DessinTest, public testing::WithParamInterface<Demarrage_Cas> {};

TEST_P(DemarrageTest, TheRecordSheetShowsTheElementTheTreeNames) {
  const Demarrage_Cas& cas = GetParam();
  Demarrer_Demo("RIEN", [&](CLS_Bib_ouverture& standard) {
    standard.Parametrage_Set(17, platform::vb::Variant(cas.famille), 0);
    standard.Parametrage_Set(23, platform::vb::Variant(cas.element), 0);
  });
  const platform::ui::Node* nomme = Arbre().SelectedItem();
  ASSERT_NE(nomme, nullptr);
  EXPECT_EQ(nomme->Tag(), cas.nomme);
  EXPECT_EQ(Valeurs_Vues(), cas.valeurs);
  test_support::CheckWindow(*fenetre, "principale_demarrage_" + cas.nom, kPages);
}

const std::vector<std::string> kAucune(4, "(not on screen)");

INSTANTIATE_TEST_SUITE_P(
    Memorises, DemarrageTest,
    testing::Values(Demarrage_Cas{"TheCompleteListOfACatalogueWithAutomaticFamilies", "##1##", 61, "61", kOrne},
                    Demarrage_Cas{"AFamilyThatIsGone", "Absente", 61, "61", kOrne},
                    Demarrage_Cas{"AFamilyWithoutTheElement", "Bretagne", 61, "61", kOrne},
                    Demarrage_Cas{"AnElementThatIsGone", "Bretagne", 999, "Bretagne", kAucune}),
    [](const testing::TestParamInfo<Demarrage_Cas>& cas) { return cas.param.nom; });

// The window in each run mode and display mode, at its size and at 1024 x 768.
enum class Vue { Fiche, Famille, Recherche, Tableau, Arbre, Transfert_Tableaux };

struct Vue_Cas {
  std::string nom;
  std::string mode;  // the run mode of the command line, "" for SAISIE
  Vue vue;
};

class VueTest : public DessinTest, public testing::WithParamInterface<Vue_Cas> {};

TEST_P(VueTest, PassesTheLayoutCheck) {
  Demarrer_Demo(GetParam().mode.empty() ? "RIEN" : Etude() + ";;DEMO;;" + GetParam().mode);
  switch (GetParam().vue) {
    case Vue::Fiche:
      user::ClickNode(Arbre(), Finistere());
      break;
    case Vue::Famille:
      user::ClickNode(Arbre(), Noeud("Bretagne"));
      break;
    case Vue::Recherche:
      user::ClickNode(Arbre(), Finistere());
      Onglet_Cliquer("rechercher");
      break;
    case Vue::Tableau:
      Bouton_Cliquer("tableau");
      break;
    case Vue::Arbre:
      Bouton_Cliquer("fiche");
      break;
    case Vue::Transfert_Tableaux:
      Bouton_Cliquer("tableau", 0);
      Bouton_Cliquer("tableau", 1);
      break;
  }
  test_support::CheckWindow(*fenetre, "principale_" + GetParam().nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Modes, VueTest,
                         testing::Values(Vue_Cas{"SaisieFiche", "", Vue::Fiche},
                                         Vue_Cas{"SaisieFamille", "", Vue::Famille},
                                         Vue_Cas{"SaisieRecherche", "", Vue::Recherche},
                                         Vue_Cas{"SaisieTableau", "", Vue::Tableau},
                                         Vue_Cas{"SaisieArbre", "", Vue::Arbre},
                                         Vue_Cas{"SelectionFiche", "SELECTION", Vue::Fiche},
                                         Vue_Cas{"SelectionTableau", "SELECTION", Vue::Tableau},
                                         Vue_Cas{"TransfertArbres", "TRANSFERT", Vue::Arbre},
                                         Vue_Cas{"TransfertTableaux", "TRANSFERT", Vue::Transfert_Tableaux}),
                         [](const testing::TestParamInfo<Vue_Cas>& cas) { return cas.param.nom; });

TEST_F(DessinTest, TheTransferButtonsShowTheirArrows) {
  Demarrer_Demo(Etude() + ";;DEMO;;SAISIE");
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("maj"));
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  ASSERT_TRUE(fenetre->c_transfert(0).CanTakeFocus());
  EXPECT_EQ(Problemes("c_transfert"), std::vector<std::string>{});
}

TEST_F(DessinTest, TheSelectionToolbarShowsItsButtonsAndTellsTheTwoCancelsApart) {
  Demarrer_Demo(Etude() + ";;DEMO;;SELECTION");
  EXPECT_EQ(Problemes("Toolbar_principale"), std::vector<std::string>{});
  platform::ui::ButtonCollection& boutons = fenetre->Toolbar_principale.Buttons();
  EXPECT_TRUE(boutons("annule").Visible() && boutons("annuler").Visible());
  EXPECT_NE(boutons("annule").ToolTipText(), boutons("annuler").ToolTipText());
}

}  // namespace
