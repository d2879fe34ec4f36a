// Making an empty catalogue from a definition file, and converting a catalogue's tables to
// the definition of another one.

#include "store_fixture.h"

#include <filesystem>

namespace {

using platform::app::Answer;
using platform::vb::Variant;
using test_support::CatalogueBuilder;

// Checks the two ways a catalogue takes its layout from a definition: created empty from a
// definition file, or converted in place to the tables of another container. Each test writes its
// source into the study folder, runs one store operation, then reads the result through the
// store's getters or the raw working files. Boxes are expected before the call that raises them.
// Creation and conversion each have a failing counterpart.
class StoreCreation : public StoreTest {};

TEST_F(StoreCreation, EmptyCatalogueIsMadeFromTheDefinitionFileOfItsCode) {
  folder.Write("PARAMETR\\DEPARTEMENTS_DEF.DAT", Departements().Definition());
  {
    // The inner block releases the maker before the temporary folder is listed, so the list shows
    // what creation leaves behind.
    CLS_Bib_ouverture maker;
    ASSERT_TRUE(maker.Fichier_base_Creer(Study("VIERGE.CAT"), "DEPARTEMENTS"));
  }
  EXPECT_EQ(TempFiles(), std::vector<std::string>{});
  CLS_Bib_ouverture store;
  std::string file = Study("VIERGE.CAT");
  ASSERT_TRUE(store.Fichier_base_ouvre(file, "", false));
  EXPECT_EQ(store.Propriete_Nombre(), 6);
  EXPECT_EQ(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "");
  for (const auto& [number, value] : std::vector<std::pair<std::int16_t, double>>{{5, 0}, {6, 2}, {7, 3}, {8, 2}}) {
    EXPECT_EQ(store.Parametrage_get(number, 0), Variant(value)) << number;
  }
}

TEST_F(StoreCreation, MissingDefinitionFileStopsTheCreation) {
  boxes.ExpectBox("Err : CLS_Bib_ouverture / fichier_base_Creer / CP02 / Définition base manquante");
  CLS_Bib_ouverture maker;
  EXPECT_FALSE(maker.Fichier_base_Creer(Study("VIERGE.CAT"), "DEPARTEMENTS"));
}

// The same tables, the name of table 1 narrower and a new real property 7.
CatalogueBuilder NewDefinition(std::int32_t type_of_2 = 8) {
  // The default of 8 keeps property 2 convertible; the incompatible case passes 9.
  CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.ValueList("ZONE", {{"0", "H1"}})
      .Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = type_of_2, .width = 10})
      .Property({.number = 3, .type = 20, .width = 2, .format = "ZONE"})
      .Property({.number = 4, .type = 2, .width = 4})
      .Property({.number = 5, .type = 9, .width = 4})
      .Property({.number = 6, .type = 100, .width = 8})
      .Property({.number = 7, .type = 3, .width = 4})
      .Table(2, "STATION")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 12});
  return catalogue;
}

TEST_F(StoreCreation, TablesAreRewrittenInTheLayoutOfTheOtherDefinition) {
  CLS_Bib_ouverture store;
  Open(store, Departements().Record(1, {std::int16_t{1}, "SAINT-PIERRE-ET-MIQUELON", std::int16_t{2}, 12.5, 6000})
                  .Record(2, {std::int16_t{4}, "MIQUELON", 1}));
  NewDefinition().WriteContainer(Study("NOUVELLE.CAT"));
  // The one field lost is the third of table 2: its old record has three values, the new table two
  // properties. Answering Yes lets the conversion go on.
  boxes.ExpectBox("La mise à jour de la base supprimera1 champ(s)...\rVoulez-vous continuer la mise à jour ?", Answer::Yes);
  ASSERT_TRUE(store.Fichier_base_definition_init(Study("NOUVELLE.CAT")));
  EXPECT_EQ(store.Propriete_Nombre(), 7);
  std::int32_t n = 0;
  // The new width is 10, so the 24-character name is cut to its first 10.
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{1}, n), Variant("SAINT-PIER"));
  EXPECT_EQ(store.Element_Charge(4, std::int16_t{1}, n), Variant(12.5F));
  EXPECT_EQ(store.Element_Charge(7, std::int16_t{1}, n), Variant(0.0F));
  // Property 0 asks for the whole record: 2 + 10 + 2 + 4 + 4 + 8 + 4 = 34 bytes.
  EXPECT_EQ(store.Propriete_position_largeur(0), 34);
  std::int16_t table = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", table));
  EXPECT_EQ(store.Propriete_Nombre(), 2);
  EXPECT_EQ(ReadWorking(store, "DON2.CNC"), NewDefinition().RecordBytes(2, {std::int16_t{4}, "MIQUELON"}));
}

TEST_F(StoreCreation, IncompatibleDefinitionChangesNothing) {
  CLS_Bib_ouverture store;
  const auto catalogue = Departements().Record(1, {std::int16_t{1}, "AIN"});
  Open(store, catalogue);
  NewDefinition(9).WriteContainer(Study("AUTRE.CAT"));
  boxes.ExpectBox("La base à mettre à jour est incompatible avec celle précisée.\rL'initialisation est annulée.");
  EXPECT_FALSE(store.Fichier_base_definition_init(Study("AUTRE.CAT")));
  // The refusal must come before any table is rewritten, so the bytes are compared, not just the
  // property count.
  EXPECT_EQ(ReadWorking(store, "DON1.CNC"), catalogue.TableBytes(1));
  EXPECT_EQ(store.Propriete_Nombre(), 6);
}

}  // namespace
