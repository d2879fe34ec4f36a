/*
 * Reads a print document straight from its file, so that large jobs need not be held whole.
 * Opening measures the file, reads its leading sections into the job and leaves the cursor on the
 * first document record. From then on the cursor goes through one cached block, while a walk uses
 * a block of its own. Both load through the same stream, which is repositioned before each read,
 * and both skip empty records.
 */
#include "spooler/file_impression.h"

#include "platform/files/paths.h"
#include "raisons_lecture.h"

#include <filesystem>

namespace spooler {
namespace {

constexpr std::size_t kLongueur = Enregistrement_Impression::kLongueur;
constexpr std::size_t kBloc = 1024;  // records read at once

bool Vide(std::string_view octets) { return Enregistrement_Impression::Nombres_Depuis_Octets(octets).Nature == Nature_Vide; }

// The numbers are decoded once, at construction, and the whole record only when Entier is called.
// The view points into the walker's block, which the next read overwrites, so it must not be kept
// after the callback.
class Vu_Dans_Le_Fichier final : public Enregistrement_Vu {
 public:
  explicit Vu_Dans_Le_Fichier(std::string_view octets)
      : octets_(octets), nombres_(Enregistrement_Impression::Nombres_Depuis_Octets(octets)) {}
  const Enregistrement_Impression& Nombres() const override { return nombres_; }
  Enregistrement_Impression Entier() const override { return Enregistrement_Impression::Depuis_Octets(octets_, true); }

 private:
  std::string_view octets_;
  Enregistrement_Impression nombres_;
};

}  // namespace

bool File_Impression::Ouvrir(const std::string& fichier, Travail_Impression& travail, std::string& erreur) {
  flux_.open(platform::files::HostPath(fichier), std::ios::binary);
  if (!flux_) {
    erreur = detail::Fichier_Absent(fichier);
    return false;
  }
  std::error_code taille_inconnue;
  const std::uintmax_t taille = std::filesystem::file_size(platform::files::HostPath(fichier), taille_inconnue);
  // Only a whole, non-zero number of fixed-length records is accepted.
  if (taille_inconnue || taille == 0 || taille % kLongueur != 0) {
    erreur = detail::Fichier_Sans_Enregistrements(fichier);
    return false;
  }
  total_ = fin_ = static_cast<std::size_t>(taille / kLongueur);
  // The layout's part is a few records: read whole, until its sections are settled.
  Enregistrements premiers;
  for (std::size_t i = 0; i < fin_ && debut_ == 0; ++i) {
    const std::string_view octets = Octets(i);
    if (octets.empty()) break;
    premiers.push_back(Enregistrement_Impression::Depuis_Octets(octets, true));
    // The sections are tried only when a separator or the last record arrives, as nothing else can
    // settle them; debut_ stays 0 until they are.
    if (premiers.back().Separateur() || i + 1 == fin_) debut_ = Travail_Debut_Lire(premiers, i + 1 == fin_, travail);
  }
  // total_ keeps the count measured at opening while fin_ can shrink, so fewer records than total_
  // means the reading stopped short, not that sections are missing.
  if (premiers.size() < total_ && debut_ == 0) {
    erreur = detail::Fichier_Sans_Enregistrements(fichier);
    return false;
  }
  if (debut_ == 0) {
    erreur = detail::kTravail_Sans_Sections;
    return false;
  }
  position_ = debut_;
  return true;
}

std::size_t File_Impression::Bloc_Lire(std::size_t premier, std::string& bloc) {
  if (premier >= fin_) return 0;
  const std::size_t voulus = std::min(kBloc, fin_ - premier);
  bloc.resize(voulus * kLongueur);
  // A short read leaves the stream in a failed state, in which the seek would not work.
  flux_.clear();
  flux_.seekg(static_cast<std::streamoff>(premier * kLongueur));
  flux_.read(bloc.data(), static_cast<std::streamsize>(bloc.size()));
  const std::size_t lus = static_cast<std::size_t>(flux_.gcount()) / kLongueur;
  // Cut short since it was opened: the document ends at its last whole record.
  if (lus < voulus) fin_ = premier + lus;
  return lus;
}

// The view returned points into bloc_ and holds only until another block is loaded; it is empty
// when the record cannot be read.
std::string_view File_Impression::Octets(std::size_t indice) {
  if (indice < bloc_debut_ || indice >= bloc_debut_ + bloc_nombre_) {
    bloc_debut_ = indice;
    bloc_nombre_ = Bloc_Lire(indice, bloc_);
  }
  if (indice >= bloc_debut_ + bloc_nombre_) return {};
  return std::string_view(bloc_).substr((indice - bloc_debut_) * kLongueur, kLongueur);
}

const Enregistrement_Impression* File_Impression::Courant() {
  if (courant_lu_) return &courant_;
  for (; position_ < fin_; ++position_) {
    const std::string_view octets = Octets(position_);
    if (octets.empty()) break;
    if (Vide(octets)) continue;
    courant_ = Enregistrement_Impression::Depuis_Octets(octets, true);
    courant_lu_ = true;
    return &courant_;
  }
  // A walk may have lowered fin_ below the cursor; taking the larger value keeps the cursor from
  // going back.
  position_ = std::max(position_, fin_);
  return nullptr;
}

void File_Impression::Suivant() {
  // Courant first moves over empty records, so the step leaves the record the caller saw.
  if (Courant() == nullptr) return;
  ++position_;
  courant_lu_ = false;
}

void File_Impression::Parcourir(const std::function<bool(const Enregistrement_Vu&)>& voir) {
  std::string bloc;
  for (std::size_t premier = position_; premier < fin_;) {
    const std::size_t lus = Bloc_Lire(premier, bloc);
    if (lus == 0) return;
    for (std::size_t k = 0; k < lus; ++k) {
      const std::string_view octets = std::string_view(bloc).substr(k * kLongueur, kLongueur);
      if (Vide(octets)) continue;
      if (!voir(Vu_Dans_Le_Fichier(octets))) return;
    }
    premier += lus;
  }
}

}  // namespace spooler
