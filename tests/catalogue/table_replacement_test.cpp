// Whole tables of a store written over another's: the masked tables replaced with their codes
// kept, the others left as they were, an incompatible table passed over with its box, and the
// families carried along.

#include "transfer_fixture.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using test_support::CatalogueBuilder;

// AIN (code 7) with two readings (5, 9) and a region (4), in the family "Est".
CatalogueBuilder Source() {
  // The codes 7, 5, 9 and 4 occur nowhere in the target, whose records have code 1, so a copy that
  // renumbered would show at once. The second value of a reading or region is its owner's code,
  // here 7.
  return Releves()
      .Record(1, {std::int16_t{7}, "AIN", std::int16_t{1}, 250.0F})
      .Record(2, {std::int16_t{5}, std::int16_t{7}, "JANVIER"})
      .Record(2, {std::int16_t{9}, std::int16_t{7}, "MARS"})
      .Record(3, {std::int16_t{4}, std::int16_t{7}, "RHONE"})
      .Families("\r\n[CHEMISE]\r\nEst\r\n\r\n1\r\n[DONNEES]\r\n 7;\r\n");
}

// CHER (code 1) with one reading and a region, in the family "Centre".
CatalogueBuilder Target() {
  return Releves()
      .Record(1, {std::int16_t{1}, "CHER", std::int16_t{1}, 150.0F})
      .Record(2, {std::int16_t{1}, std::int16_t{1}, "AVRIL"})
      .Record(3, {std::int16_t{1}, std::int16_t{1}, "CENTRE"})
      .Families("\r\n[CHEMISE]\r\nCentre\r\n\r\n1\r\n[DONNEES]\r\n 1;\r\n");
}

// The target's definition but for table 2, whose properties 2 and 3 are of other types.
CatalogueBuilder IncompatibleReadings() {
  // Against the source's table 2, of types 1, 1 and 8, this one has 1, 8 and 2: only the code
  // property agrees. Table 3 has the source's types, so one call meets a table to pass over and
  // then one to replace.
  CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
      .Property({.number = 2, .type = 8, .width = 12, .designation = "Nom"})
      .Table(2, "RELEVE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 4, .designation = "Texte"})
      .Property({.number = 3, .type = 2, .width = 4, .designation = "Valeur"})
      .Table(3, "REGION")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "Département"})
      .Property({.number = 3, .type = 8, .width = 8, .designation = "Nom"})
      .Record(2, {std::int16_t{3}, "ABCD", 1.5F})
      .Record(3, {std::int16_t{1}, std::int16_t{1}, "CENTRE"});
  return catalogue;
}

// The table's definition is loaded first, as Element_Charge reads from the table the store has
// loaded. The store stays on that table, whereas Details goes back to table 1.
std::string Value(CLS_Bib_ouverture& store, std::int16_t table, std::int16_t property, std::int32_t record) {
  std::int16_t numero = table;
  store.Fichier_Propriete_charge("", numero);
  return platform::vb::Trim(platform::vb::CStr(store.Element_Charge(property, std::int16_t{0}, record)));
}

class StoreTableReplacement : public TransferTest {
 protected:
  std::string Families(const CLS_Bib_ouverture& store) {
    return ReadTemp(store.Fichier_Nom_temporaire() + "CHE.CNC");
  }
};

TEST_F(StoreTableReplacement, TheMaskedTablesAreReplacedWithTheirCodesAndTheOthersKept) {
  // Bit t - 1 of the mask stands for table t, so 0b101 takes tables 1 and 3. The texts are what
  // the target must hold afterwards.
  struct Case {
    const char* name;
    std::int16_t mask;
    const char* table1;
    const char* table2;
    const char* table3;
  };
  int n = 0;
  for (const Case& c : {
           Case{"table 2 (bit 1)", 0b10, "1|CHER|1;", "5|7|JANVIER;9|7|MARS;", "1|1|CENTRE;"},
           Case{"tables 1 and 3 (bits 0 and 2)", 0b101, "7|AIN|1;", "1|1|AVRIL;", "4|7|RHONE;"},
           Case{"no table", 0, "1|CHER|1;", "1|1|AVRIL;", "1|1|CENTRE;"},
       }) {
    SCOPED_TRACE(c.name);
    // Fresh stores under numbered file names, S1.CAT and C1.CAT then S2.CAT and C2.CAT, keep one
    // mask's result out of the next case.
    CLS_Bib_ouverture from;
    CLS_Bib_ouverture into;
    Open(from, Source(), "S" + std::to_string(++n) + ".CAT");
    Open(into, Target(), "C" + std::to_string(n) + ".CAT");
    std::int16_t mask = c.mask;
    // Zero is a valid mask: the call succeeds and changes no table. With 0b10 the target ends with
    // readings owned by 7 beside its single element 1, since owner codes are kept too and not
    // matched to the elements there.
    ASSERT_TRUE(from.Table_deplace(into, 0, mask));
    EXPECT_EQ(Elements(into), c.table1);
    EXPECT_EQ(Details(into, 2), c.table2);
    EXPECT_EQ(Details(into, 3), c.table3);
    // The source is read, never written.
    EXPECT_EQ(Elements(from), "7|AIN|1;");
    EXPECT_EQ(Details(from, 2), "5|7|JANVIER;9|7|MARS;");
    EXPECT_EQ(Details(from, 3), "4|7|RHONE;");
  }
}

TEST_F(StoreTableReplacement, TheSourcesFamiliesReplaceTheTargets) {
  Open(source, Source(), "SOURCE.CAT");
  Open(target, Target(), "CIBLE.CAT");
  // The mask names table 2 alone, yet the family text comes over whole: it lists code 7 while the
  // target's table 1 still holds only code 1.
  std::int16_t mask = 0b10;
  ASSERT_TRUE(source.Table_deplace(target, 0, mask));
  EXPECT_EQ(Families(target), "\r\n[CHEMISE]\r\nEst\r\n\r\n1\r\n[DONNEES]\r\n 7;\r\n");
}

TEST_F(StoreTableReplacement, AnIncompatibleTableIsPassedOverWithItsBoxAndTheNextOneReplaced) {
  Open(source, Source(), "SOURCE.CAT");
  Open(target, IncompatibleReadings(), "AUTRE.CAT");
  boxes.ExpectBox("Les éléments d'une table à échanger sont incompatibles.");
  // 0b110 asks for tables 2 and 3. Passing over table 2 does not make the call fail.
  std::int16_t mask = 0b110;
  ASSERT_TRUE(source.Table_deplace(target, 0, mask));
  EXPECT_EQ(Value(target, 2, 1, 1) + "|" + Value(target, 2, 2, 1), "3|ABCD");
  EXPECT_EQ(Details(target, 3), "4|7|RHONE;");
}

}  // namespace
