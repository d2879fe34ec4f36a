// Dovrane under the faults of a shared machine: programs killed at any moment, a second
// editor of the same catalogue, of the same code or of another catalogue, a full disk at
// closing. Each test runs the program binary on a demo suite folder and looks at what it
// leaves in the folders.
#include "programme_suite.h"
#include "tmp_partage.h"

#include "framework/gestfich_conteneur.h"
#include "platform/files/paths.h"
#include "test_support/program_hooks.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::dde::Outcome;
using namespace std::chrono_literals;

bool Repond() {
  platform::dde::Conversation essai(500ms);
  return essai.Open("DOVRANE|PRINCIPALE") == Outcome::kAcknowledged;
}

class DovranePannes : public testing::Test {
 protected:
  fs::path Tmp() const { return suite.Hote("TMP"); }
  fs::path Journal() const { return suite.Hote("boites.txt"); }
  std::string Boites() const { return Lire(Journal()); }
  std::string Ligne_Etude() const { return suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"; }

  // TMP holds only what the editor has; the editor's close as its caller asks for it then
  // leaves it empty.
  void Seulement_Ses_Fichiers_Puis_Fermer() {
    Seulement_Ses_Fichiers(Tmp());
    EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
    ASSERT_TRUE(suite.Attendre_Fin());
    EXPECT_TRUE(fs::is_empty(Tmp()));
  }

  Suite_Programme suite{"DOVRANE", DOVRANE_PROGRAM};
};

// Killed while it starts, or while it saves at closing, each session two days before the
// next: the next start takes back every letter and file the killed ones held, and writes of
// theirs left unfinished beside the catalogue, and opens the catalogue.
TEST_F(DovranePannes, AStartAfterThirtyKillsOpensTheCatalogueAndLeavesTmpHoldingOnlyItsOwnFiles) {
  // How long a start and a closing take here, so that the kills fall anywhere inside them.
  auto debut = std::chrono::steady_clock::now();
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  const auto demarrage = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  debut = std::chrono::steady_clock::now();
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  const auto fermeture = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);

  const unsigned graine = std::random_device{}();
  SCOPED_TRACE("graine " + std::to_string(graine));
  std::mt19937 hasard(graine);
  const auto moment = [&](std::chrono::milliseconds duree) {
    return std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, duree.count())(hasard));
  };
  for (int k = 0; k < 30; ++k) {
    const Tache tache(suite, Ligne_Etude());
    ASSERT_NE(tache.id(), 0);
    if (k % 3 == 2) {
      // During the closing save.
      ASSERT_TRUE(Attendre([&] { return Repond() || !tache.En_Vie(); }, test_support::kNeverHappened));
      suite.Executer("FERMER;" + suite.etude());
      std::this_thread::sleep_for(moment(fermeture));
    } else {
      std::this_thread::sleep_for(moment(demarrage));
    }
    tache.Tuer();
    Vieillir(Tmp(), 2);
  }

  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  const std::string lettre = Verrou(Tmp(), ".LKB");
  ASSERT_FALSE(lettre.empty());
  EXPECT_TRUE(lettre.ends_with("A.LKB")) << lettre;
  Seulement_Ses_Fichiers(Tmp());
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_TRUE(fs::is_empty(Tmp()));
  for (const std::string& nom : Entrees(suite.Hote("DOSSIERS/DEMO"))) EXPECT_NE(nom.front(), '.') << nom;
  EXPECT_GE(GESTFICH::Fichier_Version(suite.etude()), 1.1f);
}

// The files that a session's TMP holds, by name, but the lock of the catalogue open for
// editing: the next editor of the catalogue takes it.
std::map<std::string, std::string> Fichiers_De_Session(const fs::path& tmp) {
  std::map<std::string, std::string> fichiers;
  for (const std::string& nom : Entrees(tmp)) {
    if (!nom.ends_with(".LKC")) fichiers[nom] = Lire(tmp / nom);
  }
  return fichiers;
}

// A session killed with a committed edit (no close ran: SIGKILL, a machine that stops)
// leaves the working files of its catalogue in TMP. The starts of today and tomorrow leave
// them as they stand and take another letter; after that, a start takes them back.
TEST_F(DovranePannes, TheFilesOfAKilledSessionAreKeptUntilTheDayAfterTomorrow) {
  const fs::path script = suite.Hote("script.txt");
  std::ofstream(script) << "fiche\nnoeud\tIlle-et-Vilaine\nsaisir\t6\t-4,5\nentree\n";
  {
    const Variable personne(test_support::kUserScriptVariable, script.string());
    ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  }
  ASSERT_EQ(Script_Executer(static_cast<pid_t>(suite.tache()), script), "");
  ASSERT_EQ(::kill(static_cast<pid_t>(suite.tache()), SIGKILL), 0);
  ASSERT_TRUE(suite.Attendre_Fin());
  const std::string lettre = Verrou(Tmp(), ".LKB");
  ASSERT_TRUE(lettre.ends_with("A.LKB")) << lettre;
  const std::map<std::string, std::string> restes = Fichiers_De_Session(Tmp());
  ASSERT_GT(restes.size(), 3U);

  for (const int jours : {0, 1}) {
    SCOPED_TRACE(jours);
    Vieillir(Tmp(), jours);
    std::map<std::string, std::string> attendus = Fichiers_De_Session(Tmp());
    ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
    EXPECT_TRUE(fs::exists(Tmp() / (lettre.substr(0, lettre.size() - 5) + "B.LKB")));
    EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
    ASSERT_TRUE(suite.Attendre_Fin());
    EXPECT_EQ(Fichiers_De_Session(Tmp()), attendus);
  }
  EXPECT_EQ(Fichiers_De_Session(Tmp()), restes);

  Vieillir(Tmp(), 2);
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  EXPECT_EQ(Verrou(Tmp(), ".LKB"), lettre);
  Seulement_Ses_Fichiers_Puis_Fermer();
}

