// Mistrel started on a demo suite folder, from each form of its command line, answering its
// caller over DDE, and saving a study's catalogue at closing.
#include "programme_suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::dde::Outcome;

struct Forme_Ligne {
  std::string nom;
  std::string ligne;  // "<etude>" and "<standard>" stand for those catalogues' paths
  bool catalogue_etude;
  bool avec_appelant;
};

class MistrelLigneTest : public testing::TestWithParam<Forme_Ligne> {};

// The catalogue that opened is the one whose path "FERMER" accepts; the caller named in
// field 4 then receives the closing notice of the stations catalogue, and the program ends.
TEST_P(MistrelLigneTest, OpensItsCatalogueAndClosesOnFermerForThatPathOnly) {
  const Forme_Ligne& forme = GetParam();
  Suite_Programme suite("MISTREL", MISTREL_PROGRAM);
  const std::string ligne = suite.Ligne(forme.ligne);
  ASSERT_TRUE(suite.Demarrer(ligne));
  const std::string ouvert = forme.catalogue_etude ? suite.etude() : suite.standard();
  const std::string autre = forme.catalogue_etude ? suite.standard() : suite.etude();
  EXPECT_EQ(suite.Executer("FERMER;" + autre), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("RAPPEL;" + ouvert), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + ouvert), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  if (forme.avec_appelant) {
    ASSERT_TRUE(suite.Attendre_Recus(1));
    ASSERT_EQ(suite.recus.size(), 1U);
    EXPECT_EQ(suite.recus[0].rfind("CATALOGUE;STATIONS;", 0), 0U) << suite.recus[0];
    EXPECT_TRUE(suite.recus[0].ends_with(";FERMETURE_OK;")) << suite.recus[0];
  } else {
    EXPECT_TRUE(suite.recus.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, MistrelLigneTest,
    testing::Values(Forme_Ligne{"Rien", "RIEN", false, false}, Forme_Ligne{"FichierSeul", "<etude>", true, false},
                    Forme_Ligne{"SaisieSurLEtude", "<etude>;Stations de l'étude;DEMO;ETUDE|APPEL;SAISIE", true, true},
                    Forme_Ligne{"SelectionAvecAppelant", "<standard>;;;ETUDE|APPEL;SELECTION", false, true}),
    [](const testing::TestParamInfo<Forme_Ligne>& ligne) { return ligne.param.nom; });

TEST(MistrelTest, AStudysCatalogueIsSavedAtClosingWithoutAQuestion) {
  Suite_Programme suite("MISTREL", MISTREL_PROGRAM);
  const auto avant = std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\STATIONS.CAT"));
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_GT(std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\STATIONS.CAT")), avant);
  EXPECT_TRUE(std::filesystem::is_empty(suite.Hote("TMP")));
}

}  // namespace
