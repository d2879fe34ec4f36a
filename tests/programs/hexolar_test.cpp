// Hexolar started on a demo suite folder, from each form of its command line, answering its
// caller over DDE, and saving the study's catalogue at its closing.
#include "ligne_commande_cas.h"
#include "programme_suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::dde::Outcome;

class HexolarLigneTest : public testing::TestWithParam<Forme_Ligne> {};

// The catalogue that opened is the one whose path "FERMER" accepts; the caller named in
// field 4 then receives the closing notice, and the program ends.
TEST_P(HexolarLigneTest, OpensItsCatalogueAndClosesOnFermerForThatPathOnly) {
  const Forme_Ligne& forme = GetParam();
  Suite_Programme suite("HEXOLAR", HEXOLAR_PROGRAM);
  const std::string ligne =
      Remplacer(Remplacer(forme.ligne, "<etude>", suite.etude()), "<standard>", suite.standard());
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
    EXPECT_TRUE(Est_Notice(suite.recus[0], "PAC")) << suite.recus[0];
  } else {
    EXPECT_TRUE(suite.recus.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, HexolarLigneTest,
    testing::Values(Forme_Ligne{"Vide", "", false, false}, Forme_Ligne{"Rien", "RIEN", false, false},
                    Forme_Ligne{"FichierSeul", "<etude>", true, false},
                    Forme_Ligne{"SaisieSurLEtude", "<etude>;PAC de l'étude;DEMO;ETUDE|APPEL;SAISIE", true, true},
                    Forme_Ligne{"TransfertSurLEtude", "<etude>;;DEMO;ETUDE|APPEL;TRANSFERT", true, true},
                    Forme_Ligne{"SelectionAvecAppelant", "<standard>;;;ETUDE|APPEL;SELECTION", false, true}),
    [](const testing::TestParamInfo<Forme_Ligne>& ligne) { return ligne.param.nom; });

TEST(HexolarTest, AStudysCatalogueIsSavedAtClosingWithoutAQuestion) {
  Suite_Programme suite("HEXOLAR", HEXOLAR_PROGRAM);
  const auto avant = std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\PAC.CAT"));
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_GT(std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\PAC.CAT")), avant);
  EXPECT_TRUE(std::filesystem::is_empty(suite.Hote("TMP")));
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_TRUE(Est_Notice(suite.recus[0], "PAC")) << suite.recus[0];
}

}  // namespace
