// Asking the page-layout utility for a layout: its command line, bringing its window back,
// and closing it.

#include "impression_essai.h"

#include "printing/utilitaires_impression.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using impression_essai::ImpressionTest;
using platform::app::Answer;

const std::string kFenetre_Standard = "Gestionnaire de Rapports :  Mise en Forme Standard Ventelia";

class Pagination : public ImpressionTest {
 protected:
  // Counts exact matches among the events noted so far. It does not wait, so a test first waits
  // for an event that shows the request has arrived.
  std::size_t Nombre(const test_support::StandIn& programme, const std::string& evenement) {
    const auto evenements = programme.Events();
    return static_cast<std::size_t>(std::count(evenements.begin(), evenements.end(), evenement));
  }
};

// The command line begins with ";" because the file field is empty, followed by the title, 0, the
// short name STD and 1.0. The second request comes from another CLS_Imprime, so the open window is
// recognised without help from the first object.
TEST_F(Pagination, TheStandardLayoutIsAskedForWithAnEmptyFileAndASecondRequestBringsItsWindowBack) {
  test_support::StandIn utilitaire(suite.Hote(), "ZOLT_MP.EXE");
  utilitaire.Instruct({"window\t" + kFenetre_Standard});
  CLS_Imprime document;
  std::string fichier;
  document.pagination_demande(fichier, "");
  ASSERT_TRUE(utilitaire.WaitForEvent("ready"));
  EXPECT_EQ(utilitaire.CommandLines(), std::vector<std::string>{";Mise en Forme Standard Ventelia;0;STD;1.0;"});

  CLS_Imprime autre;
  autre.pagination_demande(fichier, "");
  EXPECT_TRUE(utilitaire.WaitForEvent("restore " + kFenetre_Standard));
  EXPECT_EQ(Nombre(utilitaire, "activate " + kFenetre_Standard), 1U);
  // Still one command line: the second request restored and activated the window instead of
  // starting the program again.
  EXPECT_EQ(utilitaire.CommandLines().size(), 1U);
}

// The foreign program is running with its window ready before the utility is asked for, otherwise
// the title clash would not be tested. Request 1 returns 2 and starts the utility; request 2
// returns 1.
TEST_F(Pagination, AWindowOfAnotherProgramWithTheSameTitleIsLeftAloneAndTheUtilityStarted) {
  test_support::StandIn autre(suite.Hote(), "AUTRE.EXE");
  autre.Instruct({"window\t" + kFenetre_Standard});
  ASSERT_NE(platform::process::Shell(suite.principal + "AUTRE.EXE x"), 0);
  ASSERT_TRUE(autre.WaitForEvent("ready"));
  test_support::StandIn utilitaire(suite.Hote(), "ZOLT_MP.EXE");

  std::string fichier;
  std::string titre;
  std::string nom_court;
  EXPECT_EQ(Appel_Utilitaire_pagination(suite.principal, 1, fichier, titre, 0, nom_court), 2);
  // Title and short name went in empty and come back filled with those of the standard layout.
  EXPECT_EQ(titre, "Mise en Forme Standard Ventelia");
  EXPECT_EQ(nom_court, "STD");
  ASSERT_TRUE(utilitaire.WaitForCommandLines(1));
  EXPECT_EQ(Appel_Utilitaire_pagination(suite.principal, 2, fichier, titre, 0, nom_court), 1);
  // The three counts add up to 0, so neither request restored, activated or closed the other
  // program's window.
  EXPECT_EQ(Nombre(autre, "restore " + kFenetre_Standard) + Nombre(autre, "close " + kFenetre_Standard) +
                Nombre(autre, "activate " + kFenetre_Standard),
            0U);
}

TEST_F(Pagination, ALayoutOfItsOwnMissingIsMadeFromTheStandardAndNamedInTheTitle) {
  Ecrire_Standard();
  test_support::StandIn utilitaire(suite.Hote(), "ZOLT_MP.EXE");
  const std::string fichier_etude = suite.principal + "ETUDES\\MAISON.IMP";
  // A file of another name gives the ETUDES folder some content while MAISON.IMP itself stays
  // absent.
  suite.Ecrire("ETUDES\\LISEZ.TXT", "");
  CLS_Imprime document;
  std::string fichier = fichier_etude;
  document.pagination_demande(fichier, "Liste");
  ASSERT_TRUE(utilitaire.WaitForCommandLines(1));
  EXPECT_EQ(utilitaire.CommandLines()[0],
            fichier_etude + ";Personaliser le rapport Gestion des Départements (ESSAI / Liste);0;Departements;1.0;");
  // The new layout is a byte-for-byte copy of the standard one.
  EXPECT_EQ(suite.Lire("ETUDES\\MAISON.IMP"), suite.Lire("PARAMETR\\IMP_STD.DAT"));
}

TEST_F(Pagination, WithoutAnyStandardLayoutTheUserIsToldAndTheUtilityGetsTheStandardName) {
  test_support::StandIn utilitaire(suite.Hote(), "ZOLT_MP.EXE");
  suite.Ecrire("ETUDES\\LISEZ.TXT", "");
  CLS_Imprime document;
  std::string fichier = suite.principal + "ETUDES\\MAISON.IMP";
  boxes.ExpectBoxStartingWith("La pagination standard est absente...");
  document.pagination_demande(fichier, "Liste");
  EXPECT_EQ(boxes.Shown().at(0).title, "Pagination Standard de la Ventelia");
  // `fichier` is also an output: the caller's own path is replaced by that of the standard layout.
  EXPECT_EQ(fichier, suite.principal + "PARAMETR\\IMP_STD.DAT");
  ASSERT_TRUE(utilitaire.WaitForCommandLines(1));
  // A match of rfind at position 0 is a "starts with" test, so the rest of the command line is
  // left open.
  EXPECT_EQ(utilitaire.CommandLines()[0].rfind(suite.principal + "PARAMETR\\IMP_STD.DAT;", 0), 0U);
}

TEST_F(Pagination, AMissingUtilityShowsItsBoxAndAMissingStandardLayoutCanBeRebuilt) {
  CLS_Imprime document;
  boxes.ExpectBox("Attention, la mise en forme standard des impressions a disparu... Voulez-vous la reconstituer !",
                  Answer::Yes);
  boxes.ExpectBoxStartingWith("L'utilitaire de mise en page des impression de la 'Ventelia n'est plus présent !");
  EXPECT_FALSE(document.Document_Debut(""));
}

}  // namespace
