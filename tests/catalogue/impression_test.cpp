// The printed table of elements: the records of a family table as the stand-in spooler
// receives them, decoded field by field, and the title, the extra fill of the last row,
// the empty table and the table file that cannot be opened.

#include "catalogue/cls_bib_ouverture.h"
#include "impression_essai.h"
#include "platform/files/paths.h"
#include "test_support/catalogue_builder.h"
#include "test_support/scoped_decimal_separator.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using impression_essai::Lu;
using test_support::CatalogueBuilder;

// Index of each style in the layout of Mise_en_Forme_Standard.
constexpr std::size_t kStyle16 = 10;
constexpr std::size_t kStyle4 = 12;

// Column 1 is the name although its order is the largest; altitude comes before the two
// coded lists (equal orders keep property order); note and memo are left out.
CatalogueBuilder Lieux() {
  CatalogueBuilder catalogue("LIEUX");
  // The print text has four fields between bars: the column's order, its two heading lines, and a
  // flag. Flag 1 makes a coded column show its code, an asterisk in the heading and a legend; 0
  // shows the label. Zone is there both ways, so the record AIN prints " 1" for property 3 and
  // "H2" for property 8.
  catalogue.ValueList("ZONE", {{"1", "H1"}, {"2", "H2"}, {"3", "H3"}})
      .ValueList("CLIMAT", {{"1", "Doux"}, {"2", "Rude"}})
      .Table(1, "LIEU")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 12, .designation = "Nom", .display_width = 1500,
                 .print = "7|Nom|du lieu|0"})
      .Property({.number = 3, .type = 20, .width = 2, .designation = "Zone", .format = "ZONE",
                 .print = "3|Zone|code|1"})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Altitude", .format = "0.0", .unit = 11,
                 .display_width = -900, .print = "2|Alt.|en |0"})
      .Property({.number = 5, .type = 20, .width = 2, .designation = "Climat", .format = "CLIMAT",
                 .print = "3|Climat||1"})
      .Property({.number = 6, .type = 4, .width = 2, .designation = "Chauffé", .print = "4|Ch.||0"})
      .Property({.number = 7, .type = 300, .width = 2, .designation = "Rang", .unit = 11, .print = "5|Rang|n°|0"})
      .Property({.number = 8, .type = 20, .width = 2, .designation = "Zone", .format = "ZONE",
                 .print = "6|Zone|nom|0"})
      .Property({.number = 9, .type = 8, .width = 4, .designation = "Note", .print = "0|Note||0"})
      .Property({.number = 10, .type = 8, .width = 4, .designation = "Memo", .print = ""})
      .Record(1, {std::int16_t{1}, "AIN", std::int16_t{1}, 250.5F, std::int16_t{2}, std::int16_t{1}, std::int16_t{3},
                  std::int16_t{2}})
      .Record(1, {std::int16_t{2}, "AISNE", std::int16_t{3}, 80.0F, std::int16_t{2}, std::int16_t{0},
                  std::int16_t{4}, std::int16_t{1}})
      .Record(1, {std::int16_t{3}, "ALLIER", std::int16_t{1}, 415.25F, std::int16_t{1}, std::int16_t{1},
                  std::int16_t{-2}, std::int16_t{3}})
      // Codes that its lists do not hold.
      .Record(1, {std::int16_t{4}, "AUBE", std::int16_t{9}, 100.0F, std::int16_t{9}, std::int16_t{0},
                  std::int16_t{1}, std::int16_t{9}})
      .Parameter(15, "Liste des lieux");
  return catalogue;
}

// Each test starts with LIEUX open in store and its own copy of the standard layout, which it may
// alter until Print writes it out.
class TablePrint : public impression_essai::ImpressionTest {
 protected:
  TablePrint() {
    // Field 3 of style 16 without its bit 4, so that the last row gets the extra value.
    layout[kStyle16].Remplissage = 3;
    const std::string path = suite.principal + "LIEUX.CAT";
    Lieux().WriteContainer(path);
    std::string fichier = path;
    EXPECT_TRUE(store.Fichier_base_ouvre(fichier, "", false));
  }

