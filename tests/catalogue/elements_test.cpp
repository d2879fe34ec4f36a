// Element creation and saving: free codes, defaults, UNIQUE texts and pictures.

#include "store_fixture.h"
#include "write_fault.h"

#include <filesystem>

namespace {

using platform::app::Answer;
using platform::vb::Variant;
using test_support::CatalogueBuilder;
namespace fs = std::filesystem;

// Helpers for tests on table 1, whose 50-byte record holds the code at byte 0, the name at 2 (30
// bytes), a 2-byte number at 32, a real at 34, a long at 38 and a picture id at 42 (8 bytes).
// Tests that cut the working file with substr depend on these offsets.
class StoreElements : public StoreTest {
 protected:
  // Table 1 of Departements() with elements of these codes and names.
  CatalogueBuilder WithElements(const std::vector<std::pair<std::int16_t, std::string>>& elements) {
    CatalogueBuilder catalogue = Departements();
    for (const auto& [code, name] : elements) catalogue.Record(1, {code, name});
    return catalogue;
  }
  std::string Table1(const CLS_Bib_ouverture& store) { return ReadWorking(store, "DON1.CNC"); }
  Variant Name(CLS_Bib_ouverture& store, std::int16_t code) {
    // The last argument is a record number when it is not 0; starting from 0 makes the store look
    // the element up by its code.
    std::int32_t n = 0;
    return store.Element_Charge(2, code, n);
  }
  platform::ui::Node* no_node = nullptr;
};

// With base 0 the search begins after the counter: 3 records give 4, which is taken, so 5. A
// positive base is itself the first code tried, so a free 7 stays 7, while 7 and 8 held give 9.
// Codes end at 32000: with that one held the search resumes at 1, and a parameter of 32001 brings
// the counter back to 1, so the next code is 2.
TEST_F(StoreElements, NextCodeStartsFromTheCounterThenTheParameterThenTheRecordCount) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int16_t, std::string>> elements;
    std::string parameter_24;
    std::int16_t base;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"record count 3", {{2, "B"}, {3, "C"}, {4, "D"}}, "0", 0, 5},
      {"parameter", {{2, "B"}}, "10", 0, 11},
      {"counter above 32000 wraps to 1", {}, "32001", 0, 2},
      {"free base", {{6, "F"}}, "0", 7, 7},
      {"base taken", {{7, "G"}, {8, "H"}}, "0", 7, 9},
      {"wraps after 32000", {{32000, "Z"}}, "0", 32000, 1},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store;
    Open(store, WithElements(c.elements).Parameter(24, c.parameter_24));
    EXPECT_EQ(store.Prochain_Numero(c.base, 0, false), c.expected) << c.what;
    EXPECT_EQ(store.num_fichier(), 0) << c.what;
    // With true as last argument the call writes the counter of table 1 to parameter 24. The value
    // read back is the code just given, 5 in the first case and not 6, so storing the counter uses
    // up no code.
    store.Prochain_Numero(0, 0, true);
    EXPECT_EQ(store.Parametrage_get(24, 0), Variant(c.expected)) << c.what;
  }
}

