#include "table_donnees.h"

#include "catalogue/champs_lus.h"

#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr std::size_t kCodes = 65536;

std::int64_t ecritures = 0;

// Every write the table files take goes through here.
void Fichier_Ecrire(std::int16_t numero, std::int64_t position, const std::string& octets) {
  ++ecritures;
  platform::files::PutBytes(numero, position + 1, octets);
}

void Fichier_Entier_Ecrire(const std::string& chemin, const std::string& contenu) {
  platform::files::WholeFileWriter fichier(chemin, platform::files::Durability::Working);
  fichier.Write(contenu);
  fichier.Commit();
}

std::size_t Case_Code(std::int16_t code) { return static_cast<std::size_t>(code + 32768); }

std::int16_t Code_Octets(const std::string& image, std::size_t position) {
  const auto bas = static_cast<std::uint8_t>(image[position]);
  const auto haut = static_cast<std::uint8_t>(image[position + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bas | (haut << 8)));
}

}  // namespace

std::int64_t Ecritures_Tables() { return ecritures; }

Table_Donnees::Groupe::Groupe(Table_Donnees& table) : table_(&table) { ++table_->groupes_; }

Table_Donnees::Groupe::~Groupe() {
  if (table_ == nullptr) return;
  try {
    Terminer();
  } catch (const std::exception&) {
    // The records appended went with the failure; the error on its way tells what happened.
  }
}

void Table_Donnees::Groupe::Terminer() {
  Table_Donnees* table = std::exchange(table_, nullptr);
  if (table != nullptr && --table->groupes_ == 0) table->Groupe_Finir();
}

bool Table_Donnees::Groupe::Terminer_Signale() {
  return platform::app::Procedure(false, [&] {
    Terminer();
    return true;
  });
}

Table_Donnees::~Table_Donnees() { Fermer(); }

void Table_Donnees::Groupe_Finir() {
  std::exception_ptr echec = std::exchange(echec_groupe_, nullptr);
  if (echec) {
    attente_debut_ = attente_fin_ = 0;
  } else {
    try {
      Attente_Ecrire();
    } catch (...) {
      echec = std::current_exception();
    }
  }
  if (echec) Groupe_Defaire();
  longueurs_groupe_.clear();
  if (echec) std::rethrow_exception(echec);
}

void Table_Donnees::Groupe_Defaire() {
  for (const auto& [cle, avant] : longueurs_groupe_) {
    const auto recue = recues_.find(cle);
    if (recue != recues_.end()) {
      if (static_cast<std::int64_t>(recue->second.octets.size()) > avant.longueur) {
        recue->second.octets.resize(static_cast<std::size_t>(avant.longueur));
      }
      continue;
    }
    if (cle == platform::vb::UCase(chemin_)) {
      if (attendue_) {
        // Its file was not written: its image alone held the group's records.
        if (Taille() > avant.longueur) image_.resize(static_cast<std::size_t>(avant.longueur));
        premier_.clear();
        index_.clear();
        continue;
      }
      Fermer();
      Courante_Oublier();
    }
    gardees_.erase(cle);
    try {
      platform::files::FileCut(avant.chemin, avant.longueur);
    } catch (const std::exception&) {
      // A file gone: nothing of the group is left in it.
    }
  }
}

void Table_Donnees::Attente_Ecrire() {
  if (attente_fin_ <= attente_debut_) return;
  const std::int64_t debut = std::exchange(attente_debut_, 0);
  const std::int64_t fin = std::exchange(attente_fin_, 0);
  try {
    Fichier_Ecrire(numero_, debut, image_.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)));
  } catch (...) {
    Oublier();
    throw;
  }
}

void Table_Donnees::Chemin(const std::string& chemin, const std::string& disposition) {
  if (attendue_ && platform::vb::UCase(chemin) == platform::vb::UCase(chemin_)) {
    if (recues_.count(platform::vb::UCase(chemin)) == 0) {
      // The same file, still waiting: its image stays the reference.
      Fermer();
      if (disposition != disposition_) index_.clear();
      disposition_ = disposition;
      return;
    }
    Courante_Oublier();  // bytes received since for the same file replace those waiting
  }
  try {
    Attendue_Ecrire();
  } catch (const std::exception&) {
    if (!attendue_) throw;
    // No room for its file: the image waits among those received, for a write when there
    // is, and the new file becomes the current one all the same.
    Image_Recue(chemin_, std::move(image_));
    Courante_Oublier();
  }
  Fermer();
  Image_Garder();
  Courante_Oublier();
  chemin_ = chemin;
  disposition_ = disposition;
  const auto recue = recues_.find(platform::vb::UCase(chemin));
  if (recue == recues_.end()) {
    Image_Reprendre();
    return;
  }
  gardees_.erase(recue->first);
  image_ = std::move(recue->second.octets);
  image_chargee_ = true;
  attendue_ = true;
  recues_.erase(recue);
}

