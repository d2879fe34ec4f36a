// Dovrane started on a demo suite folder, from each form of its command line, answering
// its caller over DDE.
#include "ligne_commande_cas.h"
#include "programme_suite.h"
#include "test_support/program_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::dde::Outcome;

class LigneCommandeTest : public testing::TestWithParam<Forme_Ligne> {};

TEST_P(LigneCommandeTest, OpensItsCatalogueAndClosesOnFermerForThatPathOnly) {
  Ouvre_Et_Ferme_Sur_Son_Chemin("DOVRANE", DOVRANE_PROGRAM, "DEPARTEMENTS", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Formes, LigneCommandeTest,
    testing::Values(Forme_Ligne{"Vide", "", false, false}, Forme_Ligne{"Rien", "RIEN", false, false},
                    Forme_Ligne{"FichierSeul", "<etude>", true, false},
                    Forme_Ligne{"StandardSeul", "<standard>", false, false},
                    Forme_Ligne{"CinqChamps", "<etude>;Départements de l'étude;DEMO;ETUDE|APPEL;SAISIE", true, true},
                    Forme_Ligne{"SelectionAvecAppelant", "<standard>;;;ETUDE|APPEL;SELECTION", false, true}),
    [](const testing::TestParamInfo<Forme_Ligne>& ligne) { return ligne.param.nom; });

// Opens the study's catalogue, closes it on FERMER and checks that it was saved and left
// nothing in TMP.
void Etude_Sauvee_A_La_Fermeture(Suite_Programme& suite) {
  const auto avant = std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\DEPARTEMENTS.CAT"));
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_GT(std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\DEPARTEMENTS.CAT")), avant);
  EXPECT_TRUE(std::filesystem::is_empty(suite.Hote("TMP")));
}

TEST(DovraneTest, AStudysCatalogueIsSavedAtClosingWithoutAQuestion) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  Etude_Sauvee_A_La_Fermeture(suite);
}

// The hooks of the tests' build are no part of the shipped program: a user's environment
// that holds their names changes nothing of what it does.
TEST(DovraneTest, TheTestHooksNamedInTheEnvironmentChangeNothing) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const Variable tuer(test_support::kKillAtVariable, "1");
  const Variable lent(test_support::kSlowMillisecondsVariable, "60000");
  const Variable journal(test_support::kBoxJournalVariable, suite.Hote("boites.txt").string());
  Etude_Sauvee_A_La_Fermeture(suite);
  EXPECT_FALSE(std::filesystem::exists(suite.Hote("boites.txt")));
}

}  // namespace
