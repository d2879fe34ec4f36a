/*
 * Gives a print utility its identity and folders, then runs its command and returns the result as
 * the exit code.
 */
#include "utilitaires/demarrage_utilitaire.h"

#include "platform/app/program_identity.h"
#include "platform/process/running_program.h"
#include "platform/ui/application.h"

int Utilitaire_Demarrer(int argc, char** argv, const std::string& titre, const Commande_Utilitaire& commande) {
  platform::ui::StartApplication(argc, argv);
  platform::app::ProgramIdentity identite = platform::app::Identity();
  platform::process::FillFromRunningProgram(identite, argc, argv);
  identite.title = titre;
  identite.main_folder = identite.folder;
  // Plain concatenation, so `folder` must end with a backslash: "C:\SUITE\" gives "C:\SUITE\TMP\".
  identite.temp_folder = identite.folder + "TMP\\";
  identite.settings_folder = identite.folder + "PARAMETR\\";
  platform::app::SetIdentity(identite);
  return commande(identite.command_line, identite.main_folder, spooler::Sorties_Systeme());
}
