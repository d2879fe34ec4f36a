// The record sheet built, shown and edited on the départements catalogue of the demo suite.
#include "fiche_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/catalogue_builder.h"
#include "test_support/temp_folder.h"

namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

// Builds the record sheet from a catalogue's definitions, shows an element on it, and checks what
// typing, ticking and moving between fields do to the controls, the store and the status bar.
// Tests of the build call Fiche_init directly; those that need an element go through Afficher,
// which builds the sheet before showing the window. Valeur reads the store, so stored and shown
// values are checked apart. Control indexes are not property numbers: Saisie1(12) shows property 6
// and Saisie1(1) property 2.
std::vector<std::string> Cles(const platform::ui::TabStrip& onglet) {
  std::vector<std::string> cles;
  for (std::int16_t k = 1; k <= onglet.Tabs().Count(); ++k) cles.push_back(onglet.Tabs()(k).Key());
  return cles;
}

TEST_F(FicheTest, TheBuildShowsEachPropertyByItsDefinitionAndSearchesOnlyWhatItCan) {
  sheet->Fiche_init(*bib);
  EXPECT_EQ(fenetre->Saisie1(1).Intitule(), "Numéro");
  EXPECT_EQ(fenetre->Saisie1(2).MaxLength(), 30);
  EXPECT_EQ(fenetre->Saisie1(12).Format_affichage(), "0.0");
  EXPECT_FALSE(fenetre->Saisie1(0).Visible());
  EXPECT_EQ(fenetre->fiche_combo(0).ListCount(), 3);
  EXPECT_EQ(fenetre->fiche_combo(0).List(0), "H1");
  // Property 16 is no value list: a field shows it, and no combo.
  EXPECT_EQ(fenetre->Saisie1(5).Intitule(), "Zone sismique");
  EXPECT_FALSE(fenetre->Saisie1(5).style_titre());
  EXPECT_FALSE(fenetre->fiche_combo(2).Visible());
  EXPECT_EQ(fenetre->Fiche_Check(1).Caption(), "Département côtier");
  EXPECT_FALSE(fenetre->Fiche_Check(0).Visible());
  EXPECT_EQ(fenetre->param_Combo(0).List(0), "Aucun");
  EXPECT_EQ(fenetre->param_Combo(0).ListCount(), 3);
  EXPECT_EQ(Cles(*fenetre->onglet), (std::vector<std::string>{"Techniques", "rechercher"}));
  // Detail link 9 to STATION: its stations in the header, not the Long and the date types.
  EXPECT_EQ(sheet->Liaison_Detail, 9);
  EXPECT_EQ(fenetre->vaSpread1->MaxCols(), 3);
  for (std::int16_t k = 0; k < fenetre->rech_Combo(0).ListCount(); ++k) {
    EXPECT_NE(fenetre->rech_Combo(0).List(k), "Stations météo");
  }
  EXPECT_EQ(fenetre->rech_Combo(0).List(1), "Numéro");
}

TEST_F(FicheTest, ADetailLinkComboLeavesCatalogueParameterEightAlone) {
  const std::string avant = platform::vb::CStr(bib->Parametrage_get(8, 0));
  // The tag is set before the build and makes this combo stand for property 9, the detail link.
  fenetre->fiche_combo(2).Tag("9");
  sheet->Fiche_init(*bib);
  EXPECT_EQ(platform::vb::CStr(bib->Parametrage_get(8, 0)), avant);
  // A filled list proves that the build did handle this combo, so the unchanged parameter is not
  // merely the result of a skipped control.
  EXPECT_GT(fenetre->fiche_combo(2).ListCount(), 0);
}

