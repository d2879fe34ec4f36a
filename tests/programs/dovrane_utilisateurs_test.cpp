// Dovrane run by two users of one machine on one suite folder, and so one TMP: each user's
// program is started as that user (a user id without an account), as root may do; other
// runs skip. What one leaves or holds there never gets in the other's way untruly, and
// what each box says is what is so.
#include "programme_suite.h"
#include "tmp_partage.h"

#include "catalogue/dialecte_catalogue.h"
#include "catalogue/verrou_prefixe.h"
#include "platform/files/paths.h"
#include "test_support/other_user.h"
#include "test_support/program_hooks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::kUserA;
using test_support::kUserB;

// The first word of the names of Dovrane's working letters.
constexpr const char* kRacine = "~DEPARTEMENTSDepartements";
// The title of Dovrane's boxes as the journal begins their lines.
const std::string kTitre = "Gestion des Départements|";

std::map<std::string, std::string> Contenu(const fs::path& dossier) {
  std::map<std::string, std::string> fichiers;
  for (const std::string& nom : Entrees(dossier)) fichiers[nom] = Lire(dossier / nom);
  return fichiers;
}

class DovraneDeuxUtilisateurs : public testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::CanActAsOtherUsers()) GTEST_SKIP() << "only root may start programs as other users";
    // Every user may read the suite, whatever the creation mask made of the test's folders.
    Donner_A_Tous(fs::perms(0555), fs::perms(0444));
    const std::string suite_hote = Tmp().parent_path().string();
    if (test_support::RunAsUser(kUserB, [&] { return ::access(suite_hote.c_str(), R_OK | X_OK) == 0 ? 0 : 1; }) != 0) {
      GTEST_SKIP() << "other users cannot reach " << suite_hote;
    }
  }

  fs::path Tmp() const { return suite.Hote("TMP"); }

  // Adds the rights to the test's folder and everything in it: `dossiers` to the folders,
  // `fichiers` to the files.
  void Donner_A_Tous(fs::perms dossiers, fs::perms fichiers) const {
    const fs::path racine = Tmp().parent_path().parent_path();
    fs::permissions(racine, dossiers, fs::perm_options::add);
    for (const auto& entree : fs::recursive_directory_iterator(racine)) {
      fs::permissions(entree.path(), entree.is_directory() ? dossiers : fichiers, fs::perm_options::add);
    }
  }

  // Every user may write everything of the suite; TMP gets `droits_tmp`.
  void Partager(fs::perms droits_tmp) const {
    Donner_A_Tous(fs::perms::all, fs::perms(0666));
    fs::permissions(Tmp(), droits_tmp);
  }

  // A folder of the user's own (its runtime and home folder), and a file there.
  fs::path Dossier(uid_t utilisateur) const {
    const fs::path dossier = Tmp().parent_path().parent_path() / ("u" + std::to_string(utilisateur));
    if (!fs::exists(dossier)) {
      fs::create_directory(dossier);
      EXPECT_EQ(::chown(dossier.c_str(), utilisateur, utilisateur), 0);
      fs::permissions(dossier, fs::perms::owner_all);
    }
    return dossier;
  }

  // Starts Dovrane on the study's catalogue as `utilisateur`, its boxes written into its
  // folder's "boites.txt", the windows on the screen at each into "ecran.txt".
  pid_t Lancer(uid_t utilisateur, std::vector<std::string> environnement = {}) const {
    const fs::path dossier = Dossier(utilisateur);
    environnement.push_back("XDG_RUNTIME_DIR=" + dossier.string());
    environnement.push_back("HOME=" + dossier.string());
    environnement.push_back(std::string(test_support::kBoxJournalVariable) + "=" + (dossier / "boites.txt").string());
    environnement.push_back(std::string(test_support::kScreenJournalVariable) + "=" + (dossier / "ecran.txt").string());
    return test_support::StartAsUser(utilisateur, suite.Hote("DOVRANE.EXE").string(), {suite.etude() + ";;DEMO;;SAISIE"},
                                     environnement);
  }
  std::string Boites(uid_t utilisateur) const { return Lire(Dossier(utilisateur) / "boites.txt"); }
  std::string Ecran(uid_t utilisateur) const { return Lire(Dossier(utilisateur) / "ecran.txt"); }

  // Whether the program of `utilisateur` serves its window's DDE topic: its window is up.
  bool Pret(uid_t utilisateur) const {
    const fs::path liens = Dossier(utilisateur) / "catalogue-dde";
    if (!fs::exists(liens)) return false;
    for (const std::string& nom : Entrees(liens)) {
      if (nom.find("PRINCIPALE") != std::string::npos) return true;
    }
    return false;
  }

  Suite_Programme suite{"DOVRANE", DOVRANE_PROGRAM};
};

