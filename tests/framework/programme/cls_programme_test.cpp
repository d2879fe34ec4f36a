// The program object: start-up against a suite folder, the about box, and the exit with its
// exit command.

#include "framework/cls_programme.h"
#include "framework/cls_ventelia.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using programme_essai::Options_Suite;
using programme_essai::Profil_Essai;
using programme_essai::Suite_Essai;
namespace fs = std::filesystem;

const std::string kBoiteDossierTemporaire =
    "Le logiciel est incapable de ce configurer.\r"
    "Le chemin des répertoires le contenant a été modifié...  \r"
    "Il est préférable de réinstaller le logiciel dès que possible.";

// Maps drive D: to a host folder for one test, with the environment's mapping set aside.
class Lecteur_D {
 public:
  explicit Lecteur_D(const fs::path& dossier) {
    // The value is copied into a string before the variable is removed, because the pointer from
    // getenv need not survive that.
    if (const char* avant = std::getenv("CATALOGUE_DRIVE_D")) avant_ = avant;
    unsetenv("CATALOGUE_DRIVE_D");
    platform::files::SetDriveFolder('D', dossier);
  }
  ~Lecteur_D() {
    platform::files::SetDriveFolder('D', "");
    if (avant_) setenv("CATALOGUE_DRIVE_D", avant_->c_str(), 1);
  }

 private:
  // Without a value the variable was not set before the test, and the destructor then leaves it
  // unset.
  std::optional<std::string> avant_;
};

// One start must do everything at once: find the main folder, create TMP, fill the table of eight
// windows, show the main one and publish the folders in the identity. The empty list of exits
// shows that it did so without ending the program.
TEST(ProgramStart, FixesTheFoldersOfTheSuiteAndOpensTheMainWindow) {
  Suite_Essai suite;
  suite.Demarrer();

  CLS_Programme& programme = Programme();
  EXPECT_EQ(programme.chemin_principal(), suite.principal);
  EXPECT_EQ(programme.Chemin_tempo(), suite.principal + "TMP\\");
  EXPECT_EQ(programme.Chemin_parametrage(), suite.principal + "PARAMETR\\");
  EXPECT_TRUE(fs::is_directory(suite.Hote("TMP")));
  EXPECT_EQ(programme.Numero(), "Departements");
  EXPECT_EQ(programme.Nombre_fenetres(), 8);
  EXPECT_EQ(programme.Fenetre_Active(), 1);
  EXPECT_TRUE(suite.principale.Visible());
  EXPECT_TRUE(programme.fenetre(1)->chargee());
  // The store takes its folders from the identity.
  EXPECT_EQ(platform::app::Identity().main_folder, suite.principal);
  EXPECT_EQ(platform::app::Identity().temp_folder, suite.principal + "TMP\\");
  EXPECT_EQ(platform::app::Identity().settings_folder, suite.principal + "PARAMETR\\");
  // The first opening made the suite-settings object, which read (here: defaulted) its folders.
  EXPECT_EQ(Ventelia().Chemin_Dossier(), suite.principal + "DOSSIERS\\");
  EXPECT_TRUE(suite.sorties.empty());
}

TEST(ProgramStart, ReadsItsSettingsAndPlacesTheMainWindowWhereItWasLeft) {
  Suite_Essai suite;
  // The file must exist before Demarrer reads it. [CONFIG] holds the general option, [FENETRE] one
  // row for each of the eight entries, starting with left, top, width and height, and [PARAMETRE]
  // the parameters counted from 1. The fifth window row, 3000,2000,5500,5000, therefore gives
  // entry 5 its width of 5500.
  suite.Ecrire("PARAMETR\\ESSAI.INI",
               "\"[CONFIG]\"\r\n2\r\n\"\"\r\n\"[FENETRE]\"\r\n300,200,9000,7500,0\r\n0,0,0,0,0\r\n"
               "0,0,0,0,0\r\n0,0,0,0,0\r\n3000,2000,5500,5000,0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n"
               "0,0,0,0,0\r\n\"[PARAMETRE]\"\r\n\"2\"\r\n\"1\"\r\n");
  suite.Demarrer();
  EXPECT_EQ(suite.principale.Left(), 300);
  EXPECT_EQ(suite.principale.Top(), 200);
  EXPECT_EQ(Programme().Option_general(), 2);
  EXPECT_EQ(Programme().fenetre(5)->Largeur(), 5500);
  EXPECT_EQ(Programme().Parametre_Get(1), "2");
  EXPECT_EQ(Programme().Parametre_Get(2), "1");
}