  // The records of the table printed into a new document.
  std::vector<Lu> Print(const std::string& liste, const std::string& titre = "", bool expected = true) {
    // The layout is written here and not in the constructor, so that changes a test made to it
    // count for this document.
    Ecrire_Standard(layout);
    document.emplace();
    EXPECT_TRUE(document->Document_Debut(""));
    // Starting from the opposite of the expected value makes the check below fail if
    // Imprime_tableau leaves its result untouched.
    bool resultat = !expected;
    store.Imprime_tableau(*document, liste, titre, resultat);
    EXPECT_EQ(resultat, expected);
    return Donnees(*document);
  }

  // Declared first, so the decimal comma is in force before the store is built and until the
  // document and store are gone. The expected texts such as "250,5" depend on it.
  test_support::ScopedDecimalSeparator virgule{','};
  std::vector<Enregistrement_Impression> layout = impression_essai::Mise_en_Forme_Standard();
  CLS_Bib_ouverture store;
  std::optional<CLS_Imprime> document;
};

// A record as expected (a table's header shares the line of its first title row); a line skip is checked by its kind, amount and line only.
struct Attendu {
  std::int16_t nature;
  // Counts the columns from 1 in headings and cells; 0 marks the record that opens the table. The
  // lines expected here have 3 and the skips 1.
  std::int16_t sous_nature;
  std::string texte;
  // The meaning depends on the kind: the amount of a skip, the column width of a heading, the
  // position of a cell or line. A display width of 1500 gives 1500, -900 gives 900, and a column
  // without one gets 1000.
  std::int32_t x;
  // The running line number in the document; all headings or cells of one row share it.
  std::int32_t y;
  std::int16_t mode = 0;
  std::int16_t attributs = 0;
  std::int16_t remplissage = 0;
  float taille = 0;
};

// The amount goes into x, where the decoded record has it too; the fields left at their defaults
// are not compared for a skip.
Attendu Saut(std::int32_t hauteur, std::int32_t y) { return {Nature_Saut, 1, "", hauteur, y}; }

// A wrong count ends only this function, since a fatal assertion returns from the function it
// stands in; the calling test goes on.
void Comparer(const std::vector<Lu>& lus, const std::vector<Attendu>& attendus) {
  ASSERT_EQ(lus.size(), attendus.size());
  for (std::size_t k = 0; k < lus.size(); ++k) {
    const Lu& lu = lus[k];
    const Attendu& a = attendus[k];
    SCOPED_TRACE("record " + std::to_string(k + 1) + " \"" + a.texte + "\"");
    EXPECT_EQ(lu.nature, a.nature);
    EXPECT_EQ(lu.sous_nature, a.sous_nature);
    EXPECT_EQ(lu.x, a.x);
    EXPECT_EQ(lu.y, a.y);
    if (a.nature == Nature_Saut) continue;
    EXPECT_EQ(lu.texte, a.texte);
    EXPECT_EQ(lu.mode, a.mode);
    EXPECT_EQ(lu.attributs, a.attributs);
    EXPECT_EQ(lu.remplissage, a.remplissage);
    EXPECT_FLOAT_EQ(lu.taille, a.taille);
  }
}

