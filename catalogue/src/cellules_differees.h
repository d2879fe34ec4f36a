#pragma once
// Table cells made when the view first needs them: the fill keeps a copy of each shown
// record, and a cell is decoded and formatted from it when it is painted or read. Being a
// copy, the cell is the one the fill would have made, whatever the store does in between.

#include "catalogue/dialecte_catalogue.h"
#include "platform/ui/deferred_texts.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Cellules_Differees final : public platform::ui::DeferredTexts {
 public:
  struct Colonne {
    std::int32_t type = 0;
    std::size_t debut = 0;  // in the record
    std::size_t octets = 0;
    bool liste = false;  // a value-list property: the label of its code
    std::map<double, std::string> libelles;
  };
  Cellules_Differees(std::vector<Colonne> colonnes, std::size_t longueur, Dialecte_Catalogue dialecte);

  // Keeps one record (as many bytes as a record has, zeros past the view's end); the item of
  // its cell in the first column, the others following.
  std::int32_t Garder(std::string_view enregistrement);
  std::string Text(std::int32_t item) const override;

 private:
  std::vector<Colonne> colonnes_;
  std::size_t longueur_;
  Dialecte_Catalogue dialecte_;
  std::string octets_;  // record r at r * longueur_
};
