// The definition file: tables and their properties, value lists, and the rewrites.

#include "store_fixture.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/read_log.h"

#include <cstdint>

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;

// Free lines first, a list without column headers, two tables numbered 0 and 2.
const char* kDefinition =
    "***** Définition, avec \"guillemets\", et virgules *****\r\n"
    "\r\n"
    "[QCM]\r\n"
    "ZONE\r\n"
    "Zones climatiques\r\n"
    "PARAMETRABLE\r\n"
    "1\r\n"
    "Libellé\r\n"
    "0\r\n"
    "0\r\n"
    "[PROPRIETE]\r\n"
    "0\r\n"
    "H1\r\n"
    "[PROPRIETE]\r\n"
    "01\r\n"
    "H2\r\n"
    "\r\n"
    "[PROPRIETE]\r\n"
    "2\r\n"
    "H3\r\n"
    " [qcm]\r\n"
    "VENT\r\n"
    "Sans en-tête\r\n"
    "[PROPRIETE]\r\n"
    "5\r\n"
    "Fort\r\n"
    "[TABLE]\r\n"
    "0\r\n"
    "ANNEXE\r\n"
    "[PROPRIETE]\r\n"
    "1\r\n"
    "1\r\n"
    "0\r\n"
    "0\r\n"
    "\r\n"
    "2\r\n"
    "10\r\n"
    "Code\r\n"
    "\r\n"
    "\r\n"
    "1|Code||\r\n"
    "0\r\n"
    "[TABLE]\r\n"
    "2\r\n"
    "  FAMILLE  \r\n"
    "Une description libre\r\n"
    "[PROPRIETE]\r\n"
    "4\r\n"
    "8\r\n"
    "0\r\n"
    "0\r\n"
    "0.#\r\n"
    "1 2\r\n"
    "-80\r\n"
    "Nom\r\n"
    "Nom complet\r\n"
    "UNIQUE\r\n"
    "[PROPRIETE]\r\n"
    "1\r\n"
    "1\r\n"
    "5\r\n"
    "2.5\r\n"
    "\r\n"
    "2\r\n"
    "50\r\n"
    "Code\r\n"
    "Code de la famille\r\n"
    "\r\n"
    "2|Numéro|de famille|1\r\n"
    "3\r\n"
    "[PROPRIETE]\r\n"
    "2\r\n"
    "20\r\n"
    "0\r\n"
    "-1\r\n"
    "ZONE\r\n"
    "2\r\n"
    "30\r\n"
    "Zone\r\n";

// Gives the tests one store opened on the hand-written definition above, whose odd spacing, order
// and gaps the builder's own text would not have, and a way to read the store's working copy of
// it.
class StoreDefinition : public StoreTest {
 protected:
  void OpenGrammar(CLS_Bib_ouverture& store) {
    CatalogueBuilder catalogue("GRAMMAIRE");
    // Parameter 18 names properties 3 and 7, which matters for visibility. No record is added, so
    // both tables are empty.
    catalogue.DefinitionText(kDefinition).Parameter(18, "3|7");
    catalogue.Table(0, "ANNEXE").Table(2, "FAMILLE");
    Open(store, catalogue);
  }
  // Returns the raw bytes of the working file, still in Windows-1252, so searches in it must use
  // that encoding for accented letters.
  std::string Definition(const CLS_Bib_ouverture& store) { return ReadTemp(store.Fichier_Nom_temporaire() + "DEF.CNC"); }
};

// One store runs through the cases in order, so each starts from the table the one before it left
// current.
TEST_F(StoreDefinition, TableIsFoundByNumberFirstThenByNameOrAsTheFirstOne) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  EXPECT_EQ(store.quel_numero_table(), 0);
  struct Case {
    std::string name;
    std::int16_t number;
    bool found;
    std::int16_t table;
  };
  // Number 0 is a real table here, so {"FAMILLE", 0} gives table 0 and the name is not used.
  // Number 5 has no table, so the name decides and gives 2. In the last case neither matches, as
  // names are case-sensitive, and table 2 stays current from the case before.
  for (const Case& c : std::vector<Case>{{"", 0, true, 0}, {"FAMILLE", 0, true, 0}, {"FAMILLE", 5, true, 2},
                                         {"", 2, true, 2}, {"famille", 7, false, 2}}) {
    std::int16_t number = c.number;
    EXPECT_EQ(store.Fichier_Propriete_charge(c.name, number), c.found) << c.name << c.number;
    if (c.found) {
      // The number is also an output: a call made with 5 and found by name comes back with 2.
      EXPECT_EQ(number, c.table) << c.name << c.number;
    }
    EXPECT_EQ(store.quel_numero_table(), c.table) << c.name << c.number;
  }
  // The count is the highest property number, 4, although table 2 has only three blocks (4, 1 and
  // 2).
  EXPECT_EQ(store.Propriete_Nombre(), 4);
}