TEST_F(TablePrint, AFamilyTableReachesTheSpoolerAsTitleHeadersRowsAndLegend) {
  Ecrire_Standard(layout);
  test_support::StandIn spooler(suite.Hote(), "ZOLT_SPL.EXE");
  // The instruction must be given before the document is sent. It names recu.dat, the file decoded
  // further down.
  spooler.Instruct({"write\t" + suite.Hote("recu.dat").string() + "\t" + suite.Hote("TMP/~~IMPA1.TMP").string()});
  {
    // The block ends the document's life before the received records are read, so the checks rest
    // on the file alone.
    CLS_Imprime envoi;
    ASSERT_TRUE(envoi.Document_Debut(""));
    bool resultat = false;
    // 99 has no record; 2, the last code, has one.
    store.Imprime_tableau(envoi, "3;1;99;2;", resultat);
    EXPECT_TRUE(resultat);
    EXPECT_TRUE(envoi.Document_Envoi(0, false, 1, "Liste des lieux", true, 0));
  }
  // The file is read only after this event; read earlier, it could be absent or incomplete.
  ASSERT_TRUE(spooler.WaitForEvent("ready"));
  const auto recu = impression_essai::Decoder(suite.Lire("recu.dat"));
  // Guards the iterator below: with fewer than six records, begin() + 6 would lie outside the
  // vector.
  ASSERT_GT(recu.size(), 6U);
  // After the header, the margins and the two sections kept.
  const std::vector<Lu> donnees(recu.begin() + 6, recu.end());

  constexpr std::int16_t T = Nature_Titre;
  constexpr std::int16_t D = Nature_Donnee;
  constexpr std::int16_t L = Nature_Ligne;
  // Columns: name, altitude, zone code, climate code, heated, rank, zone label.
  const auto rangee = [](std::int32_t y, std::int16_t remplissage, std::vector<std::string> textes) {
    // Both arrays have one entry for each of the seven printed columns, so textes must not be
    // longer. Name and altitude stand at X 100 with their own modes, the other five at 0 with mode
    // 2.
    const std::int32_t x[] = {100, 100, 0, 0, 0, 0, 0};
    const std::int16_t mode[] = {4, 6, 2, 2, 2, 2, 2};
    std::vector<Attendu> cellules;
    for (std::size_t i = 0; i < textes.size(); ++i) {
      // The cast is needed because a braced list does not accept the narrowing from std::size_t to
      // a 16-bit field.
      cellules.push_back({D, static_cast<std::int16_t>(i + 1), textes[i], x[i], y, mode[i], 2, remplissage, 9});
    }
    return cellules;
  };
  // Style 16 holds 3 in field 3, which gives 3 in the first heading row and 2 in the second. The
  // altitude's "en " is completed to "en m", while the rank, with the same unit number, keeps
  // "n°". The empty second heading of Climat still gets its asterisk, hence " *".
  std::vector<Attendu> attendus = {
      Saut(500, 0),
      {L, 3, "Liste des lieux", 0, 1, 3, 2, 5, 14},
      Saut(250, 2),
      {T, 0, "3000", 0, 3, 2, 0, 3, 8},
      {T, 1, "Nom", 1500, 3, 2, 2, 3, 8},
      {T, 2, "Alt.", 900, 3, 2, 2, 3, 8},
      {T, 3, "Zone", 1000, 3, 2, 2, 3, 8},
      {T, 4, "Climat", 1000, 3, 2, 2, 3, 8},
      {T, 5, "Ch.", 1000, 3, 2, 2, 3, 8},
      {T, 6, "Rang", 1000, 3, 2, 2, 3, 8},
      {T, 7, "Zone", 1000, 3, 2, 2, 3, 8},
      {T, 1, "du lieu", 1500, 4, 2, 2, 2, 8},
      {T, 2, "en m", 900, 4, 2, 2, 2, 8},
      {T, 3, "code *", 1000, 4, 2, 2, 2, 8},
      {T, 4, " *", 1000, 4, 2, 2, 2, 8},
      {T, 5, "", 1000, 4, 2, 2, 2, 8},
      {T, 6, "n°", 1000, 4, 2, 2, 2, 8},
      {T, 7, "nom", 1000, 4, 2, 2, 2, 8},
  };
  for (const auto& cellules : {rangee(5, 2, {"ALLIER", "415,3", " 1", " 1", "X", "-2", "H3"}),
                               rangee(6, 2, {"AIN", "250,5", " 1", " 2", "X", " 3", "H2"}),
                               rangee(7, 6, {"AISNE", "80,0", " 3", " 2", "", " 4", "H1"})}) {
    attendus.insert(attendus.end(), cellules.begin(), cellules.end());
  }
  // The legend lists only codes that the flagged columns printed, each once: zone 1 occurs in two
  // rows but has one line. Zone 2 is absent although "H2" was printed, because that label comes
  // from the column without the flag.
  const std::vector<Attendu> legende = {
      Saut(500, 8),
      {L, 3, "* Légende", 0, 9, 3, 2, 5, 12},
      Saut(150, 10),
      {L, 3, "Zone", 1000, 11, 3, 1, 5, 10},
      {L, 3, "1 = H1", 1500, 12, 3, 2, 5, 10},
      {L, 3, "3 = H3", 1500, 13, 3, 2, 5, 10},
      {L, 3, "Climat", 1000, 14, 3, 1, 5, 10},
      {L, 3, "1 = Doux", 1500, 15, 3, 2, 5, 10},
      {L, 3, "2 = Rude", 1500, 16, 3, 2, 5, 10},
      Saut(500, 17),
  };
  attendus.insert(attendus.end(), legende.begin(), legende.end());
  // Cutting at the shorter length keeps the end iterator valid; if records are missing, Comparer
  // still reports the difference in size.
  Comparer(std::vector<Lu>(donnees.begin(), donnees.begin() + std::min(donnees.size(), attendus.size())), attendus);
  // The received file may be longer than the document, but only with empty records.
  for (std::size_t k = attendus.size(); k < donnees.size(); ++k) EXPECT_EQ(donnees[k].nature, Nature_Vide) << k;
}

