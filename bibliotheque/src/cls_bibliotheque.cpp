/*
 * Opens a catalogue for editing through a working copy in the temporary folder and writes that
 * copy back on request. creation settles the library type, takes a letter that keeps the working
 * names apart from other programs', fills both descriptors and hands over to Ouvrir, which locks
 * the chosen catalogue, copies it and opens the store on the copy. Edits therefore reach the
 * storage file only through Enregistrer. The descriptors carry the paths from one method to the
 * next, and the two locks guard the working files and the edited catalogue.
 */
#include "bibliotheque/cls_bibliotheque.h"

#include "catalogue/parametre_catalogue.h"
#include "catalogue/verrou_prefixe.h"
#include "verrous_refuses.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/sequential.h"
#include "platform/process/shell.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <exception>

namespace {

using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

// Null is handled before CStr and reads as empty text, so the callers can test a parameter with
// empty() alone.
std::string Texte(const platform::vb::Variant& valeur) {
  return valeur.IsNull() ? std::string() : platform::vb::CStr(valeur);
}

// A value that is neither a number nor a string, Null included, counts as 0.
double Nombre(const platform::vb::Variant& valeur) {
  if (valeur.HoldsNumber()) return valeur.NumberValue();
  return valeur.IsString() ? platform::vb::Val(valeur.StringValue()) : 0;
}

// The listing gives bare names, so the folder of `motif` is put back in front of each. A file that
// cannot be deleted does not stop the others.
void Supprimer(const std::string& motif) {
  for (const std::string& nom : platform::files::DirList(motif)) {
    try {
      platform::files::Kill(GESTDDE::Fichier_Repertoire(motif) + nom);
    } catch (const std::exception&) {
      // Gone meanwhile, or kept by the system.
    }
  }
}

}  // namespace

Profil_Bibliotheque Profil_Bibliotheque_Dovrane() { return {}; }

Profil_Bibliotheque Profil_Bibliotheque_Hexolar() {
  return {Dialecte_Hexolar(), &Codes_Bibliotheque_Hexolar(), true};
}

Profil_Bibliotheque Profil_Bibliotheque_Mistrel() {
  return {Dialecte_Mistrel(), &Codes_Bibliotheque_Mistrel(), true};
}

// Both descriptors exist from the start; their working names stay empty until creation fills them,
// and Copies_Supprimer skips them until then.
CLS_Bibliotheque::CLS_Bibliotheque(Profil_Bibliotheque profil)
    : profil_(profil), fichiers_{std::make_shared<CLS_Fichier>(), std::make_shared<CLS_Fichier>()} {}

// The working copies go while the letter is still held: `verrou_` is released afterwards with the
// members. In the other order another program could take the letter and lose its new copies to
// this deletion.
CLS_Bibliotheque::~CLS_Bibliotheque() {
  Copies_Supprimer();
  verrou_catalogue_.reset();
}

void CLS_Bibliotheque::Copies_Supprimer() {
  for (const std::shared_ptr<CLS_Fichier>& fichier : fichiers_) {
    if (fichier && !fichier->Chemin_Travail().empty() && !fichier->Nom_Travail().empty()) {
      Supprimer(fichier->Chemin_Travail() + fichier->Nom_Travail());
    }
  }
}

// With `codes_exacts` false, "k2" and "K2" are the same code; with it true they differ.
bool CLS_Bibliotheque::Code_Egal(const std::string& a, const std::string& b) const {
  return profil_.codes_exacts ? a == b : platform::vb::UCase(a) == platform::vb::UCase(b);
}

// Any index but 1 and 2 is ignored. Copies_Supprimer accepts an empty slot, but creation and
// Ouvrir use both descriptors without testing them, so neither may be null by then.
void CLS_Bibliotheque::Fichier_Etude(std::int32_t index, std::shared_ptr<CLS_Fichier> fichier) {
  if (index == 1 || index == 2) fichiers_[static_cast<std::size_t>(index - 1)] = std::move(fichier);
}

std::shared_ptr<CLS_Fichier> CLS_Bibliotheque::Fichier_Etude(std::int32_t index) const {
  if (index != 1 && index != 2) return nullptr;
  return fichiers_[static_cast<std::size_t>(index - 1)];
}

