// The input fields set up from a small heat-pump catalogue of the test's own.
#include "fiche_hexolar_mistrel_fixture.h"

namespace {

// Properties 1 to 5 of table "PAC"; 6 is hidden by catalogue parameter 18.
test_support::CatalogueBuilder Pompes() {
  test_support::CatalogueBuilder catalogue("PAC");
  // Each property feeds one expectation: the width of 20 becomes a text's length, units 300 and
  // 400 have a label, and unit 5 has none. Property 3's entry and format, and property 2's long
  // designation, serve the formats and tooltip test.
  catalogue.Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 20, .designation = "Code", .entry = 3,
                 .long_designation = "Code de la pompe"})
      .Property({.number = 3, .type = 2, .width = 4, .designation = "Prix", .format = "0.00", .unit = 300, .entry = 2})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Coefficient", .unit = 400})
      .Property({.number = 5, .type = 2, .width = 4, .designation = "Débit", .unit = 5})
      .Property({.number = 6, .type = 8, .width = 10, .designation = "Caché"})
      .Record(1, {std::int16_t{1}, "AQ060", 1200.0f, 0.5f, 3.0f, "X"})
      .Parameter(18, "6|");
  return catalogue;
}

// The tag is the property number as text. The other values are what the field must show after the
// set-up, so "Champ du programme", "u" and 7 in a case mean that the design was kept.
struct Cas_Champ {
  std::string nom;
  std::string tag;
  bool visible;
  std::string intitule;
  std::string unite;
  std::int32_t longueur;  // MaxLength after the set-up; the design's is 7
  bool boite_unite = false;
};

class ChampTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Champ> {};

// The field starts with a title, unit and length of its own, so a value taken from the catalogue
// can be told from one left alone.
TEST_P(ChampTest, TheFieldFollowsItsPropertyAndTheUnitTableOfThesePrograms) {
  const Cas_Champ& cas = GetParam();
  Programme(Programme_Fiche::Hexolar);
  auto bib = Ouvrir(Pompes());
  Detacher();
  platform::ui::Saisie& champ = fenetre->Saisie1(1);
  champ.Tag(cas.tag);
  champ.Intitule("Champ du programme");
  champ.unite("u");
  champ.MaxLength(7);
  // Starting from the opposite visibility, the case passes only if the set-up really sets it, even
  // for a negative tag.
  champ.Visible(!cas.visible);
  // The box appears during the set-up, so it has to be expected before that call.
  if (cas.boite_unite) boxes.ExpectBox("Err : GESTWIN / Unite_lbl / CP 01");
  sheet->Saisie_Champs_init(fenetre->Saisie1, *bib);
  EXPECT_EQ(champ.Visible(), cas.visible);
  EXPECT_EQ(champ.Intitule(), cas.intitule);
  EXPECT_EQ(champ.unite(), cas.unite);
  EXPECT_EQ(champ.MaxLength(), cas.longueur);
}

// Tag "7" is one past the six properties. Tag "2" is a text and takes its width of 20, while tag
// "3" is a number and stays at 7. For tag "5" the unknown unit raises the box and leaves an empty
// unit, yet the title still becomes "Débit".
INSTANTIATE_TEST_SUITE_P(
    Champs, ChampTest,
    testing::Values(
        Cas_Champ{"TagZeroIsHidden", "0", false, "Champ du programme", "u", 7},
        Cas_Champ{"TagAboveTheTableIsHidden", "7", false, "Champ du programme", "u", 7},
        Cas_Champ{"HiddenPropertyIsHidden", "6", false, "Champ du programme", "u", 7},
        Cas_Champ{"NegativeTagKeepsItsDesign", "-1", true, "Champ du programme", "u", 7},
        Cas_Champ{"TextTakesItsStorageWidth", "2", true, "Code", "", 20},
        Cas_Champ{"NumberKeepsItsLength", "3", true, "Prix", "F", 7},
        Cas_Champ{"LowerCaseWattOfThisTable", "4", true, "Coefficient", "w/m².°C", 7},
        Cas_Champ{"UnitFiveIsNotInThisTable", "5", true, "Débit", "", 7, true}),
    [](const auto& cas) { return cas.param.nom; });

TEST_F(FicheAncienneTest, AFieldTakesItsPropertysFormatsAndTooltipButATitleKeepsItsFormat) {
  Programme(Programme_Fiche::Mistrel);
  auto bib = Ouvrir(Pompes());
  Detacher();
  fenetre->Saisie1(1).Tag("3");
  fenetre->Saisie1(2).Tag("2");
  fenetre->Saisie1(2).style_titre(true);
  // 9 differs from the entry value 3 of property 2, so finding it afterwards proves that the title
  // style protected it. The untitled field 1 does take its property's 2. The title style spares
  // the format only: the tooltip and the caption still come from the property.
  fenetre->Saisie1(2).Format(9);
  sheet->Saisie_Champs_init(fenetre->Saisie1, *bib);
  EXPECT_EQ(fenetre->Saisie1(1).Format(), 2);
  EXPECT_EQ(fenetre->Saisie1(1).Format_affichage(), "0.00");
  EXPECT_EQ(fenetre->Saisie1(2).Format(), 9);
  EXPECT_EQ(fenetre->Saisie1(2).ToolTipText(), "Code de la pompe");
  EXPECT_EQ(fenetre->Saisie1(2).Intitule(), "Code");
}

}  // namespace