void Table_Donnees::Image_Garder() {
  if (!image_chargee_ || !empreinte_ || chemin_.empty()) return;
  gardees_[platform::vb::UCase(chemin_)] = {std::move(image_), std::move(premier_), std::move(index_), longueur_,
                                            disposition_, *empreinte_};
}

void Table_Donnees::Image_Reprendre() {
  const auto gardee = gardees_.find(platform::vb::UCase(chemin_));
  if (gardee == gardees_.end()) return;
  Image_Gardee& g = gardee->second;
  image_ = std::move(g.image);
  image_chargee_ = true;
  empreinte_ = g.empreinte;
  longueur_ = g.longueur;
  premier_ = std::move(g.premier);
  // Values read under another layout of the fields are not this layout's.
  if (g.disposition == disposition_) index_ = std::move(g.index);
  gardees_.erase(gardee);
}

void Table_Donnees::Image_Recue(const std::string& chemin, std::string octets) {
  recues_[platform::vb::UCase(chemin)] = {chemin, std::move(octets)};
}

void Table_Donnees::Recues_Ecrire() {
  while (!recues_.empty()) {
    const auto recue = recues_.begin();
    Fichier_Entier_Ecrire(recue->second.chemin, recue->second.octets);
    recues_.erase(recue);
  }
}

void Table_Donnees::Attendus_Ecrire() {
  Attendue_Ecrire();
  Recues_Ecrire();
}

void Table_Donnees::Attendue_Ecrire() {
  if (!attendue_) return;
  Fichier_Entier_Ecrire(chemin_, image_);
  attendue_ = false;
  empreinte_ = platform::files::StampOf(chemin_);
  if (!ouverte_) return;
  numero_ = GESTFICH::Fichier_Ouvre(chemin_, GESTFICH::Binaire, 0, false);
  if (numero_ < 1) {
    numero_ = 0;
    ouverte_ = false;
    platform::vb::Raise(platform::vb::kBadFileNameOrNumber);
  }
}

std::int16_t Table_Donnees::Numero() {
  if (attendue_ && ouverte_) Attendue_Ecrire();
  return numero_;
}

void Table_Donnees::Longueur_Enregistrement(std::int32_t longueur) {
  if (longueur == longueur_) return;
  longueur_ = longueur;
  premier_.clear();
  index_.clear();
}

bool Table_Donnees::Ouvrir() {
  if (attendue_ || (numero_ >= 1 && image_chargee_)) {
    ouverte_ = true;
    return true;
  }
  const bool ouvert = numero_ >= 1;
  if (!ouvert) {
    numero_ = GESTFICH::Fichier_Ouvre(chemin_, GESTFICH::Binaire, 0, false);
    if (numero_ < 1) {
      numero_ = 0;
      platform::app::MsgBox("Ouverture du Catalogue impossible.");
      return false;
    }
    ouverte_ = true;
  }
  try {
    // An image kept while the file was closed still holds when nothing wrote the file since.
    const bool change = !ouvert && (!empreinte_ || platform::files::StampOf(chemin_) != *empreinte_);
    if (!image_chargee_ || change || platform::files::LOF(numero_) != Taille()) Image_Charger();
  } catch (const std::exception&) {
    Fermer();
    Oublier();
    platform::app::MsgBox("Ouverture du Catalogue impossible.");
    return false;
  }
  return true;
}

void Table_Donnees::Fermer() {
  ouverte_ = false;
  if (numero_ < 1) return;
  try {
    Attente_Ecrire();
  } catch (const std::exception&) {
    // The image was forgotten with the bytes the file did not take; the group's end tells it.
    if (groupes_ > 0 && !echec_groupe_) echec_groupe_ = std::current_exception();
  }
  try {
    platform::files::Close(numero_);
  } catch (const std::exception&) {
    // A number closed by someone else: nothing left to close.
  }
  numero_ = 0;
  if (image_chargee_) empreinte_ = platform::files::StampOf(chemin_);
}

