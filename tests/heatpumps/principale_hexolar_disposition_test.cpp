// Hexolar's layout on the demo heat pumps: the supplier controls placed for each display of
// pane 0 and hidden, and the layout check of the shown window in each run
// mode at a few sizes.
#include "hexolar_clics.h"

#include "platform/ui/layout_check.h"
#include "test_support/window_check.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::int32_t kTwipsPerPixel = 15;

struct Affichage_Cas {
  std::string nom;
  std::string bouton;  // the element toolbar's button that a person clicks, "" for none
  bool fiche;          // the record sheet is shown: the controls end at the tab strip
};

class HexolarFournisseursPlacesTest : public HexolarClicsTest, public testing::WithParamInterface<Affichage_Cas> {};

TEST_P(HexolarFournisseursPlacesTest, TheSupplierControlsArePlacedForTheDisplayAndHidden) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;SAISIE");
  principale_hexolar& hexolar = Hexolar();
  if (hexolar.onglet->Visible()) Cliquer_Reseau(0, "fiche");  // from the tree alone
  if (!GetParam().bouton.empty()) Cliquer_Reseau(0, GetParam().bouton);
  ASSERT_EQ(hexolar.onglet->Visible(), GetParam().fiche);
  const std::int32_t droite = GetParam().fiche ? hexolar.onglet->Left() - 40 : hexolar.fond(0).Width() - 100;
  const std::int32_t ecart = GetParam().fiche ? 40 : 20;
  EXPECT_EQ(hexolar.Command4->Left(), droite - hexolar.Command4->Width());
  EXPECT_EQ(hexolar.Command3->Left(), hexolar.Command4->Left() - hexolar.Command3->Width() - ecart);
  EXPECT_EQ(hexolar.Command2->Left(), hexolar.Command3->Left() - hexolar.Command2->Width() - 20);
  EXPECT_EQ(hexolar.Combo1->Width(), std::abs(hexolar.Command2->Left() - hexolar.Combo1->Left()) - ecart);
  for (const platform::ui::Control* controle : {static_cast<platform::ui::Control*>(hexolar.Combo1.get()),
                                                static_cast<platform::ui::Control*>(hexolar.Command2.get()),
                                                static_cast<platform::ui::Control*>(hexolar.Command3.get()),
                                                static_cast<platform::ui::Control*>(hexolar.Command4.get())}) {
    EXPECT_FALSE(controle->Visible()) << controle->Name();
    EXPECT_FALSE(controle->CanTakeFocus()) << controle->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Affichages, HexolarFournisseursPlacesTest,
                         testing::Values(Affichage_Cas{"Arbre", "", false}, Affichage_Cas{"Fiche", "fiche", true},
                                         Affichage_Cas{"Tableau", "tableau", false}),
                         [](const testing::TestParamInfo<Affichage_Cas>& cas) { return cas.param.nom; });

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

struct Taille_Cas {
  std::string nom;
  std::string mode;
  std::int32_t largeur, hauteur;  // pixels; 0 keeps the design's size
};

class HexolarTailleTest : public HexolarClicsTest, public testing::WithParamInterface<Taille_Cas> {};

// The record sheet on a heat pump in SAISIE and SELECTION, the two tables in TRANSFERT; the
// check runs at the size of the case and at 1024 x 768.
TEST_P(HexolarTailleTest, PassesTheLayoutCheckInEachRunMode) {
  const Taille_Cas& cas = GetParam();
  Demarrer_Hexolar(Etude() + ";;DEMO;;" + cas.mode);
  if (cas.largeur > 0) {
    fenetre->Move(fenetre->Left(), fenetre->Top(), cas.largeur * kTwipsPerPixel, cas.hauteur * kTwipsPerPixel);
  }
  if (cas.mode == "TRANSFERT") {
    Cliquer_Reseau(0, "tableau");
    Cliquer_Reseau(1, "tableau");
    ASSERT_TRUE(fenetre->ListView1(1).CanTakeFocus());
  } else {
    if (!fenetre->onglet->Visible()) Cliquer_Reseau(0, "fiche");
    Cliquer_Noeud("Résidentiel", 0, true);
    ASSERT_TRUE(fenetre->fiche(0).CanTakeFocus());
  }
  test_support::CheckWindow(*fenetre, "hexolar_mode_" + cas.nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Tailles, HexolarTailleTest,
                         testing::Values(Taille_Cas{"Saisie", "SAISIE", 0, 0},
                                         Taille_Cas{"Saisie_1280x1000", "SAISIE", 1280, 1000},
                                         Taille_Cas{"Selection", "SELECTION", 0, 0},
                                         Taille_Cas{"Selection_1280x1000", "SELECTION", 1280, 1000},
                                         Taille_Cas{"Transfert", "TRANSFERT", 0, 0},
                                         Taille_Cas{"Transfert_1280x1000", "TRANSFERT", 1280, 1000}),
                         [](const testing::TestParamInfo<Taille_Cas>& cas) { return cas.param.nom; });

}  // namespace