TEST(ProgramStart, AddsTheFinalBackslashToAProgramFolderWithoutOne) {
  Suite_Essai suite;
  platform::app::ProgramIdentity identite = platform::app::Identity();
  // Removes the backslash that ends the suite's folder. The program must put it back, since the
  // other folders are made by appending names such as "TMP\" directly to it.
  identite.folder.pop_back();
  platform::app::SetIdentity(identite);
  suite.Demarrer();
  EXPECT_EQ(Programme().chemin_principal(), suite.principal);
}

TEST(ProgramStart, WithoutItsProgramFileTakesTheDefaultFolderOnDriveD) {
  // Without its own file in the identity's folder, the program cannot accept that folder and turns
  // to the default one.
  Suite_Essai suite(Profil_Essai(), {.fichier_programme = false});
  test_support::TempFolder lecteur;
  // PARAMETR is made beforehand so that the settings can be written there; TMP is left out,
  // because the start has to create it.
  fs::create_directories(lecteur.host() / "VESTRALON" / "ZOLTWIN" / "PARAMETR");
  const Lecteur_D d(lecteur.host());
  test_support::ScriptedInteraction boites;
  boites.ExpectBox("Gestion du Chemin");

  suite.Demarrer();

  EXPECT_EQ(Programme().chemin_principal(), "D:\\VESTRALON\\ZOLTWIN\\");
  EXPECT_EQ(Programme().Chemin_tempo(), "D:\\VESTRALON\\ZOLTWIN\\TMP\\");
  EXPECT_TRUE(fs::is_directory(lecteur.host() / "VESTRALON" / "ZOLTWIN" / "TMP"));
  EXPECT_TRUE(fs::exists(lecteur.host() / "VESTRALON" / "ZOLTWIN" / "PARAMETR" / "ESSAI.INI"));
  ASSERT_EQ(boites.Shown().size(), 1u);
  EXPECT_EQ(boites.Shown()[0].title, "Gestion des Départements");
  EXPECT_EQ(boites.Shown()[0].icon, Icon::None);
}

TEST(ProgramStart, EndsAfterItsBoxWhenTheTemporaryFolderCannotBeMade) {
  Suite_Essai suite(Profil_Essai(), {.fichier_programme = false});
  test_support::TempFolder lecteur;  // no VESTRALON folder: TMP cannot be made under it
  const Lecteur_D d(lecteur.host());
  test_support::ScriptedInteraction boites;
  boites.ExpectBox("Gestion du Chemin");
  // The boxes must come in this order: the first reports the change of folder, the second the
  // temporary folder that could not be made. Cancel ends the program.
  boites.ExpectBox(kBoiteDossierTemporaire, Answer::Cancel);

  suite.Demarrer();

  ASSERT_EQ(boites.Shown().size(), 2u);
  EXPECT_EQ(boites.Shown()[1].title, "ESSAI : Gestion des Départements");
  EXPECT_EQ(boites.Shown()[1].buttons, Buttons::OKCancel);
  EXPECT_EQ(boites.Shown()[1].icon, Icon::Stop);
  // Exits are collected in a list instead of ending the process, so the test can go on and see
  // that there was exactly one, with code 0.
  EXPECT_EQ(suite.sorties, std::vector<int>{0});
  // The program object must be gone after a refused start, just as after a normal exit.
  EXPECT_EQ(Programme_Existant(), nullptr);
  EXPECT_FALSE(suite.principale.Visible());
  EXPECT_TRUE(fs::is_empty(lecteur.host()));  // no settings file anywhere
}

// Sets the program file's date to noon of a day, local time.
void Dater(const fs::path& fichier, int annee, int mois, int jour) {
  std::tm date{};
  // The fields of std::tm count years from 1900 and months from 0, so 5 March 2001 becomes 101, 2
  // and 5.
  date.tm_year = annee - 1900;
  date.tm_mon = mois - 1;
  date.tm_mday = jour;
  date.tm_hour = 12;
  // A negative value lets mktime find out whether daylight saving time applies on that day. Noon
  // keeps the date the same even if the hour shifts by one.
  date.tm_isdst = -1;
  const auto instant = std::chrono::system_clock::from_time_t(std::mktime(&date));
  // File times have a clock of their own, so the system time must be converted before it is
  // stored.
  fs::last_write_time(fichier, std::chrono::file_clock::from_sys(instant));
}

struct Cas_Apropos {
  std::string ligne_commande;
  bool lance;
  friend void PrintTo(const Cas_Apropos& cas, std::ostream* out) { *out << '"' << cas.ligne_commande << '"'; }
};

class AboutBox : public ::testing::TestWithParam<Cas_Apropos> {};