// A edits the catalogue; B's start finds it open (A's process refuses B's signals, but it
// runs), says so and ends, and touches nothing of A's in TMP. A's close saves its edit.
TEST_F(DovraneDeuxUtilisateurs, TheSecondUserFindsTheCatalogueOpenAndTouchesNothingOfTheFirst) {
  Partager(fs::perms::all);
  const fs::path script = Dossier(kUserA) / "script.txt";
  std::ofstream(script) << "fiche\nnoeud\tIlle-et-Vilaine\nsaisir\t6\t-4,5\nentree\n";
  const Tache a(Lancer(kUserA, {std::string(test_support::kUserScriptVariable) + "=" + script.string()}));
  ASSERT_NE(a.id(), 0);
  ASSERT_TRUE(Attendre([&] { return Pret(kUserA) || !a.En_Vie(); }, test_support::kNeverHappened));
  ASSERT_TRUE(a.En_Vie()) << Boites(kUserA);
  ASSERT_EQ(Script_Executer(static_cast<pid_t>(a.id()), script), "");
  const std::map<std::string, std::string> avant = Contenu(Tmp());

  {
    const Tache b(Lancer(kUserB));
    ASSERT_NE(b.id(), 0);
    EXPECT_TRUE(b.Fin());  // else killed here, and what it did is looked at below
  }
  EXPECT_EQ(Boites(kUserB), kTitre + "Le catalogue '" + suite.etude() +
                                "' est déjà ouvert pour modification dans un autre programme...\\rSon ouverture "
                                "est impossible.\n");
  EXPECT_EQ(Contenu(Tmp()), avant);
  EXPECT_TRUE(a.En_Vie());

  ASSERT_EQ(::kill(static_cast<pid_t>(a.id()), SIGTERM), 0);
  ASSERT_TRUE(a.Fin());
  EXPECT_EQ(Boites(kUserA), "");
  EXPECT_TRUE(fs::is_empty(Tmp()));
  EXPECT_EQ(suite.Relire(suite.etude(), Dialecte_Dovrane(), 35, {6}), std::vector<std::string>{"-4.5"});
}

// What A left in a TMP where each may delete only its own files (the sticky bit), and B's
// box, given the suite's main folder (Windows form, final "\").
struct Blocage {
  std::string nom;
  std::function<std::vector<std::pair<std::string, std::string>>(const Suite_Programme&)> fichiers;
  std::function<std::string(const Suite_Programme&)> boite;
};

void PrintTo(const Blocage& blocage, std::ostream* sortie) { *sortie << blocage.nom; }

class DovraneVerrousBloques : public DovraneDeuxUtilisateurs, public testing::WithParamInterface<Blocage> {};

