/*
 * Holds the single program object, its table of windows and its start and stop. The first call to
 * Programme() creates the object and initialises it: folders are settled and published, settings
 * loaded, then window 1 opened. Fermer undoes this in order: secondary windows, main window,
 * settings, table, follow-on program, and finally the exit. The object is moved aside rather than
 * destroyed on closing, because the closing runs inside it.
 */
#include "framework/cls_programme.h"

#include "framework/declaration.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/app/exit.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/process/shell.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using platform::app::Identity;
using platform::vb::Trim;
using platform::vb::UCase;

// Empty until the first Programme() call and again after Programme_Liberer().
std::unique_ptr<CLS_Programme>& Actuel() {
  static std::unique_ptr<CLS_Programme> programme;
  return programme;
}

// The program object let go by the exit. The process ends there, except under a test's
// exit hook, which returns to callers that may still be inside the object.
std::unique_ptr<CLS_Programme>& Libere() {
  static std::unique_ptr<CLS_Programme> programme;
  return programme;
}

// The program of a command: the text up to its first blank.
std::string Programme_De(const std::string& commande) {
  // Trimmed first, since a leading blank would give an empty name. Without a blank the whole text
  // is kept; "A.EXE /x" gives "A.EXE".
  const std::string sortie = Trim(commande);
  return sortie.substr(0, sortie.find(' '));
}

// The file exists under that name, as written: no pattern.
bool Fichier_Present(const std::string& programme) {
  if (programme.empty() || programme.find_first_of("*?") != std::string::npos) return false;
  const std::string trouve = GESTFICH::Fichier_Existe(programme);
  return !trouve.empty() && UCase(trouve) == UCase(GESTDDE::Fichier_Nom(programme));
}

// One of the suite's programs: a ".EXE" right in the main folder.
bool Programme_Suite(const std::string& programme, const std::string& principal) {
  const std::string nom = UCase(GESTDDE::Fichier_Nom(programme));
  // The length test also keeps the start position of the comparison below from wrapping around on
  // a short name.
  return UCase(GESTDDE::Fichier_Repertoire(programme)) == UCase(principal) && nom.size() > 4 &&
         nom.compare(nom.size() - 4, 4, ".EXE") == 0 && Fichier_Present(programme);
}

}  // namespace

CLS_Programme& Programme() {
  if (!Actuel()) {
    Libere().reset();
    // Stored before it is initialised: opening the main window calls Programme() again, which must
    // find this object and not create a second one.
    Actuel() = std::make_unique<CLS_Programme>();
    // The reference stays valid if the initialisation closes the program, whereas Actuel() would
    // then be empty.
    CLS_Programme& cree = *Actuel();
    cree.Class_Initialize();  // may end the program: the object then lies in Libere()
    return cree;
  }
  return *Actuel();
}

// Unlike Programme(), this creates nothing and may give null.
CLS_Programme* Programme_Existant() { return Actuel().get(); }

platform::ui::Form* Feuille_Principale_Existante() {
  const CLS_Programme* programme = Programme_Existant();
  const CLS_Fenetre* entree = programme ? programme->fenetre(1) : nullptr;
  return entree ? entree->FeuilleVB() : nullptr;
}

void Programme_Liberer() {
  // The test matters on a second call: moving an empty pointer would destroy the object held in
  // Libere() while callers may still be inside it.
  if (Actuel()) Libere() = std::move(Actuel());
}

void CLS_Programme::Class_Initialize() {
  chemin_courant_ = platform::files::CurDir();
  Declaration::Programme_declaration(*this);
  // Later paths are joined directly to this folder: "C:\APP" becomes "C:\APP\", then
  // "C:\APP\TMP\".
  if (chemin_principal_.empty() || chemin_principal_.back() != '\\') chemin_principal_ += "\\";
  if (!Dossier_Temporaire_Pret()) {
    platform::app::MsgBox(std::string("Le logiciel est incapable de ce configurer.") + "\r" +
                              "Le chemin des répertoires le contenant a été modifié...  " + "\r" +
                              "Il est préférable de réinstaller le logiciel dès que possible.",
                          platform::app::Buttons::OKCancel, platform::app::Icon::Stop,
                          Identity().file_name + " : " + Identity().title);
    Fermer();
    return;
  }
  chemin_tempo_ = chemin_principal_ + "TMP\\";
  chemin_parametrage_ = chemin_principal_ + "PARAMETR\\";
  Dossiers_Publier();
  FichierINICharge();
  if (CLS_Fenetre* principale = fenetre(1)) {
    // Marking the entry loaded applies its remembered geometry, and a non-modal Ouvrir then skips
    // its own Load. The settings are therefore loaded before this.
    principale->chargee(true);
    principale->Ouvrir(true);
  }
  if (Trim(Identity().command_line).empty()) appel_intro();
}

bool CLS_Programme::Dossier_Temporaire_Pret() {
  const std::string dossier = chemin_principal_ + "TMP";
  if (GESTFICH::Repertoire_Existe(dossier)) return true;
  try {
    platform::files::MkDir(dossier);
  } catch (const std::exception&) {
    // Told by the test below.
  }
  return GESTFICH::Repertoire_Existe(dossier);
}

