/*
 * Keeps one process-wide table of the task last started for each window title, and sends
 * keystrokes through it. Tache_Retenir fills the table after a start, and Touches_Envoyer consults
 * it. A title never retained, or whose task has ended, gives false.
 */
#include "taches_utilitaires.h"

#include <map>
#include <optional>

namespace impression {

namespace {

std::map<std::string, platform::process::TaskId>& Taches() {
  static std::map<std::string, platform::process::TaskId> taches;
  return taches;
}

std::optional<platform::process::SuiteWindow> Fenetre_Utilitaire(const std::string& titre_fenetre) {
  const auto trouvee = Taches().find(titre_fenetre);
  if (trouvee == Taches().end()) return std::nullopt;
  if (!platform::process::TaskRunning(trouvee->second)) {
    // An ended task is forgotten at once, since the system may give its number to another program.
    Taches().erase(trouvee);
    return std::nullopt;
  }
  return platform::process::SuiteWindow{trouvee->second, titre_fenetre};
}

}  // namespace

void Tache_Retenir(const std::string& titre_fenetre, platform::process::TaskId tache) {
  Taches()[titre_fenetre] = tache;
}

bool Touches_Envoyer(const std::string& titre_fenetre, platform::process::Keystrokes touches) {
  const auto fenetre = Fenetre_Utilitaire(titre_fenetre);
  return fenetre && platform::process::ActivateWindow(*fenetre) && platform::process::SendKeys(*fenetre, touches);
}

}  // namespace impression
