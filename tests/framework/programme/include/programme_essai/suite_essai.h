#pragma once
// A suite folder in a temporary directory and a program installed in it: its identity,
// its profile with the stand-in windows attached, and an exit hook that records the exit
// instead of ending the test. Everything is put back when the object goes.
//
//   programme_essai::Suite_Essai suite;          // main folder ...\ZOLTWIN\ with ESSAI.EXE
//   suite.Ecrire("PARAMETR\\ZOLTWIN.PAR", ...);
//   suite.Demarrer();                            // the main window loads: the start-up runs
//   EXPECT_EQ(Programme().Chemin_tempo(), suite.principal + "TMP\\");

#include "framework/profil_programme.h"
#include "platform/app/exit.h"
#include "programme_essai/feuilles_essai.h"
#include "test_support/temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace programme_essai {

struct Options_Suite {
  std::string dossier = "ZOLTWIN";    // the main folder, inside the temporary directory
  std::string nom_fichier = "ESSAI";  // program file name; "<name>.EXE" lies in the main folder
  bool fichier_programme = true;
  bool dossier_parametrage = true;      // "PARAMETR\"
  std::string ligne_commande = "RIEN";  // not blank: no about box
};

// A table of eight windows like the template's: 1 the main window, 2 a modal dialog, 3 an
// entry without form titled as text, 5 the modeless chooser, 6 the sibling editor of library 6.
Profil_Programme Profil_Essai();

class Suite_Essai {
 public:
  explicit Suite_Essai(Profil_Programme profil = Profil_Essai(), Options_Suite options = {});
  ~Suite_Essai();
  Suite_Essai(const Suite_Essai&) = delete;
  Suite_Essai& operator=(const Suite_Essai&) = delete;

  // The main window loads, which makes the program object and runs the start-up.
  void Demarrer();

  // Files of the main folder, by a Windows-form name relative to it.
  void Ecrire(const std::string& nom, const std::string& octets) const;
  std::string Lire(const std::string& nom) const;
  bool Existe(const std::string& nom) const;
  std::filesystem::path Hote(const std::string& nom = "") const;

  test_support::TempFolder temporaire;
  std::string principal;  // the main folder, Windows form with final "\"
  Principale_Essai principale;
  Feuille_Essai impression{"feuil_impression", 2};
  Feuille_Essai selection{"feuil_catalogue_select", 5};
  std::vector<int> sorties;  // the exit codes asked for

 private:
  platform::app::ExitHook hook_precedent_;
};

}  // namespace programme_essai
