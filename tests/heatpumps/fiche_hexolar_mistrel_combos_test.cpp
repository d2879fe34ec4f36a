// The combos set up and shown on a small heat-pump catalogue of the test's own: a value
// list, a family table and a detail table, and links to tables the catalogue lacks.
#include "fiche_hexolar_mistrel_fixture.h"

#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

// The builder gives FAMILLE this number, so the test that leaves the store on that table can
// compare quel_numero_table() with it.
constexpr std::int16_t Table_Famille = 2;

test_support::CatalogueBuilder Pompes() {
  test_support::CatalogueBuilder catalogue("PAC");
  // Record 1 of PAC holds codes that exist: type 20, family 2, coefficient 1. Record 2 holds 40, 7
  // and 5, which neither the list nor the linked tables contain, so it serves the cases where
  // nothing matches. Properties 4 and 5 reach tables 2 and 3 through their format names, while
  // GAMME and RELEVES name tables that are not built.
  catalogue.ValueList("TYPE", {{"10", "Eau/Eau"}, {"20", "Air/Eau"}, {"30", "Air/Air"}})
      .Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code"})
      .Property({.number = 3, .type = 20, .width = 2, .designation = "Type", .format = "TYPE"})
      .Property({.number = 4, .type = 210, .width = 2, .designation = "Famille", .format = "FAMILLE"})
      .Property({.number = 5, .type = 200, .width = 2, .designation = "Coefficients", .format = "COEF"})
      .Property({.number = 6, .type = 210, .width = 2, .designation = "Gamme", .format = "GAMME"})
      .Property({.number = 7, .type = 200, .width = 2, .designation = "Relevés", .format = "RELEVES"})
      .Property({.number = 8, .type = 1, .width = 2, .designation = "Puissance", .long_designation = "Puissance fournie"})
      .Record(1, {std::int16_t{1}, "AQ060", std::int16_t{20}, std::int16_t{2}, std::int16_t{1}})
      .Record(1, {std::int16_t{2}, "GE100", std::int16_t{40}, std::int16_t{7}, std::int16_t{5}})
      .Table(Table_Famille, "FAMILLE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Désignation"})
      .Property({.number = 4, .type = 200, .width = 2, .designation = "Coefficient", .format = "COEF"})
      .Property({.number = 5, .type = 8, .width = 30, .designation = "Remarque",
                 .long_designation = "Remarque sur la famille"})
      .Record(Table_Famille, {std::int16_t{1}, "AQUA", "Aquaterm", std::int16_t{2}})
      .Record(Table_Famille, {std::int16_t{0}, "VIDE", "Effacée"})
      .Record(Table_Famille, {std::int16_t{2}, "GEOS", "Géosol", std::int16_t{1}})
      .Table(3, "COEF")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Nom"})
      .Record(3, {std::int16_t{1}, "C1"})
      .Record(3, {std::int16_t{2}, "C2"})
      .Parameter(8, "2");
  return catalogue;
}

class CombosTest : public FicheAncienneTest {
 protected:
  // Programme comes first because Ouvrir reads the profile it installs and Detacher walks the
  // controls of the window it makes. Detacher then clears the design's bindings, so a test starts
  // with combos tagged "0" and tags just those it wants set up.
  CombosTest() {
    Programme(Programme_Fiche::Hexolar);
    bib = Ouvrir(Pompes());
    Detacher();
  }
  // Reads on whichever table is current in the store, so the same arguments give different
  // elements: Valeur(1, 2) is a family's code on FAMILLE and "AQ060" on PAC.
  std::string Valeur(std::int16_t code, std::int16_t propriete) {
    std::int32_t enregistrement = 0;
    return platform::vb::CStr(bib->Element_Charge(propriete, Variant(code), enregistrement));
  }

  // As a member of the derived class the store is destroyed before the base destructor releases
  // the window.
  std::unique_ptr<CLS_Bib_ouverture> bib;
};

