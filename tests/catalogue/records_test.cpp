// Element records: the storage of every property type at its offset, the record of a code,
// whole records.

#include "store_fixture.h"

#include "platform/vb/dates.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;
using test_support::PropertySpec;

// One property of each stored type, in a record of 2+2+4+4+2+8+4+10+8+2+4+2+1 = 53 bytes.
CatalogueBuilder EveryType() {
  // Each property starts where the one before it ends, in call order: number 5 at 2+2+4+4 = 12,
  // number 8 at 26, number 13 at 52. The tests below use these offsets as literals, so a changed
  // width or order here shifts the fields that follow.
  CatalogueBuilder catalogue("TYPES");
  catalogue.ValueList("L", {{"0", "zéro"}, {"1", "un"}})
      .Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 4, .width = 2})
      .Property({.number = 3, .type = 2, .width = 4})
      .Property({.number = 4, .type = 3, .width = 4})
      .Property({.number = 5, .type = 20, .width = 2, .format = "L"})
      .Property({.number = 6, .type = 8, .width = 8})
      .Property({.number = 7, .type = 9, .width = 4})
      .Property({.number = 8, .type = 7, .width = 10})
      .Property({.number = 9, .type = 100, .width = 8})
      .Property({.number = 10, .type = 200, .width = 2, .format = "T"})
      .Property({.number = 11, .type = 210, .width = 4, .format = "T"})
      .Property({.number = 12, .type = 300, .width = 2})
      .Property({.number = 13, .type = 5, .width = 1});
  return catalogue;
}

class StoreRecords : public StoreTest {};

// Each case saves one value into record 1, reads it back through the store, then compares the raw
// bytes in the working file. Written and read values may differ: property 4 loses its sign,
// property 6 is cut to its width of 8, and "12 3" becomes 123.
TEST_F(StoreRecords, EveryTypeIsWrittenAtItsOffsetAndReadBackByItsKind) {
  auto catalogue = EveryType();
  // Code 1, low byte first, and 51 spaces make one whole record of 53 bytes. The explicit length
  // of 2 keeps the zero byte, at which a plain literal would end.
  catalogue.RawBytes(1, std::string("\x01\x00", 2) + std::string(51, ' '));
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  const std::int32_t n = 1;
  struct Case {
    std::int16_t p;
    Variant written;
    Variant read;
    std::size_t offset;
    std::string bytes;
  };
  // On a little-endian machine -7.5F is stored as 00 00 F0 C0. The case of property 4 keeps the
  // first three bytes and puts 40 in place of C0, which clears the sign bit and gives 7.5.
  const float real = -7.5F;
  std::string real_bytes(4, '\0');
  std::memcpy(real_bytes.data(), &real, 4);
  // Integers are expected low byte first: 70000 is 0x00011170, hence 70 11 01 00. Text takes one
  // byte per character in the file, so é and à are E9 and E0, and eight of the nine characters
  // given fit the field.
  const std::vector<Case> cases = {
      {2, std::int16_t{-3}, std::int16_t{-3}, 2, "\xFD\xFF"},
      {3, "-7,5", -7.5F, 4, real_bytes},
      {4, -7.5, 7.5F, 8, real_bytes.substr(0, 3) + "\x40"},
      {5, "1", std::int16_t{1}, 12, std::string("\x01\x00", 2)},
      {6, "Hé là-bas", "Hé là-ba", 14, "H\xE9 l\xE0-ba"},
      {7, 70000, 70000, 22, std::string("\x70\x11\x01\x00", 4)},
      {10, 2.6, std::int16_t{2}, 44, std::string("\x02\x00", 2)},  // read from its text "2,6"
      {11, 100000, 100000, 46, std::string("\xA0\x86\x01\x00", 4)},
      {12, "12 3", std::int16_t{123}, 50, std::string("\x7B\x00", 2)},
  };
  for (const Case& c : cases) {
    Variant value = c.written;
    ASSERT_TRUE(store.Element_Sauve(std::int16_t{0}, c.p, value, nullptr, n)) << c.p;
    // With code 0 the record is chosen by its number, so the read goes to the same record as the
    // save above.
    std::int32_t record = 1;
    EXPECT_EQ(store.Element_Charge(c.p, std::int16_t{0}, record), c.read) << c.p;
    const std::string file = ReadWorking(store, "DON1.CNC");
    // substr throws when its offset lies past the end, so a short file must stop the test here.
    // The fixed size also shows that a save changes the record in place and appends nothing.
    ASSERT_EQ(file.size(), 53u);
    EXPECT_EQ(file.substr(c.offset, c.bytes.size()), c.bytes) << c.p;
  }
}