// A block's lines have no labels, so a value's meaning comes from its place: number, type, unit,
// entry, format, width, display width, then the texts. Blocks may come in any order and may stop
// early, as that of property 2 does after its short designation.
TEST_F(StoreDefinition, PropertyBlocksAreReadByPositionWithTheirNumbersRounded) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  std::int16_t number = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", number));
  EXPECT_EQ(store.fichier_donnees(), Temp(store.Fichier_Nom_temporaire() + "DON2.CNC"));
  EXPECT_EQ(store.Propriete_Nombre(), 4);
  EXPECT_EQ(store.Propriete_type(3), 0);
  EXPECT_EQ(store.Propriete_position_largeur(3), 0);
  // The width line is "1 2"; the space inside the number is skipped, which gives 12.
  EXPECT_EQ(store.Propriete_position_largeur(4), 12);
  // The record is the sum of the widths, with nothing for the missing property 3: 2 + 2 + 0 + 12 =
  // 16.
  EXPECT_EQ(store.Propriete_position_largeur(0), 16);
  EXPECT_EQ(store.Propriete_unite(1), 5);
  // The line holds 2.5, and a half is rounded to the even neighbour, hence 2 and not 3.
  EXPECT_EQ(store.Propriete_saisie(1), 2);
  EXPECT_EQ(store.Propriete_affichage_largeur(4), -80);
  EXPECT_EQ(store.Propriete_designation(4), "Nom");
  EXPECT_EQ(store.Propriete_designation_longue(1), "Code de la famille");
  EXPECT_EQ(store.Propriete_formule(4), "UNIQUE");
  EXPECT_EQ(store.Propriete_affichage_format(2), "ZONE");
  // The line "2|Numéro|de famille|1" is split at its bars into items 1 to 4: a number, two texts
  // and a flag. Property 2 has no such line and gives 0 and false.
  EXPECT_EQ(store.Propriete_Impression(1, 1), Variant(2.0));
  EXPECT_EQ(store.Propriete_Impression(1, 2), Variant("Numéro"));
  EXPECT_EQ(store.Propriete_Impression(1, 3), Variant("de famille"));
  EXPECT_EQ(store.Propriete_Impression(1, 4), Variant(true));
  EXPECT_EQ(store.Propriete_Impression(2, 1), Variant(0.0));
  EXPECT_EQ(store.Propriete_Impression(2, 4), Variant(false));
  // Items stop at 4, so asking for a fifth raises a box and returns an empty Variant.
  boxes.ExpectBox("Err : CLS_Bib_ouverture / Propriete_Impression / CP 01");
  EXPECT_EQ(store.Propriete_Impression(1, 5), Variant());
  // The option line of property 1 is 3, and the results agree with a bit test: 3 & 1 and 3 & 3 are
  // non-zero, 3 & 0 and 3 & 4 are zero. Property 2 has no option line, so nothing is set.
  EXPECT_TRUE(store.Propriete_Option_general_test(1, 1));
  EXPECT_TRUE(store.Propriete_Option_general_test(1, 3));
  EXPECT_FALSE(store.Propriete_Option_general_test(1, 0));
  EXPECT_FALSE(store.Propriete_Option_general_test(1, 4));
  EXPECT_FALSE(store.Propriete_Option_general_test(2, 1));
}

TEST_F(StoreDefinition, HiddenPropertiesAreTheNumbersOfParameter18) {
  CLS_Bib_ouverture store;
  Open(store, Departements().Parameter(18, "3|7"));
  // The table has six properties, so the 7 in the parameter matches none of them and must do no
  // harm.
  for (std::int16_t p = 1; p <= store.Propriete_Nombre(); ++p) EXPECT_EQ(store.Propriete_visible(p), p != 3) << p;
}

