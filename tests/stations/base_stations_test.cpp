// The station prints on a small station catalogue of their own, decoded field by field from
// the document's print records: the sheet's identity lines, its two frequency tables split
// by the number of lines (44, 43, 1 and none), its monthly table, and the station list.
#include "catalogue/cls_bib_ouverture.h"
#include "impression_essai.h"
#include "platform/vb/locale.h"
#include "printing/cls_imprime.h"
#include "stations/base_stations.h"
#include "test_support/catalogue_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using impression_essai::Lu;
using platform::vb::Variant;

// A table as printed: its cells by row (0 the titles) and column, with the records.
struct Tableau {
  // Holds the highest column number met in the table's cells, counted from 1, and stays 0 for a
  // table that has no cell. An empty cell counts as long as a record was printed for it.
  std::int16_t colonnes = 0;
  // Walking the map gives the rows from top to bottom, whatever the order of their records. A
  // second record at the same height and column replaces the first.
  std::map<std::int32_t, std::map<std::int16_t, Lu>> cellules;  // by Y, then column
  // A column without a record is skipped, not filled, so a text sits at index column - 1 only if
  // every column before it has a record. The "" in the expected rows below are therefore cells
  // really printed, with an empty text.
  std::vector<std::vector<std::string>> Textes() const {
    std::vector<std::vector<std::string>> rangees;
    for (const auto& [y, rangee] : cellules) {
      rangees.emplace_back();
      for (const auto& [colonne, lu] : rangee) rangees.back().push_back(lu.texte);
    }
    return rangees;
  }
};

// Groups the flat list of records into tables in the order they were printed. Records of other
// natures, such as headings and identity lines, are passed over, and so is a cell met before any
// table has been opened.
std::vector<Tableau> Tableaux(const std::vector<Lu>& lus) {
  std::vector<Tableau> tableaux;
  for (const Lu& lu : lus) {
    // A record of nature 2 and sub-nature 0 opens a table and is not itself a cell. In the records
    // that follow, of nature 2 or 3, the sub-nature is the column.
    if (lu.nature == 2 && lu.sous_nature == 0) {
      tableaux.emplace_back();
    } else if ((lu.nature == 2 || lu.nature == 3) && !tableaux.empty()) {
      Tableau& t = tableaux.back();
      t.cellules[lu.y][lu.sous_nature] = lu;
      t.colonnes = std::max(t.colonnes, lu.sous_nature);
    }
  }
  return tableaux;
}

// The texts of a row of cells from column 1, "" where the table has a column without text.
std::vector<std::string> Rangee(std::initializer_list<std::string> debut, std::size_t vides_avant,
                                const std::vector<std::string>& valeurs, std::size_t colonnes) {
  std::vector<std::string> rangee(debut);
  // Adds the empty cells between the row's title and its values. For the second table of station
  // 44 that is 1 title, 21 blanks and 22 values, 44 cells in all.
  rangee.resize(rangee.size() + vides_avant);
  rangee.insert(rangee.end(), valeurs.begin(), valeurs.end());
  // Fills the row up to the table's width: the first table of station 44 has 1 title and 22
  // values, so 21 empty cells follow. A row longer than the width would be cut here.
  rangee.resize(colonnes);
  return rangee;
}

// Both ends are included, and the offset is added to each number: Suite(1, 22, 100) gives "101" to
// "122".
std::vector<std::string> Suite(int premier, int dernier, int decalage = 0) {
  std::vector<std::string> textes;
  for (int v = premier; v <= dernier; ++v) textes.push_back(std::to_string(v + decalage));
  return textes;
}

