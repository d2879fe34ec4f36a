// Dovrane on its study's catalogue named another way than by its file: a symbolic link, or
// the path spelt with what the suite's platform takes for no part of a name. The closing
// save writes the one file every name reaches, and leaves the other names as they were.
#include "programme_suite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::dde::Outcome;

struct Autre_Nom {
  std::string nom;
  // Makes what the name needs; gives the path the editor is started on and the link it
  // passes through, when there is one (inside the main folder).
  std::function<std::string(const Suite_Programme&, std::string& lien)> chemin;
};

class DovraneAutreNom : public testing::TestWithParam<Autre_Nom> {};

std::vector<std::string> Entrees(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier)) noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST_P(DovraneAutreNom, TheClosingSaveWritesTheCatalogueEveryNameReaches) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const fs::path catalogue = suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT");
  std::string lien;
  const std::string chemin = GetParam().chemin(suite, lien);
  const std::vector<std::string> avant = Entrees(catalogue.parent_path());
  const auto date = fs::last_write_time(catalogue);

  ASSERT_TRUE(suite.Demarrer(chemin + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + chemin), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));

  EXPECT_GT(fs::last_write_time(catalogue), date);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(catalogue)));
  if (!lien.empty()) {
    EXPECT_TRUE(fs::is_symlink(suite.Hote(lien))) << lien;
  }
  EXPECT_EQ(Entrees(catalogue.parent_path()), avant);
  EXPECT_TRUE(fs::is_empty(suite.Hote("TMP")));
}

INSTANTIATE_TEST_SUITE_P(
    Noms, DovraneAutreNom,
    testing::Values(Autre_Nom{"LienSymbolique",
                              [](const Suite_Programme& suite, std::string& lien) {
                                lien = "DOSSIERS/DEMO/LIEN.CAT";
                                fs::create_symlink("DEPARTEMENTS.CAT", suite.Hote(lien));
                                return suite.principal + "DOSSIERS\\DEMO\\LIEN.CAT";
                              }},
                    Autre_Nom{"LienDUnAutreDossier",
                              [](const Suite_Programme& suite, std::string& lien) {
                                fs::create_directories(suite.Hote("DOSSIERS/AUTRE"));
                                lien = "DOSSIERS/AUTRE/DEPARTEMENTS.CAT";
                                fs::create_symlink("../DEMO/DEPARTEMENTS.CAT", suite.Hote(lien));
                                return suite.principal + "DOSSIERS\\AUTRE\\DEPARTEMENTS.CAT";
                              }},
                    Autre_Nom{"PointFinal", [](const Suite_Programme& suite, std::string&) { return suite.etude() + "."; }}),
    [](const testing::TestParamInfo<Autre_Nom>& cas) { return cas.param.nom; });

}  // namespace
