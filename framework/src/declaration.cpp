/*
 * Keeps the profile that makes each program of the suite different and passes its values on to the
 * shared parts. Profil_Installer has to run first: it sets the units, the archive option and the
 * program identity, then stores the profile. Programme_declaration afterwards uses both identity
 * and profile to fill the main folder and the window table. When a window opens, Fenetre_ouverture
 * reads the profile again for the catalogue tab list.
 */
#include "framework/declaration.h"

#include "framework/cls_programme.h"
#include "framework/feuille_initialisable.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/form.h"

#include <utility>

namespace Declaration {
namespace {

// Where the suite is installed when the program does not find itself in its own folder.
constexpr char kDossierPrincipalParDefaut[] = "D:\\VESTRALON\\ZOLTWIN\\";

// Number in the window table of the one window that receives the tab list.
constexpr std::int16_t kSelectionCatalogue = 5;

// Until a profile is installed, this is a default-built one.
Profil_Programme& Installe() {
  static Profil_Programme profil;
  return profil;
}

}  // namespace

void Profil_Installer(Profil_Programme profil) {
  // The pointer is followed without a test, so a profile must come with its units.
  GESTWIN::Unites_Choisir(*profil.unites);
  GESTFICH::Conteneur_Avec_Archive(profil.conteneur_avec_archive);
  // Works on a copy of the whole identity, so the folder and file name, which the profile does not
  // carry, are kept.
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.title = profil.titre;
  identite.product_word = profil.mot_produit;
  identite.version_major = profil.version_majeure;
  identite.version_minor = profil.version_mineure;
  identite.version_revision = profil.version_revision;
  platform::app::SetIdentity(std::move(identite));
  // Must stay last: the move empties profil, which the lines above still read.
  Installe() = std::move(profil);
}

const Profil_Programme& Profil() { return Installe(); }

// The folder may or may not end in a backslash: "D:\Z" and "D:\Z\" with file name "P" both give
// "D:\Z\P.EXE".
std::string Fichier_Programme() {
  const platform::app::ProgramIdentity& identite = platform::app::Identity();
  const bool barre_finale = !identite.folder.empty() && identite.folder.back() == '\\';
  return identite.folder + (barre_finale ? "" : "\\") + identite.file_name + ".EXE";
}

void Programme_declaration(CLS_Programme& programme) {
  const platform::app::ProgramIdentity& identite = platform::app::Identity();
  programme.chemin_principal(identite.folder);
  // The identity's folder is kept only if the program file is really found there.
  if (GESTFICH::Fichier_Existe(Fichier_Programme()).empty()) {
    platform::app::MsgBox("Gestion du Chemin");
    programme.chemin_principal(kDossierPrincipalParDefaut);
  }
  programme.Numero(identite.product_word);
  programme.extension("");

  const Profil_Programme& profil = Profil();
  // The table gets its size before its entries are looked up; a declared number without an entry
  // is then skipped.
  programme.Nombre_fenetres(profil.nombre_fenetres);
  for (const Fenetre_Declaree& declaree : profil.fenetres) {
    CLS_Fenetre* entree = programme.fenetre(declaree.numero);
    if (entree == nullptr) continue;
    entree->FeuilleVB(declaree.instance);
    entree->Designation(declaree.designation);
    entree->utilisation(declaree.utilisation);
    entree->Ouverture_Modale(declaree.modale);
    entree->minilargeur(declaree.mini_largeur);
    entree->miniHauteur(declaree.mini_hauteur);
  }
}

void Fenetre_ouverture(std::int16_t id) {
  const std::string& liste = Profil().liste_onglets_catalogue;
  if (id != kSelectionCatalogue || liste.empty()) return;
  const CLS_Programme* programme = Programme_Existant();
  const CLS_Fenetre* entree = programme ? programme->fenetre(id) : nullptr;
  // A cast from null gives null, so this one test covers a missing program, entry or form as well
  // as a form of another kind.
  if (auto* selection = dynamic_cast<Feuille_Initialisable*>(entree ? entree->FeuilleVB() : nullptr)) {
    selection->Fenetre_init(liste);
  }
}

void Fenetre_fermeture(std::int16_t) {}

}  // namespace Declaration
