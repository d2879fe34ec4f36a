// Dovrane started on a demo suite folder, from each form of its command line, answering
// its caller over DDE.
#include "programme_suite.h"

#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::dde::Outcome;

// The closing notice: the library code, the library title, then the verb.
bool Est_Notice(const std::string& recu) {
  const std::string tete = "CATALOGUE;DEPARTEMENTS;";
  const std::string fin = ";FERMETURE_OK;";
  return recu.size() > tete.size() + fin.size() && recu.compare(0, tete.size(), tete) == 0 &&
         recu.compare(recu.size() - fin.size(), fin.size(), fin) == 0;
}

struct Forme_Ligne {
  std::string nom;
  std::string ligne;  // "<etude>" and "<standard>" stand for those catalogues' paths
  bool catalogue_etude;
  bool avec_appelant;
};

class LigneCommandeTest : public testing::TestWithParam<Forme_Ligne> {};

// The catalogue that opened is the one whose path "FERMER" accepts; the caller named in
// field 4 then receives the closing notice, and the program ends.
TEST_P(LigneCommandeTest, OpensItsCatalogueAndClosesOnFermerForThatPathOnly) {
  const Forme_Ligne& forme = GetParam();
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const std::string ligne = suite.Ligne(forme.ligne);
  ASSERT_TRUE(suite.Demarrer(ligne));
  const std::string ouvert = forme.catalogue_etude ? suite.etude() : suite.standard();
  const std::string autre = forme.catalogue_etude ? suite.standard() : suite.etude();

  EXPECT_EQ(suite.Executer("FERMER;" + autre), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("RAPPEL;" + autre), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("FERMER;" + platform::vb::LCase(ouvert)), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("OUVRIR;" + ouvert), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("RAPPEL;" + ouvert), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("  FERMER;" + ouvert + "  "), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  if (forme.avec_appelant) {
    ASSERT_TRUE(suite.Attendre_Recus(1));
    ASSERT_EQ(suite.recus.size(), 1U);
    EXPECT_TRUE(Est_Notice(suite.recus[0])) << suite.recus[0];
  } else {
    EXPECT_TRUE(suite.recus.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, LigneCommandeTest,
    testing::Values(Forme_Ligne{"Vide", "", false, false}, Forme_Ligne{"Rien", "RIEN", false, false},
                    Forme_Ligne{"FichierSeul", "<etude>", true, false},
                    Forme_Ligne{"StandardSeul", "<standard>", false, false},
                    Forme_Ligne{"CinqChamps", "<etude>;Départements de l'étude;DEMO;ETUDE|APPEL;SAISIE", true, true},
                    Forme_Ligne{"SelectionAvecAppelant", "<standard>;;;ETUDE|APPEL;SELECTION", false, true}),
    [](const testing::TestParamInfo<Forme_Ligne>& ligne) { return ligne.param.nom; });

TEST(DovraneTest, AStudysCatalogueIsSavedAtClosingWithoutAQuestion) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const auto avant = std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\DEPARTEMENTS.CAT"));
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_GT(std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\DEPARTEMENTS.CAT")), avant);
  EXPECT_TRUE(std::filesystem::is_empty(suite.Hote("TMP")));
}

}  // namespace