class BaseStationsTest : public impression_essai::ImpressionTest {
 protected:
  BaseStationsTest() {
    // The expected texts ":  -9,5" and ":  50,25" depend on this comma.
    platform::vb::SetDecimalSeparator(',');
    catalogue = test_support::CatalogueBuilder("STATIONS");
    // The list names départements 1 and 22 only. Station 1 is given 95, which is not in it, so its
    // département is expected empty in the station list.
    catalogue.ValueList("DEPARTEMENTS", {{"01", "AIN"}, {"22", "CÔTES-D'ARMOR"}})
        .Table(1, "STATIONS_METEO")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
        .Property({.number = 2, .type = 8, .width = 4, .designation = "Code", .formula = "UNIQUE"})
        .Property({.number = 3, .type = 8, .width = 30, .designation = "Nom"})
        .Property({.number = 4, .type = 2, .width = 4, .designation = "Altitude"})
        .Property({.number = 5, .type = 2, .width = 4, .designation = "Temp. ext."})
        .Property({.number = 6, .type = 2, .width = 4, .designation = "DJU"})
        .Property({.number = 7, .type = 20, .width = 2, .designation = "Département", .format = "DEPARTEMENTS"});
    // Properties 8 to 12 only hold the places before Latitude, which has to be number 13. The
    // record of station 44 passes five "" for them so that 50.25 falls on Latitude.
    for (std::int16_t p = 8; p <= 12; ++p) catalogue.Property({.number = p, .type = 8, .width = 10, .designation = "R"});
    catalogue.Property({.number = 13, .type = 2, .width = 4, .designation = "Latitude"})
        .Record(1, {std::int16_t{44}, "44", "QUARANTE-QUATRE", 69.0f, -9.5f, 2850.0f, std::int16_t{1}, "", "", "", "",
                    "", 50.25f})
        .Record(1, {std::int16_t{43}, "43", "QUARANTE-TROIS", 1.0f, 0.0f, 0.0f, std::int16_t{22}})
        .Record(1, {std::int16_t{1}, "1", "UNE", 1.0f, 0.0f, 0.0f, std::int16_t{95}})
        .Record(1, {std::int16_t{2}, "2", "AUCUNE", 1.0f, 0.0f, 0.0f, std::int16_t{22}})
        .Table(2, "TEMPERATURE")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
        .Property({.number = 2, .type = 1, .width = 2, .designation = "n° Site"})
        .Property({.number = 3, .type = 2, .width = 4, .designation = "Colonne"})
        .Property({.number = 4, .type = 2, .width = 4, .designation = "Donnée", .format = "0.00;-0.00;0"});
    // Station 44 has a line at every temperature, station 43 all but 18 °C, station 1 one
    // line; days 100 + the line's rank.
    for (int t = -25; t <= 18; ++t) Ligne(1, 44, t, 100 + t + 26);
    // The days rise by one a line, from 101 at -25 °C to 143 at 17 °C, so a day count tells the
    // rank of its line and a line printed in the wrong column shows at once.
    for (int t = -25; t <= 17; ++t) Ligne(1, 43, t, 100 + t + 26);
    Ligne(1, 1, 5, 7);
    // Station 2's months: a line of each series in January, two on one cell in March (the
    // later is printed), one beyond December that is not.
    Ligne(2, 2, 1, 10);
    // The series of types 2, 3 and 4 are expected in the columns of the same numbers, Isolation,
    // Donnée journalière and Température, after the month in column 1.
    Ligne(3, 2, 1, 20);
    Ligne(4, 2, 1, 30);
    Ligne(4, 2, 3, 31);
    Ligne(4, 2, 3, 32);
    Ligne(2, 2, 13, 99);
  }
  // Adds one record to the TEMPERATURE table. The column is a temperature for type 1 and a month
  // from 1 for types 2 to 4.
  void Ligne(std::int16_t type, std::int16_t station, int colonne, int donnee) {
    catalogue.Record(2, {type, station, static_cast<float>(colonne), static_cast<float>(donnee)});
  }

  // Writes the catalogue and opens it in the fixture's own store, so the reference returned stays
  // good for the whole test. Records must be added before this call, since the file is written
  // here.
  CLS_Bib_ouverture& Ouvrir() {
    Ecrire_Standard();
    catalogue.WriteContainer(suite.principal + "STATIONS.CAT");
    std::string fichier = suite.principal + "STATIONS.CAT";
    // An EXPECT, because an ASSERT does not compile in a function that returns a value.
    EXPECT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
    return magasin;
  }
  std::vector<Lu> Fiche(const std::string& code) {
    CLS_Bib_ouverture& m = Ouvrir();
    CLS_Imprime document;
    EXPECT_TRUE(document.Document_Debut(""));
    EXPECT_TRUE(Base_Stations::Fiche_station_imprime(document, code, m));
    // Property 3 is "Nom" in the station table but "Colonne" in TEMPERATURE, so this tells which
    // of the two tables the print left current.
    EXPECT_EQ(m.Propriete_designation(3), "Nom") << "the first table is current again";
    return Donnees(document);
  }

  test_support::CatalogueBuilder catalogue;
  CLS_Bib_ouverture magasin;
};

