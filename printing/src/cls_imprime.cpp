// Creation and release of a print document, and the appending of its records.

#include "printing/cls_imprime.h"

#include "fichier_enregistrements.h"
#include "fichier_temporaire.h"
#include "platform/app/procedure.h"
#include "platform/files/file_table.h"
#include "platform/ui/printer.h"

// Without a temporary file or a file number the object still exists, but it has no writer, so
// later appends do nothing.
CLS_Imprime::CLS_Imprime() {
  platform::app::Procedure([&] {
    hauteur_page_ = platform::ui::Printer::Height();
    largeur_page_ = platform::ui::Printer::Width();
    orientation_ = hauteur_page_ > largeur_page_ ? 1 : 0;
    fichier_impression_ = impression::Fichier_Temporaire_Reserver();
    if (fichier_impression_.empty()) return;
    numero_impression_ = impression::Fichier_Enregistrements_Ouvrir(fichier_impression_);
    if (numero_impression_ != 0) ecrivain_ = std::make_unique<impression::Ecrivain_Enregistrements>(numero_impression_);
  });
}

CLS_Imprime::~CLS_Imprime() {
  platform::app::Procedure([&] {
    // The data file has to be closed before it is deleted.
    Fichier_Impression_Fermer();
    impression::Fichier_Supprimer(mise_en_forme_);
    impression::Fichier_Supprimer(fichier_impression_);
  });
  titres_.clear();
  donnees_.clear();
}

const std::string& CLS_Imprime::Fichier_Impression() const {
  // Flushed first, so that whoever opens the file by this name finds the records appended so far.
  Impression_Vider();
  return fichier_impression_;
}

bool CLS_Imprime::Impression_Vider() const {
  if (!ecrivain_) return false;
  return platform::app::Procedure(false, [&] {
    ecrivain_->Vider();
    return !ecrivain_->Echec();
  });
}

// The writer is emptied and released while its file number is still open. The number then goes to
// 0, which makes a second call harmless and tells Document_Envoi that nothing is left to send.
void CLS_Imprime::Fichier_Impression_Fermer() {
  Impression_Vider();
  ecrivain_.reset();
  if (numero_impression_ != 0) platform::files::Close(numero_impression_);
  numero_impression_ = 0;
}

// A document whose data file could not be made, whose writing failed, or that was sent,
// writes nothing more.
void CLS_Imprime::Ajouter() {
  if (!ecrivain_ || ecrivain_->Echec()) return;
  platform::app::Procedure([&] {
    ecrivain_->Ajouter(prochain_, courant_);
    // Advanced after the append, so prochain_ - 1 is the number of records handed to the writer.
    ++prochain_;
  });
}

// Each override has its own "not given" value: -1 where 0 is a real setting, 0 for the mode, an
// empty font name, and a size of zero or less.
void CLS_Imprime::Appliquer(Enregistrement_Impression& e, const Surcharges& s) {
  if (s.x != -1) e.X = s.x;
  if (s.mode != 0) e.Mode = s.mode;
  if (s.attributs != -1) e.Attributs = s.attributs;
  if (s.remplissage != -1) e.Remplissage = s.remplissage;
  if (!s.police.empty()) e.Police = s.police;
  if (s.taille > 0) e.Taille = s.taille;
}