// Which row gets field 3 of the cells raised: only the last code's, and only with a record.
struct Derniere {
  std::string nom;
  std::string liste;
  std::vector<std::int16_t> remplissages;  // of the data rows, in order
};

class LastRow : public TablePrint, public ::testing::WithParamInterface<Derniere> {};

TEST_P(LastRow, OnlyTheLastListedCodeWithARecordRaisesField3OfItsRow) {
  std::vector<std::int16_t> remplissages;
  for (const Lu& lu : Print(GetParam().liste)) {
    // Taking column 1 alone gives one value for each row.
    if (lu.nature == Nature_Donnee && lu.sous_nature == 1) remplissages.push_back(lu.remplissage);
  }
  EXPECT_EQ(remplissages, GetParam().remplissages);
}

// In "1;2;99;" the last code has no record, and the raise does not fall back on row 2: both rows
// stay at 2.
INSTANTIATE_TEST_SUITE_P(Lists, LastRow,
                         ::testing::Values(Derniere{"LastHasARecord", "1;2;", {2, 6}},
                                           Derniere{"LastHasNoRecord", "1;2;99;", {2, 2}},
                                           Derniere{"LastIsZero", "1;3;0;", {2, 2}},
                                           Derniere{"OneElement", "3;", {6}}),
                         [](const auto& cas) { return cas.param.nom; });

TEST_F(TablePrint, WithBit4InField3OfStyle16NoRowIsRaised) {
  layout[kStyle16].Remplissage = 5;  // rows 1 and 2 of the header: 1 and 4; cells 4
  std::vector<std::int16_t> remplissages;
  for (const Lu& lu : Print("1;2;")) {
    if (lu.nature == Nature_Donnee && lu.sous_nature == 1) remplissages.push_back(lu.remplissage);
  }
  // The cells already hold bit 4, so the last row reads 4 like the first, and not 8.
  EXPECT_EQ(remplissages, (std::vector<std::int16_t>{4, 4}));
}

TEST_F(TablePrint, CodesMissingFromTheirListLeaveTheDesignationLinesAloneInTheLegend) {
  std::vector<std::string> legende;
  // The question mark tells a cell that never came from one printed empty, which is what the test
  // expects.
  std::string libelle = "?";
  for (const Lu& lu : Print("4;")) {
    if (lu.nature == Nature_Ligne && lu.y > 1) legende.push_back(lu.texte);
    if (lu.nature == Nature_Donnee && lu.sous_nature == 7) libelle = lu.texte;
  }
  EXPECT_EQ(legende, (std::vector<std::string>{"* Légende", "Zone", "Climat"}));
  EXPECT_EQ(libelle, "");
}

struct Vide {
  std::string nom;
  std::string liste;
};

class EmptyTable : public TablePrint, public ::testing::WithParamInterface<Vide> {};

// The table has no data cell, so its header rows never reach the file.
TEST_P(EmptyTable, ListWithoutRecordsGivesTheTitleAndTheNoElementLine) {
  // Print also checks that the result is true: a list that yields no row is not an error.
  const auto lus = Print(GetParam().liste);
  Comparer(lus, {Saut(500, 0),
                 {Nature_Ligne, 3, "Liste des lieux", 0, 1, 3, 2, 5, 14},
                 Saut(250, 2),
                 Saut(500, 3),
                 {Nature_Ligne, 3, "Le document ne comporte aucun élément.", 0, 4, 3, 2, 5, 10},
                 Saut(500, 5)});
}

// 40000 exceeds 32767, the largest value of the 16-bit codes in this table, so it must count as
// missing and not wrap round to another code.
INSTANTIATE_TEST_SUITE_P(Lists, EmptyTable,
                         ::testing::Values(Vide{"Empty", ""}, Vide{"AllMissing", "99;0;-3;"},
                                           Vide{"BeyondCodes", "40000;"}),
                         [](const auto& cas) { return cas.param.nom; });

// The title line: the catalogue's title, or the older build's own; a style 4 whose field 1
// is 1 moves it to X 1500 with field 1 set to 4.
struct Titre {
  std::string nom;
  std::int16_t mode_style4;
  // Passed to Imprime_tableau; when empty, the title is the catalogue's parameter 15, "Liste des
  // lieux".
  std::string titre;
  std::string texte;
  std::int32_t x;
  std::int16_t mode;
};

