// Mistrel's record sheet on the demo stations, driven through the shown window: the moves
// between a station's fields, its display and the save of its fields.
#include "fiche_demo_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "platform/app/interaction.h"

#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "stations/principale_mistrel.h"
#include "test_support/file_size_limit.h"
#include "test_support/window_check.h"

#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::ui::vbCtrlMask;
using platform::vb::Variant;

const Programme_Demo kMistrel{"MISTREL", "STATIONS", Profil_Mistrel,
                              [] { return std::make_unique<principale_mistrel>(); }};

// The station LA HAGUE of the demo family "Littoral".
constexpr std::int16_t k7020 = 7020;

// The fields of the properties 2 (code), 3, 4, 13, 5, 6, 17, 18, 8 and the département combo.
constexpr std::int16_t kCode = 1, kNom = 2, kAltitude = 10, kLatitude = 11, kTemperature = 12, kDju = 13,
                       kHiver = 14, kEte = 15, kRens1 = 19;
constexpr std::int16_t kDepartement = -1;

std::string Texte(const Variant& valeur) { return platform::vb::Trim(platform::vb::CStr(valeur)); }

class FicheMistrelTest : public FicheDemoTest {
 protected:
  void Montrer_7020() { Montrer(kMistrel, "Littoral", "LA HAGUE"); }
};

// The controls coded as FicheDemoTest::Controle reads them.
struct Deplacement {
  const char* nom;
  std::int16_t depuis;
  std::int16_t touche;
  std::int16_t shift;
  std::int16_t vers;
};

class FicheMistrelNavigationTest : public FicheMistrelTest, public testing::WithParamInterface<Deplacement> {};

