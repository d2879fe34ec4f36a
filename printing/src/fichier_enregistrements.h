#pragma once
// Print records of a file open in random mode with 341-byte records, numbered from 1.

#include "printing/enregistrement_impression.h"

#include <cstdint>
#include <string>

namespace impression {

std::int32_t Nombre_Enregistrements(std::int16_t fichier);
// A record beyond the end of the file is an empty record.
Enregistrement_Impression Enregistrement_Lire(std::int16_t fichier, std::int32_t numero);
void Enregistrement_Ecrire(std::int16_t fichier, std::int32_t numero, const Enregistrement_Impression& e);
// Records 1 to `nombre` of `source` written from record `destination` of `cible`, as they are.
void Enregistrements_Copier(std::int16_t source, std::int32_t nombre, std::int16_t cible, std::int32_t destination);
// Opens a file of print records; 0 when it could not be opened.
std::int16_t Fichier_Enregistrements_Ouvrir(const std::string& chemin);

// Records appended to an open file of print records, held back and written together in one
// call once enough have gathered, and whenever the owner empties it (before the file is read
// or closed). A write that fails may leave the file short: the writer then keeps its
// failure and writes nothing more, so that the file is reported failed, never taken whole.
class Ecrivain_Enregistrements {
 public:
  explicit Ecrivain_Enregistrements(std::int16_t fichier) : fichier_(fichier) {}

  // Record `numero` (from 1); one that does not follow the records held back writes them first.
  void Ajouter(std::int32_t numero, const Enregistrement_Impression& e);
  // Writes the records held back; the file layer's error is thrown once, then kept.
  void Vider();
  bool Echec() const { return echec_; }

 private:
  static constexpr std::size_t kRetenus = 192;  // about 64 KiB

  std::int16_t fichier_;
  std::int32_t premier_ = 0;
  std::size_t nombre_ = 0;
  std::string octets_;
  bool echec_ = false;
};

}  // namespace impression
