// The suite settings: "ZOLTWIN.PAR" read at the first opening of a window, its folders
// checked and repaired, and the installation check of the programs that make it.

#include "framework/cls_ventelia.h"
#include "framework/cls_programme.h"
#include "platform/files/paths.h"
#include "programme_essai/suite_essai.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using programme_essai::Suite_Essai;
namespace fs = std::filesystem;

class SuiteSettings : public ::testing::Test {
 protected:
  // Writes the suite settings file, one item a line, "<main>" standing for the main
  // folder, and starts the program.
  void Demarrer(const std::vector<std::string>& lignes) {
    std::string texte;
    for (std::string ligne : lignes) {
      if (const auto at = ligne.find("<main>"); at != std::string::npos)
        ligne.replace(at, 6, suite.principal);
      texte += ligne + "\r\n";
    }
    suite.Ecrire("PARAMETR\\ZOLTWIN.PAR", texte);
    suite.Demarrer();
  }
  std::string Principal(const std::string& nom = "") const { return suite.principal + nom; }

  Suite_Essai suite;
};

TEST_F(SuiteSettings, ReadsTheConfigurationItemsInTheirOrder) {
  fs::create_directories(suite.Hote("ETUDES\\X"));
  fs::create_directories(suite.Hote("MOD"));
  // The "0" under [SYSTEME] is not counted as a configuration item: the first value after [CONFIG]
  // is the "1" that Opt_Retour_menu returns. Both folders under ETUDES and the MOD folder are made
  // beforehand, so the paths are kept as written and the default DOSSIERS is not created.
  Demarrer({"[SYSTEME]", "0", "[CONFIG]", "1", "<main>ETUDES\\", "<main>ETUDES\\X\\", "2", "<main>MOD\\", "0",
            "1", "500", "1", "[FIN]"});
  const CLS_Ventelia& ventelia = Ventelia();
  EXPECT_EQ(ventelia.Opt_Retour_menu(), 1);
  EXPECT_EQ(ventelia.Chemin_Dossier(), Principal("ETUDES\\"));
  EXPECT_EQ(ventelia.Chemin_Dernier(), Principal("ETUDES\\X\\"));
  EXPECT_EQ(ventelia.Opt_mode_enregistrement(), 2);
  EXPECT_EQ(ventelia.Chemin_Modele(), Principal("MOD\\"));
  EXPECT_EQ(ventelia.Opt_fenetre_dimensionnable(), 1);
  EXPECT_EQ(ventelia.Bulle_aide_delai(), 500);
  EXPECT_EQ(ventelia.Bulle_aide(), 1);
  EXPECT_EQ(ventelia.Opt_fenetre_alternee(), 0);
  EXPECT_FALSE(fs::exists(suite.Hote("DOSSIERS")));
}

TEST_F(SuiteSettings, AMissingTemplatesFolderBecomesTheStudiesFolder) {
  fs::create_directories(suite.Hote("ETUDES\\X"));
  // MOD is named in the file but not made on disk. The templates path then takes the studies
  // folder, and the check leaves MOD uncreated.
  Demarrer(
      {"[SYSTEME]", "[CONFIG]", "1", "<main>ETUDES\\", "<main>ETUDES\\X\\", "2", "<main>MOD\\", "[FIN]"});
  EXPECT_EQ(Ventelia().Chemin_Modele(), Principal("ETUDES\\"));
  EXPECT_FALSE(fs::exists(suite.Hote("MOD")));
}

TEST_F(SuiteSettings, AShortConfigurationKeepsTheCreationValues) {
  fs::create_directories(suite.Hote("ETUDES"));
  // Reading stops at [FIN]. Were the marker taken as the third value, the "7" behind it would
  // become the fourth, the save mode, which is expected to stay at 1. The last folder, left
  // without a value, follows the studies folder.
  Demarrer({"[SYSTEME]", "[CONFIG]", "1", "<main>ETUDES\\", "[FIN]", "7"});
  const CLS_Ventelia& ventelia = Ventelia();
  EXPECT_EQ(ventelia.Opt_Retour_menu(), 1);
  EXPECT_EQ(ventelia.Chemin_Dossier(), Principal("ETUDES\\"));
  EXPECT_EQ(ventelia.Opt_mode_enregistrement(), 1);
  EXPECT_EQ(ventelia.Opt_fenetre_dimensionnable(), 0);
  EXPECT_EQ(ventelia.Chemin_Dernier(), Principal("ETUDES\\"));
}

TEST_F(SuiteSettings, MarkersAreCaseSensitiveExceptTheEnd) {
  // "[config]" is not recognised, so neither the "1" nor ETUDES is taken and the default DOSSIERS
  // is made. The templates path follows it here, whereas a start without any settings file makes a
  // separate MODELES folder.
  Demarrer({"[SYSTEME]", "[config]", "1", "<main>ETUDES\\"});
  const CLS_Ventelia& ventelia = Ventelia();
  EXPECT_EQ(ventelia.Opt_Retour_menu(), 0);
  EXPECT_EQ(ventelia.Chemin_Dossier(), Principal("DOSSIERS\\"));
  EXPECT_EQ(ventelia.Chemin_Modele(), Principal("DOSSIERS\\"));
  EXPECT_TRUE(fs::is_directory(suite.Hote("DOSSIERS")));
}

