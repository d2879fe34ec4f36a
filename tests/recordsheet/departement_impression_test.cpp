// The départements sheet on a small catalogue of its own: the heading, the title's place by
// the layout, and the detail lines placed in their table by their row number.

#include "catalogue/cls_bib_ouverture.h"
#include "impression_essai.h"
#include "printing/cls_imprime.h"
#include "recordsheet/departement_impression.h"
#include "test_support/catalogue_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using impression_essai::Lu;
using platform::vb::Variant;

// Builds a catalogue in memory, saves it, opens it again through a store and prints from that.
// Table 1 holds the départements and table 2 their detail lines, tied to them by property 2.
// Imprimer saves the catalogue as it then stands, so a derived fixture adds its own records in its
// constructor, before the test body prints.
class DepartementImprime : public impression_essai::ImpressionTest {
 protected:
  // The detail lines' property 2, which ties them to their département, is of that type.
  explicit DepartementImprime(std::int16_t type_departement_ligne = 1) {
    // The formats ZONE and REGION name the two value lists, and LIGNE names table 2, so these
    // names must change together. Parameter 15 is the text the heading tests expect as the title.
    catalogue.ValueList("ZONE", {{"0", "H1"}})
        .ValueList("REGION", {{"0", "A"}})
        .Table(1, "DEPARTEMENT")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
        .Property({.number = 2, .type = 8, .width = 8, .designation = "Numéro"})
        .Property({.number = 3, .type = 8, .width = 30, .designation = "Nom"})
        .Property({.number = 4, .type = 20, .width = 2, .designation = "Zone", .format = "ZONE"})
        .Property({.number = 5, .type = 20, .width = 2, .designation = "Région", .format = "REGION"})
        .Property({.number = 6, .type = 2, .width = 4, .designation = "T", .format = "0.0", .unit = 1})
        .Property({.number = 7, .type = 2, .width = 4, .designation = "T2", .format = "0.0", .unit = 1})
        .Property({.number = 8, .type = 1, .width = 2, .designation = "Côtier"})
        .Property({.number = 9, .type = 200, .width = 2, .designation = "Lignes", .format = "LIGNE"})
        .Record(1, {std::int16_t{1}, "01", "Ain", std::int16_t{0}, std::int16_t{0}, 1.5, -2.0, std::int16_t{0}})
        .Record(1, {std::int16_t{2}, "02", "Aisne", std::int16_t{0}, std::int16_t{0}, 0.0, 0.0, std::int16_t{1}})
        .Table(2, "LIGNE")
        .Property({.number = 1, .type = 9, .width = 4, .designation = "Code"})
        .Property({.number = 2, .type = type_departement_ligne, .width = 30, .designation = "Département"})
        .Property({.number = 3, .type = 8, .width = 20, .designation = "Paroi"})
        .Property({.number = 4, .type = 1, .width = 2, .designation = "Rang"})
        .Parameter(15, "Mes départements");
    // The lines below hold their département as an integer, which suits type 1 only; a fixture
    // that asks for another type adds lines of its own.
    if (type_departement_ligne != 1) return;
    // Lines of element 1, stored out of order, row 2 left empty, row 3 given twice.
    catalogue.Record(2, {std::int32_t{1}, std::int16_t{1}, "toit", std::int16_t{4}})
        .Record(2, {std::int32_t{2}, std::int16_t{1}, "mur", std::int16_t{1}})
        .Record(2, {std::int32_t{3}, std::int16_t{1}, "sol", std::int16_t{3}})
        .Record(2, {std::int32_t{4}, std::int16_t{1}, "vitrage", std::int16_t{3}})
        .Record(2, {std::int32_t{5}, std::int16_t{1}, "hors table", std::int16_t{0}});
  }

  // Prints the list on a layout whose style 16 has that mode; the document's records.
  std::vector<Lu> Imprimer(const std::string& liste, std::int16_t mode_style_16 = 3) {
    // The layout must be written before the document begins, and the catalogue saved before the
    // store opens it.
    std::vector<Enregistrement_Impression> mise_en_forme = impression_essai::Mise_en_Forme_Standard();
    mise_en_forme[10].Mode = mode_style_16;  // the third style record is style 16
    Ecrire_Standard(mise_en_forme);
    catalogue.WriteContainer(suite.principal + "DEP.CAT");
    CLS_Bib_ouverture magasin;
    std::string fichier = suite.principal + "DEP.CAT";
    EXPECT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
    CLS_Imprime document;
    EXPECT_TRUE(document.Document_Debut(""));
    EXPECT_TRUE(Base_Departement::Departement_Imprime(document, liste, magasin));
    // Property 3 is "Nom" in table 1 but "Paroi" in table 2, so its designation tells which table
    // printing left current.
    EXPECT_EQ(magasin.Propriete_designation(3), "Nom") << "the first table is current again";
    return Donnees(document);
  }
  // Keeps document order, so a test can compare whole sequences. In these tests nature 1 carries
  // the text lines, 2 the table's titles and 3 its cells.
  static std::vector<std::string> Textes(const std::vector<Lu>& lus, std::int16_t nature) {
    std::vector<std::string> textes;
    for (const Lu& lu : lus) {
      if (lu.nature == nature) textes.push_back(lu.texte);
    }
    return textes;
  }

  test_support::CatalogueBuilder catalogue;
};

// A mode for style 16 and the x the title is then expected at.
struct Cas_Titre {
  const char* nom;
  std::int16_t mode;
  std::int32_t x;
};

class PlaceDuTitre : public DepartementImprime, public ::testing::WithParamInterface<Cas_Titre> {};