TEST_F(StoreElements, NegativeBaseResetsTheCounterOfTable2) {
  auto catalogue = Departements();
  catalogue.Record(2, {std::int16_t{41}, "X"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  // Prochain_Numero works on the table loaded last, so table 2 has to be selected first; its
  // counter goes to parameter 25.
  std::int16_t table = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", table));
  // A base of -40 sets the counter to 40 whatever it held; the search then meets 41, which is
  // taken, and gives 42.
  EXPECT_EQ(store.Prochain_Numero(-40, 0, false), 42);
  store.Prochain_Numero(0, 0, true);
  EXPECT_EQ(store.Parametrage_get(25, 0), Variant(std::int32_t{42}));
}

TEST_F(StoreElements, FullTableGivesTheStopBoxAndNoCodeNorRecord) {
  auto catalogue = Departements();
  // Fills the whole range of codes, 1 to 32000, so that no search can find a free one.
  for (std::int16_t code = 1; code <= 32000; ++code) catalogue.Record(1, {code});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  boxes.ExpectBoxStartingWith("La base contient maintenant plus de 32000 enregistrements.");
  EXPECT_EQ(store.Prochain_Numero(0, 0, false), 0);
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Stop);

  // Asking for a code and creating an element each show the box, so it is announced again. The
  // creation then gives code 0 and leaves the record number at 0, the values that tell a caller
  // nothing was added.
  boxes.ExpectBoxStartingWith("La base contient maintenant plus de 32000 enregistrements.");
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_nouveau(std::int16_t{0}, nullptr, no_node, n), Variant(std::int16_t{0}));
  EXPECT_EQ(n, 0);
  // Record 32001 does not exist: reading it gives the default.
  std::int32_t apres = 32001;
  // Reads by record number, without a code. Getting the default shows that the refused creation
  // did not append a record after the 32000th.
  EXPECT_EQ(store.Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
  EXPECT_FALSE(store.Fichier_modifie());
}

// A save stores the code counters and asks for no code: a full table is saved without a box.
TEST_F(StoreElements, AFullTableIsSavedWithoutAskingForACode) {
  // The same full table as in the test before, where asking for a code shows the stop box; here no
  // box is announced, as the save must not go through that search.
  auto catalogue = Departements();
  for (std::int16_t code = 1; code <= 32000; ++code) catalogue.Record(1, {code});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  EXPECT_TRUE(store.Fichier_base_enregistre(""));
}

TEST_F(StoreElements, NewElementGetsTheNextCodeAndTheDefaultOfEveryType) {
  CLS_Bib_ouverture store;
  const auto catalogue = WithElements({{1, "AIN"}, {2, "01"}});
  Open(store, catalogue);
  std::int32_t n = 0;
  // Two records are present, so the new code is 3. The name has no base and "01" is held by
  // element 2, so it becomes "02".
  EXPECT_EQ(store.Element_nouveau(std::int16_t{0}, nullptr, no_node, n), Variant(std::int16_t{3}));
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(store.Fichier_modifie());
  // Two records of 50 bytes come first, so the new one starts at byte 100; comparing the whole
  // tail also shows that just one record was added.
  EXPECT_EQ(Table1(store).substr(100), catalogue.RecordBytes(1, {std::int16_t{3}, "02", std::int16_t{0}, 0.0, 0, ""}));
}

TEST_F(StoreElements, NewElementNeedsAWholeNumberCode) {
  CatalogueBuilder catalogue("TEXTE");
  // Property 1 holds the element's code, and here it is a text, which the counter cannot fill. The
  // creation is refused before a record is written, so the working table stays empty.
  catalogue.Table(1, "T").Property({.number = 1, .type = 8, .width = 4});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  boxes.ExpectBox("Err : Cls_bib_ouverture \\ Element_nouveau \\ CP 01");
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_nouveau(std::int16_t{0}, nullptr, no_node, n), Variant(std::int16_t{0}));
  EXPECT_EQ(Table1(store), "");
}

// A value is refused only when another record holds it, before or after the saved one; the
// element's own "AISNE" does not count against it. "LOIRE" and "LOIRE00" are both held, so the
// result is "LOIRE01". The 31 letters are cut to 30 first, which makes them equal to element 5,
// and the stem then drops to 28 to leave room for "00".
TEST_F(StoreElements, UniqueTextKeepsItsOwnValueAndReplacesOneHeldElsewhere) {
  struct Case {
    const char* what;
    std::int16_t code;
    std::string given;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"own value", 2, "AISNE", "AISNE"},
      {"free value", 2, "ALLIER", "ALLIER"},
      {"held by an earlier record", 2, "AIN", "AIN00"},
      {"held by a later record", 1, "AISNE", "AISNE00"},
      {"held, first suffix taken", 2, "LOIRE", "LOIRE01"},
      {"empty", 2, "", "01"},
      {"held once cut to the field", 2, std::string(31, 'A'), std::string(28, 'A') + "00"},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store;
    Open(store, WithElements({{1, "AIN"}, {2, "AISNE"}, {3, "LOIRE"}, {4, "LOIRE00"}, {5, std::string(30, 'A')}}));
    Variant value = c.given;
    ASSERT_TRUE(store.Element_Sauve(c.code, 2, value, nullptr, 0)) << c.what;
    // The save writes the text it settled on back into the caller's variant, so value may differ
    // from what was given: "AIN" comes back as "AIN00".
    EXPECT_EQ(value, Variant(c.stored)) << c.what;
    EXPECT_EQ(Name(store, c.code), Variant(c.stored)) << c.what;
  }
}