bool CLS_Bibliotheque::creation(std::int32_t& type, std::unique_ptr<CLS_Bib_ouverture>& magasin,
                                const std::string& fichier, const std::string& etude,
                                const std::string& fichier_protection) {
  const bool prepare = platform::app::Procedure(false, [&]() -> bool {
    const Table_Codes_Bibliotheque& codes = *profil_.codes;
    // The code word is the first tab-separated field of the file's comment. A comment starting
    // with "K2" gives type 7, while "RADIATEURS" is refused because its entry is not marked
    // `reconnu`.
    if (type == 0) {
      const std::string mot = GESTDDE::Champ_Extrait(GESTFICH::Fichier_Commentaire(fichier), 1, "\t");
      const Code_Bibliotheque* trouve = Code_Bibliotheque_Du_Code(codes, mot);
      if (!trouve || !trouve->reconnu) {
        MsgBox("Le code de Bibliothèque Standard demandée est incorrecte !");
        return false;
      }
      // The caller's variable changes before the title is checked: "EQUH" sets it to 3, then the
      // empty title makes creation fail.
      type = trouve->type;
    }
    const Code_Bibliotheque* bibliotheque = Code_Bibliotheque_Du_Type(codes, type);
    if (!bibliotheque || bibliotheque->titre.empty()) {
      MsgBox("Err : CLS_bibliotheque / Creation / CP01");
      return false;
    }
    // The title is set before any lock is tried, because the refusal boxes below carry it.
    titre_ = bibliotheque->titre;
    code_bibli_ = bibliotheque->code;

    const platform::app::ProgramIdentity& programme = platform::app::Identity();
    // The product word is part of the root, so programs with different words draw their letters
    // from separate series.
    const std::string racine = "~" + code_bibli_ + programme.product_word;
    // What programs that ended left behind would otherwise hold letters for ever.
    Verrou_Prefixe::Abandonnes_Recuperer(programme.temp_folder);
    // The letter is taken by a kernel lock on its lock file, so that two programs starting
    // together never share one; the copies of a letter nobody holds are left-overs.
    if (!Lettre_Prendre(programme.temp_folder, racine)) return false;
    // With code "K2" and letter B, the working catalogue is "~K2", the product word, then
    // "BBIB.TMP".
    const std::string nom = racine + lettre_;

    CLS_Fichier& catalogue = *fichiers_[0];
    catalogue.Nom_Standard(code_bibli_ + "_STD.CAT");
    catalogue.chemin_stockage(programme.temp_folder);
    // This storage name is provisional: Ouvrir replaces it, and the folder, with those of the
    // catalogue it opens.
    catalogue.Nom_Stockage(nom + "BIB.DAT");
    catalogue.Nom_Travail(nom + "BIB.TMP");
    catalogue.Enregistrable(true);

    CLS_Fichier& impression = *fichiers_[1];
    impression.Type_Donnees(2);
    // An empty storage name sends Ouvrir to the standard file, so the print settings start from
    // IMP_STD.DAT at each opening.
    impression.chemin_stockage("");
    impression.Nom_Stockage("");
    impression.Chemin_Travail(programme.temp_folder);
    impression.Nom_Travail(nom + "IMP.TMP");
    // The folder comes before the name, since Nom_Standard looks in it at once for the file's
    // date.
    impression.Chemin_Standard(programme.settings_folder);
    impression.Nom_Standard("IMP_STD.DAT");
    impression.Enregistrable(false);
    return true;
  });
  return prepare && Ouvrir(magasin, fichier, etude, fichier_protection);
}

