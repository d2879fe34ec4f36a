// Hexolar's value-list page driven through its shown buttons, its coefficient panel's
// handlers called directly, and the in-place editor's value box leaving its focus.
#include "details_hexolar_fixture.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/layout_check.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using platform::vb::Variant;

// Expected without an answer, while the question below is paired with a Yes or a No.
constexpr const char* kRefus = "Des éléments existant de la base utilisent cette propriété...\rSa suppression est interdite !";
constexpr const char* kQuestion = "Voulez-vous réellement supprimer cette propriété de la base ?";
// Indexes into param_c. kConfirmer commits the text typed after kAjouter or kModifier.
constexpr std::int16_t kSupprimer = 0, kModifier = 1, kAjouter = 2, kConfirmer = 3;

// Tests work on the list REGIME, whose codes start as 1, 2 and 3. Edits go through the page's
// controls and results are read from the store, so a change that reached only the display would
// not pass.
class ListesTest : public DetailsHexolarTest {
 protected:
  // The list is chosen before any row. A deletion puts this first combo back on entry 0, so a test
  // that goes on to another row has to choose the list again.
  void SetUp() override {
    Demarrer_Page("Parametre");
    user::ChooseItem(fenetre->param_Combo(0), 1);
  }
  // Column 0 holds the codes and column 1 the texts; each entry, the last included, ends with ";".
  std::string Codes() { return Magasin().QCM_Liste(0, "REGIME", ";"); }
  std::string Libelles() { return Magasin().QCM_Liste(1, "REGIME", ";"); }
  // Rows count from 0: row 2 is the one with code 3.
  void Rangee(std::int16_t k) { user::ChooseItem(fenetre->param_Combo(1), k); }
  void Bouton(std::int16_t k) { test_support::ClickSeen(fenetre->param_c(k)); }
  // Selects the whole text first so that typing replaces it: "Chauffage" becomes "Chaud" instead
  // of gaining letters.
  void Valeur(const std::string& texte) {
    platform::ui::Saisie& champ = fenetre->param_ss(4);
    champ.SetFocus();
    champ.SelStart(0);
    champ.SelLength(static_cast<std::int32_t>(champ.Text().size()));
    user::Type(champ, texte);
  }
};

TEST_F(ListesTest, AnUnusedRowIsDeletedOnceConfirmed) {
  Rangee(2);
  boxes.ExpectBox(kQuestion, Answer::No);
  Bouton(kSupprimer);
  // After a No the row stays chosen, so the second click needs no new choice.
  EXPECT_EQ(Codes(), "1;2;3;");
  boxes.ExpectBox(kQuestion, Answer::Yes);
  Bouton(kSupprimer);
  EXPECT_EQ(Codes(), "1;2;");
  EXPECT_EQ(fenetre->param_Combo(0).ListIndex(), 0) << "the page back on no list";
}

// Row 1 is AQUA's "Régime", row 2 GEO's "Secours": two properties of the same list.
TEST_F(ListesTest, ARowThatAnElementHoldsIsKeptUntilNoneHoldsIt) {
  // Indexes 0 and 1 are codes 1 and 2, each held by one heat pump.
  for (std::int16_t k : {0, 1}) {
    Rangee(k);
    boxes.ExpectBox(kRefus);
    Bouton(kSupprimer);
    EXPECT_EQ(Codes(), "1;2;3;") << "row " << k;
  }
  // Moving AQUA to code 3 frees code 1, so row 0 can now be deleted. The remaining rows keep their
  // codes, "2;3;", and are not renumbered.
  Variant autre(std::int16_t{3});
  ASSERT_TRUE(Magasin().Element_Sauve(Variant(kAqua), kRegime, autre, nullptr, 0));
  Rangee(0);
  boxes.ExpectBox(kQuestion, Answer::Yes);
  Bouton(kSupprimer);
  EXPECT_EQ(Codes(), "2;3;");
}

TEST_F(ListesTest, AnAddedRowTakesTheTypedTextOnceConfirmed) {
  Bouton(kAjouter);
  EXPECT_TRUE(fenetre->param_ss(4).Visible());
  EXPECT_FALSE(fenetre->param_ss(5).Visible()) << "the list has one column of texts";
  ASSERT_TRUE(fenetre->param_c(kConfirmer).Visible());
  Valeur("Appoint");
  Bouton(kConfirmer);
  EXPECT_EQ(Libelles(), "Chauffage;Froid;Mixte;Appoint;");
  // Skips the six characters of "1;2;3;" and reads the number after them. It is compared with the
  // code found through the text, so the test does not depend on which code the new row receives.
  EXPECT_EQ(platform::vb::Val(Codes().substr(6)), Magasin().QCM_Valeur("REGIME", 1, Variant("Appoint"), 0).NumberValue());
}

