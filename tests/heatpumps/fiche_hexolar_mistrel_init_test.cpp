// The set-up of the sheet: the tabs after one and two runs, the detail button and menu
// items, the chooser button, the detail grid's columns, on the demo catalogues and on
// catalogues of the test's own.
#include "fiche_hexolar_mistrel_fixture.h"

namespace {

// Keys, not captions: the tab shown as "Fréquence" has the key "FREQUENCE".
const std::vector<std::string> kOnglets_Mistrel{"Techniques", "FREQUENCE", "DM", "rechercher"};
// What remains of Mistrel's tabs when the monthly-data tab is taken out, with the order of the
// others unchanged.
const std::vector<std::string> kOnglets_Sans_DM{"Techniques", "FREQUENCE", "rechercher"};

// A station catalogue of `nombre` text properties after the code; parameter 18 hides some.
test_support::CatalogueBuilder Stations(std::int16_t nombre, const std::string& cachees = "") {
  test_support::CatalogueBuilder catalogue("STATIONS");
  catalogue.Table(1, "STATIONS_METEO").Property({.number = 1, .type = 1, .width = 2, .designation = "N°"});
  // Numbering starts at 2 after the code, so nombre is the number of the last property: 7 gives
  // properties 1 to 7 and no property 8.
  for (std::int16_t p = 2; p <= nombre; ++p) {
    catalogue.Property({.number = p, .type = 8, .width = 10, .designation = "RENS" + std::to_string(p)});
  }
  catalogue.Record(1, {std::int16_t{1}});
  // The parameter is written only when there is something to hide, so the other catalogues do not
  // have it at all.
  if (!cachees.empty()) catalogue.Parameter(18, cachees);
  return catalogue;
}

// A catalogue whose table 1 links a detail table of visible properties of display widths
// 0, 5 and -3 (and a code of width 0).
test_support::CatalogueBuilder Avec_Details(const std::string& code) {
  test_support::CatalogueBuilder catalogue(code);
  // Property 2 of ELEMENT is the detail link, and its format names table 2. Of the four properties
  // of COUCHE, only number 3 has a display width above 0, so it alone is expected as a grid
  // column. The code is left to the caller, which lets the tests of the chooser button use the
  // same contents under several codes.
  catalogue.Table(1, "ELEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 200, .width = 2, .designation = "Couches", .format = "COUCHE"})
      .Record(1, {std::int16_t{1}})
      .Table(2, "COUCHE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°", .display_width = 0})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Matériau", .display_width = 0})
      .Property({.number = 3, .type = 2, .width = 4, .designation = "Epaisseur", .entry = 2, .display_width = 5,
                 .long_designation = "Epaisseur en cm"})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Lambda", .display_width = -3});
  return catalogue;
}

// With demo empty, nombre and cachees describe the station catalogue to build; otherwise they are
// left at their defaults and not read.
struct Cas_Onglets {
  std::string nom;
  Programme_Fiche programme;
  std::string demo;  // a demo catalogue's code, or "" for Stations(nombre, cachees)
  std::int16_t nombre = 0;
  std::string cachees = {};
  std::vector<std::string> onglets = {};
};

class OngletsTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Onglets> {};

TEST_P(OngletsTest, ASecondSetUpLeavesTheSameTabs) {
  const Cas_Onglets& cas = GetParam();
  Programme(cas.programme);
  auto bib = cas.demo.empty() ? Ouvrir(Stations(cas.nombre, cas.cachees)) : Ouvrir_Demo(cas.demo);
  // The set-up may take a tab out of the window, and the second run starts from that result.
  // Comparing after both runs shows that it neither removes a further tab nor adds one twice.
  sheet->Fiche_init(*bib);
  EXPECT_EQ(Onglets(), cas.onglets);
  sheet->Fiche_init(*bib);
  EXPECT_EQ(Onglets(), cas.onglets);
}

// The DM tab goes when property 8 is missing (nombre 7) and also when it exists but is hidden
// ("8|" with nombre 9). With nombre 8 and nothing hidden both properties 7 and 8 are there and the
// tab stays.
INSTANTIATE_TEST_SUITE_P(
    Onglets, OngletsTest,
    testing::Values(
        Cas_Onglets{.nom = "HexolarOnTheDemoHeatPumps", .programme = Programme_Fiche::Hexolar, .demo = "PAC",
                    .onglets = {"Techniques", "rechercher"}},
        Cas_Onglets{.nom = "MistrelOnTheDemoStations", .programme = Programme_Fiche::Mistrel, .demo = "STATIONS",
                    .onglets = kOnglets_Mistrel},
        Cas_Onglets{.nom = "MistrelWithoutProperty8", .programme = Programme_Fiche::Mistrel, .demo = "", .nombre = 7,
                    .onglets = kOnglets_Sans_DM},
        Cas_Onglets{.nom = "MistrelWithProperty8Hidden", .programme = Programme_Fiche::Mistrel, .demo = "", .nombre = 9,
                    .cachees = "8|", .onglets = kOnglets_Sans_DM},
        Cas_Onglets{.nom = "MistrelWithPropertiesSevenAndEight", .programme = Programme_Fiche::Mistrel, .demo = "", .nombre = 8,
                    .onglets = kOnglets_Mistrel}),
    [](const auto& cas) { return cas.param.nom; });

// Both set-ups work on the same window, so the second has to put back a tab that the first
// removed, and at its old place between FREQUENCE and rechercher, since the keys are compared in
// order.
TEST_F(FicheAncienneTest, ACatalogueWithPropertiesSevenAndEightGetsTheMonthlyTabBack) {
  Programme(Programme_Fiche::Mistrel);
  auto sans = Ouvrir(Stations(7));
  sheet->Fiche_init(*sans);
  ASSERT_EQ(Onglets(), kOnglets_Sans_DM);
  auto avec = Ouvrir_Demo("STATIONS");
  sheet->Fiche_init(*avec);
  EXPECT_EQ(Onglets(), kOnglets_Mistrel);
}

// Only the monthly-data tab goes, wherever the design puts it: not the third tab of a sheet
// that has none.
TEST_F(FicheAncienneTest, WithoutPropertiesSevenAndEightATabOtherThanTheMonthlyOneStays) {
  // "Devis" stands third, the position DM has in Mistrel's own design, so a removal by position
  // would take it.
  Programme(Programme_Fiche::Hexolar,
            {{"Techniques", "Techniques", ""}, {"rechercher", "rechercher", ""}, {"Devis", "Devis", ""}});
  // Two properties only, so 7 and 8 are both missing, which is the condition for removing the
  // monthly tab.
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 2, .width = 4, .designation = "Prix"})
      .Record(1, {std::int16_t{1}});
  auto bib = Ouvrir(catalogue);
  sheet->Fiche_init(*bib);
  // The slot holds the number of the property named "Prix", which also shows that the set-up read
  // this catalogue.
  EXPECT_EQ(sheet->Propriete_Prix, 2);
  EXPECT_EQ(Onglets(), (std::vector<std::string>{"Techniques", "rechercher", "Devis"}));
}