// Table 2 has blocks 4, 1 and 2, so number 3 is a gap below the highest number. It still counts as
// a property, with type 0, and callers looping up to Propriete_Nombre will meet it.
TEST_F(StoreDefinition, NumberWithoutBlockOfItsOwnIsAnEmptyHiddenProperty) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  std::int16_t number = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", number));
  EXPECT_EQ(store.Propriete_type(3), 0);
  EXPECT_FALSE(store.Propriete_visible(3));
  EXPECT_TRUE(store.Propriete_visible(4));
}

TEST_F(StoreDefinition, ValueListsAreReadByColumn) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  // Codes come back here as numbers, so the row written "01" reads 1; QCM_Liste below returns the
  // same code as written.
  EXPECT_EQ(store.QCM_charge("ZONE", 0, ";"), "0;1;2;");
  EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2;H3;");
  // Only row 01 has a second line after its code, an empty one, so column 2 gives a single empty
  // entry and not three.
  EXPECT_EQ(store.QCM_charge("ZONE", 2, "|"), "|");
  EXPECT_EQ(store.QCM_charge("INCONNUE", 0, ";"), "");
  // Without a list name, QCM_Liste goes through the lists themselves. VENT is found although its
  // header is written " [qcm]", with a leading space and in lower case.
  EXPECT_EQ(store.QCM_Liste(0, "", ";"), "ZONE;VENT;");
  EXPECT_EQ(store.QCM_Liste(2, "", ";"), "PARAMETRABLE;;");
  EXPECT_EQ(store.QCM_Liste(0, "ZONE", ";"), "0;01;2;");
  // The arguments are the column searched, the value sought and the column returned. The number 1
  // matches the code "01", and the call on H3 below searches the other way, from text to code.
  EXPECT_EQ(store.QCM_Valeur("ZONE", 0, std::int16_t{1}, 1), Variant("H2"));
  EXPECT_EQ(store.QCM_Valeur("ZONE", 1, "H3", 0), Variant(2.0));
  // A code that no row has gives an empty Variant, with no box expected.
  EXPECT_EQ(store.QCM_Valeur("ZONE", 0, std::int16_t{7}, 1), Variant());
  EXPECT_EQ(store.QCM_Valeur("VENT", 1, "Fort", 0), Variant(5.0));
}

TEST_F(StoreDefinition, ValueListWritersRewriteOnlyTheirRows) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  // The row is addressed by its code as a number, so 1 reaches the row written "01".
  EXPECT_TRUE(store.QCM_Sauve("ZONE", 1, 1, "H2 bis"));
  EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2 bis;H3;");
  EXPECT_TRUE(store.Fichier_modifie());
  EXPECT_TRUE(store.QCM_Supprime_Propriete("ZONE", 2));
  EXPECT_EQ(store.QCM_charge("ZONE", 0, ";"), "0;1;");
  // The new code is one above the highest left: after 2 is deleted the codes are 0 and 1, so 2 is
  // given again, with an empty text.
  EXPECT_EQ(store.QCM_Ajout_Propriete("ZONE"), 2);
  EXPECT_EQ(store.QCM_charge("ZONE", 0, ";"), "0;1;2;");
  EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2 bis;;");
  // An unknown list name answers 1, and the neighbouring list VENT keeps its single row.
  EXPECT_EQ(store.QCM_Ajout_Propriete("AUCUNE"), 1);
  EXPECT_EQ(store.QCM_charge("VENT", 0, ";"), "5;");
  EXPECT_EQ(Definition(store).find("***** Définition, avec"), std::string::npos);  // stored as Windows-1252
  // The literal is split after \xE9 because a hexadecimal escape takes every hexadecimal digit
  // that follows, and the "f" of "finition" would join it.
  EXPECT_NE(Definition(store).find("***** D\xE9" "finition, avec \"guillemets\", et virgules *****\r\n"), std::string::npos);
}