// The lock files of a killed session name its process; the number is given to another
// program since (here, this test). Nothing is locked out: the catalogue opens without a
// box, on its first letter.
TEST_F(DovranePannes, LockFilesNamingAProcessThatRunsAgainLockNothingOut) {
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  ASSERT_EQ(::kill(static_cast<pid_t>(suite.tache()), SIGKILL), 0);
  ASSERT_TRUE(suite.Attendre_Fin());
  int verrous = 0;
  for (const std::string& nom : Entrees(Tmp())) {
    if (!nom.ends_with(".LKB") && !nom.ends_with(".LCK") && !nom.ends_with(".LKC")) continue;
    std::string texte = Lire(Tmp() / nom);
    texte.replace(0, texte.find('\r'), std::to_string(::getpid()));
    std::ofstream(Tmp() / nom, std::ios::binary) << texte;
    ++verrous;
  }
  EXPECT_GE(verrous, 3);
  Vieillir(Tmp(), 2);

  bool ouvert = false;
  {
    const Variable journal(test_support::kBoxJournalVariable, Journal().string());
    ouvert = suite.Demarrer(Ligne_Etude());
  }
  EXPECT_EQ(Boites(), "");
  ASSERT_TRUE(ouvert);
  EXPECT_TRUE(Verrou(Tmp(), ".LKB").ends_with("A.LKB"));
  Seulement_Ses_Fichiers_Puis_Fermer();
}

// 25 members named like the working copies of letters B to Z: once written into TMP they
// would hold those letters, so that a single later abnormal end left no letter at all.
TEST_F(DovranePannes, ACatalogueWhoseMembersAreNamedLikeWorkingFilesIsRefusedAndWritesNothingIntoTmp) {
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  const std::string lettre = Verrou(Tmp(), ".LKB");
  ASSERT_TRUE(lettre.ends_with("A.LKB")) << lettre;
  const std::string racine = lettre.substr(0, lettre.size() - 5);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());

  GESTFICH::Conteneur_Avec_Archive(false);
  const fs::path membres = suite.Hote("MEMBRES");
  fs::create_directory(membres);
  ASSERT_TRUE(GESTFICH::Fichier_Conteneur_Lit(suite.etude(), platform::files::WindowsPath(membres)));
  std::vector<GESTFICH::Membre_Conteneur> liste;
  for (const std::string& nom : Entrees(membres)) liste.push_back({platform::files::WindowsPath(membres / nom), nom});
  for (char l = 'B'; l <= 'Z'; ++l) {
    const std::string nom = racine + l + "BIB.TMP";
    std::ofstream(membres / nom) << "piège";
    liste.push_back({platform::files::WindowsPath(membres / nom), nom});
  }
  const std::string piege = suite.principal + "DOSSIERS\\DEMO\\PIEGE.CAT";
  std::string commentaire = "DEPARTEMENTS\tPiège\t";
  ASSERT_GT(GESTFICH::Fichier_Conteneur_Ecrit(liste, piege, commentaire, 1.1f), 0);

  {
    const Variable journal(test_support::kBoxJournalVariable, Journal().string());
    const Tache tache(suite, piege + ";;DEMO;;SAISIE");
    ASSERT_TRUE(tache.Fin());
  }
  EXPECT_NE(Boites().find("Le nom du fichier '" + racine), std::string::npos) << Boites();
  EXPECT_TRUE(fs::is_empty(Tmp()));
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  EXPECT_TRUE(Verrou(Tmp(), ".LKB").ends_with("A.LKB"));
}

// How the second editor names the catalogue that the first one has open: the path that
// `chemin` gives, once it has made what the path needs.
struct Autre_Nom {
  std::string nom;
  std::function<std::string(const Suite_Programme&)> chemin;
};

class DovraneSecondEditeur : public DovranePannes, public testing::WithParamInterface<Autre_Nom> {};