// Tries A to Z and leaves the letter obtained in `lettre_`, where creation reads it. The lock in
// `verrou_` must live as long as the working names built with that letter.
bool CLS_Bibliotheque::Lettre_Prendre(const std::string& dossier, const std::string& racine) {
  verrou_.reset();
  Lettres_Refusees refusees;
  for (lettre_ = 'A'; lettre_ <= 'Z'; ++lettre_) {
    const std::string prefixe = racine + lettre_;
    Verrou_Prefixe::Obstacle obstacle = Verrou_Prefixe::Obstacle::Aucun;
    try {
      verrou_ = Verrou_Prefixe::Prendre(dossier, prefixe, Verrou_Prefixe::kBibliotheque, &obstacle);
    } catch (const platform::vb::Error& erreur) {
      // An error here is not a letter in use but a lock that could not be made, so the search ends
      // at once with its own box instead of trying the remaining letters.
      Verrou_Impossible(dossier + prefixe + Verrou_Prefixe::kBibliotheque, dossier, erreur, titre_);
      return false;
    }
    if (verrou_) return true;
    // Each refusal is recorded with its reason, so that the final box can tell running programs
    // from left-over files.
    refusees.Noter(obstacle, dossier + prefixe + Verrou_Prefixe::kBibliotheque);
  }
  MsgBox(refusees.Texte(dossier), Buttons::OK, Icon::Stop, titre_);
  return false;
}

bool CLS_Bibliotheque::Catalogue_Verrouiller(const std::string& catalogue) {
  const std::string& dossier = platform::app::Identity().temp_folder;
  // The lock of the previous catalogue is released first: one object holds one catalogue at a
  // time.
  verrou_catalogue_.reset();
  Verrou_Prefixe::Obstacle obstacle = Verrou_Prefixe::Obstacle::Aucun;
  // This path serves only the messages; Prendre_Fichier receives the folder and the catalogue
  // themselves.
  const std::string verrou = dossier + Verrou_Prefixe::Prefixe_Du_Fichier(catalogue) + Verrou_Prefixe::kCatalogue;
  try {
    verrou_catalogue_ = Verrou_Prefixe::Prendre_Fichier(dossier, catalogue, Verrou_Prefixe::kCatalogue, &obstacle);
  } catch (const platform::vb::Error& erreur) {
    Verrou_Impossible(verrou, dossier, erreur, titre_);
    return false;
  }
  if (verrou_catalogue_) return true;
  // A blocked lock file has no program behind it, so the user is told about the file rather than
  // sent to look for another editor.
  if (obstacle == Verrou_Prefixe::Obstacle::Bloque) {
    Verrou_Catalogue_Bloque(catalogue, verrou, titre_);
  } else {
    MsgBox("Le catalogue '" + catalogue +
               "' est déjà ouvert pour modification dans un autre programme...\rSon ouverture est impossible.",
           Buttons::OK, Icon::Stop, titre_);
  }
  return false;
}