TEST_F(ListesTest, AnEditedRowKeepsTheColumnsOfItsHiddenFields) {
  // Read before the edit, because confirming writes back a row of which only one text has a field
  // on the page.
  const std::string seconde = Magasin().QCM_Liste(2, "REGIME", ";");
  Rangee(0);
  Bouton(kModifier);
  Valeur("Chaud");
  Bouton(kConfirmer);
  EXPECT_EQ(Libelles(), "Chaud;Froid;Mixte;");
  EXPECT_EQ(Magasin().QCM_Liste(2, "REGIME", ";"), seconde);
}

// A row typed and not confirmed when the window closes: the saved catalogue has it.
TEST_F(ListesTest, AnEditedRowNotYetConfirmedIsSavedWhenTheWindowCloses) {
  Rangee(0);
  Bouton(kModifier);
  Valeur("Chaud");
  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", Answer::Yes);
  Cliquer_Principal("quitter");
  ASSERT_FALSE(fenetre->Loaded());
  // A second store reads the file from disk, so the result cannot come from what the closed window
  // held in memory.
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  std::string fichier = Standard_Pac();
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  EXPECT_EQ(relu.QCM_Liste(1, "REGIME", ";"), "Chaud;Froid;Mixte;");
}

TEST_F(ListesTest, ThePagePassesTheLayoutCheck) {
  // Adding brings up the text field and the confirmation button, which the check then covers too.
  Bouton(kAjouter);
  test_support::CheckWindow(*fenetre, "hexolar_listes",
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
}

class CoefficientsTest : public DetailsHexolarTest {
 protected:
  void SetUp() override { Demarrer_Page("divers1"); }
};

// The button is hidden again by hand between the two changes, so its return proves that the second
// field asks for confirmation as well. Clicking it leaves the catalogue unmodified.
TEST_F(CoefficientsTest, ATypedCoefficientAsksForAConfirmationThatStoresNothing) {
  ASSERT_FALSE(fenetre->divers1_c->Visible());
  user::Type(fenetre->divers1_ss(0), "2");
  EXPECT_TRUE(fenetre->divers1_c->Visible());
  EXPECT_EQ(Etat(), "Confirmez la modification afin que le nouveau coef. soit pris en compte.");
  fenetre->divers1_c->Visible(false);
  Hexolar().divers1_ss_Change(2);
  EXPECT_TRUE(fenetre->divers1_c->Visible());
  Hexolar().divers1_c_Click();
  EXPECT_FALSE(Magasin().Fichier_modifie());
}

TEST_F(CoefficientsTest, AFillOfThePanelAsksForNothing) {
  const std::string avant = Etat();
  // Lives until the end of the test, so both handlers run as they do while the sheet is being
  // filled: no button appears and the status text stays.
  const Chargement_Fiche_Garde chargement;
  Hexolar().divers1_ss_Change(0);
  Hexolar().divers1_combo_Change(0);
  EXPECT_FALSE(fenetre->divers1_c->Visible());
  EXPECT_EQ(Etat(), avant);
}

// Focus goes from the first combo to the second, then to field 2, and the store ends on table 1.
TEST_F(CoefficientsTest, AChosenEntryHidesTheConfirmationAndMovesTheFocusOn) {
  fenetre->divers1_c->Visible(true);
  Hexolar().divers1_combo_Click(0);
  EXPECT_FALSE(fenetre->divers1_c->Visible());
  EXPECT_TRUE(fenetre->divers1_combo(1).HasFocus());
  Hexolar().divers1_combo_Change(1);
  EXPECT_TRUE(fenetre->divers1_ss(2).HasFocus());
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
}

TEST_F(CoefficientsTest, ThePanelPassesTheLayoutCheck) {
  // The typed value makes the confirmation button visible, so the layout is checked with it.
  user::Type(fenetre->divers1_ss(0), "2");
  test_support::CheckWindow(*fenetre, "hexolar_coefficients",
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
}

// Leaving the value box commits the edit through its check box, unless that is disabled.
TEST_F(CoefficientsTest, LeavingTheValueBoxUnchecksOnlyAnEnabledCheckBox) {
  {
    // The guard covers only the ticking of the box, which would otherwise count as a person's
    // change. The block ends it before the focus handler is called.
    const Chargement_Fiche_Garde chargement;
    fenetre->Check1.Value(1);
  }
  fenetre->Check1.Enabled(false);
  Hexolar().Saisie_texte_LostFocus();
  EXPECT_EQ(fenetre->Check1.Value(), 1);
  fenetre->Check1.Enabled(true);
  std::int32_t clics = 0;
  // Set after the box is ticked, so it counts only what the second call raises: one click, as the
  // value goes from 1 to 0.
  fenetre->Check1.OnClick = [&] { ++clics; };
  Hexolar().Saisie_texte_LostFocus();
  EXPECT_EQ(fenetre->Check1.Value(), 0);
  EXPECT_EQ(clics, 1);
}

}  // namespace