// The base is cut to the width before the search and the stem is shortened so that the suffix
// fits: at width 4, "ABCDEF" becomes "ABCD", which is held, then "AB00". At width 1 there is room
// for a single digit and no stem, so "0" held leads to "1". When the ten digits are held as well,
// the empty result means that no candidate is free.
TEST_F(StoreElements, UniqueCandidatesAreCutToTheFieldBeforeTheyAreTested) {
  struct Case {
    std::int32_t width;
    std::vector<std::string> held;
    std::string base;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {4, {"AB"}, "AB", "AB00"},
      {4, {"ABCD"}, "ABCD", "AB00"},
      {4, {"ABCD"}, "ABCDEF", "AB00"},
      {8, {"01"}, "", "02"},
      {1, {"X", "0"}, "XYZ", "1"},
      {1, {"X", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "X", ""},
  };
  for (const Case& c : cases) {
    CatalogueBuilder catalogue("U");
    catalogue.Table(1, "T")
        .Property({.number = 1, .type = 1, .width = 2})
        .Property({.number = 2, .type = 8, .width = c.width, .formula = "UNIQUE"});
    std::int16_t code = 1;
    for (const std::string& held : c.held) catalogue.Record(1, {code++, held});
    CLS_Bib_ouverture store;
    Open(store, catalogue);
    EXPECT_EQ(store.Element_nouveau_code_unique(2, c.base), c.expected) << c.width << " " << c.base;
  }
}

TEST_F(StoreElements, TextLongerThanTheFieldKeepsItsFirstCharacters) {
  CLS_Bib_ouverture store;
  Open(store, WithElements({{1, "AIN"}}));
  Variant value = std::string(40, 'x') + "é";
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 2, value, nullptr, 0));
  // The 40 letters and the accent after them are cut to the 30 characters of the name, and the
  // save still succeeds.
  EXPECT_EQ(Name(store, 1), Variant(std::string(30, 'x')));
}

TEST_F(StoreElements, UnknownElementIsNotWritten) {
  CLS_Bib_ouverture store;
  const auto catalogue = WithElements({{1, "AIN"}});
  Open(store, catalogue);
  Variant value = "X";
  // Code 9 is in no record: the save returns false, does not create the element and leaves the
  // store unmodified.
  EXPECT_FALSE(store.Element_Sauve(std::int16_t{9}, 2, value, nullptr, 0));
  EXPECT_FALSE(store.Fichier_modifie());
  EXPECT_EQ(Table1(store), catalogue.TableBytes(1));
}

// Property 6 is a picture: the record keeps an id of up to 8 characters, and the picture itself is
// a working file named from the store's temporary name, that id and "BMP.CNC". The tests therefore
// check both the field and the file.
class StorePictures : public StoreElements {
 protected:
  std::string Picture(const std::string& name, const std::string& bytes) {
    // The name may carry a subfolder, which lets two different pictures share one file name. The
    // path returned is the Windows form that a save takes as its value.
    folder.Write("IMAGES\\" + name, bytes);
    return folder.windows("IMAGES\\" + name);
  }
  bool WorkingFileExists(const CLS_Bib_ouverture& store, const std::string& id) {
    return fs::exists(folder.host() / "TMP" / (store.Fichier_Nom_temporaire() + id + "BMP.CNC"));
  }
  Variant Map(CLS_Bib_ouverture& store, std::int16_t code) {
    std::int32_t n = 0;
    // Reading the picture property gives the name of the working file, not the id stored in the
    // record; an element without a picture gives an empty text.
    return store.Element_Charge(6, code, n);
  }
};

TEST_F(StorePictures, PictureFileIsCopiedUnderItsIdAndAnEmptyValueRemovesIt) {
  CLS_Bib_ouverture store;
  Open(store, WithElements({{1, "AIN"}}));
  Variant value = Picture("CARTE_DU_NORD.BMP", "nord");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  // The id is the file name cut to 8 characters, so "CARTE_DU_NORD" becomes "CARTE_DU".
  EXPECT_EQ(Map(store, 1), Variant(store.Fichier_Nom_temporaire() + "CARTE_DUBMP.CNC"));
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CARTE_DUBMP.CNC"), "nord");
  EXPECT_EQ(Table1(store).substr(42, 8), "CARTE_DU");

  // An empty value both deletes the working file and blanks the field with 8 spaces; doing one
  // without the other would leave a stray file or an id that leads nowhere.
  value = "";
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  EXPECT_FALSE(WorkingFileExists(store, "CARTE_DU"));
  EXPECT_EQ(Table1(store).substr(42, 8), std::string(8, ' '));
}