// The catalogue still holds départements and lines here; only the list is empty. The four records
// are therefore the heading's alone, and a fifth would mean that a block was printed without being
// asked for.
TEST_P(PlaceDuTitre, AnEmptyListWritesTheHeadingOnly) {
  const std::vector<Lu> lus = Imprimer("", GetParam().mode);
  ASSERT_EQ(lus.size(), 4U);
  EXPECT_EQ(lus[0].nature, 5);
  EXPECT_EQ(lus[0].sous_nature, 2);
  EXPECT_EQ(lus[0].texte, "4000");
  EXPECT_EQ(lus[1].x, 500);
  EXPECT_EQ(lus[2].texte, "Mes départements");
  EXPECT_EQ(lus[2].taille, 14) << "style 4";
  EXPECT_EQ(lus[2].x, GetParam().x);
  EXPECT_EQ(lus[3].x, 250);
}

// Mode 1 moves the title to x 1000, while mode 3 leaves it at 0; its size stays 14 in both cases.
INSTANTIATE_TEST_SUITE_P(Mode16, PlaceDuTitre,
                         ::testing::Values(Cas_Titre{"ModeOneMovesItTo1000", 1, 1000},
                                           Cas_Titre{"OtherModesKeepStyle4", 3, 0}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The lines are stored with the ranks 4, 1, 3, 3 and 0. The highest rank is 4, so four cells are
// expected: "mur" in row 1, an empty text in row 2, "vitrage" over "sol" in row 3 and "toit" in
// row 4.
TEST_F(DepartementImprime, DetailLinesArePlacedByTheirRowNumber) {
  const std::vector<Lu> lus = Imprimer(" 1;");
  EXPECT_EQ(Textes(lus, 2), (std::vector<std::string>{"3000", "Paroi"}));
  // Row 2 stays empty, the later of the two lines of row 3 wins, row 0 is not printed.
  EXPECT_EQ(Textes(lus, 3), (std::vector<std::string>{"mur", "", "vitrage", "toit"}));
  const std::vector<std::string> lignes = Textes(lus, 1);
  // The stored 1.5 comes out with a decimal comma and its unit, and the 0 of "Côtier" as "NON".
  // They are searched for among the text lines, so their position is left open.
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), ": 1,5°C"), lignes.end());
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), ": NON"), lignes.end());
}

// Blocks follow the order of the list, not that of the catalogue: "2;1;" gives Aisne before Ain.
// The codes in the list are those of property 1, whereas the block titles show the number and name
// from properties 2 and 3.
TEST_F(DepartementImprime, AFamilyPrintsOneBlockPerCodeAndADepartementWithoutLinesNoTable) {
  const std::vector<Lu> lus = Imprimer("2;1;");
  std::vector<std::string> titres;
  for (const std::string& texte : Textes(lus, 1)) {
    // rfind with position 0 can match only at the start, so this keeps the texts that begin with
    // the prefix.
    if (texte.rfind("Departement ", 0) == 0) titres.push_back(texte);
  }
  EXPECT_EQ(titres, (std::vector<std::string>{"Departement 02 / Aisne", "Departement 01 / Ain"}));
  // One such record for the heading and one for each of the two blocks make 3.
  const auto conditionnels = std::count_if(lus.begin(), lus.end(),
                                           [](const Lu& lu) { return lu.nature == 5 && lu.sous_nature == 2; });
  EXPECT_EQ(conditionnels, 3) << "the heading's and one per block";
  EXPECT_EQ(Textes(lus, 2), (std::vector<std::string>{"3000", "Paroi"})) << "only Ain has detail lines";
}

// Départements numbered with a letter, whose lines are tied to them by the key of their
// number as text: each prints its own lines, and the Aisne ("02") none of them.
struct Cas_Corse {
  const char* nom;
  const char* liste;
  // The cell texts expected in the table, in row order; empty when the département has no line.
  std::vector<std::string> lignes;
};

class LignesParNumero : public DepartementImprime, public ::testing::WithParamInterface<Cas_Corse> {
 protected:
  // Type 8 makes property 2 of the lines a text, and the base constructor then adds no lines.
  // Record takes the table's number first, so more départements can still join table 1 after table
  // 2 has been declared.
  LignesParNumero() : DepartementImprime(8) {
    catalogue.Record(1, {std::int16_t{3}, "2A", "Corse-du-Sud"})
        .Record(1, {std::int16_t{4}, "2B", "Haute-Corse"})
        .Record(2, {std::int32_t{1}, "2A", "maquis", std::int16_t{1}})
        .Record(2, {std::int32_t{2}, "2B", "cap", std::int16_t{1}})
        .Record(2, {std::int32_t{3}, "1", "toit", std::int16_t{1}});
  }
};

TEST_P(LignesParNumero, EachDepartementPrintsItsOwnLines) {
  EXPECT_EQ(Textes(Imprimer(GetParam().liste), 3), GetParam().lignes);
}

// Ain's number "01" must find the line keyed "1", so the leading zero does not count. Aisne's "02"
// must not find "2A" or "2B", as it would if those keys were cut down to their digits.
INSTANTIATE_TEST_SUITE_P(Numeros, LignesParNumero,
                         ::testing::Values(Cas_Corse{"CorseDuSud2A", " 3;", {"maquis"}},
                                           Cas_Corse{"HauteCorse2B", " 4;", {"cap"}},
                                           Cas_Corse{"Aisne02", " 2;", {}},
                                           Cas_Corse{"Ain01", " 1;", {"toit"}}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