TEST_F(StoreDefinition, DisplayWidthsAreWrittenBackAndTheRestStaysByteForByte) {
  CLS_Bib_ouverture store;
  OpenGrammar(store);
  std::int16_t number = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", number));
  const std::string before = Definition(store);
  // This overload only sets the width held by the store; Propriete_Parametrage_Sauve then writes
  // it to the definition.
  store.Propriete_affichage_largeur(1, 75);
  store.Propriete_Parametrage_Sauve();
  std::string expected = before;
  // The search text runs from the property number to the display width, so that it matches the
  // block of property 1 alone and not a lone "50".
  const std::string block = "1\r\n1\r\n5\r\n2.5\r\n\r\n2\r\n50\r\n";
  // Besides 50 becoming 75, the entry line is written back as the rounded number the store holds,
  // so 2.5 becomes 2.
  expected.replace(expected.find(block), block.size(), "1\r\n1\r\n5\r\n2\r\n\r\n2\r\n75\r\n");
  const std::string width = "0.#\r\n1 2\r\n";
  // Property 4 was not changed, yet its width "1 2" is written back as 12, since the save covers
  // the whole current table.
  expected.replace(expected.find(width), width.size(), "0.#\r\n12\r\n");
  EXPECT_EQ(Definition(store), expected);
  EXPECT_TRUE(store.Fichier_modifie());
}

TEST_F(StoreDefinition, DefinitionWithoutRoomForItsFieldsIsRefused) {
  CatalogueBuilder catalogue("VIDE");
  // Both widths are 0, so a record would take no bytes at all and there would be nothing to divide
  // a data file by.
  catalogue.Table(1, "T").Property({.number = 1, .type = 1, .width = 0}).Property({.number = 2, .type = 8, .width = 0});
  catalogue.WriteContainer(Study("VIDE.CAT"));
  boxes.ExpectBox("Ouverture du Catalogue impossible.");
  CLS_Bib_ouverture store;
  std::string file = Study("VIDE.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "", false));
  EXPECT_EQ(store.num_fichier(), 0);
  // After a refused opening the store must still answer queries, here with an empty list.
  EXPECT_EQ(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "");
}

TEST_F(StoreDefinition, TableWithoutPropertyIsReportedAndAMissingOneIsNot) {
  CatalogueBuilder catalogue("SANS");
  catalogue.Table(1, "T").Property({.number = 1, .type = 1, .width = 2}).Table(2, "VIDE");
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  std::int16_t number = 3;
  // With no name and a number other than 0, a missing table fails without a box, and table 1 stays
  // current.
  EXPECT_FALSE(store.Fichier_Propriete_charge("", number));
  EXPECT_EQ(store.quel_numero_table(), 1);
  // The number is passed by reference and is set anew before each call. Table 2 exists but has no
  // property, which is what raises the box.
  number = 2;
  boxes.ExpectBox("Ouverture du Catalogue impossible.");
  EXPECT_FALSE(store.Fichier_Propriete_charge("", number));
}

}  // namespace

namespace {

struct AbsurdDefinition {
  const char* label;
  test_support::PropertySpec property;
};

// Each row adds one extreme property after a sound one, so the refusal can only come from the
// added property.
class AbsurdDefinitionTest : public StoreTest, public testing::WithParamInterface<AbsurdDefinition> {};

TEST_P(AbsurdDefinitionTest, IsRefusedWithTheDefinitionBox) {
  CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.Table(1, "T").Property({.number = 1, .type = 1, .width = 2, .designation = "Code"}).Property(GetParam().property);
  catalogue.WriteContainer(Study("ABSURDE.CAT"));
  boxes.ExpectBox("Err : Cls_bib_ouverture / Ficher_propriete_charge / CP 02");
  CLS_Bib_ouverture store;
  std::string path = Study("ABSURDE.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(path, "", false));
}

// 2,000,000 is above the 1,048,576 bytes of a mebibyte, and 32767 is the highest 16-bit number.
// The labels become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Definitions, AbsurdDefinitionTest,
    testing::Values(AbsurdDefinition{"TextWiderThanAMebibyte", {.number = 2, .type = 8, .width = 2000000, .designation = "Nom"}},
                    AbsurdDefinition{"PropertyNumberedAtTheTopOfItsRange", {.number = 32767, .type = 8, .width = 4, .designation = "Nom"}}),
    [](const testing::TestParamInfo<AbsurdDefinition>& row) { return std::string(row.param.label); });

}  // namespace

namespace {

// A catalogue of one table "T" whose property 2 takes its codes from the list "ZONE".
CatalogueBuilder Avec_Liste_Zone(const std::string& code, const std::vector<std::vector<std::string>>& rows) {
  CatalogueBuilder catalogue(code);
  // Table "T" is left as the builder's current one, so a caller's next Property call adds to it.
  catalogue.ValueList("ZONE", rows)
      .Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 20, .width = 2, .format = "ZONE"});
  return catalogue;
}