// Blanks alone count as an empty command line. Any other content suppresses the about box,
// including RIEN, the word the launcher passes when it opens a standard library.
TEST_P(AboutBox, StartsOnlyForABlankCommandLine) {
  const test_support::IsolatedLinks liens;
  Suite_Essai suite(Profil_Essai(), {.ligne_commande = GetParam().ligne_commande});
  const test_support::StandIn quivante(suite.Hote(), "QUIVANTE.EXE");
  // The date has to be set before the start, which builds the about box's command line from it.
  // The day comes first there: 05/03/2001.
  Dater(suite.Hote("ESSAI.EXE"), 2001, 3, 5);

  suite.Demarrer();

  if (GetParam().lance) {
    ASSERT_TRUE(quivante.WaitForCommandLines(1));
    // Nine fields, each ended by ';': four empty ones, then the title, the name in brackets, the
    // version, the date and the program file.
    EXPECT_EQ(quivante.CommandLines(),
              std::vector<std::string>{
                  ";;;;Gestion des Départements;(Ventelia);Version 2.00.0016;05/03/2001;ESSAI.EXE;"});
  } else {
    EXPECT_FALSE(quivante.WaitForCommandLines(1, std::chrono::milliseconds(300)));
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, AboutBox,
                         ::testing::Values(Cas_Apropos{"", true}, Cas_Apropos{"   ", true},
                                           Cas_Apropos{";", false}, Cas_Apropos{"RIEN", false}));

TEST(ProgramAboutBox, DatesItselfCreationWithoutItsProgramFileAndNeedsQuivante) {
  const test_support::IsolatedLinks liens;
  Suite_Essai suite;
  suite.Demarrer();
  Programme().appel_intro();  // no QUIVANTE.EXE: nothing at all

  const test_support::StandIn quivante(suite.Hote(), "QUIVANTE.EXE");
  // The file is removed only after the start, which needs it to recognise its folder. Without a
  // file there is no date to show, and the field reads "Création" instead.
  fs::remove(suite.Hote("ESSAI.EXE"));
  Programme().appel_intro();
  ASSERT_TRUE(quivante.WaitForCommandLines(1));
  EXPECT_EQ(quivante.CommandLines()[0],
            ";;;;Gestion des Départements;(Ventelia);Version 2.00.0016;Création;ESSAI.EXE;");
}

TEST(ProgramExit, ClosesTheWindowsWritesTheSettingsAndEndsOnce) {
  Suite_Essai suite;
  suite.Demarrer();
  // The form is moved but its entry is not told, so the new numbers in the settings file prove
  // that closing records the geometry before writing it.
  suite.principale.Move(1200, 600, 9000, 7500);
  Programme().Parametre_Set(4, "1");

  Programme().Fermer();

  EXPECT_EQ(suite.sorties, std::vector<int>{0});
  EXPECT_FALSE(suite.principale.Loaded());
  EXPECT_EQ(Programme_Existant(), nullptr);
  const std::string ini = suite.Lire("PARAMETR\\ESSAI.INI");
  EXPECT_NE(ini.find("\"[FENETRE]\"\r\n1200,600,9000,7500,0\r\n0,0,0,0,0\r\n"), std::string::npos) << ini;
  // Parameters are written by position: setting the fourth also writes the second and third, as
  // empty strings. The first comes out as "1" although the test never sets it.
  EXPECT_NE(ini.find("\"[PARAMETRE]\"\r\n\"1\"\r\n\"\"\r\n\"\"\r\n\"1\"\r\n"), std::string::npos) << ini;
}

// Ending the program closes the main window, and closing the main window ends the program. The
// single 0 shows that the two do not set each other off again and exit twice.
TEST(ProgramExit, ClosingTheMainWindowEndsTheProgramOnce) {
  Suite_Essai suite;
  suite.Demarrer();
  suite.principale.Unload();
  EXPECT_EQ(suite.sorties, std::vector<int>{0});
  EXPECT_TRUE(suite.Existe("PARAMETR\\ESSAI.INI"));
}

// A row without lance expects no process at all. Being refused is a separate matter: a program
// that does not exist is simply not started, while refusee marks a file that exists and is still
// turned down.
struct Cas_Sortie {
  const char* nom;
  std::string sortie;                // "<main>" stands for the main folder
  std::optional<std::string> lance;  // the command line the program gets
  bool refusee = false;              // an existing file that the exit may not start
  std::string dossier;               // where the program is, under the main folder
  std::string programme = "PROG.EXE";
  friend void PrintTo(const Cas_Sortie& cas, std::ostream* out) { *out << '"' << cas.nom << '"'; }
};

class ExitCommand : public ::testing::TestWithParam<Cas_Sortie> {};

TEST_P(ExitCommand, RunsOnlyAProgramOfTheSuiteNamedExactly) {
  const test_support::IsolatedLinks liens;
  Suite_Essai suite;
  fs::create_directories(suite.Hote() / "AUTRE");
  // The recording program really exists where the row says, so a row that expects no start is not
  // passing just because there was nothing to run.
  const test_support::StandIn prog(suite.Hote() / GetParam().dossier, GetParam().programme);
  suite.Demarrer();
  std::string sortie = GetParam().sortie;
  // The main folder is known only at run time. It ends with a backslash, so "<main>PROG.EXE"
  // becomes a full path by replacing just the six characters of the marker.
  if (const auto at = sortie.find("<main>"); at != std::string::npos) sortie.replace(at, 6, suite.principal);
  Programme().Application_sortie(sortie);
  // The refusal is decided when the command is set and can be read before the exit takes place.
  EXPECT_EQ(Programme().Sortie_Refusee(), GetParam().refusee);

  Programme().Fermer();

  if (GetParam().lance) {
    ASSERT_TRUE(prog.WaitForCommandLines(1));
    EXPECT_EQ(prog.CommandLines(), std::vector<std::string>{*GetParam().lance});
  } else {
    EXPECT_FALSE(prog.WaitForCommandLines(1, std::chrono::milliseconds(300)));
  }
}

// PROG.EXE exists for both wildcard rows, so they would start it if the name were used as a
// pattern. The path through AUTRE and back names the same file in the main folder and is still
// refused, since the path itself must be direct. PROG.SH stands in the right folder but has the
// wrong extension. The two topics without a path name no file, so they are neither started nor
// marked as refused.
INSTANTIATE_TEST_SUITE_P(
    Commands, ExitCommand,
    ::testing::Values(
        Cas_Sortie{.nom = "ProgramWithArgument", .sortie = "<main>PROG.EXE RAPPEL", .lance = "RAPPEL"},
        Cas_Sortie{.nom = "SurroundingBlanks", .sortie = "  <main>PROG.EXE RAPPEL  ", .lance = "RAPPEL"},
        Cas_Sortie{.nom = "DdeTopic", .sortie = "CALCUL"},
        Cas_Sortie{.nom = "DdeLinkTopic", .sortie = "CALCUL|PRINCIPALE"},
        Cas_Sortie{.nom = "AbsentProgram", .sortie = "<main>ABSENT.EXE RAPPEL"},
        Cas_Sortie{.nom = "Wildcards", .sortie = "<main>PRO?.EXE RAPPEL"},
        Cas_Sortie{.nom = "Star", .sortie = "<main>*.EXE"},
        Cas_Sortie{.nom = "OutsideTheMainFolder", .sortie = "<main>AUTRE\\PROG.EXE RAPPEL", .refusee = true,
                   .dossier = "AUTRE"},
        Cas_Sortie{.nom = "ClimbingBackIntoTheMainFolder", .sortie = "<main>AUTRE\\..\\PROG.EXE RAPPEL", .refusee = true},
        Cas_Sortie{.nom = "NoProgramFileOfTheSuite", .sortie = "<main>PROG.SH RAPPEL", .refusee = true,
                   .programme = "PROG.SH"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(ProgramObject, KeepsTheFolderPartOfTheCurrentPath) {
  CLS_Programme programme;
  for (const auto& [chemin, dossier] : std::vector<std::pair<std::string, std::string>>{
           {"C:\\DATA\\CAT\\BASE.CAT", "C:\\DATA\\CAT\\"}, {"C:\\DATA\\", "C:\\DATA\\"}, {"BASE.CAT", ""}}) {
    // Everything after the last backslash is cut off and the backslash is kept. A path that ends
    // with one is unchanged, and a bare file name leaves an empty folder.
    programme.Chemin_courant(chemin);
    EXPECT_EQ(programme.Chemin_courant(), dossier) << chemin;
  }
}

TEST(ProgramObject, NumbersTheEntriesOfItsTableFromOne) {
  CLS_Programme programme;
  programme.Nombre_fenetres(8);
  // Numbers outside the table, here 0 and 9 with eight entries, give a null pointer rather than an
  // error, so callers must check before using the result.
  EXPECT_EQ(programme.fenetre(0), nullptr);
  EXPECT_EQ(programme.fenetre(9), nullptr);
  CLS_Fenetre* premiere = programme.fenetre(1);
  for (std::int16_t k = 1; k <= 8; ++k) EXPECT_EQ(programme.fenetre(k)->id(), k);
  // The comparison is between addresses: an entry must not move when the table grows, or pointers
  // taken earlier would dangle.
  programme.Nombre_fenetres(9);  // widening keeps the entries
  EXPECT_EQ(programme.fenetre(1), premiere);
  EXPECT_EQ(programme.fenetre(9)->id(), 9);
}

}  // namespace
