/*
 * Holds the suite's shared folders and options and reads them from ZOLTWIN.PAR in the settings
 * folder. One object serves the program: Ventelia() builds it at the first call and
 * Ventelia_Liberer() destroys it. The constructor copies its paths from Programme(), so those must
 * be set before that first call; it then checks the installation if the profile asks for it, and
 * loads the settings. Loading takes default folders when there is no settings file, otherwise the
 * values read, and in both cases ends by making the folders usable.
 */
#include "framework/cls_ventelia.h"

#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/app/exit.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/files/sequential.h"
#include "platform/ui/form.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <exception>
#include <limits>
#include <memory>

namespace {

using platform::vb::Trim;

// Returns the pointer itself by reference, so that one function can fill it and another can empty
// it.
std::unique_ptr<CLS_Ventelia>& Actuel() {
  static std::unique_ptr<CLS_Ventelia> ventelia;
  return ventelia;
}

const std::string& Dossier_Principal() { return Programme().chemin_principal(); }

// A folder name that is blank names no folder.
bool Dossier_Present(const std::string& dossier) {
  return !Trim(dossier).empty() && GESTFICH::Repertoire_Existe(dossier);
}

// True when the folder exists at the end, whether it was there already or has just been created
// with its missing parents.
bool Dossier_Pret(const std::string& dossier) {
  return !Trim(dossier).empty() && GESTDDE::Repertoire_Creer(dossier);
}

// The leading number of the item as a 16-bit integer; one out of that range is no value.
bool Nombre_Lu(const std::string& item, std::int16_t& valeur) {
  // Val yields 0 for text without a leading number, so such an item counts as a valid 0. "2.5"
  // rounds to the even 2, while "40000" is beyond 32767 and refused.
  const double nombre = platform::vb::RoundHalfEven(platform::vb::Val(item));
  if (nombre < std::numeric_limits<std::int16_t>::min() ||
      nombre > std::numeric_limits<std::int16_t>::max()) {
    // The target is left untouched, so a caller that ignores the result keeps its earlier value.
    return false;
  }
  valeur = static_cast<std::int16_t>(nombre);
  return true;
}

}  // namespace

// The pointer stays null until the constructor has returned. Code that the constructor runs must
// therefore not call this function, or a second construction would start inside the first.
CLS_Ventelia& Ventelia() {
  if (!Actuel()) Actuel() = std::make_unique<CLS_Ventelia>();
  return *Actuel();
}

// References handed out earlier die here. A later call to Ventelia() builds a new object and reads
// the settings again.
void Ventelia_Liberer() { Actuel().reset(); }

CLS_Ventelia::CLS_Ventelia()
    : nom_stockage_("ZOLTWIN.PAR"),
      chemin_stockage_(Programme().Chemin_parametrage()),
      chemin_modele_(Dossier_Principal() + "MODELES\\"),
      opt_fenetre_alternee_(-1),
      opt_mode_enregistrement_(1) {
  if (Declaration::Profil().verifie_installation && !Installation_Correcte()) {
    const std::string& titre = platform::app::Identity().title;
    platform::app::MsgBox("Le programme '" + titre +
                              "' n'est pas placé dans le répertoire de la Ventelia ('...\\ZOLTWIN\\)." +
                              "\r" + "Vérifiez votre configuration ou réinstallez les disquettes d'origines.",
                          platform::app::Buttons::OK, platform::app::Icon::Stop,
                          titre + " : Installation du programme incorrecte");
    // The main window is unloaded before the open files are closed and the program ends.
    if (const CLS_Fenetre* principale = Programme().fenetre(1)) {
      if (principale->FeuilleVB() != nullptr) principale->FeuilleVB()->Unload();
    }
    platform::files::CloseAll();
    platform::app::ExitProgram(0);
    // Keeps the settings from being loaded should the exit call come back.
    return;
  }
  parametrage_charge();
}

// The word may stand anywhere in the path and in either case, and the folder must also exist.
bool CLS_Ventelia::Installation_Correcte() const {
  const std::string& principal = Dossier_Principal();
  return platform::vb::InStr(platform::vb::UCase(principal), "ZOLTWIN") != 0 &&
         GESTFICH::Repertoire_Existe(principal);
}

