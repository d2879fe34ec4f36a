// Hexolar's main window as a person sees it, on the demo heat pumps: the toolbars and tabs
// of its design by key, its fields with the properties they show, its own controls built
// once from its design, no stations panel, and the layout check in each display.
#include "fenetre_demo_fixture.h"

#include "heatpumps/principale_hexolar.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "profiles/profils.h"
#include "test_support/window_check.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

const Programme_Demo kHexolar{"HEXOLAR", "PAC", Profil_Hexolar, [] { return std::make_unique<principale_hexolar>(); }};

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

class HexolarTest : public FenetreDemoTest {
 protected:
  principale_hexolar& Hexolar() { return static_cast<principale_hexolar&>(*fenetre); }
};

TEST_F(HexolarTest, ToolbarsHaveTheirButtonsByKeyWithTheFamiliesButtonFirst) {
  Demarrer(kHexolar);
  EXPECT_EQ(Cles(fenetre->Toolbar_principale),
            (std::vector<std::string>{"Familles", "annule", "retablie", "", "maj", "saisie", "imprime", "", "annuler",
                                      "selection", "quitter"}));
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("Familles").ToolTipText(), "Gestion des Familles");
  EXPECT_EQ(Cles(fenetre->Toolbar_reseau(0)),
            (std::vector<std::string>{"ajout", "suppression", "", "copie", "couper", "coller", "", "famille", "",
                                      "tableau", "fiche", "", "plus", "plus2"}));
  EXPECT_EQ(fenetre->Toolbar_reseau(0).Buttons()("famille").ToolTipText(), "Créer une nouvelle Famille");
  EXPECT_EQ(Cles(fenetre->Toolbar_reseau(1)),
            (std::vector<std::string>{"", "", "", "copie", "couper", "coller", "", "Chemise", "", "tableau", "", "",
                                      "plus", "plus2", "", "disquette"}));
  EXPECT_EQ(Cles(*fenetre->Toolbar_details), (std::vector<std::string>{"ajout", "suppression", "", "selection"}));
}

TEST_F(HexolarTest, TheRecordSheetHasTheTechnicalAndSearchTabs) {
  Demarrer(kHexolar);
  EXPECT_EQ(Onglets(), (std::vector<std::pair<std::string, std::string>>{{"Techniques", "Techniques"},
                                                                       {"rechercher", "Rechercher"}}));
}

// The property each field shows, read from its tag, and whether it is a caption alone.
TEST_F(HexolarTest, TheFieldsShowTheirPropertiesOfTheHeatPumps) {
  Demarrer(kHexolar);
  std::map<std::int16_t, std::pair<int, bool>> champs;
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    champs[champ->Index()] = {static_cast<int>(platform::vb::Val(champ->Tag())), champ->style_titre()};
  }
  const std::map<std::int16_t, std::pair<int, bool>> attendus = {
      {0, {0, false}},  {1, {2, false}},  {2, {3, false}},  {3, {11, true}},  {4, {4, true}},
      {5, {5, false}},  {6, {12, false}}, {7, {0, false}},  {8, {0, false}},  {9, {0, false}},
      {10, {6, false}}, {11, {7, false}}, {12, {8, false}}, {13, {9, false}}, {14, {10, false}}};
  EXPECT_EQ(champs, attendus);
  std::map<std::int16_t, int> combos;
  for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) {
    combos[combo->Index()] = static_cast<int>(platform::vb::Val(combo->Tag()));
  }
  EXPECT_EQ(combos, (std::map<std::int16_t, int>{{0, 0}, {1, 11}, {2, 4}}));
  EXPECT_EQ(fenetre->Fiche_Check.Count(), 1);
}

TEST_F(HexolarTest, TheStationsPanelIsNotBuilt) {
  Demarrer(kHexolar);
  EXPECT_EQ(fenetre->SSPanel1, nullptr);
  EXPECT_EQ(fenetre->ListView2, nullptr);
  EXPECT_EQ(fenetre->ListView3, nullptr);
  EXPECT_EQ(fenetre->C_ajouter, nullptr);
  EXPECT_EQ(fenetre->C_enlever, nullptr);
  EXPECT_EQ(fenetre->saisie_cx, nullptr);
  for (const char* nom : {"SSPanel1", "ListView2", "ListView3", "C_ajouter", "C_enlever", "saisie_cx"}) {
    EXPECT_EQ(fenetre->Find(nom), nullptr) << nom;
  }
}

