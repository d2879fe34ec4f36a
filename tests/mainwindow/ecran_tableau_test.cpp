// The table of pane 0 as a person meets it on the shown window: real clicks at a cell, keys
// sent to the window, and what is then under the pointer or on the status bar.
#include "tableau_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <string>
#include <utility>

namespace {

namespace utilisateur = platform::ui::simulated_user;

class EcranTableauTest : public TableauDemoTest {
 protected:
  // A click at the middle of that column of the row; returns the point, in the window.
  std::pair<float, float> Cliquer_Cellule(std::int32_t ligne, const std::string& legende) {
    const auto [x, y] = utilisateur::CellPoint(Vue(), Vue().ListItems()(ligne), Colonne(legende));
    utilisateur::ClickAt(Vue(), x, y);
    return utilisateur::WindowPoint(Vue(), x, y);
  }
  void Ouvrir_Editeur(std::int32_t ligne, const std::string& legende) {
    Cliquer_Cellule(ligne, legende);
    Cliquer_Cellule(ligne, legende);
  }
  // The text shown on the status bar, in the middle of the window's bottom line.
  std::string Barre_Lue() const {
    const float y = static_cast<float>(fenetre->ScaleHeight() - fenetre->StatusBar1.Height() / 2);
    return utilisateur::TextAt(*fenetre, static_cast<float>(fenetre->ScaleWidth()) / 2, y);
  }
  // The control under the middle of `controle`.
  platform::ui::Control* Sous_Le_Milieu(platform::ui::Control& controle) const {
    const auto [x, y] = utilisateur::WindowPoint(controle, static_cast<float>(controle.Width()) / 2,
                                                 static_cast<float>(controle.Height()) / 2);
    return utilisateur::ControlAt(*fenetre, x, y);
  }
  bool Dans_Editeur(const platform::ui::Control* controle) const {
    platform::ui::Container& panneau = fenetre->fond_saisie;
    return controle != nullptr && (controle == &fenetre->fond_saisie || &controle->ParentContainer() == &panneau);
  }
};

TEST_F(EcranTableauTest, TheFirstClickHintsOnTheStatusBarAndTheSecondOpensTheEditorOverTheCell) {
  Ouvrir();
  Cliquer_Cellule(1, "Nom");
  EXPECT_EQ(Barre_Lue(), "Un simple clic sur une donnée de la ligne sélectionnée permet de modifier la donnée concernée.");

  const auto [x, y] = Cliquer_Cellule(1, "Nom");
  ASSERT_TRUE(fenetre->fond_saisie.Visible());
  EXPECT_TRUE(Dans_Editeur(utilisateur::ControlAt(*fenetre, x + 60, y + 60)));
}

// What a person sees of the editor's own controls depends on their design geometry.
TEST_F(EcranTableauTest, TheEditorOverTheTableShowsItsFieldsAndPassesTheLayoutCheck) {
  Ouvrir();
  Ouvrir_Editeur(1, "Zone climatique de base");
  ASSERT_TRUE(fenetre->Saisie_List.Visible());
  EXPECT_EQ(Sous_Le_Milieu(fenetre->Saisie_List), &fenetre->Saisie_List);
  utilisateur::PressKeyInWindow(*fenetre, platform::ui::vbKeyEscape);
  Ouvrir_Editeur(1, "Nom");
  ASSERT_TRUE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Sous_Le_Milieu(fenetre->Saisie_texte), &fenetre->Saisie_texte);
  platform::ui::layout::Rules dessin;
  dessin.stacked = {{"fond", "fond_saisie"}, {"Saisie_texte", "Saisie_List"}};
  test_support::CheckWindow(*fenetre, "principale_editeur", dessin);
}

TEST_F(EcranTableauTest, WhatIsTypedReplacesTheCellsValueAndEscapeStoresIt) {
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  Ouvrir_Editeur(1, "Nom");
  utilisateur::Type(fenetre->Saisie_texte, "Brest");
  EXPECT_EQ(fenetre->Saisie_texte.Text(), "Brest");
  utilisateur::PressKeyInWindow(*fenetre, platform::ui::vbKeyEscape);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur(code, 3), "Brest");
}

TEST_F(EcranTableauTest, AListColumnOffersItsChoicesWithTheElementsOneSelected) {
  Ouvrir();
  Ouvrir_Editeur(1, "Zone climatique de base");
  ASSERT_TRUE(fenetre->Saisie_List.Visible());
  ASSERT_GT(fenetre->Saisie_List.ListCount(), 1);
  EXPECT_EQ(fenetre->Saisie_List.List(0), "H1");
  ASSERT_GE(fenetre->Saisie_List.ListIndex(), 0);
  EXPECT_EQ(fenetre->Saisie_List.List(fenetre->Saisie_List.ListIndex()),
            Vue().ListItems()(1).SubItems(static_cast<std::int16_t>(Colonne("Zone climatique de base") - 1)));
}

TEST_F(EcranTableauTest, F9AndF2SentToTheWindowSwitchPane0WhateverControlHasTheFocus) {
  Ouvrir();
  Cliquer_Cellule(1, "Nom");  // the table has the focus
  utilisateur::PressKeyInWindow(*fenetre, platform::ui::vbKeyF9);
  EXPECT_FALSE(fenetre->ListView1(0).Visible());
  EXPECT_TRUE(fenetre->onglet->Visible());
  fenetre->TreeView1(0).SetFocus();
  utilisateur::PressKeyInWindow(*fenetre, platform::ui::vbKeyF2);
  EXPECT_TRUE(fenetre->ListView1(0).Visible());
}

}  // namespace
