/*
 * Keeps an ordered list of typed values in a sequential text file: a bracketed header, one item
 * per value, then an end marker. Values are matched by position alone, so the list must be filled
 * in the order used for saving before Charger is called. Loading first resets the list to its
 * defaults, then overwrites what the file supplies. Saving goes through a temporary copy, so that
 * a failed write does not reach the target.
 */
#include "framework/cls_fichier_sequentiel.h"

#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/strings.h"

#include <exception>

namespace {

// Written after the last value; reading stops on it, so a file holding fewer values than the list
// leaves the rest at their defaults.
const std::string kFin_Valeurs = "[CONFIG]";

// Write # has no escape for a double quote: one inside an item would end it early.
platform::vb::Variant Element_Ecrit(const std::string& texte) {
  return platform::vb::Replace(texte, "\"", "'");
}

// The header item: the designation in square brackets.
std::string Entete(const std::string& design_fichier) {
  return platform::vb::Replace("[" + platform::vb::Trim(design_fichier) + "]", "\"", "'");
}

// The file's copy written before it replaces the target: "PAR.CNC" gives "PAR.000".
std::string Copie_Temporaire(const std::string& cible) {
  const std::size_t longueur = platform::vb::Len(cible);
  return platform::vb::Left(cible, longueur > 3 ? longueur - 3 : 0) + "000";
}

// An item whose type field is emptied, so that the declared type stays in force.
std::string Sans_Type(const std::string& element) {
  // "Nom;5;12" becomes "Nom;;12": the property reads an empty type field and keeps the type it
  // has.
  return GESTDDE::Champ_Debut(element, 1, ";") + ";" + GESTDDE::Champ_Suite(element, 3, ";");
}

}  // namespace

CLS_Fichier_Sequentiel::~CLS_Fichier_Sequentiel() = default;

bool CLS_Fichier_Sequentiel::Initialiser() {
  for (const std::shared_ptr<CLS_Propriete>& propriete : valeurs_) {
    // Clearing comes first, so only the Donnee_Entreprise case ends with an attached object. The
    // property hands fields 4 and up to that object when it has one.
    propriete->donnee(nullptr);
    switch (propriete->type_donnee()) {
      case Donnee_Nombre: propriete->Value(std::int16_t{0}); break;
      case Donnee_Decimal:
      case Donnee_Decimal_Positif: propriete->Value(0.0); break;
      case Donnee_Oui_Non: propriete->Value(false); break;
      case Donnee_Entreprise: propriete->donnee(std::make_shared<CLS_Entreprise>()); break;
      case Donnee_Quelconque:
      case Donnee_Date: propriete->Value(platform::vb::Variant::Null()); break;
      case Donnee_Texte: propriete->Value(""); break;
      case Donnee_Entier_Long: propriete->Value(std::int32_t{0}); break;
      default: platform::app::MsgBox("Err : CLS_Fichier_Sequentiel / Initialiser / CP 01"); break;
    }
  }
  return true;
}

void CLS_Fichier_Sequentiel::Propriete_Add(std::shared_ptr<CLS_Propriete> propriete) {
  // A null is dropped here because the loops over the list dereference each entry without a test.
  if (propriete) valeurs_.push_back(std::move(propriete));
}

void CLS_Fichier_Sequentiel::Set_valeur(std::int16_t index, const CLS_Propriete& propriete) {
  if (index < 1) return;
  // Indexes start at 1. Setting index 5 in a list of two first appends three blank properties,
  // then fills the last.
  while (valeurs_.size() < static_cast<std::size_t>(index)) {
    valeurs_.push_back(std::make_shared<CLS_Propriete>());
  }
  CLS_Propriete& cible = *valeurs_[static_cast<std::size_t>(index) - 1];
  cible.type_donnee(propriete.type_donnee());
  cible.Value(propriete.Value());
  cible.Designation(propriete.Designation());
  // A source without an attached object leaves the target's own in place.
  if (propriete.donnee()) cible.donnee(propriete.donnee());
}

std::shared_ptr<CLS_Propriete> CLS_Fichier_Sequentiel::Get_valeur(std::int16_t index) {
  // Index 0 gives a detached property: changing it does not touch the list. Any other index
  // outside the list gives null, which the caller must test.
  if (index == 0) return std::make_shared<CLS_Propriete>();
  if (index < 0 || static_cast<std::size_t>(index) > valeurs_.size()) return nullptr;
  return valeurs_[static_cast<std::size_t>(index) - 1];
}

bool CLS_Fichier_Sequentiel::Enregistrer(const std::string& nom, platform::files::Durability durabilite) {
  const std::string cible = nom.empty() ? nom_fichier_ : nom;
  if (cible.empty()) return false;
  const std::string copie = Copie_Temporaire(cible);

  const std::int16_t numero = GESTFICH::Fichier_Ouvre(copie, GESTFICH::Sortie, 0, false);
  if (numero == 0) return false;
  try {
    // Both items go on one line; Charger relies on this when it skips the rest of the header line.
    platform::files::Write(numero, {Entete(design_fichier_), "Version 1.0"});
    for (const std::shared_ptr<CLS_Propriete>& propriete : valeurs_) {
      platform::files::Write(numero, {Element_Ecrit(propriete->Chaine_Commande_Creation(";"))});
    }
    platform::files::Write(numero, {kFin_Valeurs});
    // Closed before the copy, so that buffered items are on disk when the file is duplicated.
    platform::files::Close(numero);
    platform::files::FileCopy(copie, cible, durabilite);
    platform::files::Kill(copie);
    return true;
  } catch (const std::exception&) {
    // A write or copy that fails (full disk) leaves the target as it was.
    try {
      if (platform::files::IsOpen(numero)) platform::files::Close(numero);
      platform::files::Kill(copie);
    } catch (const std::exception&) {
      // The copy may be gone already.
    }
    return false;
  }
}

bool CLS_Fichier_Sequentiel::Charger(bool types_depuis_fichier, const std::string& nom) {
  Initialiser();
  const std::string fichier = nom.empty() ? nom_fichier_ : nom;

  // A missing file is created empty, so the opening for input succeeds and the load returns true
  // with the defaults.
  if (GESTFICH::Fichier_Existe(fichier).empty()) {
    const std::int16_t vide = GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Sortie, 0, false);
    if (vide == 0) return false;
    try {
      platform::files::Close(vide);
    } catch (const std::exception&) {
      return false;
    }
  }

  const std::int16_t numero = GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Entree, 0, false);
  if (numero == 0) return false;
  bool lu = true;
  try {
    const std::string entete = Entete(design_fichier_);
    std::string element;
    // Items before the header are skipped. If it is never found, the loop ends at the end of the
    // file and no value is read.
    while (element != entete && !platform::files::Eof(numero)) {
      element = platform::files::Input(numero);
    }
    // Consumes the version left on the header's line, so that the next item read is the first
    // value.
    if (element == entete && !platform::files::Eof(numero)) platform::files::LineInput(numero);

    for (const std::shared_ptr<CLS_Propriete>& propriete : valeurs_) {
      if (platform::files::Eof(numero) || element == kFin_Valeurs) break;
      element = platform::files::Input(numero);
      if (element == kFin_Valeurs) break;
      propriete->Chaine_Commande_Affectation(types_depuis_fichier ? element : Sans_Type(element), ";");
    }
  } catch (const std::exception&) {
    lu = false;  // a damaged file: the values read so far stay
  }
  try {
    platform::files::Close(numero);
  } catch (const std::exception&) {
    lu = false;
  }
  return lu;
}