void Table_Donnees::Oublier() {
  Attendue_Ecrire();
  Images_Oublier();
}

void Table_Donnees::Images_Oublier() {
  gardees_.clear();
  Courante_Oublier();
}

void Table_Donnees::Courante_Oublier() {
  attendue_ = false;
  attente_debut_ = attente_fin_ = 0;
  image_chargee_ = false;
  image_.clear();
  premier_.clear();
  index_.clear();
  empreinte_.reset();
}

void Table_Donnees::Image_Charger() {
  const std::int64_t taille = platform::files::LOF(numero_);
  image_ = taille > 0 ? platform::files::GetBytes(numero_, 1, static_cast<std::size_t>(taille)) : "";
  image_chargee_ = true;
  premier_.clear();
  index_.clear();
}

std::int32_t Table_Donnees::Nombre() const {
  if (longueur_ <= 0) return 0;
  return static_cast<std::int32_t>(std::min<std::int64_t>(Taille() / longueur_, INT32_MAX));
}

std::int16_t Table_Donnees::Code(std::int32_t n) const {
  return Code_Octets(image_, static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(longueur_));
}

void Table_Donnees::Index_Construire() {
  premier_.assign(kCodes, 0);
  const std::int32_t nombre = Nombre();
  for (std::int32_t n = nombre; n >= 1; --n) premier_[Case_Code(Code(n))] = n;
}

std::int32_t Table_Donnees::Premier_Depuis(std::int16_t code, std::int32_t depuis) const {
  const std::int32_t nombre = Nombre();
  for (std::int32_t n = std::max(depuis, 1); n <= nombre; ++n) {
    if (Code(n) == code) return n;
  }
  return 0;
}

std::int32_t Table_Donnees::Enregistrement_Du_Code(std::int16_t code) {
  if (longueur_ < 2) return longueur_ == 1 ? Premier_Depuis(code, 1) : 0;
  if (premier_.empty()) Index_Construire();
  return premier_[Case_Code(code)];
}

const Index_Valeurs& Table_Donnees::Index(std::int16_t p, const Index_Valeurs::Valeur_Du& valeur_du,
                                          const std::vector<Index_Valeurs::Plage>& lus) {
  auto index = index_.find(p);
  if (index == index_.end()) index = index_.try_emplace(p, valeur_du, Nombre(), lus).first;
  return index->second;
}

const Index_Valeurs* Table_Donnees::Index_Present(std::int16_t p) const {
  const auto index = index_.find(p);
  return index == index_.end() ? nullptr : &index->second;
}

std::string Table_Donnees::Lire(std::int64_t position, std::size_t nombre) const {
  std::string octets(nombre, '\0');
  if (position < 0) return octets;
  const auto debut = static_cast<std::size_t>(position);
  if (debut < image_.size()) {
    const std::size_t present = std::min(nombre, image_.size() - debut);
    octets.replace(0, present, image_, debut, present);
  }
  return octets;
}

void Table_Donnees::Remplacer(const std::string& contenu) {
  // A group's failure cuts back what was appended after the rewrite, not the rewrite.
  longueurs_groupe_.erase(platform::vb::UCase(chemin_));
  if (!attendue_ && numero_ >= 1 && image_chargee_ && contenu.size() == image_.size()) {
    // The whole content goes: whatever was waiting with it.
    attente_debut_ = attente_fin_ = 0;
    try {
      if (!contenu.empty()) Fichier_Ecrire(numero_, 0, contenu);
    } catch (...) {
      Fermer();
      Oublier();
      throw;
    }
    image_ = contenu;
    premier_.clear();
    index_.clear();
    Fermer();
    return;
  }
  Fermer();
  ++ecritures;
  // A failed write leaves the file as it was, and a table waiting in memory its image.
  Fichier_Entier_Ecrire(chemin_, contenu);
  Images_Oublier();
}