// The number goes through its text, written with a decimal comma, and is cut rather than rounded:
// 3.5 becomes "3,5" and gives 3, 1.9 gives 1. Without a comma the whole value counts, so 40000
// exceeds 32767 and is refused.
TEST_F(StoreRecords, ALinkAndAListCodeTakeANumberAsItsTextReads) {
  struct Case {
    const char* what;
    std::int16_t p;
    Variant written;
    std::optional<std::int16_t> read;  // none: refused with the overflow box, the field unchanged
  };
  const std::vector<Case> cases = {
      {"whole double", 10, 7.0, 7},
      {"whole single", 10, 7.0F, 7},
      {"negative long", 10, std::int32_t{-5}, -5},
      {"fraction, read up to its comma", 10, 3.5, 3},
      {"single fraction, read up to its comma", 10, 2.5F, 2},
      {"large single, its text 1,234568E+08 read up to its comma", 10, 123456792.0F, 1},
      {"beyond 16 bits", 10, 40000.0, std::nullopt},
      {"long beyond 16 bits", 10, std::int32_t{40000}, std::nullopt},
      {"1E+308", 10, 1e308, std::nullopt},
      {"list code, whole double", 5, 1.0, 1},
      {"list code, fraction", 5, 1.9, 1},
  };
  for (const Case& c : cases) {
    // A new catalogue and store for each case start the field from spaces again, so a refused save
    // is compared with the untouched field and not with the result of the previous case.
    auto catalogue = EveryType();
    catalogue.RawBytes(1, std::string("\x01\x00", 2) + std::string(51, ' '));
    CLS_Bib_ouverture store;
    Open(store, catalogue);
    std::int32_t record = 1;
    const Variant before = store.Element_Charge(c.p, std::int16_t{0}, record);
    // The box must be scripted before the save that raises it.
    if (!c.read) boxes.ExpectBox("Dépassement de capacité");
    Variant value = c.written;
    EXPECT_EQ(store.Element_Sauve(std::int16_t{0}, c.p, value, nullptr, 1), c.read.has_value()) << c.what;
    EXPECT_EQ(store.Element_Charge(c.p, std::int16_t{0}, record), c.read ? Variant(*c.read) : before) << c.what;
  }
}

// Property 8 gets its date from Element_nouveau, and a later save leaves it alone. Property 13 has
// a place in the record, but neither creation nor reading handles its type.
TEST_F(StoreRecords, DateIsWrittenOnlyAtCreationAndTypesWithoutStorageAreRefused) {
  CLS_Bib_ouverture store;
  Open(store, EveryType());
  std::int32_t n = 0;
  platform::ui::Node* node = nullptr;
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_nouveau / Cp 02");
  store.Element_nouveau(std::int16_t{0}, nullptr, node, n);
  const std::string file = ReadWorking(store, "DON1.CNC");
  // The 10 bytes of property 8 are a two-byte 7 at offset 26 followed by the date as an eight-byte
  // double at 28. The double is copied out because the buffer need not be aligned for it.
  EXPECT_EQ(file.substr(26, 2), std::string("\x07\x00", 2));
  double serial = 0;
  std::memcpy(&serial, file.data() + 28, 8);
  EXPECT_EQ(serial, platform::vb::Today());
  EXPECT_EQ(file.substr(52, 1), " ");

  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_sauve / CP01");
  Variant value = 3.0;
  // The save returns true although it shows a box and writes nothing, so the unchanged file is the
  // real evidence of the refusal.
  EXPECT_TRUE(store.Element_Sauve(std::int16_t{0}, 8, value, nullptr, n));
  EXPECT_EQ(ReadWorking(store, "DON1.CNC"), file);
  // One read of this type shows the same box twice, hence two expectations for the single call
  // below.
  boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
  boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
  EXPECT_EQ(store.Element_Charge(13, std::int16_t{0}, n), Variant());
  boxes.ExpectBox("Err : Cls_bib_ouverture / Conversion_binary_donnee / Cp 02");
  EXPECT_EQ(store.Conversion_binary_donnee(1, 8), Variant());
}

