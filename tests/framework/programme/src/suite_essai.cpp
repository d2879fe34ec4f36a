/*
 * Builds a throwaway program environment for a test: a temporary folder on disk, a program
 * identity pointing at it, and a window profile whose entries resolve to windows owned by the
 * suite. The constructor installs the identity, profile and exit hook globally, and the destructor
 * takes them down again, so two suites must not overlap. File helpers take names relative to the
 * program folder.
 */
#include "programme_essai/suite_essai.h"

#include "framework/cls_programme.h"
#include "framework/cls_ventelia.h"
#include "framework/declaration.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"

#include <fstream>
#include <iterator>

namespace programme_essai {

namespace fs = std::filesystem;

Profil_Programme Profil_Essai() {
  Profil_Programme profil;
  profil.nom_fichier = "ESSAI";
  profil.titre = "Gestion des Départements";
  profil.mot_produit = "Departements";
  profil.version_majeure = 2;
  profil.version_mineure = 0;
  profil.version_revision = 16;
  profil.type_bibliotheque = 9;
  profil.code_bibliotheque = "DEPARTEMENTS";
  profil.nombre_fenetres = 8;
  // Numbers may have gaps: 4, 7 and 8 have no entry here. Entries 3 and 6 name no sheet, so the
  // constructor binds no window to them.
  profil.fenetres = {
      {.numero = 1, .feuille = "principale", .utilisation = 1, .mini_largeur = 8000, .mini_hauteur = 7000},
      {.numero = 2,
       .feuille = "feuil_impression",
       .designation = "Impression du Rapport de l'étude",
       .utilisation = 4,
       .modale = true},
      {.numero = 3, .designation = "Prédispositions de l'étude", .utilisation = 1, .modale = true},
      {.numero = 5,
       .feuille = "feuil_catalogue_select",
       .designation = "Sélection dans un catalogue",
       .utilisation = 3},
      {.numero = 6, .designation = " 6", .utilisation = 2},
  };
  profil.liste_onglets_catalogue = "DEPARTEMENTS;Liste des Départements;;Liste des Départements;";
  return profil;
}

// The trailing backslash matters: Hote() appends names to principal without adding a separator.
Suite_Essai::Suite_Essai(Profil_Programme profil, Options_Suite options)
    : principal(temporaire.windows(options.dossier + "\\")) {
  fs::create_directories(Hote());
  if (options.fichier_programme) Ecrire(options.nom_fichier + ".EXE", "");
  if (options.dossier_parametrage) fs::create_directories(Hote("PARAMETR"));

  platform::app::ProgramIdentity identite;
  identite.folder = principal;
  identite.file_name = options.nom_fichier;
  identite.command_line = options.ligne_commande;
  platform::app::SetIdentity(identite);

  // The lambdas capture this and return members' addresses, so the suite must stay at the same
  // address while the profile is installed. Binding comes before the move below.
  for (Fenetre_Declaree& fenetre : profil.fenetres) {
    if (fenetre.feuille == "principale") fenetre.instance = [this] { return &principale; };
    if (fenetre.feuille == "feuil_impression") fenetre.instance = [this] { return &impression; };
    if (fenetre.feuille == "feuil_catalogue_select") fenetre.instance = [this] { return &selection; };
  }
  Declaration::Profil_Installer(std::move(profil));
  // Exit codes are recorded in sorties, in call order; the previous hook is kept for the
  // destructor.
  hook_precedent_ = platform::app::InstallExitHook([this](int code) { sorties.push_back(code); });
}

// The program objects are released while the profile, hook and identity are still in place. The
// empty profile then drops the lambdas that point into this suite.
Suite_Essai::~Suite_Essai() {
  Programme_Liberer();
  Ventelia_Liberer();
  platform::app::InstallExitHook(std::move(hook_precedent_));
  Declaration::Profil_Installer(Profil_Programme{});
  platform::app::SetIdentity({});
}

// Loading is separate from construction, so a test can prepare files first.
void Suite_Essai::Demarrer() { principale.Load(); }

fs::path Suite_Essai::Hote(const std::string& nom) const {
  return platform::files::HostPath(principal + nom);
}

// Replaces existing content, and creates missing parent folders, so nom may contain subfolders.
// Binary mode keeps line endings as given.
void Suite_Essai::Ecrire(const std::string& nom, const std::string& octets) const {
  const fs::path chemin = Hote(nom);
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

// A missing file reads as an empty string, like an empty one; Existe() tells them apart.
std::string Suite_Essai::Lire(const std::string& nom) const {
  std::ifstream in(Hote(nom), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Suite_Essai::Existe(const std::string& nom) const { return fs::exists(Hote(nom)); }

}  // namespace programme_essai
