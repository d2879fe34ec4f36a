#pragma once
// Element labels made when the tree first needs them: the fill keeps a copy of the bytes of
// each element's labelled fields, and a label is decoded and formatted from them when its
// node is painted or read. Being a copy, the label is the one the fill would have made,
// whatever the store does in between.

#include "catalogue/dialecte_catalogue.h"
#include "platform/ui/tree_view.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Libelles_Differes final : public platform::ui::DeferredTexts {
 public:
  struct Champ {
    std::int32_t type = 0;
    std::size_t octets = 0;  // 0: no such field in the label
  };
  // `libelles`: the labels of the first field's codes when it is a value-list property.
  Libelles_Differes(Champ premier, Champ second, std::map<double, std::string> libelles, Dialecte_Catalogue dialecte);

  // Keeps one element's fields (as many bytes as their Champ says); the item of its label.
  std::int32_t Garder(std::string_view premier, std::string_view second);
  std::string Text(std::int32_t item) const override;

 private:
  std::string Valeur(const Champ& champ, std::string_view octets, bool avec_libelles) const;

  Champ premier_;
  Champ second_;
  std::map<double, std::string> libelles_;
  Dialecte_Catalogue dialecte_;
  // The kept fields by runs of a fixed number of items, so that a big family's are never
  // copied again as they grow: item i in run i / kItemsParRun.
  static constexpr std::size_t kItemsParRun = 4096;
  std::vector<std::string> runs_;
  std::size_t items_ = 0;
};
