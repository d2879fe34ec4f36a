/*
 * Reads and writes print records by number in an open file, relying on their fixed length to count
 * them and to move whole blocks without decoding. Single records pass through Depuis_Octets and
 * Octets. Ecrivain_Enregistrements gathers consecutive records for one write: Ajouter calls Vider
 * itself on a gap in the numbers or when enough are held, and the remainder waits for the owner's
 * call.
 */
#include "fichier_enregistrements.h"

#include "framework/gestfich.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"

#include <algorithm>

namespace impression {

namespace {
constexpr auto kLongueur = static_cast<std::int64_t>(Enregistrement_Impression::kLongueur);
}

std::int32_t Nombre_Enregistrements(std::int16_t fichier) {
  // The division drops an incomplete record at the end: 700 bytes count as 2 records.
  return static_cast<std::int32_t>(platform::files::LOF(fichier) / kLongueur);
}

Enregistrement_Impression Enregistrement_Lire(std::int16_t fichier, std::int32_t numero) {
  if (numero < 1 || numero > Nombre_Enregistrements(fichier)) return {};
  return Enregistrement_Impression::Depuis_Octets(
      platform::files::GetBytes(fichier, numero, Enregistrement_Impression::kLongueur));
}

void Enregistrement_Ecrire(std::int16_t fichier, std::int32_t numero, const Enregistrement_Impression& e) {
  platform::files::PutBytes(fichier, numero, e.Octets());
}

void Enregistrements_Copier(std::int16_t source, std::int32_t nombre, std::int16_t cible, std::int32_t destination) {
  constexpr std::int32_t kBloc = 192;
  for (std::int32_t numero = 1; numero <= nombre; numero += kBloc) {
    // 400 records go as 192, 192 and 16, starting at 1, 193 and 385. With destination 10, the
    // second block is written from record 202.
    const std::int32_t bloc = std::min(kBloc, nombre - numero + 1);
    platform::files::PutBytes(cible, destination + numero - 1,
                              platform::files::GetBytes(source, numero, static_cast<std::size_t>(bloc) * kLongueur));
  }
}

std::int16_t Fichier_Enregistrements_Ouvrir(const std::string& chemin) {
  return GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Aleatoire, Enregistrement_Impression::kLongueur, false);
}

void Ecrivain_Enregistrements::Ajouter(std::int32_t numero, const Enregistrement_Impression& e) {
  // After a failed write, records are dropped without an error, so the owner has to ask Echec
  // before relying on the file.
  if (echec_) return;
  // Holding 5, 6 and 7, record 8 is simply appended, while record 10 first writes those three and
  // then opens a new run at 10.
  if (nombre_ > 0 && numero != premier_ + static_cast<std::int32_t>(nombre_)) Vider();
  if (nombre_ == 0) {
    premier_ = numero;
    octets_.reserve(kRetenus * Enregistrement_Impression::kLongueur);
  }
  octets_ += e.Octets();
  if (++nombre_ >= kRetenus) Vider();
}

void Ecrivain_Enregistrements::Vider() {
  if (echec_ || nombre_ == 0) return;
  const std::int32_t premier = premier_;
  // The count is cleared before the write, so nothing is counted as held whether it succeeds or
  // throws.
  nombre_ = 0;
  try {
    platform::files::PutBytes(fichier_, premier, octets_);
  } catch (...) {
    echec_ = true;
    octets_.clear();
    throw;
  }
  octets_.clear();
}

}  // namespace impression