TEST_F(BaseStationsTest, TheSheetOpensWithTheHeadingAndItsEightIdentityLines) {
  const std::vector<Lu> lus = Fiche("44");
  // Guards the fixed indexes below, which go up to 22.
  ASSERT_GE(lus.size(), 23u);
  EXPECT_EQ(lus[0].nature, 5);
  EXPECT_EQ(lus[0].sous_nature, 2);
  EXPECT_EQ(lus[0].texte, "4000");
  EXPECT_EQ(lus[1].x, 500);
  EXPECT_EQ(lus[2].texte, "STATIONS METEOROLOGIQUES");
  EXPECT_EQ(lus[2].mode, 2);
  EXPECT_EQ(lus[2].taille, 14) << "style 4";
  EXPECT_EQ(lus[3].x, 250);
  const std::pair<const char*, const char*> attendues[] = {
      {"Désignation de la station", ":  QUARANTE-QUATRE"}, {"Code de la station", ":  01"},
      {"Département de la station", ":  AIN"},            {"Numéro du Département", ":  1"},
      {"Altitude", ":  69"},                               {"DJU", ":  2850"},
      {"Température extérieur", ":  -9,5"},                {"Latitude", ":  50,25"}};
  // Each identity line is a pair of records, the label at 4 + 2k and the value at 5 + 2k. The
  // eighth pair takes 18 and 19, which is why the checks resume at 20.
  for (std::size_t k = 0; k < std::size(attendues); ++k) {
    const Lu& libelle = lus[4 + 2 * k];
    const Lu& valeur = lus[5 + 2 * k];
    SCOPED_TRACE(attendues[k].first);
    EXPECT_EQ(libelle.texte, attendues[k].first);
    EXPECT_EQ(libelle.x, 0);
    EXPECT_EQ(libelle.taille, 10) << "style 1";
    EXPECT_EQ(valeur.texte, attendues[k].second);
    EXPECT_EQ(valeur.x, 3000);
    EXPECT_EQ(valeur.attributs, 1);
    // The label and its value must share one height, or they would not read as one line.
    EXPECT_EQ(valeur.y, libelle.y);
  }
  EXPECT_EQ(lus[20].x, 350);
  EXPECT_EQ(lus[21].texte, "FREQUENCE DES TEMPERATURES");
  EXPECT_EQ(lus[21].x, 0);
  EXPECT_EQ(lus[22].x, 50);
}

// One station's expected frequency tables. The name becomes the end of the test's name, so it may
// hold only letters and digits.
struct Cas_Frequences {
  const char* nom;
  const char* code;
  std::size_t colonnes;
  std::vector<std::vector<std::string>> premier;
  std::vector<std::vector<std::string>> second;
};

class FrequencesImprimees : public BaseStationsTest, public ::testing::WithParamInterface<Cas_Frequences> {};

// The first table holds the first lines from column 2 on, the second the rest under the
// columns of their rank; a station with fewer than two lines prints its tables all the same.
TEST_P(FrequencesImprimees, SplitTheLinesBetweenTwoTables) {
  const Cas_Frequences& cas = GetParam();
  const std::vector<Tableau> tableaux = Tableaux(Fiche(cas.code));
  // The two frequency tables and the monthly one, which is printed even for a station without
  // monthly lines.
  ASSERT_EQ(tableaux.size(), 3u);
  EXPECT_EQ(tableaux[0].colonnes, cas.colonnes);
  EXPECT_EQ(tableaux[0].Textes(), cas.premier);
  EXPECT_EQ(tableaux[1].Textes(), cas.second);
  // The lowest height is the row of temperatures, so this is its title cell; the row of days is
  // reached from the other end of the map.
  const Lu& titre = tableaux[0].cellules.begin()->second.at(1);
  EXPECT_EQ(titre.x, 1150);
  EXPECT_EQ(titre.attributs, 1);
  EXPECT_EQ(titre.mode, 2);
  EXPECT_EQ(titre.remplissage, 15);
  const Lu& donnee = tableaux[0].cellules.rbegin()->second.at(1);
  EXPECT_EQ(donnee.attributs, 0);
  EXPECT_EQ(donnee.remplissage, 15);
}