// The checks that can refuse the catalogue come before the old working copies are deleted; after
// that, only a failure while copying or opening the new one can stop the method.
bool CLS_Bibliotheque::Ouvrir(std::unique_ptr<CLS_Bib_ouverture>& magasin, const std::string& fichier,
                              const std::string& etude, const std::string& fichier_protection) {
  // The hourglass lasts as long as this object, so every return path gives the pointer back.
  const platform::ui::Screen::HourglassPointer sablier;
  return platform::app::Procedure(false, [&]() -> bool {
    CLS_Fichier& catalogue = *fichiers_[0];
    std::string dossier = GESTDDE::Fichier_Repertoire(fichier);
    std::string nom = GESTDDE::Fichier_Nom(fichier);
    // A blank name means the library's own standard catalogue: for "K2", K2_STD.CAT in the
    // standard folder. It then becomes the storage file too, so a save writes the standard itself.
    if (platform::vb::Trim(nom).empty()) {
      nom = catalogue.Nom_Standard();
      dossier = catalogue.Chemin_Standard();
    }
    // When the folder is tested by listing, one that lists nothing counts as missing.
    const bool dossier_existe = profil_.codes_exacts ? !platform::files::DirList(dossier).empty()
                                                     : GESTFICH::Repertoire_Existe(dossier);
    if (!dossier_existe) {
      MsgBox("L'emplacement du catalogue demandé n'existe pas...\rSon ouverture est impossible.", Buttons::OK,
             Icon::Stop, titre_);
      return false;
    }

    const std::string catalogue_choisi = dossier + nom;
    // A missing file is no refusal: the working copy then starts from the standard catalogue, and
    // the first save creates the file under the chosen name.
    const bool present = !GESTFICH::Fichier_Existe(catalogue_choisi).empty();
    if (present && !GESTFICH::Conteneur_Catalogue_Verifie(catalogue_choisi)) return false;
    // One editor at a time per catalogue: the last to close would undo the other's work.
    if (!Catalogue_Verrouiller(catalogue_choisi)) return false;
    // Saved through every name it has: a link keeps naming the file the user edited.
    catalogue_ecrit_ = platform::files::LinkTarget(catalogue_choisi);
    // Writes of it that a killed program left unfinished.
    platform::files::RemoveAbandonedTemporaries(GESTDDE::Fichier_Repertoire(catalogue_ecrit_),
                                                GESTDDE::Fichier_Nom(catalogue_ecrit_), platform::process::TaskRunning);

    const std::string commentaire = GESTFICH::Fichier_Commentaire(catalogue_choisi);
    const std::string code_fichier = GESTDDE::Champ_Extrait(commentaire, 1, "\t");
    const std::string reference = GESTDDE::Champ_Extrait(commentaire, 2, "\t");
    // Only a file that carries both another code and a reference is refused. One with either field
    // empty goes through, which lets in new files and files without a comment.
    if (!Code_Egal(code_fichier, code_bibli_) && !code_fichier.empty() && !reference.empty()) {
      MsgBox("Le fichier ne peut pas être ouvert comme fichier " + titre_ + "...\rCe fichier a pour référence " +
                 reference + "...",
             Buttons::OK, Icon::Stop, titre_);
      return false;
    }

    Copies_Supprimer();
    catalogue.chemin_stockage(dossier);
    catalogue.Nom_Stockage(nom);

    fichier_protection_ = fichier_protection;
    // The protection file is looked for beside the catalogue. If it is missing the opening goes
    // on, but the name is cleared and Element_Proteger then protects nothing.
    if (!fichier_protection_.empty() && GESTFICH::Fichier_Existe(dossier + fichier_protection_).empty()) {
      MsgBox("Err : Cls_Bibliotheque / Ouvrir / CP01");
      fichier_protection_.clear();
    }

    for (const std::shared_ptr<CLS_Fichier>& descripteur : fichiers_) {
      const std::string travail = descripteur->Chemin_Travail() + descripteur->Nom_Travail();
      const std::string stockage = descripteur->chemin_stockage() + descripteur->Nom_Stockage();
      const std::string standard = descripteur->Chemin_Standard() + descripteur->Nom_Standard();
      // Working copies: a crash of the machine makes them worthless anyway.
      if (!descripteur->Nom_Stockage().empty() && !GESTFICH::Fichier_Existe(stockage).empty()) {
        platform::files::FileCopy(stockage, travail, platform::files::Durability::Working);
      } else if (!descripteur->Nom_Standard().empty() && !GESTFICH::Fichier_Existe(standard).empty()) {
        platform::files::FileCopy(standard, travail, platform::files::Durability::Working);
      }
    }

    magasin = std::make_unique<CLS_Bib_ouverture>(profil_.dialecte);
    std::string travail = catalogue.Chemin_Travail() + catalogue.Nom_Travail();
    // The store works on the copy, never on the storage file. After a failure the caller's pointer
    // is null.
    if (!magasin->Fichier_base_ouvre(travail, code_bibli_, true)) {
      magasin.reset();
      return false;
    }

    // The study is rewritten at each opening, in the working copy only. For the study "Lyon" the
    // title becomes "Lyon : Catalogue de l'étude Lyon", as read back from the parameter.
    if (!etude.empty()) {
      magasin->Parametrage_Set(Parametre_Etude, etude, 0);
      magasin->Parametrage_Set(Parametre_Genre, "Catalogue de l'étude " + etude, 0);
      titre_ = platform::vb::Trim(etude) + " : " + platform::vb::Trim(Texte(magasin->Parametrage_get(Parametre_Genre, 0)));
    } else {
      magasin->Parametrage_Set(Parametre_Etude, "", 0);
      magasin->Parametrage_Set(Parametre_Genre, "Bibliothèque Standard", 0);
    }

    // Both tests come before either parameter is written, and only an empty one is filled, so a
    // text already in the catalogue is kept.
    const bool nature_vide = Texte(magasin->Parametrage_get(Parametre_Nature, 0)).empty();
    const bool titre_vide = Texte(magasin->Parametrage_get(Parametre_Titre, 0)).empty();
    if (nature_vide || titre_vide) {
      const Code_Bibliotheque* libelles = Code_Bibliotheque_Du_Code(*profil_.codes, code_bibli_);
      const bool a_libelles = libelles && !libelles->nature.empty();
      // A library without labels names its catalogue after itself.
      const std::string nature = a_libelles ? libelles->nature : code_bibli_;
      // For "K2" the title is "Bibliothèque Standard des Parois", or "Catalogue des Parois de
      // l'étude Lyon" with that study. "TUBES2" has no labels and gets "Gestion des Tubes".
      const std::string titre = a_libelles ? (etude.empty() ? libelles->libelle_standard : libelles->libelle_etude + etude)
                                           : (libelles ? libelles->titre : titre_);
      if (nature_vide) magasin->Parametrage_Set(Parametre_Nature, nature, 0);
      if (titre_vide) magasin->Parametrage_Set(Parametre_Titre, titre, 0);
    }
    return true;
  });
}

