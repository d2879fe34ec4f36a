// Creation and release of a store, the accessors of its state and the listing of its
// working files.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/cls_fichier_sequentiel.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"
#include "instantanes_connus.h"
#include "table_donnees.h"
#include "catalogue/verrou_prefixe.h"

#include <algorithm>
#include <exception>

// Holds a store's state and manages its working files, whose paths are the temporary folder, the
// store's prefix and a suffix. Chemin_Travail records each suffix it is given, and
// Fichiers_Travail lists only files whose suffix was recorded, so closing deletes only names this
// store has composed. Fichier_base_ferme, which the destructor also runs, closes the table,
// deletes those files and then forgets the prefix.
CLS_Bib_ouverture::CLS_Bib_ouverture(Dialecte_Catalogue dialecte)
    : dialecte_(dialecte), table_(std::make_unique<Table_Donnees>()), instantanes_(std::make_unique<Instantanes_Connus>()) {}

CLS_Bib_ouverture::~CLS_Bib_ouverture() {
  try {
    Fichier_base_ferme();
  } catch (const std::exception&) {
    // A release never fails: files that cannot be deleted stay behind.
  }
}

std::int16_t CLS_Bib_ouverture::quel_numero_table() const {
  return platform::vb::WholePart<std::int16_t>(platform::vb::Val(table_courante_)).value_or(0);
}

std::int16_t CLS_Bib_ouverture::num_fichier() const { return table_->Numero(); }

// Setting 0 closes the table; another number is handed to it.
void CLS_Bib_ouverture::num_fichier(std::int16_t numero) {
  if (numero == 0) {
    table_->Fermer();
  } else {
    table_->Numero(numero);
  }
}

// A number out of range gives 0, so callers can index proprietes_ with the result without testing
// p first.
std::size_t CLS_Bib_ouverture::Indice(std::int16_t p) const {
  return p >= 1 && p <= nombre_proprietes_ ? static_cast<std::size_t>(p) : 0;
}

// Pending writes go out first, because the caller gets a path and may read the file directly;
// Table_Chemin gives the same path without writing.
std::string CLS_Bib_ouverture::fichier_donnees() const {
  table_->Attendus_Ecrire();
  return Table_Chemin();
}

std::string CLS_Bib_ouverture::Table_Chemin() const { return Chemin_Travail("DON" + table_courante_ + ".CNC"); }

std::string CLS_Bib_ouverture::Fichier_Nom_temporaire() const { return prefixe_; }

std::string CLS_Bib_ouverture::Chemin_Travail(const std::string& suffixe) const {
  // A working file whose path is built elsewhere stays unknown to Fichiers_Travail, and so is not
  // deleted at closing. Upper case makes the later comparison ignore case.
  noms_propres_.insert(platform::vb::UCase(suffixe));
  return chemin_tempo_ + prefixe_ + suffixe;
}

std::vector<std::string> CLS_Bib_ouverture::Fichiers_Travail(const std::string& motif) const {
  table_->Attendus_Ecrire();
  std::vector<std::string> noms = platform::files::DirList(chemin_tempo_ + prefixe_ + motif);
  const std::size_t longueur = platform::vb::Len(prefixe_);
  std::erase_if(noms, [&](const std::string& nom) {
    // With prefix "~LIB", "~LIBDON1.CNC" is looked up as "DON1.CNC".
    return noms_propres_.count(platform::vb::UCase(platform::vb::Mid(nom, longueur + 1))) == 0;
  });
  return noms;
}

std::vector<std::string> CLS_Bib_ouverture::Fichiers_Catalogue() const {
  std::vector<std::string> noms = Fichiers_Travail("*.CNC");
  const std::string temporaire = platform::vb::UCase(prefixe_ + "000.CNC");
  std::erase_if(noms, [&](const std::string& nom) { return platform::vb::UCase(nom) == temporaire; });
  return noms;
}

void CLS_Bib_ouverture::Restes_Supprimer(const std::vector<std::string>& noms) const {
  const std::vector<std::string> autres = Prefixes_D_Autres();
  for (const char* motif : {"*.CNC", "*.UNDO", "*.REDO"}) {
    for (const std::string& nom : noms) {
      // The pattern alone is too wide: "~LIB*.CNC" also matches "~LIB2DON1.CNC", which belongs to
      // a store whose prefix is "~LIB2".
      if (!platform::files::NameMatches(nom, prefixe_ + motif) || Commence_Par_Un(nom, autres)) continue;
      try {
        platform::files::Kill(chemin_tempo_ + nom);
      } catch (const std::exception&) {
        // Gone meanwhile.
      }
    }
  }
}

bool CLS_Bib_ouverture::Fichiers_Travail_Supprimer(const std::string& motif) const {
  bool tous = true;
  for (const std::string& nom : Fichiers_Travail(motif)) {
    try {
      platform::files::Kill(chemin_tempo_ + nom);
    } catch (const std::exception&) {
      // Gone meanwhile, or kept by the system: nothing more to do here.
      tous = false;
    }
  }
  return tous;
}

void CLS_Bib_ouverture::Fichier_base_ferme() {
  const Tenus_Lus_Une_Fois tenus(*this);
  table_->Fermer();
  parametres_.reset();
  // Without the lock no file is deleted; a second close, such as the destructor's after an
  // explicit one, stops here.
  if (!verrou_) return;
  Fichiers_Travail_Supprimer("*.CNC");
  Fichiers_Travail_Supprimer("*.REDO");
  Fichiers_Travail_Supprimer("*.UNDO");
  // The lock is held until the deletions are done. The prefix and the recorded names are cleared
  // later still, since Fichiers_Travail needs both to find the files.
  verrou_.reset();
  instantanes_->Oublier();
  if (tenus_) tenus_->clear();
  prefixe_.clear();
  noms_propres_.clear();
}