std::string Table_Donnees::Remplacer_Par(const std::string& fichier, std::string contenu) {
  longueurs_groupe_.erase(platform::vb::UCase(chemin_));
  Fermer();
  try {
    platform::files::NameOver(fichier, chemin_);
  } catch (...) {
    // The table stays as it was; the copy that did not take its place goes.
    try {
      platform::files::Kill(fichier);
    } catch (const std::exception&) {
      // Not there: nothing to remove.
    }
    throw;
  }
  const platform::files::FileStamp empreinte = platform::files::StampOf(chemin_);
  std::string avant = std::move(image_);
  Images_Oublier();
  image_ = std::move(contenu);
  image_chargee_ = true;
  empreinte_ = empreinte;
  return avant;
}

std::string_view Table_Donnees::Vue(std::int64_t position, std::size_t nombre) const {
  if (position < 0 || static_cast<std::size_t>(position) + nombre > image_.size()) return {};
  return std::string_view(image_).substr(static_cast<std::size_t>(position), nombre);
}

void Table_Donnees::Ecrire(std::int64_t position, const std::string& octets) {
  if (!ouverte_) platform::vb::Raise(platform::vb::kBadFileNameOrNumber);
  if (octets.empty()) return;
  const auto fin_ecrite = position + static_cast<std::int64_t>(octets.size());
  if (groupes_ > 0) longueurs_groupe_.try_emplace(platform::vb::UCase(chemin_), Longueur_Avant{chemin_, Taille()});
  // A table waiting in memory takes the write in its image alone: its file, made whole when
  // something reaches it, then holds it, and a disk full meanwhile loses nothing.
  if (groupes_ == 0 && !attendue_) {
    try {
      Fichier_Ecrire(numero_, position, octets);
    } catch (...) {
      Oublier();
      throw;
    }
  }

  const auto debut = static_cast<std::size_t>(position);
  const std::size_t fin = debut + octets.size();
  // Records whose first two bytes the write may change, whole before or after it.
  std::vector<std::pair<std::int32_t, std::int16_t>> anciens;
  const bool indexe = !premier_.empty() && longueur_ >= 2;
  const auto L = static_cast<std::size_t>(std::max(longueur_, 1));
  const auto premier_touche = static_cast<std::int32_t>(debut / L + 1);
  const auto dernier_touche = static_cast<std::int32_t>((fin - 1) / L + 1);
  const std::int32_t avant = Nombre();
  if (indexe) {
    for (std::int32_t n = premier_touche; n <= std::min(dernier_touche, avant); ++n) {
      anciens.emplace_back(n, Code(n));
    }
  }
  // A write inside one record leaves an index whose bytes it does not reach as it was.
  const bool un_enregistrement = premier_touche == dernier_touche && dernier_touche <= avant;
  const std::size_t debut_enregistrement = static_cast<std::size_t>(premier_touche - 1) * L;
  const Index_Valeurs::Plage ecrite{debut - debut_enregistrement, fin - debut_enregistrement};
  const auto suit = [&](const Index_Valeurs& index) { return !un_enregistrement || index.Touche(ecrite); };
  for (auto& entree : index_) {
    if (suit(entree.second)) entree.second.Retirer(premier_touche, std::min(dernier_touche, avant));
  }

  if (debut == image_.size()) {
    image_ += octets;  // a record added at the end, the common case
  } else {
    if (image_.size() < fin) image_.resize(fin, '\0');
    image_.replace(debut, octets.size(), octets);
  }
  if (groupes_ > 0 && !attendue_) {
    const bool vide = attente_fin_ <= attente_debut_;
    attente_debut_ = vide ? position : std::min(attente_debut_, position);
    attente_fin_ = vide ? fin_ecrite : std::max(attente_fin_, fin_ecrite);
  }

  const std::int32_t apres = Nombre();
  // A write past the end also makes whole the records of the gap it leaves (zeros).
  const std::int32_t premier_entier = std::min(premier_touche, avant + 1);
  const std::int32_t dernier_entier = std::min(dernier_touche, apres);
  for (auto& entree : index_) {
    if (suit(entree.second)) entree.second.Mettre(premier_entier, dernier_entier);
  }
  if (!indexe) return;
  for (const auto& [n, ancien] : anciens) {
    std::int32_t& premier = premier_[Case_Code(ancien)];
    if (premier == n && Code(n) != ancien) premier = Premier_Depuis(ancien, n + 1);
  }
  for (std::int32_t n = premier_entier; n <= dernier_entier; ++n) {
    std::int32_t& premier = premier_[Case_Code(Code(n))];
    if (premier == 0 || premier > n) premier = n;
  }
}