TEST_F(StorePictures, IdUsedByAnotherElementGetsAUniqueOneAndTheOtherPictureStays) {
  CLS_Bib_ouverture store;
  Open(store, WithElements({{1, "AIN"}, {2, "AISNE"}}));
  Variant first = Picture("CARTE.BMP", "ain");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, first, nullptr, 0));
  // Same file name from another folder: "CARTE" already belongs to element 1, so this one gets
  // "CARTE00". Reusing the id would overwrite the first element's picture.
  Variant second = Picture("AUTRE\\CARTE.BMP", "aisne");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{2}, 6, second, nullptr, 0));
  EXPECT_EQ(Map(store, 1), Variant(store.Fichier_Nom_temporaire() + "CARTEBMP.CNC"));
  EXPECT_EQ(Map(store, 2), Variant(store.Fichier_Nom_temporaire() + "CARTE00BMP.CNC"));
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CARTEBMP.CNC"), "ain");
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CARTE00BMP.CNC"), "aisne");
}

TEST_F(StorePictures, OldPictureGoesOnlyOnceTheNewOneIsInPlaceAndOnlyWhenItDiffers) {
  CLS_Bib_ouverture store;
  Open(store, WithElements({{1, "AIN"}}));
  Variant value = Picture("CARTE.BMP", "v1");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  // The element's own id is not a conflict, so the new picture takes the name "CARTE" again. Old
  // and new are then the same file, and deleting the old one after the copy would lose "v2".
  value = Picture("CARTE.BMP", "v2");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CARTEBMP.CNC"), "v2");

  // The working picture given back as the value: it is copied under its new id first.
  value = folder.windows("TMP\\" + store.Fichier_Nom_temporaire() + "CARTEBMP.CNC");
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  const std::string id = store.Fichier_Nom_temporaire().substr(0, 8);
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + id + "BMP.CNC"), "v2");
  EXPECT_FALSE(WorkingFileExists(store, "CARTE"));

  value = folder.windows("IMAGES\\ABSENTE.BMP");
  // A source that does not exist still counts as a successful save: the element ends up with no
  // picture, and its former working file is removed.
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 6, value, nullptr, 0));
  EXPECT_EQ(Map(store, 1), Variant(""));
  EXPECT_FALSE(WorkingFileExists(store, id));
}

}  // namespace

