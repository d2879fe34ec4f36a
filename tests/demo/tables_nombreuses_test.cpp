// A catalogue grown to a size of its own: the rows added to the sources, and a suite built
// with such a catalogue of départements, heat pumps or weather stations.

#include "tables_nombreuses.h"
#include "construction_catalogue.h"
#include "suite_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/paths.h"
#include "platform/vb/variant.h"
#include "test_support/temp_folder.h"

#include <algorithm>
#include <set>

namespace {

namespace fs = std::filesystem;
using Lignes = std::vector<std::vector<std::string>>;

// Codes 2 and 29 leave gaps for the copies to fill, and the second name has 34 characters, long
// enough to be cut once a rank is added.
demo::Tableau_Source Source_Essai() {
  return {{"Code", "Numéro", "Nom", "Altitude"},
          {{"2", "02", "Aisne", "181"}, {"29", "29", "Territoire-de-Bretagne-Occidentale", "30"}}};
}

// The three copies take source rows 1, 2 and 1 again, and the free codes 1, 3 and 4, since 2 is in
// use. The rank counts copies, not codes. To fit 30 characters, the long name keeps its first 28
// before " 2". The altitude is copied unchanged.
TEST(ManyDepartements, CopyTheSourcesRowsInTurnWithTheFreeCodesAndNumberedNames) {
  const demo::Tableau_Source etendu = demo::Departements_Etendus(Source_Essai(), 5);
  EXPECT_EQ(etendu.lignes, (Lignes{{"2", "02", "Aisne", "181"},
                                   {"29", "29", "Territoire-de-Bretagne-Occidentale", "30"},
                                   {"1", "1", "Aisne 1", "181"},
                                   {"3", "3", "Territoire-de-Bretagne-Occid 2", "30"},
                                   {"4", "4", "Aisne 3", "181"}}));
}

// The size is a total, not a number of rows to add: 0 and 2 both ask for no more than the two rows
// present, so no copy is made and none is removed.
TEST(ManyDepartements, ASizeNotAboveTheSourcesKeepsThem) {
  EXPECT_EQ(demo::Departements_Etendus(Source_Essai(), 0).lignes, Source_Essai().lignes);
  EXPECT_EQ(demo::Departements_Etendus(Source_Essai(), 2).lignes, Source_Essai().lignes);
}

// A copied heat pump or station takes its code in base 36 into its unique text code, which
// holds 8 and 4 characters, and its rank after its name.
TEST(ManyElements, CopiesOfHeatPumpsAndStationsTakeTheirCodeInBase36AsTheirUniqueTextCode) {
  const demo::Tableau_Source pac{{"N°", "Code", "Désignation", "Famille"}, {{"1", "AQ060", "Aquaterm", "1"}}};
  const std::vector<std::vector<std::string>> pacs = demo::Table_Etendue(pac, 40, demo::kCopie_Pac).lignes;
  ASSERT_EQ(pacs.size(), 40U);
  EXPECT_EQ(pacs[1], (std::vector<std::string>{"2", "2", "Aquaterm 1", "1"}));
  // Row 36 is the 36th copy and takes code 37, because code 1 belongs to the source. In base 36
  // that is 1 x 36 + 1, written "11".
  EXPECT_EQ(pacs[36], (std::vector<std::string>{"37", "11", "Aquaterm 36", "1"}));
  const demo::Tableau_Source stations{{"N°", "Code", "Nom"}, {{"7005", "7005", "ABBEVILLE-BUIGNY-SAINT-MACLOU"}}};
  const std::vector<std::vector<std::string>> copies = demo::Table_Etendue(stations, 32000, demo::kCopie_Stations).lignes;
  EXPECT_EQ(copies[1], (std::vector<std::string>{"1", "1", "ABBEVILLE-BUIGNY-SAINT-MACLO 1"}));
  // The 31999 copies skip the used code 7005, so the last one takes 32000. That is 24 x 1296 + 24
  // x 36 + 32, or "OOW" with O for 24 and W for 32. The rank " 31999" takes 6 characters, so the
  // name is cut to 24 to stay within 30.
  EXPECT_EQ(copies.back(), (std::vector<std::string>{"32000", "OOW", "ABBEVILLE-BUIGNY-SAINT-M 31999"}));
}

// Each catalogue whose main table the suite builder grows.
struct Catalogue_Grandi {
  std::string nom;
  std::string code;                      // the catalogue's code
  std::string source;                    // its table's source, under demo/catalogues
  // A pointer to the member of Sources_Suite that holds this catalogue's wanted size, so one test
  // body can set a different field for each case.
  std::int32_t demo::Sources_Suite::*taille;
};

class ManyElementsSuiteTest : public testing::TestWithParam<Catalogue_Grandi> {};

// Builds a suite with 400 elements in one catalogue, then opens the study's copy and looks up two
// codes: the last one a copy should have taken, which must exist, and the next free one, which
// must not.
TEST_P(ManyElementsSuiteTest, MakeASuiteWhoseStudyHoldsThatManyElements) {
  const Catalogue_Grandi& cas = GetParam();
  const test_support::TempFolder racine;
  demo::Options_Suite options = Options_Demo(racine.host() / "ZOLTWIN");
  options.sources.*cas.taille = 400;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  ASSERT_TRUE(rapport.reussi) << ::testing::PrintToString(rapport.erreurs);

  const std::string principal = platform::files::WindowsPath(options.dossier) + "\\";
  platform::app::ProgramIdentity identite = platform::app::Identity();
  // Kept so that the identity can be put back at the end; this test doesn't inherit the saving
  // done by SuiteTest.
  const platform::app::ProgramIdentity avant = identite;
  identite.main_folder = principal;
  identite.temp_folder = principal + "TMP\\";
  identite.settings_folder = principal + "PARAMETR\\";
  platform::app::SetIdentity(identite);
  {
    // The inner block destroys the store before the former identity returns, so the store lives
    // entirely under the folders it was opened with.
    CLS_Bib_ouverture magasin(Catalogue(cas.code).bibliotheque.dialecte);
    std::string fichier = principal + demo::kDossier_Etude_Demo + cas.code + ".CAT";
    ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
    const demo::Tableau_Source demo_source = demo::Tableau_Lire(fs::path(DEMO_SOURCES_DIR) / "catalogues" / cas.source);
    // The codes the copies take: the first free ones.
    std::set<long> pris;
    for (const std::vector<std::string>& ligne : demo_source.lignes) pris.insert(std::stol(ligne[0]));
    long dernier = 0;
    // One pass for each row missing to reach 400, each moving `dernier` to the next free code.
    // With sources 2 and 29 and three copies to make, it would stop on 1, 3 and 4 in turn.
    for (std::size_t copies = demo_source.lignes.size(); copies < 400; ++copies) {
      // The increment sits in the condition, so the empty body is intended: the loop steps over
      // used codes and ends on a free one.
      while (pris.count(++dernier) != 0) {
      }
    }
    // Found by the same rule, this is the code that one more copy would have taken. Its absence
    // shows that the builder stopped at the requested size.
    long suivant = dernier;
    while (pris.count(++suivant) != 0) {
    }
    std::int32_t n = 0;
    magasin.Element_Charge(0, platform::vb::Variant(static_cast<std::int16_t>(dernier)), n);
    // A lookup that succeeds leaves a positive n, and one that fails leaves it at 0; the property
    // value itself isn't used. That is why n is cleared before each call.
    EXPECT_GT(n, 0) << "code " << dernier;
    n = 0;
    magasin.Element_Charge(0, platform::vb::Variant(static_cast<std::int16_t>(suivant)), n);
    EXPECT_EQ(n, 0) << "code " << suivant;
  }
  platform::app::SetIdentity(avant);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, ManyElementsSuiteTest,
    testing::Values(Catalogue_Grandi{"Departements", "DEPARTEMENTS", "departements/departement.csv",
                                     &demo::Sources_Suite::departements},
                    Catalogue_Grandi{"Pac", "PAC", "pac/pac.csv", &demo::Sources_Suite::pac},
                    Catalogue_Grandi{"Stations", "STATIONS", "stations/stations_meteo.csv",
                                     &demo::Sources_Suite::stations}),
    [](const testing::TestParamInfo<Catalogue_Grandi>& cas) { return cas.param.nom; });

}  // namespace