// Lock files that no program holds, left by A, whom B cannot delete: B's box says what
// keeps the catalogue from opening, and names a file; B ends.
TEST_P(DovraneVerrousBloques, TheBoxNamesTheFileThatTheUserCannotRemove) {
  Partager(fs::perms::all | fs::perms::sticky_bit);
  const auto fichiers = GetParam().fichiers(suite);
  ASSERT_EQ(test_support::RunAsUser(kUserA,
                                    [&] {
                                      for (const auto& [nom, texte] : fichiers) {
                                        std::ofstream(Tmp() / nom, std::ios::binary) << texte;
                                        if (::chmod((Tmp() / nom).c_str(), 0644) != 0) return 1;
                                      }
                                      return 0;
                                    }),
            0);
  {
    const Tache b(Lancer(kUserB));
    ASSERT_NE(b.id(), 0);
    ASSERT_TRUE(b.Fin());
  }
  const std::string boite = GetParam().boite(suite);
  EXPECT_EQ(Boites(kUserB), kTitre + boite + "\n");
  EXPECT_EQ(Ecran(kUserB), boite + "|\n");
  EXPECT_EQ(Entrees(Tmp()).size(), fichiers.size());
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, DovraneVerrousBloques,
    testing::Values(
        Blocage{"LesVingtSixLettres",
                [](const Suite_Programme&) {
                  std::vector<std::pair<std::string, std::string>> verrous;
                  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
                    verrous.emplace_back(kRacine + std::string(1, lettre) + ".LKB", "2147483646\r\n");
                  }
                  return verrous;
                },
                [](const Suite_Programme& suite) {
                  return "Ouverture impossible : les 26 noms de fichiers de travail du catalogue sont pris dans le "
                         "répertoire temporaire '" +
                         suite.principal + "TMP\\' :\\r- 26 par des fichiers qu'aucun programme n'utilise et que "
                         "vous ne pouvez pas supprimer, dont '" +
                         suite.principal + "TMP\\" + kRacine + "A.LKB' : demandez à leur propriétaire de les supprimer.";
                }},
        Blocage{"LeVerrouDuCatalogue",
                [](const Suite_Programme& suite) {
                  return std::vector<std::pair<std::string, std::string>>{
                      {Verrou_Prefixe::Prefixe_Du_Fichier(suite.etude()) + Verrou_Prefixe::kCatalogue,
                       "2147483646\r\n" + suite.etude() + "\r\n"}};
                },
                [](const Suite_Programme& suite) {
                  return "Le catalogue '" + suite.etude() + "' ne peut pas être ouvert : son fichier de verrou '" +
                         suite.principal + "TMP\\" + Verrou_Prefixe::Prefixe_Du_Fichier(suite.etude()) +
                         Verrou_Prefixe::kCatalogue +
                         "' n'est utilisé par aucun programme, mais vous ne pouvez pas le supprimer.\\rDemandez à "
                         "son propriétaire de le supprimer.";
                }}),
    [](const testing::TestParamInfo<Blocage>& cas) { return cas.param.nom; });

// B may read the suite but write nothing in it (its settings file, its TMP): the boxes say
// which file cannot be written and what cannot be done then, and no window shows.
TEST_F(DovraneDeuxUtilisateurs, AUserWhoCannotWriteTheSuiteIsToldWhichFilesAndNoWindowShows) {
  {
    const Tache b(Lancer(kUserB));
    ASSERT_NE(b.id(), 0);
    ASSERT_TRUE(b.Fin());
  }
  const std::string reglages = "Les réglages du programme (la place de ses fenêtres et vos derniers choix) ne peuvent "
                               "pas être enregistrés : le fichier '" +
                               suite.principal + "PARAMETR\\DOVRANE.INI' ne peut pas être écrit (Permission refusée).";
  const std::string tmp = "Ouverture impossible : le fichier de travail '" + suite.principal + "TMP\\" + kRacine +
                          "A.LKB' ne peut pas être créé dans le répertoire temporaire '" + suite.principal +
                          "TMP\\' (Permission refusée).\\rLe catalogue ne peut être ouvert qu'avec un répertoire "
                          "temporaire où vous pouvez écrire.";
  EXPECT_EQ(Boites(kUserB), kTitre + reglages + "\n" + kTitre + tmp + "\n");
  EXPECT_EQ(Ecran(kUserB), reglages + "|\n" + tmp + "|\n");
  EXPECT_TRUE(fs::is_empty(Tmp()));
}

}  // namespace