// tag_apres is the combo's tag after the set-up: a family link has its codes added, while the
// departments' combo keeps the tag it was given.
struct Cas_Demo {
  std::string nom;
  Programme_Fiche programme;
  std::string code;
  std::string tag_combo;  // given to fiche_combo(2) before the set-up
  std::string tag_apres;
  std::string premiere_entree;
  std::int16_t entrees;
  std::vector<std::string> listes;  // param_Combo(0): the value lists by their descriptions
};

class DemoTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Demo> {};

TEST_P(DemoTest, TheSheetOfTheDemoCatalogue) {
  const Cas_Demo& cas = GetParam();
  Programme(cas.programme);
  auto bib = Ouvrir_Demo(cas.code);
  // Set before Fiche_init, which fills the sheet's combos itself; no separate call to
  // Fiche_Combo_init is needed here.
  fenetre->fiche_combo(2).Tag(cas.tag_combo);
  sheet->Fiche_init(*bib);
  platform::ui::ComboBox& combo = fenetre->fiche_combo(2);
  EXPECT_EQ(combo.Tag(), cas.tag_apres);
  EXPECT_EQ(combo.ListCount(), cas.entrees);
  EXPECT_EQ(combo.List(0), cas.premiere_entree);
  EXPECT_EQ(Entrees(fenetre->param_Combo(0)), cas.listes);
  // "Aucun" stands first among the value lists, so index 0 means that no list is chosen.
  EXPECT_EQ(fenetre->param_Combo(0).ListIndex(), 0);
  // Neither demo catalogue has a detail link in its main table, so there are no grid columns, the
  // slot is 0, and the button and the menu items are hidden.
  EXPECT_EQ(sheet->Colonnes_Detail, "");
  EXPECT_EQ(sheet->Prop_Detail_1, 0);
  EXPECT_FALSE(fenetre->saisie_c(0).Visible());
  EXPECT_FALSE(fenetre->Menu_rien0.Visible());
  EXPECT_FALSE(fenetre->Menu_ajouter_detail.Visible());
  EXPECT_FALSE(fenetre->Menu_supprimer_detail.Visible());
  // Filling the family combo reads another table, so this checks that the main one is current
  // again.
  EXPECT_EQ(bib->quel_numero_table(), 1);
}