TEST_F(CombosTest, AFamilyLinkOffersCodeAndDesignationAndKeepsTheCodesInItsTag) {
  fenetre->fiche_combo(0).Tag("4");
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  // The record of code 0 ("VIDE") lies between the two others in the table and gets no entry.
  EXPECT_EQ(Entrees(fenetre->fiche_combo(0)), (std::vector<std::string>{"AQUA : Aquaterm", "GEOS : Géosol"}));
  // The property number comes first, then one code for each entry in list order: entry 0 is family
  // 1 and entry 1 is family 2. Code 0 is absent here too, which keeps entries and codes in step.
  EXPECT_EQ(fenetre->fiche_combo(0).Tag(), " 4;1;2;");
  EXPECT_TRUE(fenetre->fiche_combo(0).Visible());
  EXPECT_EQ(bib->quel_numero_table(), 1);
}

TEST_F(CombosTest, ValueListsDetailLinksAndOtherTypes) {
  fenetre->fiche_combo(0).Tag("3");
  fenetre->fiche_combo(1).Tag("5");
  fenetre->fiche_combo(2).Tag("8");
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  EXPECT_EQ(Entrees(fenetre->fiche_combo(0)), (std::vector<std::string>{"Eau/Eau", "Air/Eau", "Air/Air"}));
  EXPECT_EQ(Entrees(fenetre->fiche_combo(1)), (std::vector<std::string>{"C1", "C2"}));
  // Property 8 is a plain number with no list to offer, so its combo stays in view but disabled,
  // with the long designation as its tooltip.
  EXPECT_FALSE(fenetre->fiche_combo(2).Enabled());
  EXPECT_TRUE(fenetre->fiche_combo(2).Visible());
  EXPECT_EQ(fenetre->fiche_combo(2).ToolTipText(), "Puissance fournie");
  // The next catalogue may give the combo a list again.
  fenetre->fiche_combo(2).Tag("3");
  // Enabled is kept by the control between set-ups, so the second run has to turn it on again
  // itself.
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  EXPECT_TRUE(fenetre->fiche_combo(2).Enabled());
}

TEST_F(CombosTest, ANegativeTagOffersTheNamedListAndANumberOutsideTheTableHidesTheCombo) {
  // A negative number binds the combo to no property; the list's name follows the semicolon.
  fenetre->fiche_combo(0).Tag("-2;TYPE");
  // PAC ends at property 8, so 9 is the first number outside it. Combo 2 still has the "0" from
  // Detacher and is hidden as well.
  fenetre->fiche_combo(1).Tag("9");
  // Hidden beforehand, so that the check for visibility proves that the set-up shows the combo.
  fenetre->fiche_combo(0).Visible(false);
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  EXPECT_EQ(Entrees(fenetre->fiche_combo(0)), (std::vector<std::string>{"Eau/Eau", "Air/Eau", "Air/Air"}));
  EXPECT_TRUE(fenetre->fiche_combo(0).Visible());
  EXPECT_FALSE(fenetre->fiche_combo(1).Visible());
  EXPECT_FALSE(fenetre->fiche_combo(2).Visible());
}

TEST_F(CombosTest, ALinkToATableThatCannotBeLoadedLeavesItsComboEmpty) {
  fenetre->fiche_combo(0).Tag("6");
  fenetre->fiche_combo(1).Tag("7");
  // The old entry makes the later counts of 0 prove that the set-up empties a combo even when its
  // link fails.
  for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) combo->AddItem("ancienne");
  // One box for each link: GAMME for property 6 and RELEVES for property 7.
  for (int k = 0; k < 2; ++k) boxes.ExpectBox("La base demandé est inexistante : une de ses table est manquante.");
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  EXPECT_EQ(fenetre->fiche_combo(0).ListCount(), 0) << "never the main table's elements";
  // The tag is still rewritten with the property number, but no code follows it as there are no
  // entries.
  EXPECT_EQ(fenetre->fiche_combo(0).Tag(), " 6;");
  EXPECT_EQ(fenetre->fiche_combo(1).ListCount(), 0);
  EXPECT_EQ(bib->quel_numero_table(), 1);
}