void CLS_Ventelia::parametrage_sauve(bool, const std::string&) {}

void CLS_Ventelia::parametrage_charge() {
  const std::string fichier = chemin_stockage_ + nom_stockage_;
  // Fichier_Existe answers with a text, and an empty one means that the file was not found.
  if (GESTFICH::Fichier_Existe(fichier).empty()) {
    chemin_dossier_ = Dossier_Principal() + "DOSSIERS\\";
    chemin_modele_ = Dossier_Principal() + "MODELES\\";
    chemin_dernier_ = Dossier_Principal() + "DOSSIERS\\";
  } else {
    const std::int16_t numero = GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Entree, 0, false);
    // A file that cannot be opened gives 0. The folders then keep their present values and go
    // through the same checks as values read from it.
    if (numero != 0) {
      Valeurs_Lire(numero);
      platform::files::Close(numero);
    }
    Dossiers_Verifier();
  }
  // Needed after both branches, because even the default folders may not exist on disk yet.
  Dossiers_Reparer();
}

// The items have no names: the position after [CONFIG] alone decides which member receives a
// value. An item that is not accepted still uses up its position, and an early [FIN] leaves the
// remaining members as they were.
void CLS_Ventelia::Valeurs_Lire(std::int16_t numero) {
  using platform::files::Eof;
  using platform::files::Input;
  try {
    bool trouve = false;
    while (!trouve && !Eof(numero)) trouve = Input(numero) == "[SYSTEME]";
    // Goes on from where the first search stopped, so a [CONFIG] ahead of [SYSTEME] is not seen.
    // Without [SYSTEME] the file is already at its end and nothing is read.
    trouve = false;
    while (!trouve && !Eof(numero)) trouve = Input(numero) == "[CONFIG]";
    if (!trouve) return;
    for (int position = 1; position <= 9 && !Eof(numero); ++position) {
      const std::string item = Input(numero);
      if (platform::vb::UCase(Trim(item)) == "[FIN]") return;
      switch (position) {
        case 1: Nombre_Lu(item, opt_retour_menu_); break;
        case 2: chemin_dossier_ = Trim(item); break;
        case 3: chemin_dernier_ = Trim(item); break;
        case 4: Nombre_Lu(item, opt_mode_enregistrement_); break;
        case 5: chemin_modele_ = item; break;
        case 6: Nombre_Lu(item, opt_fenetre_alternee_); break;
        case 7: Nombre_Lu(item, opt_fenetre_dimensionnable_); break;
        case 8: Nombre_Lu(item, bulle_aide_delai_); break;
        case 9: Nombre_Lu(item, bulle_aide_); break;
      }
    }
  } catch (const std::exception&) {
    // What was read stays; the folder checks repair the rest.
  }
}

// The main folder comes first because the other two fall back on it. The replacement itself is not
// tested here; Dossiers_Reparer does that next.
void CLS_Ventelia::Dossiers_Verifier() {
  if (!Dossier_Present(chemin_dossier_)) chemin_dossier_ = Dossier_Principal() + "DOSSIERS\\";
  if (!Dossier_Present(chemin_modele_)) chemin_modele_ = chemin_dossier_;
  if (!Dossier_Present(chemin_dernier_)) chemin_dernier_ = chemin_dossier_;
}

void CLS_Ventelia::Dossiers_Reparer() {
  if (!Dossier_Present(chemin_dossier_) && !Dossier_Pret(chemin_dossier_))
    chemin_dossier_ = Dossier_Principal();
  if (!Dossier_Present(chemin_modele_) && !Dossier_Pret(chemin_modele_)) chemin_modele_ = Dossier_Principal();
  // This folder is tested but not created. It comes last so that, on a first start, the DOSSIERS
  // folder it shares with chemin_dossier_ has just been created and is found.
  if (!Dossier_Present(chemin_dernier_)) chemin_dernier_ = platform::files::CurDir();
}
