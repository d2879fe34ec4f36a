// Hexolar started on a demo suite folder, from each form of its command line, answering its
// caller over DDE, and saving the study's catalogue at its closing.
#include "ligne_commande_cas.h"
#include "programme_suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::dde::Outcome;

// Holds no state of its own: each case builds a fresh suite folder inside the shared check, so no
// form sees a catalogue saved by another.
class HexolarLigneTest : public testing::TestWithParam<Forme_Ligne> {};

TEST_P(HexolarLigneTest, OpensItsCatalogueAndClosesOnFermerForThatPathOnly) {
  Ouvre_Et_Ferme_Sur_Son_Chemin("HEXOLAR", HEXOLAR_PROGRAM, "PAC", GetParam());
}

// The two flags give what is expected of a line: whose path FERMER accepts, and whether a notice
// is due. The empty line and "RIEN" name no file, so the standard catalogue is expected;
// "SelectionAvecAppelant" names it outright and adds a caller in field 4.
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
  // Read before the start, so that the strict comparison after the end proves a new write.
  const auto avant = std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\PAC.CAT"));
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  // The acknowledgement of FERMER does not show that the process has ended, so the file time and
  // TMP are looked at only after this wait.
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_GT(std::filesystem::last_write_time(suite.Hote("DOSSIERS\\DEMO\\PAC.CAT")), avant);
  EXPECT_TRUE(std::filesystem::is_empty(suite.Hote("TMP")));
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_TRUE(Est_Notice(suite.recus[0], "PAC")) << suite.recus[0];
}

}  // namespace
