// The element query and the sort of the current table.

#include "store_fixture.h"

#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;

// Codes 12, 3, 61, 7 in that order; an empty record (code 0) between 3 and 61.
CatalogueBuilder Sample() {
  CatalogueBuilder catalogue = Departements();
  // The values are chosen to collide: 12 and 7 share 250.0, to show what a sort does with equal
  // keys, and "AIN" and "ain" differ only in case. The empty record has zone 1 and ordinary
  // values, so a query that failed to skip it would list code 0.
  catalogue.Record(1, {std::int16_t{12}, "AISNE", std::int16_t{1}, 250.0, 530000})
      .Record(1, {std::int16_t{3}, "AIN", std::int16_t{2}, -40.5, 640000})
      .Record(1, {std::int16_t{0}, "EFFACE", std::int16_t{1}, 5.0, 1})
      .Record(1, {std::int16_t{61}, "Orne", std::int16_t{1}, 1200.25, 280000})
      .Record(1, {std::int16_t{7}, "ain", std::int16_t{2}, 250.0, -5});
  return catalogue;
}

class StoreQuery : public StoreTest {
 protected:
  // Lists property 1, the code, of each element that meets the conditions, in record order, with
  // ";" after each one. A property of 0 means that the condition is absent.
  std::string Codes(std::int16_t p1, Variant v1, std::int16_t op1, std::int16_t p2 = 0, Variant v2 = {},
                    std::int16_t op2 = 0) {
    return store.Element_Liste_Retourne(1, ";", p1, v1, op1, p2, v2, op2);
  }
  void SetUp() override { Open(store, Sample()); }
  CLS_Bib_ouverture store;
};

TEST_F(StoreQuery, EveryElementInRecordOrderWithoutConditionOrWithCodeAboveZero) {
  EXPECT_EQ(Codes(0, {}, 0), "12;3;61;7;");
  EXPECT_EQ(Codes(1, std::int16_t{0}, 1), "12;3;61;7;");
  EXPECT_EQ(store.Element_Liste_Retourne(2, "|", 0, {}, 0, 0, {}, 0), "AISNE|AIN|Orne|ain|");
  // Reals are written with a decimal comma and without trailing zeros.
  EXPECT_EQ(store.Element_Liste_Retourne(4, ";", 0, {}, 0, 0, {}, 0), "250;-40,5;1200,25;250;");
  // Property 0 gives record numbers: 3 is missing because the empty record is skipped but still
  // occupies its place.
  EXPECT_EQ(store.Element_Liste_Retourne(0, ";", 0, {}, 0, 0, {}, 0), "1;2;4;5;");
}

// As the cases show, operators 0 to 4 are =, >, >=, < and <=, while 7 with "AI" finds AISNE and
// AIN but not "ain". Texts compare by case, so "ain" comes after "Orne". A number compared with a
// text property matches nothing and raises no box.
TEST_F(StoreQuery, EveryOperatorOnNumbersAndTexts) {
  struct Case {
    std::int16_t property;
    Variant value;
    std::int16_t op;
    std::string codes;
  };
  const std::vector<Case> cases = {
      {4, 250.0F, 0, "12;7;"},   {4, 250.0F, 1, "61;"},     {4, 250.0F, 2, "12;61;7;"},
      {4, 250.0F, 3, "3;"},      {4, 250.0F, 4, "12;3;7;"}, {2, "AIN", 0, "3;"},
      {2, "AI", 7, "12;3;"},     {2, "ain", 0, "7;"},       {2, "B", 3, "12;3;"},
      {2, "Orne", 1, "7;"},      {5, 530000, 2, "12;3;"},   {3, std::int16_t{2}, 0, "3;7;"},
      {2, std::int16_t{5}, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Codes(c.property, c.value, c.op), c.codes) << c.property << " op " << c.op;
}

TEST_F(StoreQuery, SecondConditionNarrowsTheFirst) {
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0, 4, 300.0F, 3), "12;");
  // With property 0 the second condition is ignored, even though a value and an operator are
  // given: 61 stays despite its 1200,25.
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0, 0, 300.0F, 3), "12;61;");
}

TEST_F(StoreQuery, UnknownOperatorIsReportedForEveryElementTested) {
  // One box for each of the four elements; the empty record is not tested. The boxes are announced
  // before the query that raises them.
  for (int i = 0; i < 4; ++i) boxes.ExpectBox("Err : Cls_bib_ouverture / Element_liste_retourne / CP 01");
  EXPECT_EQ(Codes(4, 0.0F, 5), "");
  // Only two boxes here: the second condition is evaluated just for 3 and 7, which passed the
  // first.
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_liste_retourne / CP 02");
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_liste_retourne / CP 02");
  EXPECT_EQ(Codes(3, std::int16_t{2}, 0, 4, 0.0F, 9), "");
}

// An equality on a whole-number field is answered from the index of its values: the answer
// follows every write, a new element, and a return from another table, and a table file that
// something else wrote meanwhile is read again.
TEST_F(StoreQuery, EqualityOnAWholeNumberFollowsWritesNewElementsAndTableSwitches) {
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0), "12;61;");
  Variant zone(std::int16_t{1});
  ASSERT_TRUE(store.Element_Sauve(Variant(std::int16_t{3}), 3, zone, nullptr, 0));
  // The value's own numeric type does not matter: a Long 1, and a Double 1.0 below, match the
  // Integer field.
  EXPECT_EQ(Codes(3, std::int32_t{1}, 0), "12;3;61;");
  platform::ui::Node* famille = nullptr;
  std::int32_t n = 0;
  const Variant code = store.Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, n);
  ASSERT_TRUE(store.Element_Sauve(code, 3, zone, nullptr, n));
  const std::string avec_nouveau = "12;3;61;" + platform::vb::CStr(code) + ";";
  EXPECT_EQ(Codes(3, 1.0, 0), avec_nouveau);

  // Leaves the first table and comes back through argument 0; the changed zone and the new element
  // must still be found.
  std::int16_t table = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", table));
  std::int16_t premiere = 0;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", premiere));
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0), avec_nouveau);
  // A fraction must not be rounded to a whole number: 1.5 taken as 2 would wrongly return 7.
  EXPECT_EQ(Codes(3, 1.5, 0), "");
  EXPECT_EQ(Codes(3, std::int16_t{2}, 0), "7;");
}

