/*
 * Keeps the raw bytes of two fields per element end to end and makes a label from them on request.
 * Garder numbers the items in call order from 0. Text finds an item's bytes by arithmetic alone,
 * so all items must take the same room, and Valeur decodes each field.
 */
#include "libelles_differes.h"

#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "platform/vb/strings.h"
#include "valeurs.h"

#include <utility>

Libelles_Differes::Libelles_Differes(Champ premier, Champ second, std::map<double, std::string> libelles,
                                     Dialecte_Catalogue dialecte)
    : premier_(premier), second_(second), libelles_(std::move(libelles)), dialecte_(std::move(dialecte)) {}

std::int32_t Libelles_Differes::Garder(std::string_view premier, std::string_view second) {
  const std::size_t pas = premier_.octets + second_.octets;
  if (items_ % kItemsParRun == 0) {
    // A small family grows its one run; a family past it is big, and takes each next run whole.
    runs_.emplace_back();
    if (runs_.size() > 1) runs_.back().reserve(kItemsParRun * pas);
  }
  std::string& run = runs_.back();
  // A longer view is cut to its width but a shorter one is not padded: it would shift the items
  // after it in the run.
  run.append(premier.substr(0, premier_.octets));
  run.append(second.substr(0, second_.octets));
  return static_cast<std::int32_t>(items_++);
}

std::string Libelles_Differes::Valeur(const Champ& champ, std::string_view octets, bool avec_libelles) const {
  const platform::vb::Variant lue = champ_stockage::Decoder(champ.type, octets, dialecte_);
  if (avec_libelles && champ.type == Type_Code_Liste) {
    // A value-list property shows the label of its code.
    const auto trouve = libelles_.find(valeurs::Nombre(lue));
    return trouve != libelles_.end() ? platform::vb::Trim(trouve->second) : "";
  }
  return platform::vb::Trim(lue.IsString() ? lue.StringValue() : valeurs::Texte(lue));
}

std::string Libelles_Differes::Text(std::int32_t item) const {
  const auto place = static_cast<std::size_t>(item);
  const std::string_view tout(runs_[place / kItemsParRun]);
  // With widths 10 and 4, item 5000 is in run 1 at 904 * 14 = 12656.
  const std::size_t debut = place % kItemsParRun * (premier_.octets + second_.octets);
  std::string texte = Valeur(premier_, tout.substr(debut, premier_.octets), true);
  // The labels belong to the first field's codes, so the second shows its plain value.
  if (second_.octets != 0) texte.append(" / ").append(Valeur(second_, tout.substr(debut + premier_.octets, second_.octets), false));
  return texte;
}