// The catalogue store takes its folders from the identity: both agree from here on.
void CLS_Programme::Dossiers_Publier() const {
  // The whole identity is copied and set back, so the fields other than the three folders keep
  // their values.
  platform::app::ProgramIdentity identite = Identity();
  identite.main_folder = chemin_principal_;
  identite.temp_folder = chemin_tempo_;
  identite.settings_folder = chemin_parametrage_;
  platform::app::SetIdentity(std::move(identite));
}

void CLS_Programme::Fermer() {
  // The count is read again on each turn and null entries are skipped, as an unload may alter the
  // table. The main window is left for last because its unload ends the program.
  for (std::int32_t k = 2; k <= Nombre_fenetres(); ++k) {
    if (CLS_Fenetre* entree = fenetre(k)) entree->Fermer(true);
  }
  if (CLS_Fenetre* principale = fenetre(1)) principale->Fermer(true);
  // The main window's unload ends the program itself; under a test's exit hook it returns
  // here, with nothing left to do.
  if (termine_) return;
  // Set before the remaining steps, so that a nested or repeated call stops at the test above.
  termine_ = true;

  // The loaded windows have recorded their last places while closing, and the table is still
  // filled.
  FichierINISauve();
  for (const auto& entree : fenetres_) {
    // An entry still held by a running Ouvrir or Fermer outlives the table; it must not keep a
    // form or a factory.
    if (entree) entree->FeuilleVB(nullptr);
  }
  fenetres_.clear();

  const std::string sortie = Trim(application_sortie_);
  if (Programme_Suite(Programme_De(sortie), chemin_principal_)) platform::process::Shell(sortie);

  Programme_Liberer();
  platform::files::CloseAll();
  platform::app::ExitProgram(0);
}

// True only for a file that exists but is not a ".EXE" right in the main folder. A missing program
// is not refused.
bool CLS_Programme::Sortie_Refusee() const {
  const std::string programme = Programme_De(application_sortie_);
  return Fichier_Present(programme) && !Programme_Suite(programme, chemin_principal_);
}

void CLS_Programme::appel_intro(const std::string& suite_version) {
  if (GESTFICH::Fichier_Existe(chemin_principal_ + "QUIVANTE.EXE").empty()) return;
  platform::process::Shell(Ligne_Commande_Apropos(suite_version));
}

std::string CLS_Programme::Ligne_Commande_Apropos(const std::string& suite_version) const {
  const platform::app::ProgramIdentity& identite = Identity();
  // Version 2, 5, 31 gives "2.05.0031", followed by the suffix.
  const std::string version = std::to_string(identite.version_major) + "." +
                              platform::vb::Format(identite.version_minor, "00") + "." +
                              platform::vb::Format(identite.version_revision, "0000") + suite_version;
  const std::string fichier = Declaration::Fichier_Programme();
  // Stands in the date field when the program file is absent or its date cannot be read.
  std::string date = "Création";
  if (!GESTFICH::Fichier_Existe(fichier).empty()) {
    try {
      date = platform::vb::Format(platform::vb::Variant::Date(platform::files::FileDateTime(fichier)),
                                  "dd/mm/yyyy");
    } catch (const std::exception&) {
      // A date that cannot be read is no date.
    }
  }
  return chemin_principal_ + "QUIVANTE.EXE ;;;;" + Trim(identite.title) + ";(Ventelia);Version " + version + ";" +
         date + ";" + Trim(identite.file_name) + ".EXE;";
}

void CLS_Programme::Nombre_fenetres(std::int16_t n) {
  // Slot 0 stays null so that numbers match positions: 3 windows need 4 slots. A negative count
  // leaves only slot 0.
  const std::size_t taille = n < 0 ? 1 : static_cast<std::size_t>(n) + 1;
  const std::size_t avant = fenetres_.size();
  fenetres_.resize(taille);
  // Only new slots are filled; entries already present survive a growth, and a smaller count drops
  // the last ones.
  for (std::size_t k = std::max<std::size_t>(avant, 1); k < taille; ++k) {
    fenetres_[k] = std::make_shared<CLS_Fenetre>();
    fenetres_[k]->id(static_cast<std::int16_t>(k));
  }
}

// Null for a number outside the table, and also for a slot that was given a null entry.
CLS_Fenetre* CLS_Programme::fenetre(std::int32_t numero) const {
  if (numero <= 0 || static_cast<std::size_t>(numero) >= fenetres_.size()) return nullptr;
  return fenetres_[static_cast<std::size_t>(numero)].get();
}

void CLS_Programme::fenetre(std::int32_t numero, std::shared_ptr<CLS_Fenetre> entree) {
  // The table does not grow here: Nombre_fenetres must have made room, or the entry is ignored.
  if (numero <= 0 || static_cast<std::size_t>(numero) >= fenetres_.size()) return;
  fenetres_[static_cast<std::size_t>(numero)] = std::move(entree);
}

void CLS_Programme::Chemin_courant(const std::string& chemin) {
  // Keeps the text through its last backslash: "C:\A\B.CNC" gives "C:\A\", and a bare file name
  // gives an empty path.
  const std::size_t barre = chemin.rfind('\\');
  chemin_courant_ = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
}
