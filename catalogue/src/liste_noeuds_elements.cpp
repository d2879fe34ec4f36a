#include "liste_noeuds_elements.h"

#include "arbre_outils.h"

#include <algorithm>
#include <charconv>

Liste_Noeuds_Elements::Liste_Noeuds_Elements(std::string prefixe, std::shared_ptr<const Libelles_Differes> libelles)
    : prefixe_(std::move(prefixe)), libelles_(std::move(libelles)) {}

bool Liste_Noeuds_Elements::Tient(double code) const {
  if (codes_.empty()) return false;
  if (croissants_) return code <= codes_.back() && std::binary_search(codes_.begin(), codes_.end(), code);
  return tenus_.count(code) != 0;
}

void Liste_Noeuds_Elements::Retenir(double code) {
  if (croissants_ && !codes_.empty() && code <= codes_.back()) {
    croissants_ = false;
    tenus_.insert(codes_.begin(), codes_.end());
  }
  if (!croissants_) tenus_.insert(code);
  codes_.push_back(code);
}

void Liste_Noeuds_Elements::Ajouter(double code, std::int32_t libelle) {
  Retenir(code);
  items_.push_back(libelle);
}

void Liste_Noeuds_Elements::Ajouter(double code, std::string texte) {
  Retenir(code);
  textes_.push_back(std::move(texte));
}

std::string Liste_Noeuds_Elements::Key(std::int32_t item) const { return prefixe_ + Tag(item); }

std::string Liste_Noeuds_Elements::Tag(std::int32_t item) const {
  return arbre_outils::Chiffres(codes_[static_cast<std::size_t>(item)]);
}

std::string Liste_Noeuds_Elements::Text(std::int32_t item) const {
  const auto at = static_cast<std::size_t>(item);
  return libelles_ != nullptr ? libelles_->Text(items_[at]) : textes_[at];
}

std::int32_t Liste_Noeuds_Elements::FindKey(std::string_view key) const {
  if (!key.starts_with(prefixe_)) return -1;
  return FindTag(key.substr(prefixe_.size()));
}

std::int32_t Liste_Noeuds_Elements::FindTag(std::string_view tag) const {
  if (croissants_) {
    // A whole number written as the tags write it.
    std::int64_t entier = 0;
    const auto [fin, erreur] = std::from_chars(tag.data(), tag.data() + tag.size(), entier);
    if (erreur == std::errc() && fin == tag.data() + tag.size() && std::to_string(entier) == tag) {
      const auto code = static_cast<double>(entier);
      const auto trouve = std::lower_bound(codes_.begin(), codes_.end(), code);
      if (trouve == codes_.end() || *trouve != code) return -1;
      const auto item = static_cast<std::int32_t>(trouve - codes_.begin());
      return Tag(item) == tag ? item : -1;
    }
  }
  if (par_etiquette_.empty()) {
    for (std::int32_t item = 0; item < Count(); ++item) par_etiquette_.emplace(Tag(item), item);
  }
  const auto trouve = par_etiquette_.find(std::string(tag));
  return trouve != par_etiquette_.end() ? trouve->second : -1;
}
