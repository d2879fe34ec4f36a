// The page-layout utility: opening it on a layout, bringing its window back, closing it.

#include "printing/utilitaires_impression.h"

#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/process/shell.h"
#include "platform/vb/strings.h"
#include "taches_utilitaires.h"

namespace {

using platform::vb::Trim;

const std::string kTitre_Standard = "Mise en Forme Standard Ventelia";
const std::string kFenetre = "Gestionnaire de Rapports :  ";

}  // namespace

// Command 1 opens the utility or brings its window back and returns 2, or 0 when it is absent or
// does not start. Command 2 sends the closing keys and returns 1 whether or not a window took
// them. The defaults are settled before the command is looked at, so the caller's `titre`,
// `nom_court` and `fichier` can change under any command.
std::int16_t Appel_Utilitaire_pagination(const std::string& chemin_principal, std::int16_t commande,
                                         std::string& fichier, std::string& titre, std::int16_t numero,
                                         std::string& nom_court) {
  return platform::app::Procedure(std::int16_t{0}, [&]() -> std::int16_t {
    std::string fenetre;
    // One blank among the title and the short name is enough to replace both, so the pair stays
    // consistent; `fichier` is then left as given.
    if (Trim(titre).empty() || Trim(nom_court).empty()) {
      titre = kTitre_Standard;
      nom_court = "STD";
      fenetre = kFenetre + kTitre_Standard;
    } else {
      fenetre = kFenetre + Trim(titre);
      if (!Trim(fichier).empty() && GESTFICH::Fichier_Existe(fichier).empty()) {
        const std::string standard = chemin_principal + "PARAMETR\\IMP_STD.DAT";
        if (!GESTFICH::Fichier_Existe(standard).empty()) {
          // A named layout without a file starts as a copy of the standard one.
          platform::files::FileCopy(standard, fichier);
        } else {
          fichier = standard;
        }
      }
    }
    if (commande == 1) {
      const std::string utilitaire = chemin_principal + "ZOLT_MP.EXE";
      if (GESTFICH::Fichier_Existe(utilitaire).empty()) {
        platform::app::MsgBox(std::string("L'utilitaire de mise en page des impression de la 'Ventelia n'est plus "
                                          "présent !") +
                                  "\r" + "Effectuez une mise à jour de ce module avec ses disquettes d'origines.",
                              platform::app::Buttons::OKCancel, platform::app::Icon::Stop, "Ventelia");
        return 0;
      }
      // A window already open under this title is reused instead of starting a second utility:
      // Alt+Space opens its system menu and Enter takes the selected entry.
      if (impression::Touches_Envoyer(fenetre, platform::process::Keystrokes::kAltSpaceEnter)) return 2;
      const platform::process::TaskId tache =
          platform::process::Shell(utilitaire + " " + Trim(fichier) + ";" + Trim(titre) + ";" +
                                   std::to_string(numero) + ";" + Trim(nom_court) + ";1.0;");
      if (tache == 0) return 0;
      // Retained under the very text used for the lookup above, or later calls would not find the
      // window.
      impression::Tache_Retenir(fenetre, tache);
      return 2;
    }
    if (commande == 2) {
      impression::Touches_Envoyer(fenetre, platform::process::Keystrokes::kAltF4);
      return 1;
    }
    return 0;
  });
}