// The fields start at offsets 0, 2, 3 and 4. A two-byte write to property 2 would overwrite
// property 3, and one to property 3 would overwrite the "A" of the text.
TEST_F(StoreRecords, FieldNarrowerThanItsTypeKeepsItsNeighbourIntact) {
  CatalogueBuilder catalogue("ETROIT");
  catalogue.Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 1, .width = 1})
      .Property({.number = 3, .type = 200, .width = 1, .format = "X"})
      .Property({.number = 4, .type = 8, .width = 3})
      .RawBytes(1, std::string("\x05\x00\x07\x09" "ABC", 7));
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{5}, n), Variant(std::int16_t{7}));
  EXPECT_EQ(store.Element_Charge(3, std::int16_t{5}, n), Variant(std::int16_t{9}));
  Variant value = std::int16_t{200};
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{5}, 2, value, nullptr, 0));
  value = std::int16_t{-1};
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{5}, 3, value, nullptr, 0));
  // Only the low byte is kept: 200 is C8 and -1 is FF. The literal is split before "ABC" because
  // those letters are hexadecimal digits and would otherwise join the escape. C8 must then read
  // back as 200, not as -56.
  EXPECT_EQ(ReadWorking(store, "DON1.CNC"), std::string("\x05\x00\xC8\xFF" "ABC", 7));
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{5}, n), Variant(std::int16_t{200}));
  EXPECT_EQ(store.Element_Charge(4, std::int16_t{5}, n), Variant("ABC"));
}

// A record here takes 2+30+2+4+4+8 = 50 bytes, so the file holds 3*50+40 = 190. Dividing gives
// 3.8, which must count as 3 records and not be rounded to 4. Of the two records with code 57, the
// first one, record 2, answers.
TEST_F(StoreRecords, RecordOfACodeIsFoundByItsFirstTwoBytesAndOnlyWholeRecordsCount) {
  auto catalogue = Departements();
  catalogue.Record(1, {std::int16_t{2}, "AISNE"}).Record(1, {std::int16_t{57}, "MOSELLE"})
      .Record(1, {std::int16_t{57}, "DOUBLE"});
  catalogue.RawBytes(1, std::string(40, 'x'));  // a torn last record, more than half of one
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  std::int32_t n = 0;
  // Property 0 stands for the record number itself, which also comes back through n.
  EXPECT_EQ(store.Element_Charge(0, std::int16_t{57}, n), Variant(std::int32_t{2}));
  EXPECT_EQ(n, 2);
  n = 0;
  EXPECT_EQ(store.Element_Charge(2, "57", n), Variant("MOSELLE"));
  n = 0;
  // An unknown code leaves n at 0 and gives an empty text for a text property; with no record at
  // all, the numeric property 5 gives 0.
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{99}, n), Variant(""));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(store.Element_Charge(5, std::int16_t{0}, n), Variant(std::int16_t{0}));
  n = 3;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{0}, n), Variant("DOUBLE"));
  n = 4;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{0}, n), Variant(""));
  EXPECT_EQ(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "2;57;57;");
}

TEST_F(StoreRecords, TextReadsBackWithoutTrailingSpacesOnlyAndPictureOnlyWhenItsFileExists) {
  auto catalogue = Departements();
  catalogue.Record(1, {std::int16_t{1}, "  AIN", std::int16_t{0}, 0.0, 0, "CARTE"})
      .Record(1, {std::int16_t{2}, "AISNE", std::int16_t{0}, 0.0, 0, "ABSENTE"})
      .Member("CARTEBMP.CNC", "image");
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{1}, n), Variant("  AIN"));
  // The stored "CARTE" is completed with the store's prefix and "BMP.CNC". "ABSENTE" has no such
  // member in the container, so its picture reads as empty.
  EXPECT_EQ(store.Element_Charge(6, std::int16_t{1}, n), Variant(store.Fichier_Nom_temporaire() + "CARTEBMP.CNC"));
  n = 0;
  EXPECT_EQ(store.Element_Charge(6, std::int16_t{2}, n), Variant(""));
}