TEST_F(SuiteSettings, ANumberBeyondSixteenBitsLeavesItsValue) {
  fs::create_directories(suite.Hote("ETUDES"));
  // 70000 is above 32767 and -40000 is below -32768, so both items keep the 0 they had. "2,5" is
  // within range and gives 2, which differs from the creation value 1 and so shows that the item
  // was really read. The lower-case end marker has blanks around it.
  Demarrer({"[SYSTEME]", "[CONFIG]", "70000", "<main>ETUDES\\", "<main>ETUDES\\", "2,5", "<main>ETUDES\\",
            "0", "0", "-40000", " [fin] "});
  EXPECT_EQ(Ventelia().Opt_Retour_menu(), 0);
  EXPECT_EQ(Ventelia().Opt_mode_enregistrement(), 2);
  EXPECT_EQ(Ventelia().Bulle_aide_delai(), 0);
}

TEST_F(SuiteSettings, WithoutTheFileTheFoldersAreMadeUnderTheMainFolder) {
  suite.Demarrer();
  const CLS_Ventelia& ventelia = Ventelia();
  EXPECT_EQ(ventelia.Chemin_Dossier(), Principal("DOSSIERS\\"));
  EXPECT_EQ(ventelia.Chemin_Dernier(), Principal("DOSSIERS\\"));
  EXPECT_EQ(ventelia.Chemin_Modele(), Principal("MODELES\\"));
  EXPECT_TRUE(fs::is_directory(suite.Hote("DOSSIERS")));
  EXPECT_TRUE(fs::is_directory(suite.Hote("MODELES")));
  // The name and folder of the settings file are known even though no such file was written.
  EXPECT_EQ(ventelia.Nom_Stockage(), "ZOLTWIN.PAR");
  EXPECT_EQ(ventelia.chemin_stockage(), Principal("PARAMETR\\"));
}

TEST_F(SuiteSettings, FoldersThatCannotBeMadeFallBackToTheMainAndCurrentFolders) {
  platform::files::SetDriveFolder('Q', "");
  Demarrer({"[SYSTEME]", "[CONFIG]", "0", "Q:\\ETUDES\\", "Q:\\ETUDES\\X\\", "1", "Q:\\MOD\\", "[FIN]"});
  // A main folder under a file: no folder can be made there.
  suite.Ecrire("FICHIER", "");
  // FICHIER is a plain file, so a path that passes through it cannot be created as a folder. This
  // closes the usual way out, which is to make DOSSIERS under the main folder.
  const std::string principal = Principal("FICHIER\\SUITE\\");
  Programme().chemin_principal(principal);
  // The settings object built at start-up still holds the folders found then. Releasing it makes
  // the next Ventelia() call build them again from the main folder set just above. The studies and
  // templates paths then end on that folder, the last folder on the current directory.
  Ventelia_Liberer();

  const CLS_Ventelia& ventelia = Ventelia();
  EXPECT_EQ(ventelia.Chemin_Dossier(), principal);
  EXPECT_EQ(ventelia.Chemin_Modele(), principal);
  EXPECT_EQ(ventelia.Chemin_Dernier(), platform::files::CurDir());
}

Profil_Programme Profil_Verifie() {
  Profil_Programme profil = programme_essai::Profil_Essai();
  profil.verifie_installation = true;
  return profil;
}

TEST(SuiteInstallation, AProgramOutsideTheSuitesFolderEndsWithoutReadingTheSettings) {
  Suite_Essai suite(Profil_Verifie(), {.dossier = "AILLEURS"});
  // With this flag down the main window's unload handler returns before it closes the program, so
  // the exit recorded below does not come from that handler.
  suite.principale.fermer_au_dechargement = false;
  std::vector<bool> visible_a_la_sortie;
  // This hook takes the place of the suite's own, so it has to fill sorties itself. It also notes
  // whether the main window is still loaded at the moment of the exit, which could not be told
  // afterwards.
  platform::app::InstallExitHook([&](int code) {
    suite.sorties.push_back(code);
    visible_a_la_sortie.push_back(suite.principale.Loaded());
  });
  test_support::ScriptedInteraction boites;
  // The expected box is announced before Demarrer() because it appears during the start-up.
  boites.ExpectBox(
      "Le programme 'Gestion des Départements' n'est pas placé dans le répertoire de la Ventelia "
      "('...\\ZOLTWIN\\).\rVérifiez votre configuration ou réinstallez les disquettes d'origines.");

  suite.Demarrer();

  // An ASSERT, since the next lines index the first box and must not run on an empty list.
  ASSERT_EQ(boites.Shown().size(), 1u);
  EXPECT_EQ(boites.Shown()[0].title, "Gestion des Départements : Installation du programme incorrecte");
  EXPECT_EQ(boites.Shown()[0].icon, platform::app::Icon::Stop);
  EXPECT_EQ(suite.sorties, std::vector<int>{0});
  EXPECT_EQ(visible_a_la_sortie, std::vector<bool>{false});  // the main window was unloaded first
  // DOSSIERS would exist had the settings been prepared, as the next test's start-up shows by
  // returning that folder.
  EXPECT_FALSE(fs::exists(suite.Hote("DOSSIERS")));
}

TEST(SuiteInstallation, AProgramInTheSuitesFolderGoesOn) {
  Suite_Essai suite(Profil_Verifie());
  suite.Demarrer();
  EXPECT_TRUE(suite.sorties.empty());
  EXPECT_EQ(Ventelia().Chemin_Dossier(), suite.principal + "DOSSIERS\\");
}

}  // namespace