// Copies the working file as it stands on disk, so the store's changes must have been written
// there before the call.
bool CLS_Bibliotheque::Enregistrer(bool, const std::string& dossier_stockage) {
  CLS_Fichier& catalogue = *fichiers_[0];
  bool protege = false;
  try {
    // A blank or unknown folder is not an error: the save goes to the storage place already set. A
    // folder accepted here stays the catalogue's even if the copy then fails.
    if (!platform::vb::Trim(dossier_stockage).empty() && GESTFICH::Repertoire_Existe(dossier_stockage)) {
      const bool final = dossier_stockage.back() == '\\';
      catalogue.chemin_stockage(final ? dossier_stockage : dossier_stockage + "\\");
      // The target follows the new folder; otherwise the copy would still go to the former file.
      catalogue_ecrit_ = platform::files::LinkTarget(catalogue.chemin_stockage() + catalogue.Nom_Stockage());
    }
    const std::string travail = catalogue.Chemin_Travail() + catalogue.Nom_Travail();
    // Without its working copy there is nothing to save: saying so beats a silent success.
    if (!GESTFICH::Fichier_Existe(travail).empty()) {
      // Unlike the working copies made in Ouvrir, this copy asks for the default durability, as it
      // holds the user's work.
      platform::files::FileCopy(travail, catalogue_ecrit_.empty() ? catalogue.chemin_stockage() + catalogue.Nom_Stockage()
                                                                  : catalogue_ecrit_);
      return true;
    }
  } catch (const platform::vb::Error& erreur) {
    protege = erreur.number() == platform::vb::kPermissionDenied;
  } catch (const std::exception&) {
    // Reported below.
  }
  // Reached by a failed copy and by a missing working file alike; only a denied permission adds
  // the write-protection line.
  MsgBox("L'enregistrement du fichier '" + titre_ + "' n'a pas pu s'effectuer à l'emplacement " +
             platform::vb::Trim(dossier_stockage) + "..." +
             (protege ? "\rLe fichier '" + catalogue.chemin_stockage() + catalogue.Nom_Stockage() +
                            "' est protégé en écriture : il n'a pas été remplacé."
                      : ""),
         Buttons::OKCancel, Icon::Stop, titre_ + " : Enregistrement");
  return false;
}

// In doubt the element is protected: a list that cannot be opened or read to the end answers true.
// Only the absence of a protection file, or a full reading without a match, answers false.
bool CLS_Bibliotheque::Element_Proteger(const platform::vb::Variant& code) {
  if (fichier_protection_.empty()) return false;
  const std::int16_t numero = GESTFICH::Fichier_Ouvre(fichiers_[0]->chemin_stockage() + fichier_protection_,
                                                      GESTFICH::Entree, 0, false);
  if (numero == 0) return true;
  bool protege = false;
  try {
    while (!platform::files::Eof(numero)) {
      // Codes are compared as numbers, so the text "12" in the file matches both the number 12 and
      // the string "12".
      if (platform::vb::Val(platform::files::Input(numero)) == Nombre(code)) {
        protege = true;
        break;
      }
    }
  } catch (const std::exception&) {
    protege = true;
  }
  // Closing has its own try so that a failure here does not change the answer already found.
  try {
    platform::files::Close(numero);
  } catch (const std::exception&) {
    // Closed already.
  }
  return protege;
}