TEST_F(FicheTest, ATabRemovedForOneCatalogueComesBackForTheNext) {
  sheet->Fiche_init(*bib);
  // Two tabs at this point prove that "Graphique" was really gone before the second catalogue is
  // built.
  ASSERT_EQ(fenetre->onglet->Tabs().Count(), 2);
  test_support::TempFolder dossier;
  test_support::CatalogueBuilder images{"IMAGES"};
  // Property 2, of type 100, is the one expected below as Propriete_Image, and the "Graphique" tab
  // comes back with it.
  images.Table(1, "IMAGE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 100, .width = 8, .designation = "Dessin"})
      .Record(1, {std::int16_t{1}, ""});
  images.WriteContainer(dossier.windows("IMAGES.CAT"));
  CLS_Bib_ouverture autre(Profil_Bibliotheque_Dovrane().dialecte);
  std::string fichier = dossier.windows("IMAGES.CAT");
  ASSERT_TRUE(autre.Fichier_base_ouvre(fichier, "", false));
  sheet->Fiche_init(autre);
  EXPECT_EQ(Cles(*fenetre->onglet), (std::vector<std::string>{"Techniques", "Graphique", "rechercher"}));
  EXPECT_EQ(sheet->Propriete_Image, 2);
}

TEST_F(FicheTest, ShowsTheElementsValuesOfEveryKind) {
  Afficher(6);  // 06 Alpes-Maritimes, coastal, zone H3, region C
  EXPECT_EQ(fenetre->Saisie1(1).Text(), "06");
  EXPECT_EQ(fenetre->Saisie1(2).Text(), "Alpes-Maritimes");
  // The display format "0.0" gives one decimal, written with a comma on the sheet.
  EXPECT_EQ(fenetre->Saisie1(12).Text(), "-5,0");
  EXPECT_EQ(fenetre->fiche_combo(0).Text(), "H3");
  EXPECT_EQ(fenetre->fiche_combo(1).ListIndex(), 2);
  EXPECT_EQ(fenetre->Fiche_Check(1).Value(), 1);
  EXPECT_FALSE(fenetre->Fiche_intro->Visible());
}

TEST_F(FicheTest, ATypedValueIsSavedOnlyWhenCommittedAndConfirmed) {
  Afficher(2);
  platform::ui::Saisie& temperature = fenetre->Saisie1(12);
  user::Type(temperature, "1");
  EXPECT_NEAR(Valeur(2, 6).NumberValue(), -7, 1e-6) << "nothing is stored at a keystroke";
  user::PressKey(temperature, platform::ui::vbKeyReturn);
  // This asks only that the stored value has moved from -7, not which number the typed digit made
  // of the shown text.
  EXPECT_NE(Valeur(2, 6).NumberValue(), -7);
  user::Type(temperature, "2");
  fenetre->Saisie1_Valider(12);
  EXPECT_EQ(Etat(), "La propriété 'Température extérieure' de l'élément sélectionné a été modifiée !");
}

TEST_F(FicheTest, ADepartementNumberInUseIsRefusedAndTheFieldShowsTheStoredOne) {
  Afficher(2);
  platform::ui::Saisie& numero = fenetre->Saisie1(1);
  numero.SetFocus();
  // The number belongs to another département, and the spaces around it must not hide that.
  numero.Text(" 03 ");
  fenetre->Saisie1_Valider(1);
  EXPECT_EQ(Etat(), "Le numéro de département saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en "
                    "compte...");
  EXPECT_EQ(platform::vb::CStr(Valeur(2, 2)), "02");
  EXPECT_EQ(numero.Text(), "02");
  // The same field accepts a free number right after the refusal; "02A" also shows that the number
  // is text, not an integer.
  numero.Text("02A");
  fenetre->Saisie1_Valider(1);
  EXPECT_EQ(platform::vb::CStr(Valeur(2, 2)), "02A");
  EXPECT_EQ(Etat(), "Le numéro de département de l'élément sélectionné a été modifié !");
}

TEST_F(FicheTest, TickingTheCoastalBoxSavesItAtOnce) {
  Afficher(2);
  // Setting the value is the whole gesture: no Enter and no Saisie1_Valider follows, unlike for
  // the text fields.
  fenetre->Fiche_Check(1).Value(1);
  EXPECT_EQ(Valeur(2, 8).NumberValue(), 1);
  EXPECT_EQ(Etat(), "Ce département a été spécifié comme département côtier.");
}

struct Deplacement {
  const char* nom;
  std::int16_t depuis;  // index of Saisie1, or -1 - index of fiche_combo
  std::int16_t touche;
  std::int16_t shift;
  std::int16_t cache;   // index of Saisie1 hidden first, -1 none
  std::int16_t vers;    // same coding as depuis
};

class NavigationTest : public FicheTest, public ::testing::WithParamInterface<Deplacement> {
 protected:
  // Code -1 gives fiche_combo(0) and -2 gives fiche_combo(1); the offset of 1 leaves code 0 to
  // Saisie1(0).
  platform::ui::Control& Controle(std::int16_t code) {
    if (code >= 0) return fenetre->Saisie1(code);
    return fenetre->fiche_combo(static_cast<std::int16_t>(-1 - code));
  }
};

TEST_P(NavigationTest, MovesToTheNextShownField) {
  Afficher(2);
  if (GetParam().cache >= 0) fenetre->Saisie1(GetParam().cache).Visible(false);
  // The check box is property 8, the next stop after field 7, so it is hidden for the row that
  // starts there and has to go round to field 2.
  if (GetParam().depuis == 10) fenetre->Fiche_Check(1).Visible(false);
  platform::ui::Control& depuis = Controle(GetParam().depuis);
  depuis.SetFocus();
  std::int16_t touche = GetParam().touche;
  EXPECT_EQ(sheet->SaisieTexte_keydown(depuis, touche, GetParam().shift), 0);
  EXPECT_TRUE(Controle(GetParam().vers).HasFocus());
}

// The names count fields by property: fields 2, 3, 6 and 7 are Saisie1(1), (2), (12) and (10), and
// fields 4 and 5 are fiche_combo(0) and (1). In the second row the move leaves combo 1, passes
// Saisie1(12), which is hidden, and ends on Saisie1(10).
INSTANTIATE_TEST_SUITE_P(
    Fields, NavigationTest,
    ::testing::Values(Deplacement{"EnterInField3GoesToTheComboOf4", 2, 13, 0, -1, -1},
                      Deplacement{"CtrlDownInCombo5SkipsAHiddenField6", -2, 40, 2, 12, 10},
                      Deplacement{"DownInField7WithTheCheckBoxHiddenGoesToField2", 10, 40, 0, -1, 1},
                      Deplacement{"UpInField3GoesBackToField2", 2, 38, 0, -1, 1}),
    [](const ::testing::TestParamInfo<Deplacement>& cas) { return std::string(cas.param.nom); });

TEST_F(FicheTest, MovesEndWhenEveryFieldOnTheWayIsHidden) {
  Afficher(2);
  for (std::int16_t k : {1, 2, 10, 12}) fenetre->Saisie1(k).Visible(false);
  for (std::int16_t k : {0, 1}) fenetre->fiche_combo(k).Visible(false);
  fenetre->Fiche_Check(1).Visible(false);
  std::int16_t touche = 13;
  // Returning at all is the point: moves wrap round, so a search for the next shown field needs an
  // end when there is none.
  EXPECT_EQ(sheet->SaisieTexte_keydown(fenetre->Saisie1(1), touche, 0), 0);
}

TEST_F(FicheTest, TheGridPageScalesItsColumnsWithTheGrid) {
  platform::ui::Grid& grille = *fenetre->vaSpread1;
  grille.MaxCols(2);
  grille.Move(100, 100, 2000, 1000);
  grille.ColWidth(1, 500);
  grille.ColWidth(2, 1500);
  // The page is 4200 wide and the grid is expected at 4000, twice its 2000, so both columns
  // double: 500 to 1000 and 1500 to 3000.
  fenetre->fiche(4).Move(0, 0, 4200, 3000);
  std::int16_t page = 4;
  sheet->fiche_resize(page);
  EXPECT_EQ(grille.Width(), 4000);
  EXPECT_EQ(grille.ColWidth(1), 1000);
  EXPECT_EQ(grille.ColWidth(2), 3000);
  EXPECT_EQ(fenetre->detail_total->Top(), grille.Top() + grille.Height() + 100);
  page = 7;
  // The expected box is announced before the call that raises it; page 7 ends in this message
  // instead of a layout.
  boxes.ExpectBox("Err: Gestion_Commune / fiche_resize / CP 01");
  sheet->fiche_resize(page);
}

}  // namespace