namespace {

TEST_F(StoreElements, ARecordNumberOutsideTheTableIsNotFoundAndWritesNothing) {
  CLS_Bib_ouverture store;
  Open(store, WithElements({{1, "AIN"}, {2, "AISNE"}}));
  const std::string before = Table1(store);
  // The table has 2 records, so 3 is the first number past the end. The largest 32-bit number is
  // there for the byte offset: at 50 bytes a record it no longer fits in 32 bits, and a wrapped
  // offset could land inside the file.
  for (const std::int32_t n : {3, 4, 1000000, 2147483647}) {
    SCOPED_TRACE(n);
    Variant value = std::int16_t{7};
    EXPECT_FALSE(store.Element_Sauve(std::int16_t{0}, 4, value, nullptr, n));
  }
  EXPECT_EQ(Table1(store), before);
}

TEST_F(StoreElements, AUniqueTextWithNoFreeCandidateIsRefusedWithABoxAndNothingStored) {
  // A UNIQUE text of width 2: "01" to "99" is every candidate the field can hold.
  CatalogueBuilder catalogue("DEPARTEMENTS");
  // With a width of 2 the suffix takes the whole field. The designation matters as well, since the
  // box names the property by it.
  catalogue.Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 2, .designation = "Repère", .formula = "UNIQUE"});
  for (std::int16_t code = 1; code <= 99; ++code) {
    // Numbers below 10 are padded, 7 giving "07", because the candidates have two digits; an
    // unpadded "7" would leave "07" free.
    catalogue.Record(1, {code, std::string(code < 10 ? "0" : "") + std::to_string(code)});
  }
  catalogue.Record(1, {std::int16_t{100}, "AB"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  const std::string before = Table1(store);
  boxes.ExpectBox("Aucune valeur libre ne peut être donnée à la propriété 'Repère' : l'élément n'est pas modifié.");
  Variant value = "";
  // An empty text asks for a number, and none is left. Element 100 must then keep "AB", which the
  // comparison of the whole table confirms.
  EXPECT_FALSE(store.Element_Sauve(std::int16_t{100}, 2, value, nullptr, 0));
  EXPECT_EQ(Table1(store), before);
}

// Elements appended together are the records, in the same order under the same codes, that
// appends one after the other make, and leave the counter where those leave it: on a table
// without a UNIQUE property, and on one whose UNIQUE name is made unique for each.
TEST_F(StoreElements, ElementsAppendedTogetherAreThoseAppendedOneAfterTheOther) {
  // The values form one flat list in which each pair of entries makes one element, so the six
  // entries of a case are three elements. In the second case two elements ask for "Ain": the later
  // one has to see the name just given within the same batch, not only those already in the file.
  struct Case {
    const char* what;
    std::int16_t table;
    std::vector<std::pair<std::int16_t, Variant>> values;  // two each
  };
  const std::vector<Case> cases = {
      {"without UNIQUE", 2,
       {{1, Variant(std::int16_t{3})}, {2, Variant("Lyon")}, {1, Variant(std::int16_t{3})}, {3, Variant(std::int32_t{7})},
        {2, Variant("Brest")}, {3, Variant(std::int32_t{9})}}},
      {"with UNIQUE", 1,
       {{2, Variant("Ain")}, {4, Variant(120.5F)}, {2, Variant("Ain")}, {5, Variant(std::int32_t{640000})},
        {4, Variant(2.0F)}, {2, Variant("")}}},
  };
  for (const Case& c : cases) {
    auto catalogue = Departements();
    catalogue.Record(1, {std::int16_t{5}, "Aube"}).Record(2, {std::int16_t{5}, "Troyes"});
    CLS_Bib_ouverture together;
    CLS_Bib_ouverture one_by_one;
    Open(together, catalogue);
    Open(one_by_one, catalogue);
    for (CLS_Bib_ouverture* store : {&together, &one_by_one}) {
      std::int16_t table = c.table;
      ASSERT_TRUE(store->Fichier_Propriete_charge("", table)) << c.what;
    }
    EXPECT_EQ(together.Elements_Ajoute(c.values, 2), 3) << c.what;
    // Walks the list by twos to rebuild the same three elements, one append for each.
    for (std::size_t k = 0; k < c.values.size(); k += 2) {
      EXPECT_GT(one_by_one.Element_Ajoute({c.values[k], c.values[k + 1]}), 0) << c.what;
    }
    const std::string file = "DON" + std::to_string(c.table) + ".CNC";
    EXPECT_EQ(ReadWorking(together, file), ReadWorking(one_by_one, file)) << c.what;
    // Identical files do not prove identical counters, so the next code is asked of both stores.
    EXPECT_EQ(together.Prochain_Numero(0, 0, false), one_by_one.Prochain_Numero(0, 0, false)) << c.what;
    EXPECT_TRUE(together.Fichier_modifie()) << c.what;
  }
}

// Elements appended under one guard into two tables, as an import writes its stations then
// their lines: a write refused at any point takes back every record of the guard, in both
// tables, and the guard's end tells it; the store goes on appending afterwards.
TEST_F(StoreElements, AWriteRefusedUnderAGuardTakesBackEveryRecordOfIt) {
  // Goes from table 1 to table 2 and back, so the guard has to keep track of more than the table
  // loaded last. The results of the appends are ignored on purpose of the check: Terminer reports
  // the outcome of the group, an empty text when it was written whole.
  const auto append = [](CLS_Bib_ouverture& store) {
    CLS_Bib_ouverture::Ecritures_Groupees guard(store);
    std::int16_t table = 1;
    store.Fichier_Propriete_charge("", table);
    store.Elements_Ajoute({{2, Variant("Ain")}, {2, Variant("Aisne")}}, 1);
    table = 2;
    store.Fichier_Propriete_charge("", table);
    store.Elements_Ajoute({{2, Variant("Lyon")}, {2, Variant("Brest")}, {2, Variant("Laon")}}, 1);
    table = 1;
    store.Fichier_Propriete_charge("", table);
    store.Element_Ajoute({{2, Variant("Aube")}});
    return guard.Terminer();
  };
  auto catalogue = Departements();
  catalogue.Record(1, {std::int16_t{5}, "Allier"}).Record(2, {std::int16_t{5}, "Moulins"});
  const std::size_t record1 = catalogue.RecordBytes(1, {std::int16_t{5}, "Allier"}).size();
  const std::size_t record2 = catalogue.RecordBytes(2, {std::int16_t{5}, "Moulins"}).size();
  std::int64_t points = 0;
  {
    CLS_Bib_ouverture store;
    Open(store, catalogue, "WHOLE.CAT");
    const std::size_t table1 = ReadWorking(store, "DON1.CNC").size();
    const std::size_t table2 = ReadWorking(store, "DON2.CNC").size();
    // A run without a refusal counts the writes, and the loop below then refuses each of them in
    // turn. Three records are expected in each table, table 1 getting two before the change of
    // table and one after.
    points = WritePoints([&] { EXPECT_EQ(append(store), ""); });
    EXPECT_EQ(ReadWorking(store, "DON1.CNC").size(), table1 + 3 * record1);
    EXPECT_EQ(ReadWorking(store, "DON2.CNC").size(), table2 + 3 * record2);
  }
  // With a count of 0 the loop would not run and the test would pass without checking a refusal.
  ASSERT_GT(points, 0);
  for (std::int64_t k = 1; k <= points; ++k) {
    CLS_Bib_ouverture store;
    Open(store, catalogue, "REFUSED" + std::to_string(k) + ".CAT");
    const std::string table1 = ReadWorking(store, "DON1.CNC");
    const std::string table2 = ReadWorking(store, "DON2.CNC");
    std::string error;
    {
      // The refusal lasts for this inner block, so the reads and the append that follow work
      // normally.
      const WriteFault refused = WriteFault::AtCall(k);
      error = append(store);
    }
    EXPECT_NE(error, "") << "write " << k;
    EXPECT_EQ(ReadWorking(store, "DON1.CNC"), table1) << "write " << k;
    EXPECT_EQ(ReadWorking(store, "DON2.CNC"), table2) << "write " << k;
    std::int16_t table = 1;
    store.Fichier_Propriete_charge("", table);
    EXPECT_GT(store.Element_Ajoute({{2, Variant("Cher")}}), 0) << "write " << k;
    // Exactly one more record shows that the append starts from the restored end of the table,
    // with no remains of the refused group.
    EXPECT_EQ(ReadWorking(store, "DON1.CNC").size(), table1.size() + record1) << "write " << k;
  }
}

// A value given to a new element is stored as its save stores it, whether it is already a
// number of the field's kind or must be converted first.
TEST_F(StoreElements, AValueGivenAtCreationIsStoredAsItsSaveStoresIt) {
  struct Case {
    const char* what;
    std::int16_t property;  // of table 1: 4 a real at byte 34, 5 a long at byte 38
    Variant value;
  };
  const std::vector<Case> cases = {
      {"single into a real", 4, Variant(-12.75F)},
      {"double into a real", 4, Variant(2.5)},
      {"text into a real", 4, Variant("7,5")},
      {"integer into a long", 5, Variant(std::int16_t{-3})},
      {"long into a long", 5, Variant(std::int32_t{640000})},
      {"single into a long", 5, Variant(41.5F)},
      {"long into a real", 4, Variant(std::int32_t{16777217})},
      {"integer into a real", 4, Variant(std::int16_t{-25})},
  };
  // Length of a table 1 record: 2 + 30 + 2 + 4 + 4 + 8 bytes.
  constexpr std::size_t kLength = 50;
  for (const Case& c : cases) {
    CLS_Bib_ouverture store;
    Open(store, Departements());
    const std::int32_t given = store.Element_Ajoute({{c.property, c.value}});
    // An element without values serves as the target of the save. Element_Ajoute returns a record
    // number, which the save takes as its last argument in place of a code.
    const std::int32_t saved = store.Element_Ajoute({});
    ASSERT_GT(given, 0) << c.what;
    ASSERT_GT(saved, 0) << c.what;
    // A copy, because a save can write the stored value back into its argument.
    Variant value = c.value;
    ASSERT_TRUE(store.Element_Sauve(Variant(), c.property, value, nullptr, saved)) << c.what;
    const std::string records = Table1(store);
    const std::size_t start = c.property == 4 ? 34 : 38;
    // The two records are compared with each other, on the 4 bytes of the property, and no value
    // is fixed here. 16777217 is the telling case: a 4-byte real cannot hold it exactly, so both
    // ways must round it alike.
    EXPECT_EQ(records.substr((given - 1) * kLength + start, 4), records.substr((saved - 1) * kLength + start, 4))
        << c.what;
  }
}

}  // namespace