// A definition that the store cannot use, or one it can; the words of its one box at opening.
struct Definition_Hostile {
  const char* label;
  std::vector<std::vector<std::string>> rows;  // of the list "ZONE"
  test_support::PropertySpec property;         // property 3 of table "T"
  std::string fault;                           // "" when the catalogue opens
  const char* unit_line = nullptr;             // the unit line of property 3 as written, if not its unit
};

// One body serves sound and refused definitions alike: an empty fault means that the catalogue
// must open.
class HostileDefinitionTest : public StoreTest, public testing::WithParamInterface<Definition_Hostile> {};

TEST_P(HostileDefinitionTest, IsToldOnceAtOpeningWithTheFaultNamedOrOpens) {
  const Definition_Hostile& cas = GetParam();
  CatalogueBuilder catalogue = Avec_Liste_Zone("HOSTILE", cas.rows);
  catalogue.Property(cas.property);
  if (cas.unit_line != nullptr) {
    // The builder gives Windows-1252 bytes while DefinitionText takes UTF-8, so the text is
    // converted before it is edited.
    std::string definition = platform::ansi::ToUtf8(catalogue.Definition());
    // The unit is the line after the number and the type. With type 2 and unit 7, the text found
    // is followed by "7", which is replaced by "1e308", a value the builder's integer field could
    // not carry.
    const std::string bloc = "[PROPRIETE]\r\n3\r\n" + std::to_string(cas.property.type) + "\r\n";
    const std::size_t unite = definition.find(bloc);
    ASSERT_NE(unite, std::string::npos);
    definition.replace(unite + bloc.size(), std::to_string(cas.property.unit).size(), cas.unit_line);
    catalogue.DefinitionText(definition);
  }
  catalogue.WriteContainer(Study("HOSTILE.CAT"));
  if (!cas.fault.empty()) boxes.ExpectBox(cas.fault + "\rSon chargement est annulé.");
  {
    // The store is released before the checks below, so the temporary folder must be empty after
    // an opening and after a refusal.
    CLS_Bib_ouverture store;
    std::string file = Study("HOSTILE.CAT");
    EXPECT_EQ(store.Fichier_base_ouvre(file, "", false), cas.fault.empty());
    if (cas.fault.empty()) {
      // Reached by the sound row alone: "01" reads as 1 and both ends of the 16-bit range are
      // kept.
      EXPECT_EQ(store.QCM_charge("ZONE", 0, ";"), "1;32767;-32768;");
    }
  }
  boxes.VerifyAndClear();
  EXPECT_TRUE(TempFiles().empty());
}

const std::vector<std::vector<std::string>> kSoundRows = {{"01", "H1"}, {"32767", "H2"}, {"-32768", "H3"}};

