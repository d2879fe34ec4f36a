/*
 * Starts an editor: the application and its identity come first, then the library profile, the
 * main window and the window table, and last the event loop. Feuilles_Programme ties each declared
 * window to a maker by its form name, builds a dialog at its first request and keeps it from then
 * on. The getters it puts in the profile point back to it and to the main window. Those objects
 * are locals of Programme_Demarrer, which stays in the event loop while they are in use.
 */
#include "entree/demarrage.h"

#include "dialogs/feuil_catalogue_select.h"
#include "dialogs/feuil_image_select.h"
#include "dialogs/feuil_impression.h"
#include "framework/declaration.h"
#include "platform/process/running_program.h"
#include "platform/ui/application.h"
#include "platform/ui/signals.h"

#include <utility>

Profil_Bibliotheque Profil_Bibliotheque_Variante(Variante_Magasin variante) {
  switch (variante) {
    case Variante_Magasin::Hexolar:
      return Profil_Bibliotheque_Hexolar();
    case Variante_Magasin::Mistrel:
      return Profil_Bibliotheque_Mistrel();
    case Variante_Magasin::Dovrane:
      // Dovrane leaves the switch for the final return, which also serves a value outside the
      // enumeration.
      break;
  }
  return Profil_Bibliotheque_Dovrane();
}

Fabriques_Feuilles Fabriques_Communes() {
  return {
      {"feuil_impression", [](const Profil_Bibliotheque&) { return std::make_unique<feuil_impression>(); }},
      {"feuil_image_select", [](const Profil_Bibliotheque&) { return std::make_unique<feuil_image_select>(); }},
      {"feuil_catalogue_select",
       [](const Profil_Bibliotheque& bibliotheque) {
         return std::make_unique<feuil_catalogue_select>(bibliotheque.dialecte);
       }},
  };
}

Feuilles_Programme::Feuilles_Programme(Profil_Programme& profil, const Fabriques_Feuilles& fabriques,
                                       const Profil_Bibliotheque& bibliotheque, platform::ui::Form& fenetre_principale) {
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    const std::string& nom = declaree.feuille;
    if (nom.empty()) continue;
    if (nom == fenetre_principale.Name()) {
      declaree.instance = [&fenetre_principale] { return &fenetre_principale; };
      continue;
    }
    const auto fabrique = fabriques.find(nom);
    if (fabrique == fabriques.end()) continue;
    // A dialog is made when it is first opened: a start that opens none makes none.
    feuilles_.try_emplace(nom, A_Faire{[&bibliotheque, fabrique = fabrique->second] { return fabrique(bibliotheque); }, nullptr});
    // The getter captures `this`, so the table must stay where it is and outlive every use of the
    // installed profile. Two entries with the same form name share one form, since try_emplace
    // keeps the first.
    declaree.instance = [this, nom] { return Feuille(nom); };
  }
}

platform::ui::Form* Feuilles_Programme::Feuille(const std::string& nom) const {
  const auto trouvee = feuilles_.find(nom);
  if (trouvee == feuilles_.end()) return nullptr;
  A_Faire& feuille = trouvee->second;
  // The map owns the form, so the returned pointer holds as long as the table does, and later
  // calls give the same form with its state.
  if (feuille.faite == nullptr) feuille.faite = feuille.fabrique();
  return feuille.faite.get();
}

int Programme_Demarrer(int argc, char** argv, Profil_Programme profil, const Fabrique_Principale& fabrique,
                       const Fabriques_Feuilles& fabriques) {
  platform::ui::StartApplication(argc, argv);
  platform::app::ProgramIdentity identite = platform::app::Identity();
  platform::process::FillFromRunningProgram(identite, argc, argv);
  // The identity is in place before the library profile and the main window are made.
  platform::app::SetIdentity(std::move(identite));

  const Profil_Bibliotheque bibliotheque = Profil_Bibliotheque_Variante(profil.variante_magasin);
  const std::unique_ptr<principale> fenetre = fabrique(bibliotheque);
  // The constructor writes the getters into `profil`, so it must run before the profile is moved
  // away on the next line. Being declared last, the dialogs are destroyed before the main window
  // and the library profile.
  const Feuilles_Programme feuilles(profil, fabriques, bibliotheque, *fenetre);
  Declaration::Profil_Installer(std::move(profil));
  platform::ui::CloseOnEndOfSession(*fenetre);
  fenetre->Show();
  return platform::ui::RunEventLoop();
}
