// Sending a document: the job that the stand-in spooler receives, its command line and
// queue letter, and the requests that are not sent.

#include "impression_essai.h"

#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "printing/utilitaires_impression.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using impression_essai::ImpressionTest;
using impression_essai::Lu;
using platform::app::Answer;

// Writes the standard layout for each test but installs no spooler, so a test chooses whether one
// is present and which queue letter it expects.
class Sending : public ImpressionTest {
 protected:
  Sending() { Ecrire_Standard(); }

  // The spooler copies the queue file it is given, so the test reads what it received.
  void Spooler_Installer(const std::string& lettre = "A") {
    spooler = std::make_unique<test_support::StandIn>(suite.Hote(), "ZOLT_SPL.EXE");
    spooler->Instruct({"write\t" + suite.Hote("recu.dat").string() + "\t" +
                       suite.Hote("TMP/~~IMP" + lettre + "1.TMP").string()});
  }
  std::vector<Lu> Recu() {
    // The spooler runs as a separate process; without this wait recu.dat could be read before it
    // has been written.
    EXPECT_TRUE(spooler->WaitForEvent("ready"));
    return impression_essai::Decoder(suite.Lire("recu.dat"));
  }

  std::unique_ptr<test_support::StandIn> spooler;
};

// The standard layout has 13 records: 2 at the head, 6 for the three sections and 5 styles. With
// the second argument false the third section is dropped, so the document's two records land at 6
// and 7 and the remaining 5 places are blanked.
TEST_F(Sending, APreviewJoinsTheLayoutSectionsAndTheRecordsInTheQueueFileOfLetterA) {
  Spooler_Installer();
  {
    CLS_Imprime document;
    ASSERT_TRUE(document.Document_Debut(""));
    document.Ligne_Texte("Ain", 1);
    document.Saut_ligne(500);
    EXPECT_TRUE(document.Document_Envoi(0, false, 1, "Liste des Départements", true, 0));
  }
  ASSERT_TRUE(spooler->WaitForCommandLines(1));
  EXPECT_EQ(spooler->CommandLines()[0], "A;1;V;3;Liste des Départements; 1;1.223;");
  const auto recu = Recu();
  ASSERT_EQ(recu.size(), 13U);  // the layout's length: the records take the place of what is blanked
  EXPECT_EQ(recu[0].texte, "ENTETE");
  EXPECT_EQ(recu[1].x, 1000);
  // The layout's "Titre ##20##" arrives with its placeholder filled in.
  EXPECT_EQ(recu[2].texte, "Titre Gestion des Départements");
  EXPECT_EQ(recu[4].texte, "Page");
  // The last separator kept is rewritten from the last two arguments of Document_Envoi: true
  // becomes attribute 1 and the break mode 0 goes into its mode.
  const Lu& separateur = recu[5];
  EXPECT_EQ(separateur.nature, Nature_Saut);
  EXPECT_EQ(separateur.attributs, 1);
  EXPECT_EQ(separateur.mode, 0);
  EXPECT_EQ(recu[6].texte, "Ain");
  EXPECT_EQ(recu[7].nature, Nature_Saut);
  EXPECT_EQ(recu[7].sous_nature, 1);
  for (std::size_t k = 8; k < recu.size(); ++k) {
    EXPECT_EQ(recu[k].nature, Nature_Vide) << k;
    EXPECT_EQ(recu[k].texte, "") << k;
    EXPECT_FLOAT_EQ(recu[k].taille, 0) << k;
  }
  EXPECT_EQ(Texte_Barre(), "Visualisation du Rapport effectuée.");
  // The job file is gone; the queue file stays for the spooler.
  EXPECT_EQ(platform::files::DirList(Temp("~Departements*")).size(), 0U);
  EXPECT_TRUE(Existe(Temp("~~IMPA1.TMP")));
}

// With the second argument true the three sections stay, so the separator to change is at index 7
// and the document's record at 8. Blanking starts at 9, where the styles stood.
TEST_F(Sending, WithAllSectionsKeptOnlyTheStylesAreBlankedAndTheBreakModeReachesTheLastSeparator) {
  Spooler_Installer();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("Ain", 1);
  EXPECT_TRUE(document.Document_Envoi(1, true, -3, "T", false, -1));
  ASSERT_TRUE(spooler->WaitForCommandLines(1));
  EXPECT_EQ(spooler->CommandLines()[0], "A;1;I;3;T;-3;1.223;");
  const auto recu = Recu();
  EXPECT_EQ(recu[6].texte, "Fin");
  EXPECT_EQ(recu[7].nature, Nature_Saut);
  EXPECT_EQ(recu[7].mode, -1);
  EXPECT_EQ(recu[7].attributs, 0);
  EXPECT_EQ(recu[8].texte, "Ain");
  EXPECT_EQ(recu[9].nature, Nature_Vide);
  EXPECT_EQ(Texte_Barre(), "Impression du Rapport effectuée.");
}