// Codes are compared as numbers, so "1" and "01" clash, and the box quotes the second as written.
// The range rows sit just outside 16 bits or far beyond: cut to 16 bits, 70000 would pass for 4464
// and -40000 for 25536. 1e308 still fits a double and 1e309 does not, yet both get the same
// message.
INSTANTIATE_TEST_SUITE_P(
    Definitions, HostileDefinitionTest,
    testing::Values(
        Definition_Hostile{"SoundValuesOpen", kSoundRows, {.number = 3, .type = 2, .width = 4, .unit = 1}, ""},
        Definition_Hostile{"ListCodeTwice", {{"1", "H1"}, {"01", "H2"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a deux fois le code 01."},
        Definition_Hostile{"UnknownType", kSoundRows, {.number = 3, .type = 999, .width = 4},
                           "La propriété 3 de la table 'T' a un type inconnu : 999."},
        Definition_Hostile{"ListCodeBeyondAnyInteger", {{"1", "H1"}, {"1e308", "H2"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a un code incorrect : 1e308."},
        Definition_Hostile{"ListCodeBeyondADouble", {{"1e309", "H1"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a un code incorrect : 1e309."},
        Definition_Hostile{"ListCodeJustAbove16Bits", {{"32768", "H1"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a un code incorrect : 32768."},
        Definition_Hostile{"ListCodeAbove16Bits", {{"1", "H1"}, {"70000", "H2"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a un code incorrect : 70000."},
        Definition_Hostile{"ListCodeBelow16Bits", {{"-40000", "H1"}}, {.number = 3, .type = 2, .width = 4},
                           "La liste 'ZONE' a un code incorrect : -40000."},
        Definition_Hostile{"UnitBeyond16Bits", kSoundRows, {.number = 3, .type = 2, .width = 4, .unit = 7},
                           "La propriété 3 de la table 'T' a une unité incorrecte : 1e308.", "1e308"},
        Definition_Hostile{"UnitJustAbove16Bits", kSoundRows, {.number = 3, .type = 2, .width = 4, .unit = 7},
                           "La propriété 3 de la table 'T' a une unité incorrecte : 32768.", "32768"}),
    [](const testing::TestParamInfo<Definition_Hostile>& row) { return std::string(row.param.label); });

// A row added after the highest code a list can hold would make a definition that no
// opening takes: it is refused with its box, and the catalogue opens again as it was.
TEST_F(StoreTest, AValueListAtItsHighestCodeTakesNoNewRowAndStillOpens) {
  const CatalogueBuilder catalogue = Avec_Liste_Zone("HAUT", {{"32767", "H1"}});
  CLS_Bib_ouverture store;
  const std::string path = Open(store, catalogue, "HAUT.CAT");
  boxes.ExpectBox("La liste 'ZONE' a déjà le code 32767 : aucune valeur ne peut lui être ajoutée.");
  // The next code would be 32768, so the call answers -1 and the list keeps its single row.
  EXPECT_EQ(store.QCM_Ajout_Propriete("ZONE"), -1);
  EXPECT_EQ(store.QCM_charge("ZONE", 0, ";"), "32767;");
  ASSERT_TRUE(store.Fichier_base_enregistre(""));
  // A second store reads the saved file while the first is still live, which shows that the file
  // on disk can be opened.
  CLS_Bib_ouverture reopened;
  std::string file = path;
  EXPECT_TRUE(reopened.Fichier_base_ouvre(file, "", false));
}

// The two numbers of a list's column (a format, a unit) are read as 16-bit whole numbers: one
// of 1e308 is told at opening, once.
TEST_F(StoreTest, AValueListColumnWhoseNumbersAreNoneIsToldAtOpening) {
  CatalogueBuilder catalogue = Avec_Liste_Zone("COLONNE", {{"0", "H1"}});
  std::string definition = platform::ansi::ToUtf8(catalogue.Definition());
  // The column's two numbers are the lines just before the first row. Replacing three characters,
  // the line break and the first 0, changes the format and leaves the unit at 0.
  const std::size_t colonne = definition.find("\r\n0\r\n0\r\n[PROPRIETE]");
  ASSERT_NE(colonne, std::string::npos);
  definition.replace(colonne, 3, "\r\n1e308");
  catalogue.DefinitionText(definition);
  catalogue.WriteContainer(Study("COLONNE.CAT"));
  boxes.ExpectBox("La liste 'ZONE' a, pour sa colonne 1, un format incorrect : 1e308.\rSon chargement est annulé.");
  CLS_Bib_ouverture store;
  std::string file = Study("COLONNE.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "", false));
}

// A definition of 3,000 properties: each query of a value list, as a table view makes one per
// cell, reads neither the definition again nor the tables.
TEST_F(StoreTest, ValueListQueriesDoNotGrowWithTheSizeOfTheTables) {
  CatalogueBuilder catalogue = Avec_Liste_Zone("GRAND", {{"0", "H1"}, {"1", "H2"}});
  for (std::int16_t p = 3; p <= 3002; ++p) {
    catalogue.Property({.number = p, .type = 8, .width = 4, .designation = "P" + std::to_string(p)});
  }
  CLS_Bib_ouverture store;
  Open(store, catalogue, "GRAND.CAT");
  // The count is taken after the opening, which does read the definition, so only the queries are
  // measured. In the loop below p is just a counter to 3,000.
  const std::uint64_t lus = platform::files::BytesReadSoFar();
  for (std::int16_t p = 3; p <= 3002; ++p) EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2;");
  EXPECT_EQ(platform::files::BytesReadSoFar() - lus, 0U) << "bytes read by 3,000 queries";
}

}  // namespace