// The eight codes after 11 in the first tag match the eight expected entries. The stations' 95
// entries leave the tag at "7", without codes.
INSTANTIATE_TEST_SUITE_P(
    Demo, DemoTest,
    testing::Values(Cas_Demo{"HexolarHeatPumpFamilies", Programme_Fiche::Hexolar, "PAC", "11", " 11;1;2;3;4;5;6;7;8;",
                             "AQUA : Aquaterm : pompes eau/eau sur nappe", 8, {"Aucun", "Types de pompes à chaleur"}},
                    Cas_Demo{"MistrelStationDepartments", Programme_Fiche::Mistrel, "STATIONS", "7", "7", "AIN", 95,
                             {"Aucun", "Départements des stations"}}),
    [](const auto& cas) { return cas.param.nom; });

TEST_F(FicheAncienneTest, TheDemoHeatPumpsKeepTheirFamilyLink) {
  Programme(Programme_Fiche::Hexolar);
  auto bib = Ouvrir_Demo("PAC");
  sheet->Fiche_init(*bib);
  // A slot holds a property number, here the same 11 that the family combo is bound to in the demo
  // case above, and 0 stands for no such property.
  EXPECT_EQ(sheet->Liaison_Famille, 11);
  EXPECT_EQ(sheet->Liaison_Famille2, 0);
  EXPECT_EQ(sheet->Prop_Image, 0);
  EXPECT_EQ(sheet->Propriete_Prix, 0);
}

// menus is the visibility expected of the two detail menu items after the set-up.
struct Cas_Details {
  std::string nom;
  Programme_Fiche programme;
  bool menus;
};

class DetailsTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Details> {};

TEST_P(DetailsTest, ADetailLinkShowsTheButtonAndGivesTheGridItsColumns) {
  const Cas_Details& cas = GetParam();
  Programme(cas.programme);
  auto bib = Ouvrir(Avec_Details("ESSAI"));
  // Both items start in the state opposite to the expected one, so the checks pass only if the
  // set-up changes them.
  fenetre->Menu_ajouter_detail.Visible(!cas.menus);
  fenetre->Menu_supprimer_detail.Visible(!cas.menus);
  sheet->Fiche_init(*bib);
  EXPECT_EQ(sheet->Prop_Detail_1, 2);
  EXPECT_TRUE(fenetre->saisie_c(0).Visible());
  EXPECT_TRUE(fenetre->Menu_rien0.Visible());
  EXPECT_EQ(fenetre->Menu_ajouter_detail.Visible(), cas.menus);
  EXPECT_EQ(fenetre->Menu_supprimer_detail.Visible(), cas.menus);
  // One column, made from property 3: the text starts with that number and its long designation,
  // has its designation further on, and ends with a tab. The properties of display width 0 and the
  // one of width -3 leave no trace in it.
  EXPECT_EQ(sheet->Colonnes_Detail, " 3;Epaisseur en cm; 2;Epaisseur;\t");
  // The grid's column count agrees with the single column described in Colonnes_Detail.
  EXPECT_EQ(fenetre->vaSpread1->MaxCols(), 1);
  // The columns come from table 2, so the store has to be brought back to table 1 after they are
  // read.
  EXPECT_EQ(bib->quel_numero_table(), 1);
}

