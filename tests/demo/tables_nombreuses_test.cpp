// A départements catalogue grown to a size of its own: the rows added to the sources, and
// a suite built with such a catalogue.

#include "departements_nombreux.h"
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

demo::Tableau_Source Source_Essai() {
  return {{"Code", "Numéro", "Nom", "Altitude"},
          {{"2", "02", "Aisne", "181"}, {"29", "29", "Territoire-de-Bretagne-Occidentale", "30"}}};
}

TEST(ManyDepartements, CopyTheSourcesRowsInTurnWithTheFreeCodesAndNumberedNames) {
  const demo::Tableau_Source etendu = demo::Departements_Etendus(Source_Essai(), 5);
  EXPECT_EQ(etendu.lignes, (Lignes{{"2", "02", "Aisne", "181"},
                                   {"29", "29", "Territoire-de-Bretagne-Occidentale", "30"},
                                   {"1", "1", "Aisne 1", "181"},
                                   {"3", "3", "Territoire-de-Bretagne-Occid 2", "30"},
                                   {"4", "4", "Aisne 3", "181"}}));
}

TEST(ManyDepartements, ASizeNotAboveTheSourcesKeepsThem) {
  EXPECT_EQ(demo::Departements_Etendus(Source_Essai(), 0).lignes, Source_Essai().lignes);
  EXPECT_EQ(demo::Departements_Etendus(Source_Essai(), 2).lignes, Source_Essai().lignes);
}

TEST(ManyDepartements, MakeASuiteWhoseStudyHoldsThatManyElements) {
  const test_support::TempFolder racine;
  demo::Options_Suite options = Options_Demo(racine.host() / "ZOLTWIN");
  options.sources.departements = 400;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  ASSERT_TRUE(rapport.reussi) << ::testing::PrintToString(rapport.erreurs);

  const std::string principal = platform::files::WindowsPath(options.dossier) + "\\";
  platform::app::ProgramIdentity identite = platform::app::Identity();
  const platform::app::ProgramIdentity avant = identite;
  identite.main_folder = principal;
  identite.temp_folder = principal + "TMP\\";
  identite.settings_folder = principal + "PARAMETR\\";
  platform::app::SetIdentity(identite);
  {
    CLS_Bib_ouverture magasin(Catalogue("DEPARTEMENTS").bibliotheque.dialecte);
    std::string fichier = principal + demo::kDossier_Etude_Demo + "DEPARTEMENTS.CAT";
    ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
    const demo::Tableau_Source demo_source =
        demo::Tableau_Lire(fs::path(DEMO_SOURCES_DIR) / "catalogues" / "departements" / "departement.csv");
    // The codes the copies take: the first free ones.
    std::set<long> pris;
    for (const std::vector<std::string>& ligne : demo_source.lignes) pris.insert(std::stol(ligne[0]));
    long dernier = 0;
    for (std::size_t copies = demo_source.lignes.size(); copies < 400; ++copies) {
      while (pris.count(++dernier) != 0) {
      }
    }
    long suivant = dernier;
    while (pris.count(++suivant) != 0) {
    }
    std::int32_t n = 0;
    magasin.Element_Charge(0, platform::vb::Variant(static_cast<std::int16_t>(dernier)), n);
    EXPECT_GT(n, 0) << "code " << dernier;
    n = 0;
    magasin.Element_Charge(0, platform::vb::Variant(static_cast<std::int16_t>(suivant)), n);
    EXPECT_EQ(n, 0) << "code " << suivant;
  }
  platform::app::SetIdentity(avant);
}

}  // namespace