// The supplier controls are placed where they are hidden, the buttons in the element
// toolbar's row and the chooser over the tree (their lefts and the chooser's width are the
// layout's, the rest the design's); the tree and the table start under the element toolbar;
// the family button ends the family's row.
TEST_F(HexolarTest, ItsOwnControlsAreBuiltOnceFromItsDesign) {
  Demarrer(kHexolar);
  principale_hexolar& hexolar = Hexolar();
  struct Attendu {
    platform::ui::Control* controle;
    const char* nom;
    std::int32_t gauche, haut, largeur, hauteur;
  };
  for (const Attendu& a : {Attendu{hexolar.Combo1.get(), "Combo1", 285, 4350, -1, 390},
                           Attendu{hexolar.Command2.get(), "Command2", -1, 390, 345, 390},
                           Attendu{hexolar.Command3.get(), "Command3", -1, 390, 330, 390},
                           Attendu{hexolar.Command4.get(), "Command4", -1, 390, 330, 390}}) {
    ASSERT_NE(a.controle, nullptr) << a.nom;
    EXPECT_EQ(hexolar.Find(a.nom), a.controle) << a.nom;
    EXPECT_EQ(&a.controle->ParentContainer(), &hexolar.fond(0)) << a.nom;
    EXPECT_FALSE(a.controle->Visible()) << a.nom;
    if (a.gauche >= 0) {
      EXPECT_EQ(a.controle->Left(), a.gauche) << a.nom;
    }
    EXPECT_EQ(a.controle->Top(), a.haut) << a.nom;
    if (a.largeur > 0) {
      EXPECT_EQ(a.controle->Width(), a.largeur) << a.nom;
    }
    if (a.hauteur > 0) {
      EXPECT_EQ(a.controle->Height(), a.hauteur) << a.nom;
    }
  }
  const platform::ui::Toolbar& elements = hexolar.Toolbar_reseau(0);
  EXPECT_EQ(hexolar.TreeView1(0).Top(), 810);
  EXPECT_EQ(hexolar.ListView1(0).Top(), 810);
  EXPECT_LE(elements.Top() + elements.Height(), hexolar.TreeView1(0).Top());
  EXPECT_EQ(hexolar.Command2->ToolTipText(), "Créer une nouvelle liste");
  EXPECT_EQ(hexolar.Command3->ToolTipText(), "Dupliquer la liste");
  EXPECT_EQ(hexolar.Command4->ToolTipText(), "Supprimer la liste");
  ASSERT_NE(hexolar.saisie_c1, nullptr);
  EXPECT_EQ(hexolar.Find("saisie_c1"), hexolar.saisie_c1.get());
  EXPECT_EQ(&hexolar.saisie_c1->ParentContainer(), &hexolar.fiche(0));
  EXPECT_EQ(hexolar.Command1.Caption(), "Command1");
}

// The window in each display, at its size and at 1024 x 768, each reached as a person does.
struct Vue_Cas {
  std::string nom;
  Vue vue;
};

class HexolarVueTest : public HexolarTest, public testing::WithParamInterface<Vue_Cas> {};

TEST_P(HexolarVueTest, PassesTheLayoutCheck) {
  Vue_Montrer(kHexolar, GetParam().vue, "Résidentiel", "Collectif");
  if (GetParam().vue == Vue::Techniques) {
    ASSERT_TRUE(Hexolar().saisie_c1->CanTakeFocus());
  }
  test_support::CheckWindow(*fenetre, "hexolar_" + GetParam().nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Vues, HexolarVueTest,
                         testing::Values(Vue_Cas{"Techniques", Vue::Techniques}, Vue_Cas{"Rechercher", Vue::Rechercher},
                                         Vue_Cas{"Famille", Vue::Famille}, Vue_Cas{"Tableau", Vue::Tableau},
                                         Vue_Cas{"Arbre", Vue::Arbre}, Vue_Cas{"Transfert", Vue::Transfert}),
                         [](const testing::TestParamInfo<Vue_Cas>& cas) { return cas.param.nom; });

}  // namespace
