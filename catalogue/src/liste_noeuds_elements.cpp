/*
 * Numbers the elements of a family by order of arrival and finds them again by code, key or tag.
 * Retenir records each code both in the ordered list and in one of two lookups, an array for small
 * whole codes and a map for the rest, and Petit decides which for writing and reading alike. Keys
 * and tags are not stored but written from the code on demand, so a search parses the tag and
 * checks it against the written form.
 */
#include "liste_noeuds_elements.h"

#include "arbre_outils.h"

#include <algorithm>
#include <charconv>

namespace {

// Whole codes below this are indexed directly: 512 KB at most for one list.
constexpr double kPetitsCodes = 131072;

// The range is tested first, so the cast to 32 bits is only done on a value that fits.
bool Petit(double code) {
  return code >= 0 && code < kPetitsCodes && code == static_cast<double>(static_cast<std::int32_t>(code));
}

}  // namespace

Liste_Noeuds_Elements::Liste_Noeuds_Elements(std::string prefixe, std::shared_ptr<const Libelles_Differes> libelles)
    : prefixe_(std::move(prefixe)), libelles_(std::move(libelles)) {}

std::int32_t Liste_Noeuds_Elements::Item(double code) const {
  if (Petit(code)) {
    const auto place = static_cast<std::size_t>(code);
    return place < par_petit_code_.size() ? par_petit_code_[place] - 1 : -1;
  }
  const auto trouve = autres_.find(code);
  return trouve != autres_.end() ? trouve->second : -1;
}

bool Liste_Noeuds_Elements::Tient(double code) const { return Item(code) >= 0; }

void Liste_Noeuds_Elements::Retenir(double code) {
  const auto item = static_cast<std::int32_t>(codes_.size());
  if (Petit(code)) {
    const auto place = static_cast<std::size_t>(code);
    // At least doubling keeps codes added in rising order from resizing each time: size 100 and
    // code 100 give 200. New places are 0, not held.
    if (place >= par_petit_code_.size()) par_petit_code_.resize(std::max(place + 1, par_petit_code_.size() * 2), 0);
    par_petit_code_[place] = item + 1;
  } else {
    autres_.emplace(code, item);
  }
  codes_.push_back(code);
}

// Text chooses its source for the whole list, so a list with a source must be filled through this
// overload alone, and one without through the other.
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
  // A tag is the code written as Chiffres writes it: a whole number, or the text form of
  // any other, which is rare and found by reading each one.
  std::int64_t entier = 0;
  const auto [fin, erreur] = std::from_chars(tag.data(), tag.data() + tag.size(), entier);
  if (erreur == std::errc() && fin == tag.data() + tag.size()) {
    const std::int32_t item = Item(static_cast<double>(entier));
    // "007" parses to 7 but is not the tag "7", so it finds nothing.
    return item >= 0 && Tag(item) == tag ? item : -1;
  }
  for (std::int32_t item = 0; item < Count(); ++item) {
    if (!Petit(codes_[static_cast<std::size_t>(item)]) && Tag(item) == tag) return item;
  }
  return -1;
}