// With 44 lines the first table takes ranks 1 to 22 and rank 23 opens the second in column 23.
// With 43 the first takes 21, and rank 22 opens the second in column 22. A single line goes to the
// first table and leaves the second an empty column 2.
INSTANTIATE_TEST_SUITE_P(
    Lignes, FrequencesImprimees,
    ::testing::Values(
        Cas_Frequences{"FortyFourLinesTwentyTwoEach", "44", 44,
                       {Rangee({"Temp. ext"}, 0, Suite(-25, -4), 44), Rangee({"Nb jour"}, 0, Suite(1, 22, 100), 44)},
                       {Rangee({"Temp. ext"}, 21, Suite(-3, 18), 44), Rangee({"Nb jour"}, 21, Suite(23, 44, 100), 44)}},
        Cas_Frequences{"FortyThreeLinesTwentyOneThenTwentyTwo", "43", 43,
                       {Rangee({"Temp. ext"}, 0, Suite(-25, -5), 43), Rangee({"Nb jour"}, 0, Suite(1, 21, 100), 43)},
                       {Rangee({"Temp. ext"}, 20, Suite(-4, 17), 43), Rangee({"Nb jour"}, 20, Suite(22, 43, 100), 43)}},
        Cas_Frequences{"OneLine", "1", 2, {{"Temp. ext", "5"}, {"Nb jour", "7"}}, {{"Temp. ext", ""}, {"Nb jour", ""}}},
        Cas_Frequences{"NoLine", "2", 1, {{"Temp. ext"}, {"Nb jour"}}, {{"Temp. ext"}, {"Nb jour"}}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(BaseStationsTest, TheMonthlyTableHasAMonthARowAndTheLaterOfTwoLinesOnACell) {
  const std::vector<Tableau> tableaux = Tableaux(Fiche("2"));
  ASSERT_EQ(tableaux.size(), 3u);
  const std::vector<std::vector<std::string>> textes = tableaux[2].Textes();
  // The title row and twelve months. The line given for month 13 must not add a row.
  ASSERT_EQ(textes.size(), 13u);
  EXPECT_EQ(textes[0], (std::vector<std::string>{"", "Isolation", "Donnée journalière", "Température"}));
  EXPECT_EQ(textes[1], (std::vector<std::string>{"Janvier", "10", "20", "30"}));
  EXPECT_EQ(textes[2], (std::vector<std::string>{"Février", "", "", ""}));
  EXPECT_EQ(textes[3], (std::vector<std::string>{"Mars", "", "", "32"}));
  EXPECT_EQ(textes[12], (std::vector<std::string>{"Décembre", "", "", ""}));
  // The second row by height is January, and column 2 its first value.
  EXPECT_EQ(std::next(tableaux[2].cellules.begin())->second.at(2).attributs, 1);
}

TEST_F(BaseStationsTest, ACodeOfNoStationPrintsNothing) {
  CLS_Bib_ouverture& m = Ouvrir();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  // The stations' codes are 44, 43, 1 and 2, so none of these matches. All four are tried on one
  // document, and the check after the loop covers them together.
  for (const std::string code : {"", "0", "7", "99999"}) {
    EXPECT_FALSE(Base_Stations::Fiche_station_imprime(document, code, m)) << code;
  }
  EXPECT_TRUE(Donnees(document).empty());
}

TEST_F(BaseStationsTest, TheListHasEveryStationInTableOrderWithItsDepartement) {
  CLS_Bib_ouverture& m = Ouvrir();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  ASSERT_TRUE(Base_Stations::Liste_stations_imprime(document, m));
  const std::vector<Lu> lus = Donnees(document);
  ASSERT_GE(lus.size(), 3u);
  EXPECT_EQ(lus[2].texte, "STATIONS METEOROLOGIQUES");
  const std::vector<Tableau> tableaux = Tableaux(lus);
  ASSERT_EQ(tableaux.size(), 1u);
  // The codes printed are the ranks in the table, "01" to "04", not the catalogue's codes 44, 43,
  // 1 and 2.
  EXPECT_EQ(tableaux[0].Textes(),
            (std::vector<std::vector<std::string>>{{"Code", "Station", "Département"},
                                                   {"01", "QUARANTE-QUATRE", "AIN"},
                                                   {"02", "QUARANTE-TROIS", "CÔTES-D'ARMOR"},
                                                   {"03", "UNE", ""},
                                                   {"04", "AUCUNE", "CÔTES-D'ARMOR"}}));
  const auto& rangee = std::next(tableaux[0].cellules.begin())->second;
  EXPECT_EQ(rangee.at(1).attributs, 1);
  EXPECT_EQ(rangee.at(2).attributs, 0);
  EXPECT_EQ(tableaux[0].cellules.begin()->second.at(2).x, 4000);
  EXPECT_EQ(tableaux[0].cellules.begin()->second.at(1).x, 1000);
}

}  // namespace