// The last to close would write over the other's changes: the second editor is refused.
TEST_P(DovraneSecondEditeur, ASecondEditorOfAnOpenCatalogueIsRefusedWithABoxAndEnds) {
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  const std::string chemin = GetParam().chemin(suite);
  const fs::path ecran = suite.Hote("ecran.txt");
  {
    const Variable journal(test_support::kBoxJournalVariable, Journal().string());
    const Variable vues(test_support::kScreenJournalVariable, ecran.string());
    const Tache second(suite, chemin + ";;DEMO;;SAISIE");
    ASSERT_TRUE(second.Fin());
  }
  const std::string refus = "Le catalogue '" + chemin +
                            "' est déjà ouvert pour modification dans un autre programme...\\rSon ouverture est "
                            "impossible.";
  EXPECT_NE(Boites().find(refus), std::string::npos) << Boites();
  // The box stands alone on the screen: no window of the editor is built before its
  // catalogue is open.
  EXPECT_EQ(Lire(ecran), refus + "|\n");
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_TRUE(fs::is_empty(Tmp()));
}

INSTANTIATE_TEST_SUITE_P(
    Noms, DovraneSecondEditeur,
    testing::Values(Autre_Nom{"MemeChemin", [](const Suite_Programme& suite) { return suite.etude(); }},
                    Autre_Nom{"LienPhysique",
                              [](const Suite_Programme& suite) {
                                fs::create_hard_link(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT"),
                                                     suite.Hote("DOSSIERS/DEMO/LIEN.CAT"));
                                return suite.principal + "DOSSIERS\\DEMO\\LIEN.CAT";
                              }},
                    Autre_Nom{"PointFinal", [](const Suite_Programme& suite) { return suite.etude() + "."; }},
                    Autre_Nom{"PointsEtEspacesFinals",
                              [](const Suite_Programme& suite) { return suite.etude() + ". ."; }}),
    [](const testing::TestParamInfo<Autre_Nom>& cas) { return cas.param.nom; });

// Another editor of the same code opens while the first one saves (slowed): the save
// stages nothing that the opening could take for a left-over, and neither sees a box.
TEST_F(DovranePannes, ASaveAndAnOpeningOfTheSameCodeAtOnceDoNotMeet) {
  const auto avant = fs::last_write_time(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT"));
  {
    const Variable lent(test_support::kSlowMillisecondsVariable, "100");
    const Variable journal(test_support::kBoxJournalVariable, Journal().string());
    ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  }
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  const Variable journal(test_support::kBoxJournalVariable, suite.Hote("boites_second.txt").string());
  const Tache second(suite, suite.standard() + ";;;;SAISIE");
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_GT(fs::last_write_time(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT")), avant);
  EXPECT_EQ(Boites(), "");
  // The second one opened its catalogue beside, without a box.
  EXPECT_TRUE(Attendre([&] { return !Verrou(Tmp(), ".LKB").empty(); }, test_support::kNeverHappened));
  EXPECT_TRUE(second.En_Vie());
  EXPECT_EQ(Lire(suite.Hote("boites_second.txt")), "");
}

// A second copy on another catalogue, started while the first runs: the suite reaches each
// under "DOVRANE|PRINCIPALE" for its own catalogue, and the one left after the other closed.
TEST_F(DovranePannes, TwoCopiesOnTwoCataloguesEachAnswerForTheirOwnAndTheLastOneStillCloses) {
  ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  const Tache seconde(suite, suite.standard() + ";;;ETUDE|APPEL;SAISIE");
  ASSERT_TRUE(Attendre([&] { return suite.Executer("RAPPEL;" + suite.standard()) == Outcome::kAcknowledged; }, test_support::kNeverHappened));
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.principal + "AUTRE.CAT"), Outcome::kRefused);

  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.standard()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.standard()), Outcome::kAcknowledged);
  // The notices reach this process while it turns its event loop.
  ASSERT_TRUE(suite.Attendre_Recus(2));
  ASSERT_TRUE(seconde.Fin());
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.standard()), Outcome::kNoServer);
  EXPECT_TRUE(fs::is_empty(Tmp()));
}

// A full disk at closing: the program stays with its changes, and closes once a save works.
TEST_F(DovranePannes, AFullDiskAtClosingKeepsTheProgramOpenUntilTheSaveSucceeds) {
  const std::string avant = Lire(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT"));
  const auto date = fs::last_write_time(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT"));
  {
    const Variable journal(test_support::kBoxJournalVariable, Journal().string());
    ASSERT_TRUE(suite.Demarrer(Ligne_Etude()));
  }
  const std::string lettre = Verrou(Tmp(), ".LKB");
  ASSERT_FALSE(lettre.empty());
  const auto pid = static_cast<pid_t>(std::atol(Lire(Tmp() / lettre).c_str()));
  rlimit limite{};
  ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &limite), 0);
  const rlimit pleine{1024, limite.rlim_max};
  ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &pleine, nullptr), 0);

  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(Attendre([&] { return Boites().find("a échoué") != std::string::npos; }, test_support::kNeverHappened)) << Boites();
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(platform::process::TaskRunning(pid));
  EXPECT_EQ(Lire(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT")), avant);
  EXPECT_TRUE(suite.recus.empty());

  ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limite, nullptr), 0);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_GT(fs::last_write_time(suite.Hote("DOSSIERS/DEMO/DEPARTEMENTS.CAT")), date);
  EXPECT_TRUE(fs::is_empty(Tmp()));
}

}  // namespace