TEST_F(Sending, WhileTheQueueFileOfLetterAIsThereTheNextJobUsesB) {
  // An empty file is enough to occupy the letter: its presence counts, not its content. The last
  // check shows that it was not written over.
  suite.Ecrire("TMP\\~~IMPA1.TMP", "");
  Spooler_Installer("B");
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);
  EXPECT_TRUE(document.Document_Envoi(2, false, 1, "", true, 0));
  ASSERT_TRUE(spooler->WaitForCommandLines(1));
  // An empty title is replaced by one made from "du Rapport" and the program's title.
  EXPECT_EQ(spooler->CommandLines()[0], "B;1;E;3;du Rapport Gestion des Départements; 1;1.223;");
  EXPECT_EQ(Recu().at(6).texte, "x");
  EXPECT_EQ(suite.Lire("TMP\\~~IMPA1.TMP"), "");
}

// Each of the 26 letters is taken, so there is no place for the job. Answering Yes starts the
// spooler with a refresh command that names no queue letter, and the document still reports that
// it was not sent.
TEST_F(Sending, AFullQueueOffersTheRefreshAndSendsNothing) {
  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) suite.Ecrire(std::string("TMP\\~~IMP") + lettre + "1.TMP", "");
  Spooler_Installer();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);
  boxes.ExpectBoxStartingWith("La file d'attente du gestionnaire est remplie...", Answer::Yes);
  EXPECT_FALSE(document.Document_Envoi(0, false, 1, "T", true, 0));
  ASSERT_TRUE(spooler->WaitForCommandLines(1));
  EXPECT_EQ(spooler->CommandLines()[0], "0;0;0;Mise à jour du gestionnaire...;");
  EXPECT_EQ(Texte_Barre(), "Visualisation du Rapport annulée.");
}

TEST_F(Sending, APreviewWithoutSpoolerShowsItsBoxReportsTheCancelAndIsNotSent) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);
  boxes.ExpectBoxStartingWith("L'utilitaire d'impression de la 'Ventelia n'est plus présent !");
  EXPECT_FALSE(document.Document_Envoi(0, false, 1, "T", true, 0));
  EXPECT_EQ(Texte_Barre(), "Visualisation du Rapport annulée.");
  EXPECT_EQ(boxes.Shown().at(0).title, "Ventelia");
  // Only the data file and the layout copy remain until the release: the job is deleted.
  EXPECT_EQ(platform::files::DirList(Temp("~Departements*")).size(), 2U);
  EXPECT_FALSE(Existe(Temp("~~IMPA1.TMP")));
}

// The spooler is present, so the empty command list shows that the missing records stopped the
// sending. The two files left are the data file and the layout copy, which live until the release.
TEST_F(Sending, AnEmptyDocumentIsNotSent) {
  Spooler_Installer();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  EXPECT_FALSE(document.Document_Envoi(0, false, 1, "T", true, 0));
  EXPECT_EQ(Texte_Barre(), "Le dossier est vide. Son impression est impossible.");
  EXPECT_TRUE(spooler->CommandLines().empty());
  EXPECT_EQ(platform::files::DirList(Temp("~Departements*")).size(), 2U);
}

TEST_F(Sending, AnotherModeStartsNothingAndIsNotSent) {
  Spooler_Installer();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);
  // Modes 0, 1 and 2 are the ones the other tests send; 3 is turned down without a box, as none is
  // announced here.
  EXPECT_FALSE(document.Document_Envoi(3, false, 1, "T", true, 0));
  EXPECT_TRUE(spooler->CommandLines().empty());
}

// Each call spoils one argument and leaves the others usable, so its box can come only from that
// one: instance 0, mode "X", an absent job file, command 3. Each box has to be announced before
// the call that shows it.
TEST_F(Sending, TheSpoolerRefusesAnInvalidInstanceModeOrMissingJob) {
  test_support::StandIn present(suite.Hote(), "ZOLT_SPL.EXE");
  suite.Ecrire("TMP\\job.000", "x");
  boxes.ExpectBox("Appel_Utilitaire_Spooler : Indice d'etude_active.instance incorrect");
  EXPECT_EQ(Appel_Utilitaire_Spooler(suite.principal, 1, Temp("job.000"), "", 0, "V", 3, "T", 1), 0);
  boxes.ExpectBox("Appel_Utilitaire_Spooler : Mode d'execution incorrect");
  EXPECT_EQ(Appel_Utilitaire_Spooler(suite.principal, 1, Temp("job.000"), "", 1, "X", 3, "T", 1), 0);
  boxes.ExpectBoxStartingWith("Aucune donnée n'a été transmise à l'utilitaire d'impression !");
  EXPECT_EQ(Appel_Utilitaire_Spooler(suite.principal, 1, Temp("absent.000"), "", 1, "V", 3, "T", 1), 0);
  boxes.ExpectBox("Appel_Utilitaire_Spooler : Commande incorrecte");
  EXPECT_EQ(Appel_Utilitaire_Spooler(suite.principal, 3, Temp("job.000"), "", 1, "V", 3, "T", 1), 0);
  EXPECT_TRUE(present.CommandLines().empty());
  // None of the refusals leaves a queue file behind, so no letter is used up.
  EXPECT_TRUE(platform::files::DirList(Temp("~~IMP*")).empty());
}

