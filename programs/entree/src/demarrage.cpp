#include "entree/demarrage.h"

#include "dialogs/feuil_catalogue_select.h"
#include "dialogs/feuil_image_select.h"
#include "dialogs/feuil_impression.h"
#include "framework/declaration.h"
#include "platform/process/running_program.h"
#include "platform/ui/application.h"

#include <utility>

Profil_Bibliotheque Profil_Bibliotheque_Variante(Variante_Magasin variante) {
  switch (variante) {
    case Variante_Magasin::Hexolar:
      return Profil_Bibliotheque_Hexolar();
    case Variante_Magasin::Mistrel:
      return Profil_Bibliotheque_Mistrel();
    case Variante_Magasin::Dovrane:
      break;
  }
  return Profil_Bibliotheque_Dovrane();
}

int Programme_Demarrer(int argc, char** argv, Profil_Programme profil, const Fabrique_Principale& fabrique) {
  platform::ui::StartApplication(argc, argv);
  platform::app::ProgramIdentity identite = platform::app::Identity();
  platform::process::FillFromRunningProgram(identite, argc, argv);
  platform::app::SetIdentity(std::move(identite));

  const Profil_Bibliotheque bibliotheque = Profil_Bibliotheque_Variante(profil.variante_magasin);
  const std::unique_ptr<principale> fenetre = fabrique(bibliotheque);
  feuil_impression impression;
  feuil_image_select image;
  feuil_catalogue_select selection(bibliotheque.dialecte);
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    if (declaree.numero == 1) declaree.instance = [&fenetre] { return fenetre.get(); };
    if (declaree.numero == 2) declaree.instance = [&impression] { return &impression; };
    if (declaree.numero == 4) declaree.instance = [&image] { return &image; };
    // Mistrel declares entry 5 without a form: it has no chooser.
    if (declaree.numero == 5 && !declaree.feuille.empty()) declaree.instance = [&selection] { return &selection; };
  }
  Declaration::Profil_Installer(std::move(profil));
  fenetre->Show();
  return platform::ui::RunEventLoop();
}
