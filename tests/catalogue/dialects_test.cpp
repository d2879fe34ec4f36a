// The stores of the programs that lack type 4 and keep a family link in 2 bytes.

#include "store_fixture.h"

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;

// Table 1 lays its record out as the code at byte 0, the UNIQUE text at 2, the link at 8, then the
// type 4 and type 300 values, 2 bytes each. The width passed has to be the one of the dialect that
// opens the catalogue, since it moves what follows: the type 4 value 3 sits at byte 10 with a link
// of 2 bytes, at byte 12 with one of 4.
CatalogueBuilder Pompes(std::int32_t link_width) {
  CatalogueBuilder catalogue("PAC");
  catalogue.Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 6, .formula = "UNIQUE"})
      .Property({.number = 3, .type = 210, .width = link_width, .format = "FAMILLE"})
      .Property({.number = 4, .type = 4, .width = 2})
      .Property({.number = 5, .type = 300, .width = 2})
      .Table(2, "FAMILLE")
      .Property({.number = 1, .type = 1, .width = 2})
      .Record(1, {std::int16_t{1}, "PAC01", 7, std::int16_t{3}, std::int16_t{0}});
  return catalogue;
}

class StoreDialects : public StoreTest {};

TEST_F(StoreDialects, FamilyLinkTakesTheBytesOfTheDialect) {
  struct Case {
    Dialecte_Catalogue dialect;
    std::int32_t width;
    Variant read;
  };
  for (const Case& c : {Case{Dialecte_Hexolar(), 2, std::int16_t{7}}, Case{Dialecte_Mistrel(), 4, std::int32_t{7}},
                        Case{Dialecte_Dovrane(), 4, std::int32_t{7}}}) {
    CLS_Bib_ouverture store(c.dialect);
    const auto catalogue = Pompes(c.width);
    Open(store, catalogue);
    std::int32_t n = 0;
    EXPECT_EQ(store.Element_Charge(3, std::int16_t{1}, n), c.read) << c.width;
    // 300 is 0x012C, so the saved link shows its byte order: 2C 01, followed by two zero bytes
    // when the link takes 4.
    Variant value = 300;
    ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 3, value, nullptr, 0));
    const std::string file = ReadWorking(store, "DON1.CNC");
    EXPECT_EQ(file.substr(8, static_cast<std::size_t>(c.width)), std::string("\x2C\x01\x00\x00", static_cast<std::size_t>(c.width)));
    // The neighbour still holds its 3: a 4-byte link written into a 2-byte field would have
    // overwritten it.
    EXPECT_EQ(file.substr(8 + static_cast<std::size_t>(c.width), 2), std::string("\x03\x00", 2));
  }
}

TEST_F(StoreDialects, TypeFourHasNoStorageWithoutIt) {
  CLS_Bib_ouverture store(Dialecte_Mistrel());
  Open(store, Pompes(4));
  std::int32_t n = 0;
  // One read shows this message twice, so it is announced twice before the call.
  boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
  boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
  EXPECT_EQ(store.Element_Charge(4, std::int16_t{1}, n), Variant());
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_sauve / CP01");
  Variant value = std::int16_t{5};
  EXPECT_TRUE(store.Element_Sauve(std::int16_t{1}, 4, value, nullptr, 0));

  CLS_Bib_ouverture dovrane;
  Open(dovrane, Pompes(4), "DOVRANE.CAT");
  n = 0;
  EXPECT_EQ(dovrane.Element_Charge(4, std::int16_t{1}, n), Variant(std::int16_t{3}));
}

// An empty base gives the library code and a number in two dialects, and "PAC01" is held, hence
// "PAC02"; the third uses the number alone. The base "PAC01" is held too, so its stem "PAC0" takes
// a two-digit suffix, which starts at 01 for Hexolar and at 00 for the others.
TEST_F(StoreDialects, UniqueTextsStartFromTheLibraryCodeAndGoOnFromTheirDialectsSuffix) {
  struct Case {
    Dialecte_Catalogue dialect;
    std::string base;
    std::string expected;
  };
  // Width 6: the stem of a base keeps 4 characters.
  const std::vector<Case> cases = {
      {Dialecte_Hexolar(), "", "PAC02"},         {Dialecte_Mistrel(), "", "PAC02"},
      {Dialecte_Dovrane(), "", "01"},            {Dialecte_Hexolar(), "PAC01", "PAC001"},
      {Dialecte_Mistrel(), "PAC01", "PAC000"},   {Dialecte_Dovrane(), "PAC01", "PAC000"},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store(c.dialect);
    Open(store, Pompes(c.dialect.octets_type_210).Record(1, {std::int16_t{2}, "PAC0"}));
    EXPECT_EQ(store.Element_nouveau_code_unique(2, c.base), c.expected) << c.base;
  }
}

TEST_F(StoreDialects, HexolarSetsParameter8BeforeSavingAndConvertsLinksAsNumbers) {
  CLS_Bib_ouverture store(Dialecte_Hexolar());
  Open(store, Pompes(2));
  // Parameter 8 is read after this call because saving the parameters is what sets it: 4 here, 0
  // in the default store below.
  ASSERT_TRUE(store.Parametrage_Enregistre());
  EXPECT_EQ(store.Parametrage_get(8, 0), Variant(4.0));
  Variant value = "2,6";
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 5, value, nullptr, 0));
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(5, std::int16_t{1}, n), Variant(std::int16_t{3}));

  CLS_Bib_ouverture dovrane;
  Open(dovrane, Pompes(4), "DOVRANE.CAT");
  // The same text "2,6" gives 2 here and 3 above, where it is rounded as a number. This relies on
  // the first save leaving the text in value instead of putting its converted 3 there.
  ASSERT_TRUE(dovrane.Element_Sauve(std::int16_t{1}, 5, value, nullptr, 0));
  n = 0;
  EXPECT_EQ(dovrane.Element_Charge(5, std::int16_t{1}, n), Variant(std::int16_t{2}));
  ASSERT_TRUE(dovrane.Parametrage_Enregistre());
  EXPECT_EQ(dovrane.Parametrage_get(8, 0), Variant(0.0));
}

TEST_F(StoreDialects, MissingTableIsReportedByTheOlderStores) {
  CLS_Bib_ouverture store(Dialecte_Mistrel());
  Open(store, Pompes(4));
  std::int16_t number = 0;
  // The name matches neither PAC nor FAMILLE, so the lookup shows the box and returns false.
  boxes.ExpectBox("La base demandé est inexistante : une de ses table est manquante.");
  EXPECT_FALSE(store.Fichier_Propriete_charge("TEMPERATURE", number));
}

}  // namespace