// Both programs show a window with the same title, so the title alone cannot tell them apart. The
// other one is started directly with Shell and not as a spooler, and must stay open.
TEST_F(Sending, CloseGoesOnlyToTheWindowOfTheSpoolerStartedForTheJob) {
  test_support::StandIn autre(suite.Hote(), "AUTRE.EXE");
  autre.Instruct({"window\tVisualisation T"});
  const auto tache_autre = platform::process::Shell(suite.principal + "AUTRE.EXE x");
  ASSERT_NE(tache_autre, 0);
  ASSERT_TRUE(autre.WaitForEvent("ready"));

  test_support::StandIn present(suite.Hote(), "ZOLT_SPL.EXE");
  present.Instruct({"window\tVisualisation T"});
  suite.Ecrire("TMP\\job.000", "x");
  ASSERT_NE(Appel_Utilitaire_Spooler(suite.principal, 1, Temp("job.000"), "", 1, "V", 3, "T", 1), 0);
  ASSERT_TRUE(present.WaitForEvent("ready"));
  // Command 2 returns 0 even though the close is delivered, so 0 is no sign of failure here. The
  // blanks around the title do not prevent the match.
  EXPECT_EQ(Appel_Utilitaire_Spooler(suite.principal, 2, "", "", 1, "V", 3, " T ", 1), 0);
  EXPECT_TRUE(present.WaitForEvent("close Visualisation T"));
  // The other program's events are read only after the right window got its close; an earlier look
  // could miss a close still on its way.
  const auto evenements = autre.Events();
  EXPECT_EQ(std::count(evenements.begin(), evenements.end(), "close Visualisation T"), 0);
}

// The spooler of an export answers once it is done; the status bar tells the export done
// only when the file it names is there.
struct Reponse_Spooler {
  const char* nom;
  const char* fichier;  // the file the spooler names, "" for none
  bool ecrit;           // whether that file is there
  // The status bar text expected once the answer has been handled.
  const char* barre;
};

class ExportAnswer : public Sending, public ::testing::WithParamInterface<Reponse_Spooler> {};

TEST_P(ExportAnswer, TellsTheExportDoneOnlyOnceItsFileIsThere) {
  const Reponse_Spooler& cas = GetParam();
  // No file must stay an empty name: with the main folder put in front, the answer would name a
  // folder that exists.
  const std::string fichier = *cas.fichier == '\0' ? "" : suite.principal + cas.fichier;
  if (cas.ecrit) suite.Ecrire(cas.fichier, "%PDF");
  spooler = std::make_unique<test_support::StandIn>(suite.Hote(), "ZOLT_SPL.EXE");
  // As a user choosing where to save takes a while.
  spooler->Instruct({"sleep\t300", "dde\tZOLT_SPL|EXPORTATION\t{pid};" + fichier});
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);
  EXPECT_TRUE(document.Document_Envoi(2, false, 1, "T", true, 0));
  // Document_Envoi returns true as soon as the export is started; the spooler's 300 ms pause
  // leaves time to see this interim text.
  EXPECT_EQ(Texte_Barre(), "Exécution de la visualisation du Rapport.") << "nothing is said done yet";
  // The acknowledgement shows that the program has taken the answer, so the bar is read only after
  // it.
  ASSERT_TRUE(spooler->WaitForEvent("dde acknowledged")) << ::testing::PrintToString(spooler->Events());
  EXPECT_EQ(Texte_Barre(), cas.barre);
}

// The last case names a file that was never written and ends like a cancel: a name alone does not
// count as an export.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExportAnswer,
    ::testing::Values(Reponse_Spooler{"TheFileWritten", "rapport.pdf", true, "Exportation du Rapport effectuée."},
                      Reponse_Spooler{"NoFileChosen", "", false, "Exportation du Rapport annulée."},
                      Reponse_Spooler{"AFileThatIsNotThere", "rapport.pdf", false, "Exportation du Rapport annulée."}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