TEST_F(StoreRecords, WholeRecordsAreReadAndWrittenAsTheirBytes) {
  auto catalogue = Departements();
  catalogue.Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  const std::string second = catalogue.RecordBytes(1, {std::int16_t{2}, "AISNE"});
  // Record 0 gives the text "Faux" without a box here, whereas Element_Complet_Charge shows a box
  // and returns an empty text.
  EXPECT_EQ(store.Ligne_Element_charge(0), "Faux");
  EXPECT_EQ(store.Ligne_Element_charge(2), second);
  EXPECT_EQ(store.num_fichier(), 0);
  EXPECT_EQ(store.Element_Complet_Charge(2), second);

  const std::string replacement = catalogue.RecordBytes(1, {std::int16_t{99}, "ALLIER"});
  // The replacement bytes carry code 99, yet the record is still found under 2 and 99 finds
  // nothing: a whole-record save replaces the other fields and keeps the code. Ligne_Element_sauve
  // below does the same for record 1.
  EXPECT_TRUE(store.Element_Complet_Sauve(2, replacement));
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant("ALLIER"));
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_Complet_Sauve / CP 2");
  EXPECT_FALSE(store.Element_Complet_Sauve(2, "court"));
  boxes.ExpectBox("Err : Cls_bib_ouverture / Element_Complet_Charge / CP 1");
  EXPECT_EQ(store.Element_Complet_Charge(0), "");

  store.Ligne_Element_sauve(1, replacement);
  n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{1}, n), Variant("ALLIER"));
  n = 0;
  EXPECT_EQ(store.Element_Charge(0, std::int16_t{99}, n), Variant(std::int16_t{0}));
}

// The codes by record go from 1,2,2 to 1,5,2, then 1,5,2,4, then 1,5,7,4. The undo brings back
// 1,2,2, so 5 and 4 must no longer be found.
TEST_F(StoreRecords, LookUpByCodeFollowsEveryWriteAndEveryRestoredFile) {
  auto catalogue = Departements();
  catalogue.Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"}).Record(1, {std::int16_t{2}, "DOUBLE"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  const auto record_of = [&](std::int16_t code) {
    std::int32_t n = 0;
    store.Element_Charge(0, code, n);
    return n;
  };
  // Looking up once before any write means that an answer remembered from this point would fail
  // the checks that follow.
  ASSERT_EQ(record_of(2), 2);
  store.Fichier_Memo("Code", nullptr, nullptr);
  Variant code = std::int16_t{5};
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{2}, 1, code, nullptr, 0));
  EXPECT_EQ(record_of(5), 2);
  EXPECT_EQ(record_of(2), 3);
  std::int32_t n = 0;
  platform::ui::Node* node = nullptr;
  EXPECT_EQ(store.Element_nouveau(std::int16_t{4}, nullptr, node, n), Variant(std::int16_t{4}));
  EXPECT_EQ(record_of(4), 4);
  code = std::int16_t{7};
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{0}, 1, code, nullptr, 3));
  EXPECT_EQ(record_of(2), 0);

  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(record_of(2), 2);
  EXPECT_EQ(record_of(5), 0);
  EXPECT_EQ(record_of(4), 0);
  // Sorting on property 2 in descending order gives DOUBLE, AISNE, AIN, which moves code 1 from
  // record 1 to record 3.
  store.Fichier_tri(-2);
  EXPECT_EQ(record_of(1), 3);
}

TEST_F(StoreRecords, TableNumberIsFoundByItsExactName) {
  CLS_Bib_ouverture store;
  Open(store, Departements());
  EXPECT_EQ(store.table_numero("STATION"), 2);
  EXPECT_EQ(store.table_numero("station"), 0);
  EXPECT_EQ(store.table_numero("  "), 0);
}

}  // namespace