class TitleLine : public TablePrint, public ::testing::WithParamInterface<Titre> {};

TEST_P(TitleLine, IsWrittenInStyle4) {
  layout[kStyle4].Mode = GetParam().mode_style4;
  const auto lus = Print("1;", GetParam().titre);
  // Record 0 is the skip before the title, so the title is record 1.
  ASSERT_GT(lus.size(), 2U);
  EXPECT_EQ(lus[1].nature, Nature_Ligne);
  EXPECT_EQ(lus[1].texte, GetParam().texte);
  EXPECT_EQ(lus[1].x, GetParam().x);
  EXPECT_EQ(lus[1].mode, GetParam().mode);
  EXPECT_FLOAT_EQ(lus[1].taille, 14);
}

INSTANTIATE_TEST_SUITE_P(Styles, TitleLine,
                         ::testing::Values(Titre{"StyleAsItIs", 3, "", "Liste des lieux", 0, 3},
                                           Titre{"Field1Is1", 1, "", "Liste des lieux", 1500, 4},
                                           Titre{"OwnTitle", 3, "Pompes Atlas", "Pompes Atlas", 0, 3}),
                         [](const auto& cas) { return cas.param.nom; });

TEST_F(TablePrint, ATableFileThatCannotBeOpenedEndsTheTableWithItsBoxAndFalse) {
  store.num_fichier(0);
  const auto table = platform::files::HostPath(store.fichier_donnees());
  std::filesystem::remove(table);
  // A folder under the same name makes the opening fail for certain; if the file were merely
  // missing, an opening that creates files could succeed.
  std::filesystem::create_directory(table);
  // An empty beginning matches whatever text the first box has; only the second box's text is
  // fixed. Both are announced before printing starts.
  boxes.ExpectBoxStartingWith("");
  boxes.ExpectBox("Ouverture du Catalogue impossible.");
  const auto lus = Print("1;", "", false);
  // What remains is the skip, the title and the skip after it. The headings are absent, as they
  // are for a table without elements.
  ASSERT_EQ(lus.size(), 3U);  // the open table holds no data cell
  EXPECT_EQ(lus[1].texte, "Liste des lieux");
  EXPECT_EQ(lus[2].nature, Nature_Saut);
}

TEST_F(TablePrint, APropertyTypeWithoutPrintRuleIsReportedForEachCellAndPrintedAsRead) {
  CatalogueBuilder catalogue("ODD");
  // The records give a value for the code only, since type 5 has no storage. With a single printed
  // property, each record makes one cell.
  catalogue.Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 5, .width = 2, .designation = "Bizarre", .print = "1|B||0"})
      .Record(1, {std::int16_t{1}})
      .Record(1, {std::int16_t{2}});
  const std::string path = suite.principal + "ODD.CAT";
  catalogue.WriteContainer(path);
  std::string fichier = path;
  // A second store, because the fixture's own has LIEUX open.
  CLS_Bib_ouverture autre;
  ASSERT_TRUE(autre.Fichier_base_ouvre(fichier, "", false));
  Ecrire_Standard(layout);
  CLS_Imprime envoi;
  ASSERT_TRUE(envoi.Document_Debut(""));
  // A type without storage cannot be read: the reader reports it too.
  for (int cellule = 0; cellule < 2; ++cellule) {
    // Each cell brings the reader's box twice and then the printing's own, so the two rows need
    // six boxes in this order.
    boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
    boxes.ExpectBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
    boxes.ExpectBox("Err : Cls_bib_ouverture / Imprime_tableau / CP 01");
  }
  bool resultat = false;
  autre.Imprime_tableau(envoi, "1;2;", resultat);
  // Unlike a table file that cannot be opened, an unknown type does not turn the result false:
  // both cells are still printed.
  EXPECT_TRUE(resultat);
  std::vector<Lu> cellules;
  for (const Lu& lu : Donnees(envoi)) {
    if (lu.nature == Nature_Donnee) cellules.push_back(lu);
  }
  ASSERT_EQ(cellules.size(), 2U);
  // The cell gets the same position and mode as the altitude in LIEUX.
  EXPECT_EQ(cellules[0].x, 100);
  EXPECT_EQ(cellules[0].mode, 6);
}

}  // namespace