TEST_F(StoreQuery, ATableFileWrittenWhileAnotherTableIsCurrentIsReadAgain) {
  // Asked first so that an answer from the old file content already exists before the file
  // changes.
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0), "12;61;");
  std::int16_t table = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", table));
  // AIN's zone (record 2, after the code and the 30 characters of the name) set to 1.
  const std::string fichier = "TMP\\" + store.Fichier_Nom_temporaire() + "DON1.CNC";
  std::string octets = folder.Read(fichier);
  // Bytes of one record: code 2, name 30, zone 2, then the remaining fields.
  const std::size_t longueur = 2 + 30 + 2 + 4 + 4 + 8;
  // Guards the offsets below: five records of 50 bytes, the empty one included.
  ASSERT_EQ(octets.size(), 5 * longueur);
  // Record 2 starts at byte 50 and its zone at 50 + 32 = 82, low byte first, so 1 then 0 makes the
  // Integer 1.
  octets[longueur + 32] = 1;
  octets[longueur + 33] = 0;
  folder.Write(fichier, octets);
  std::int16_t premiere = 0;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", premiere));
  EXPECT_EQ(Codes(3, std::int16_t{1}, 0), "12;3;61;");
}

class StoreSort : public StoreTest {
 protected:
  // Sorts on column p, descending when p is negative, then lists the codes without a condition,
  // which shows the order of the records in the file. A catalogue must be open already.
  std::string Order(std::int16_t p) {
    store.Fichier_tri(p);
    EXPECT_EQ(store.num_fichier(), 0);
    return store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
  }
  CLS_Bib_ouverture store;
};

// Equal keys keep file order in both directions: for column 3 descending, 3 still precedes 7 and
// 12 precedes 61, so descending is not the ascending result reversed.
TEST_F(StoreSort, TextWholeAndRealColumnsSortByValueInBothDirectionsKeepingEqualKeysInFileOrder) {
  struct Case {
    std::int16_t p;
    std::string order;
  };
  // File order 12, 3, 61, 7.
  const std::vector<Case> cases = {
      {2, "3;12;61;7;"},  {-2, "7;61;12;3;"},  // texts by their bytes: capitals first
      {4, "3;12;7;61;"},  {-4, "61;12;7;3;"},  // reals, the negative one first; 12 and 7 equal
      {5, "7;61;12;3;"},  {-5, "3;12;61;7;"},  // long whole numbers
      {1, "3;7;12;61;"},  {-1, "61;12;7;3;"},  // codes
      {3, "12;61;3;7;"},  {-3, "3;7;12;61;"},  // list codes
  };
  for (const Case& c : cases) {
    // A new store for each case, because a sort rewrites the table and the next one would
    // otherwise start from its order instead of 12, 3, 61, 7.
    CLS_Bib_ouverture fresh;
    Open(fresh, Sample());
    fresh.Fichier_tri(c.p);
    EXPECT_EQ(fresh.num_fichier(), 0);
    EXPECT_EQ(fresh.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), c.order) << c.p;
    // Sorting does not count as a change to the catalogue.
    EXPECT_FALSE(fresh.Fichier_modifie());
  }
}

TEST_F(StoreSort, EmptyRecordsAreDroppedAndTheRestMovesIntact) {
  const CatalogueBuilder catalogue = Sample();
  Open(store, catalogue);
  EXPECT_EQ(Order(1), "3;7;12;61;");
  const std::string file = ReadWorking(store, "DON1.CNC");
  // Four records of 50 bytes are left from five.
  EXPECT_EQ(file.size(), 4u * 50);
  // The second record, bytes 50 to 99, must be code 7 with all its fields, byte for byte as the
  // builder writes it.
  EXPECT_EQ(file.substr(50, 50), catalogue.RecordBytes(1, {std::int16_t{7}, "ain", std::int16_t{2}, 250.0, -5}));
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{61}, n), Variant("Orne"));
  // The lookup by code also returns the record number: 61 is the last of four.
  EXPECT_EQ(n, 4);
}

TEST_F(StoreSort, TableWithoutElementsKeepsOnlyItsLastRecordUnlessItIsBlank) {
  CatalogueBuilder none = Departements();
  // Neither code is above zero, so the table has records but no elements; of the two, only the
  // last, -2, survives the sort.
  none.Record(1, {std::int16_t{0}, "A"}).Record(1, {std::int16_t{-2}, "B"});
  Open(store, none);
  store.Fichier_tri(2);
  EXPECT_EQ(ReadWorking(store, "DON1.CNC"), none.RecordBytes(1, {std::int16_t{-2}, "B"}));
  store.Fichier_tri(0);

  CLS_Bib_ouverture empty;
  // A table with no records at all must sort to an empty file.
  Open(empty, Departements(), "VIDE.CAT");
  empty.Fichier_tri(2);
  EXPECT_EQ(ReadWorking(empty, "DON1.CNC"), "");
}

}  // namespace