// Both programs get the same catalogue and the same grid columns; only the menu items tell them
// apart.
INSTANTIATE_TEST_SUITE_P(Details, DetailsTest,
                         testing::Values(Cas_Details{"HexolarHidesTheMenuItems", Programme_Fiche::Hexolar, false},
                                         Cas_Details{"MistrelShowsTheMenuItems", Programme_Fiche::Mistrel, true}),
                         [](const auto& cas) { return cas.param.nom; });

// code names the catalogue to build, and visible is the state expected of the chooser button.
struct Cas_Choix {
  std::string nom;
  Programme_Fiche programme;
  std::string code;
  bool visible;
};

class ChoixTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Choix> {};

// The chooser answers with its own tab's code: any other would end in the exchange's error box.
TEST_P(ChoixTest, TheChooserButtonIsShownOnlyForACatalogueTheChooserOffers) {
  const Cas_Choix& cas = GetParam();
  Programme(cas.programme);
  // The contents are the same for each case, so only the program and the catalogue's code can
  // decide the result.
  auto bib = Ouvrir(Avec_Details(cas.code));
  // Preset to the opposite state, so that a set-up which leaves the button alone fails the test.
  fenetre->saisie_c(1).Visible(!cas.visible);
  sheet->Fiche_init(*bib);
  EXPECT_EQ(fenetre->saisie_c(1).Visible(), cas.visible);
}

// Under Hexolar the code alone changes the answer: hidden on "PAC", shown on "VITRAGES". Mistrel
// hides the button on its stations.
INSTANTIATE_TEST_SUITE_P(Choix, ChoixTest,
                         testing::Values(Cas_Choix{"HexolarOnItsHeatPumps", Programme_Fiche::Hexolar, "PAC", false},
                                         Cas_Choix{"HexolarOnGlazings", Programme_Fiche::Hexolar, "VITRAGES", true},
                                         Cas_Choix{"MistrelHasNoChooser", Programme_Fiche::Mistrel, "STATIONS", false}),
                         [](const auto& cas) { return cas.param.nom; });

// Only property 3, the last one, has options set to 1; the two before it do not ask for help, so
// the set-up must not let a single property such as the first decide.
TEST_F(FicheAncienneTest, TheHelpButtonFollowsAnyVisiblePropertyAskingForIt) {
  Programme(Programme_Fiche::Hexolar);
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code"})
      .Property({.number = 3, .type = 8, .width = 8, .designation = "Note", .options = 1})
      .Record(1, {std::int16_t{1}});
  auto bib = Ouvrir(catalogue);
  sheet->Fiche_init(*bib);
  EXPECT_TRUE(fenetre->c_aide(2).Visible());
  EXPECT_TRUE(fenetre->aide_lbl(2).Visible());
  // This catalogue has no value list, which leaves "Aucun" as the only entry.
  EXPECT_EQ(Entrees(fenetre->param_Combo(0)), (std::vector<std::string>{"Aucun"}));
}

// Expected property numbers, in the order in which the cases below list them; 0 is an empty slot.
struct Slots {
  std::int16_t image, detail_1, detail_2, famille_1, famille_2, prix;
};

// Types of properties 2 and on (property 1 is the code); a type 0 is a number named "prix"
// or "Prix".
struct Cas_Liaisons {
  // boites holds one text for each box expected, so a text occurs twice when the box is shown
  // twice.
  std::string nom;
  std::vector<std::int32_t> types;
  std::vector<std::string> boites;
  Slots slots;
};

class LiaisonsTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Liaisons> {};

TEST_P(LiaisonsTest, ASurplusPropertyShowsItsBoxAndTakesNoSlot) {
  const Cas_Liaisons& cas = GetParam();
  const std::vector<std::int32_t>& types = cas.types;
  const Slots& slots = cas.slots;
  Programme(Programme_Fiche::Hexolar);
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.Table(1, "PAC").Property({.number = 1, .type = 1, .width = 2, .designation = "N°"});
  for (std::size_t k = 0; k < types.size(); ++k) {
    // Index 0 is property 2, as property 1 is the code added before the loop.
    const auto p = static_cast<std::int16_t>(k + 2);
    const std::int32_t type = types[k];
    // A type of 0 is turned into type 2, with the name taken from the parity of the index: {0, 0}
    // gives property 2 "prix" and property 3 "Prix". Links get the format "PAC", the catalogue's
    // own table, so that none of them points to a missing one.
    catalogue.Property({.number = p, .type = type == 0 ? 2 : type, .width = 4,
                        .designation = type == 0 ? (k % 2 == 0 ? "prix" : "Prix") : "P" + std::to_string(p),
                        .format = type == 200 || type == 210 ? "PAC" : ""});
  }
  catalogue.Record(1, {std::int16_t{1}});
  auto bib = Ouvrir(catalogue);
  // The boxes are announced before the set-up that shows them.
  for (const std::string& boite : cas.boites) boxes.ExpectBox(boite);
  sheet->Fiche_init(*bib);
  EXPECT_EQ(sheet->Prop_Image, slots.image);
  EXPECT_EQ(sheet->Prop_Detail_1, slots.detail_1);
  EXPECT_EQ(sheet->Prop_Detail_2, slots.detail_2);
  EXPECT_EQ(sheet->Liaison_Famille, slots.famille_1);
  EXPECT_EQ(sheet->Liaison_Famille2, slots.famille_2);
  EXPECT_EQ(sheet->Propriete_Prix, slots.prix);
}

// The number in each text is the first one too many: 2 for pictures and prices, which have one
// slot, and 3 for detail and family links, which have two.
const char* const kBoite_Images = "Err : Gestion_commune / Fiche_init / CP 02 / 2 liaisons !";
const char* const kBoite_Prix = "Err : Gestion_commune / Fiche_init / CP 03 / 2 liaisons !";
const char* const kBoite_Details = "Err : Gestion_commune / Fiche_init / CP 04 / 3 liaisons !";
const char* const kBoite_Familles = "Err : Gestion_commune / Fiche_init / CP 05 / 3 familles !";

// Slots are filled in property order and the surplus is dropped. With four detail links,
// properties 2 and 3 take the two slots, and 4 and 5 each show the box, whose text says 3 both
// times. In the price case "prix" at property 2 takes the slot and "Prix" at property 3 shows the
// box, so the name is matched in either case.
INSTANTIATE_TEST_SUITE_P(
    Liaisons, LiaisonsTest,
    testing::Values(
        Cas_Liaisons{"TwoPicturesKeepTheFirst", std::vector<std::int32_t>{100, 100},
                        std::vector<std::string>{kBoite_Images}, Slots{2, 0, 0, 0, 0, 0}},
        Cas_Liaisons{"EachDetailLinkPastTheSecondHasItsBox", std::vector<std::int32_t>{200, 200, 200, 200},
                        std::vector<std::string>{kBoite_Details, kBoite_Details}, Slots{0, 2, 3, 0, 0, 0}},
        Cas_Liaisons{"AThirdFamilyLink", std::vector<std::int32_t>{210, 210, 210},
                        std::vector<std::string>{kBoite_Familles}, Slots{0, 0, 0, 2, 3, 0}},
        Cas_Liaisons{"PriceInEitherCase", std::vector<std::int32_t>{0, 0},
                        std::vector<std::string>{kBoite_Prix}, Slots{0, 0, 0, 0, 0, 2}}),
    [](const auto& cas) { return cas.param.nom; });

}  // namespace
