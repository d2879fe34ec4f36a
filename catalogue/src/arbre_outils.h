#pragma once
// What the store's tree sources share: node kinds read from keys and tags, the hidden
// tree and its restoring on every way out.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/tree_view.h"
#include "valeurs.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"

#include <algorithm>
#include <string>
#include <vector>

namespace arbre_outils {

inline const std::string kAttente = "##...##";

// A tag read as a number: the number it begins with, 0 when none.
inline double Nombre(const std::string& tag) { return platform::vb::Val(tag); }

// A catalogue parameter holding a property number.
inline std::int16_t Parametre_Entier(CLS_Bib_ouverture& store, std::int16_t numero) {
  return platform::vb::WholePart<std::int16_t>(platform::vb::Val(valeurs::Texte(store.Parametrage_get(numero, 0))))
      .value_or(0);
}

inline bool Contient(const std::string& texte, const char* morceau) { return texte.find(morceau) != std::string::npos; }

// The number written in a key or a tag: digits without blank for whole numbers, the text
// form for any other (a fraction, or a number beyond 64 bits such as 1E+308).
inline std::string Chiffres(double valeur) {
  const auto entier = platform::vb::WholePart<std::int64_t>(valeur);
  if (entier.has_value() && static_cast<double>(*entier) == valeur) return std::to_string(*entier);
  return platform::vb::Trim(platform::vb::CStr(platform::vb::Variant(valeur)));
}

// The nodes whose tag reads as `code`, in index order. A node of a list not made yet has
// its code written out as its tag: it is found by that tag and only it is made.
inline std::vector<platform::ui::Node*> Noeuds_Du_Code(platform::ui::TreeView& arbre, double code) {
  std::vector<platform::ui::Node*> noeuds = arbre.Nodes().Tagged(Chiffres(code));
  for (platform::ui::Node* noeud : arbre.Nodes().Made()) {
    if (Nombre(noeud->Tag()) == code && std::find(noeuds.begin(), noeuds.end(), noeud) == noeuds.end()) {
      noeuds.push_back(noeud);
    }
  }
  std::vector<std::pair<std::int32_t, platform::ui::Node*>> ranges;
  for (platform::ui::Node* noeud : noeuds) ranges.emplace_back(noeud->Index(), noeud);
  std::sort(ranges.begin(), ranges.end());
  for (std::size_t i = 0; i < ranges.size(); ++i) noeuds[i] = ranges[i].second;
  return noeuds;
}

// The placeholder child standing for children not yet loaded.
inline platform::ui::Node& Attente_Ajouter(platform::ui::TreeView& arbre, platform::ui::Node& parent,
                                           const std::string& lettre) {
  platform::ui::Node& attente = arbre.Nodes().Add(&parent, platform::ui::tvwChild, parent.Key() + lettre + "0", "...");
  attente.Tag(kAttente);
  return attente;
}

// Hides the tree while it changes; shows it again as it was on every way out.
class Arbre_Cache {
 public:
  explicit Arbre_Cache(platform::ui::TreeView& arbre) : arbre_(arbre), visible_(arbre.Visible()) { arbre_.Visible(false); }
  ~Arbre_Cache() { arbre_.Visible(visible_); }
  Arbre_Cache(const Arbre_Cache&) = delete;
  Arbre_Cache& operator=(const Arbre_Cache&) = delete;

 private:
  platform::ui::TreeView& arbre_;
  bool visible_;
};

}  // namespace arbre_outils