// The family dialog sets up its combos on "FAMILLE" and writes there afterwards.
TEST_F(CombosTest, TheSetUpLeavesTheStoreOnTheTableThatWasCurrent) {
  std::int16_t table = 0;
  ASSERT_TRUE(bib->Fichier_Propriete_charge("FAMILLE", table));
  // With FAMILLE current, 4 and 5 mean its own properties: the link to COEF and the text
  // "Remarque". On PAC the same numbers would be the family link and the coefficients.
  fenetre->fiche_combo(0).Tag("4");
  fenetre->fiche_combo(1).Tag("5");
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  EXPECT_EQ(Entrees(fenetre->fiche_combo(0)), (std::vector<std::string>{"C1", "C2"}));
  // Combo 0 has just loaded COEF, which has two properties, so this text can be found only if
  // FAMILLE is current again before the next combo is handled.
  EXPECT_EQ(fenetre->fiche_combo(1).ToolTipText(), "Remarque sur la famille") << "read on FAMILLE after the link";
  // Family 2 holds coefficient 1, which is "C1", the entry at index 0.
  sheet->Fiche_Combo_Affiche(fenetre->fiche_combo(0), *bib, 2, 0);
  EXPECT_EQ(fenetre->fiche_combo(0).ListIndex(), 0);
  // An assertion that stops the test, since the save below goes to the current table.
  ASSERT_EQ(bib->quel_numero_table(), Table_Famille);
  Variant nom("NOUVEAU");
  // Element 1 exists in PAC, FAMILLE and COEF alike, so a save on the wrong table would succeed
  // unnoticed; reading both FAMILLE and PAC afterwards shows where it went.
  ASSERT_TRUE(bib->Element_Sauve(Variant(std::int16_t{1}), 2, nom, nullptr, 0));
  EXPECT_EQ(Valeur(1, 2), "NOUVEAU");
  table = 0;
  ASSERT_TRUE(bib->Fichier_Propriete_charge("PAC", table));
  EXPECT_EQ(Valeur(1, 2), "AQ060");
}

// element is the code of a PAC record and entree the expected ListIndex, with -1 for no selection.
struct Cas_Affiche {
  std::string nom;
  std::string tag;
  std::int16_t element;
  std::int16_t entree;
};

class AfficheTest : public CombosTest, public testing::WithParamInterface<Cas_Affiche> {};

TEST_P(AfficheTest, TheComboSelectsTheEntryOfTheStoredValue) {
  const Cas_Affiche& cas = GetParam();
  fenetre->fiche_combo(0).Tag(cas.tag);
  sheet->Fiche_Combo_init(fenetre->fiche_combo, *bib);
  // Starting on the last entry shows that a missing code does not leave the old selection: family
  // 7 takes the index from 1 to -1, and type 40 takes it from 2 to 0.
  fenetre->fiche_combo(0).ListIndex(fenetre->fiche_combo(0).ListCount() - 1);
  sheet->Fiche_Combo_Affiche(fenetre->fiche_combo(0), *bib, cas.element, 0);
  EXPECT_EQ(fenetre->fiche_combo(0).ListIndex(), cas.entree);
  EXPECT_EQ(bib->quel_numero_table(), 1);
}

// Type 20 is the second of the codes 10, 20 and 30, hence entry 1. A value list falls back on its
// first entry for an unknown code, whereas family and detail links select nothing.
INSTANTIATE_TEST_SUITE_P(Valeurs, AfficheTest,
                         testing::Values(Cas_Affiche{"ListCodeFound", "3", 1, 1},
                                         Cas_Affiche{"ListCodeMissingSelectsTheFirst", "3", 2, 0},
                                         Cas_Affiche{"FamilyCodeFound", "4", 1, 1},
                                         Cas_Affiche{"FamilyCodeMissingSelectsNothing", "4", 2, -1},
                                         Cas_Affiche{"DetailCodeFound", "5", 1, 0},
                                         Cas_Affiche{"DetailCodeMissingSelectsNothing", "5", 2, -1}),
                         [](const auto& cas) { return cas.param.nom; });

}  // namespace
