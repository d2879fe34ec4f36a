#pragma once
// The element nodes of one family as the tree takes them in one go: the codes in record
// order, keys and tags written from them, and labels made when they are painted (from the
// fields kept at the fill) or given whole.

#include "libelles_differes.h"
#include "platform/ui/tree_view.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Liste_Noeuds_Elements final : public platform::ui::NodeList {
 public:
  // `prefixe`: the family node's key and "D"; `libelles`: the source of the labels, or
  // nullptr when each label is given whole.
  Liste_Noeuds_Elements(std::string prefixe, std::shared_ptr<const Libelles_Differes> libelles);

  // Whether the list already holds that code.
  bool Tient(double code) const;
  // An element not held yet, with the item of its label in the source.
  void Ajouter(double code, std::int32_t libelle);
  void Ajouter(double code, std::string texte);

  std::int32_t Count() const override { return static_cast<std::int32_t>(codes_.size()); }
  const std::string& Prefix() const override { return prefixe_; }
  std::string Key(std::int32_t item) const override;
  std::string Text(std::int32_t item) const override;
  std::string Tag(std::int32_t item) const override;
  std::int32_t FindKey(std::string_view key) const override;
  std::int32_t FindTag(std::string_view tag) const override;

 private:
  void Retenir(double code);
  // The item of `code`, -1 when the list does not hold it.
  std::int32_t Item(double code) const;

  std::string prefixe_;
  std::shared_ptr<const Libelles_Differes> libelles_;
  std::vector<double> codes_;
  std::vector<std::int32_t> items_;    // with a source of labels
  std::vector<std::string> textes_;    // without
  // The item + 1 of each small whole code (0: not held), the usual codes of a catalogue, so
  // that a big family is looked up without hashing; any other code is in `autres_`.
  std::vector<std::int32_t> par_petit_code_;
  std::unordered_map<double, std::int32_t> autres_;
};