TEST_P(FicheMistrelNavigationTest, MovesTheFocusAcrossTheStationsFields) {
  const Deplacement& cas = GetParam();
  Montrer_7020();
  user::PressKey(Controle(cas.depuis), cas.touche, cas.shift);
  EXPECT_TRUE(Controle(cas.vers).HasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Touches, FicheMistrelNavigationTest,
    testing::Values(Deplacement{"EnterInTheCodeGoesToTheName", kCode, 13, 0, kNom},
                    Deplacement{"RightInTheCodeDoesAsEnter", kCode, 39, 0, kNom},
                    Deplacement{"EnterInTheNamePassesTheTitleForTheDepartementCombo", kNom, 13, 0, kDepartement},
                    Deplacement{"DownInTheDepartementComboStaysWithIt", kDepartement, 40, 0, kDepartement},
                    Deplacement{"CtrlDownInTheDepartementComboGoesToTheAltitude", kDepartement, 40, vbCtrlMask,
                                kAltitude},
                    Deplacement{"EnterInTheAltitudeGoesToTheDegreeDays", kAltitude, 13, 0, kDju},
                    Deplacement{"EnterInTheDegreeDaysGoesToTheOutsideTemperature", kDju, 13, 0, kTemperature},
                    Deplacement{"EnterInTheOutsideTemperatureGoesToTheLatitude", kTemperature, 13, 0, kLatitude},
                    Deplacement{"LeftInTheCodeGoesToTheSummerTemperature", kCode, 37, 0, kEte},
                    Deplacement{"DownInTheWinterTemperatureReturnsToTheCode", kHiver, 40, 0, kCode},
                    Deplacement{"UpInTheFirstInformationGoesToTheOutsideTemperature", kRens1, 38, 0, kTemperature},
                    Deplacement{"HomeMovesNothing", kCode, 36, 0, kCode}),
    [](const testing::TestParamInfo<Deplacement>& cas) { return std::string(cas.param.nom); });

// Without detail links the grid gets its two rows, headed by nothing.
TEST_F(FicheMistrelTest, AStationIsShownWithItsValuesAndTwoUnheadedLinkRows) {
  Montrer_7020();
  EXPECT_EQ(platform::vb::Trim(Champ(kNom).Text()), "LA HAGUE");
  EXPECT_EQ(fenetre->fiche_combo(0).Text(), "MANCHE");
  platform::ui::Grid& grille = *fenetre->vaSpread1;
  ASSERT_EQ(grille.MaxRows(), 2);
  for (std::int32_t ligne : {1, 2}) {
    grille.Col(0);
    grille.Row(ligne);
    EXPECT_EQ(grille.Text(), "") << ligne;
  }
}

TEST_F(FicheMistrelTest, TheDepartementComboStoresTheDepartementsNumber) {
  Montrer_7020();
  user::ChooseItem(fenetre->fiche_combo(0), 0);
  EXPECT_EQ(fenetre->fiche_combo(0).Text(), "AIN");
  EXPECT_EQ(Valeur(k7020, 7).NumberValue(), 1);
}

TEST_F(FicheMistrelTest, TheDepartementComboLeftWithoutAChoiceStoresNothing) {
  Montrer_7020();
  const std::string octets = Octets_Table();
  fenetre->fiche_combo(0).ListIndex(-1);
  EXPECT_EQ(Valeur(k7020, 7).NumberValue(), 50);
  EXPECT_EQ(Octets_Table(), octets);
}

TEST_F(FicheMistrelTest, ANameIsSavedWhenCommittedWithoutAMessage) {
  Montrer_7020();
  Saisir(Champ(kNom), "LA HAGUE NORD");
  EXPECT_EQ(Texte(Valeur(k7020, 3)), "LA HAGUE") << "nothing is stored at a keystroke";
  user::PressKey(Champ(kNom), platform::ui::vbKeyReturn);
  EXPECT_EQ(Texte(Valeur(k7020, 3)), "LA HAGUE NORD");
  EXPECT_EQ(Etat().find("a été modifiée"), std::string::npos) << Etat();
}

// TMP is full before the first change of the session, so the station table read from the
// catalogue cannot be made there: the undo copy taken as the field gets the focus says so,
// and the name committed stays in memory, to be in the catalogue once room has come back
// for its save.
TEST_F(FicheMistrelTest, ANameCommittedWhileTmpIsFullReachesTheCatalogueOnceThereIsRoom) {
  Montrer_7020();
  {
    const test_support::FileSizeLimit plein(64);
    // The undo snapshot before the save finds no room: it says so, and the value is still written.
    boxes.ExpectBox("La mémorisation du catalogue est impossible : la prochaine action ne pourra pas être annulée.");
    Saisir(Champ(kNom), "LA HAGUE NORD");
    user::PressKey(Champ(kNom), platform::ui::vbKeyReturn);
    EXPECT_EQ(Texte(Valeur(k7020, 3)), "LA HAGUE NORD");
  }
  EXPECT_EQ(platform::vb::Trim(Champ(kNom).Text()), "LA HAGUE NORD");
  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier '", platform::app::Answer::Yes);
  fenetre->Unload();
  CLS_Bib_ouverture relu(Dialecte_Mistrel());
  std::string fichier = suite_->principal + "PARAMETR\\STATIONS_STD.CAT";
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  std::int32_t enregistrement = 0;
  EXPECT_EQ(Texte(relu.Element_Charge(3, Variant(k7020), enregistrement)), "LA HAGUE NORD");
}

// The store keeps the code unique; the field shows the code it kept.
TEST_F(FicheMistrelTest, ACodeInUseIsMadeUniqueByTheStoreAndShownAsStored) {
  Montrer_7020();
  Saisir(Champ(kCode), "7015");
  user::PressKey(Champ(kCode), platform::ui::vbKeyReturn);
  const std::string stocke = Texte(Valeur(k7020, 2));
  EXPECT_NE(stocke, "7015");
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), stocke);
}

TEST_F(FicheMistrelTest, TheSheetOfAStationPassesTheLayoutCheck) {
  Montrer_7020();
  test_support::CheckWindow(
      *fenetre, "mistrel_fiche_station",
      platform::ui::layout::Rules{
          {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
}

}  // namespace
