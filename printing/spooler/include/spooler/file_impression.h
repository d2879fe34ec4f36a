#pragma once
// The spooler's queue file read as a stream: the layout's part of the job at once, the
// document a block at a time as the composer asks for it, so that the first page is shown
// after reading what it holds and the memory held stays a few blocks whatever the job's size.

#include "spooler/document_impression.h"

#include <fstream>
#include <string>

namespace spooler {

class File_Impression final : public Document_Impression {
 public:
  // The job's title, margins and sections into `travail` (its document stays in the file);
  // false with the reason, the one `Enregistrements_Lire` or `Travail_Lire` gives, when the
  // file is missing, is not made of whole print records or lacks the layout's sections.
  // Once open, the file may be deleted and is read all the same; a file cut short while it
  // is read ends the document at the last whole record read.
  bool Ouvrir(const std::string& fichier, Travail_Impression& travail, std::string& erreur);

  const Enregistrement_Impression* Courant() override;
  void Suivant() override;
  void Parcourir(const std::function<bool(const Enregistrement_Vu&)>& voir) override;
  std::size_t Passes() const override { return position_ - debut_; }
  std::size_t Nombre() const override { return total_ - debut_; }

 private:
  // The records from `premier` on into `bloc`, as many as fit and the file still holds; how
  // many were read.
  std::size_t Bloc_Lire(std::size_t premier, std::string& bloc);
  // The bytes of the record `indice` of the block that holds it, read when needed; empty
  // past the file's end.
  std::string_view Octets(std::size_t indice);

  std::ifstream flux_;
  std::size_t debut_ = 0;     // the document's first record
  std::size_t total_ = 0;     // records in the file when it was opened
  std::size_t fin_ = 0;       // past the last record readable
  std::size_t position_ = 0;  // the cursor, a record of the file
  std::string bloc_;
  std::size_t bloc_debut_ = 0;
  std::size_t bloc_nombre_ = 0;
  Enregistrement_Impression courant_;
  bool courant_lu_ = false;
};

}  // namespace spooler
