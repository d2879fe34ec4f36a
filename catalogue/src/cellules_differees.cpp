/*
 * Keeps raw records end to end in one buffer and decodes a cell only when its text is asked for,
 * from the item number that Garder gave out.
 */
#include "cellules_differees.h"

#include "champ_stockage.h"
#include "framework/gestwin_texte_affiche.h"
#include "valeurs.h"

#include <utility>

Cellules_Differees::Cellules_Differees(std::vector<Colonne> colonnes, std::size_t longueur, Dialecte_Catalogue dialecte)
    : colonnes_(std::move(colonnes)), longueur_(longueur), dialecte_(std::move(dialecte)) {}

std::int32_t Cellules_Differees::Garder(std::string_view enregistrement) {
  // Taken before the append: with 3 columns, the third record has rank 2 and its cells are items 6
  // to 8.
  const auto rang = static_cast<std::int32_t>(longueur_ == 0 ? 0 : octets_.size() / longueur_);
  const std::string_view pris = enregistrement.substr(0, longueur_);
  octets_.append(pris);
  // A short record is filled with zero bytes, since Text finds records by multiples of longueur_.
  octets_.append(longueur_ - pris.size(), '\0');
  return rang * static_cast<std::int32_t>(colonnes_.size());
}

std::string Cellules_Differees::Text(std::int32_t item) const {
  const auto nombre = static_cast<std::int32_t>(colonnes_.size());
  if (nombre == 0 || item < 0) return "";
  const Colonne& colonne = colonnes_[static_cast<std::size_t>(item % nombre)];
  // With 3 columns and 10-byte records, item 7 is column 1 of record 2, read from byte 20 plus the
  // column's start.
  const std::size_t debut = static_cast<std::size_t>(item / nombre) * longueur_ + colonne.debut;
  const platform::vb::Variant valeur =
      champ_stockage::Decoder(colonne.type, std::string_view(octets_).substr(debut, colonne.octets), dialecte_);
  if (!colonne.liste) return GESTWIN::Texte_Affiche(valeur);
  // A list code without a label shows as empty text, not as its number.
  const auto libelle = colonne.libelles.find(valeurs::Nombre(valeur));
  return libelle != colonne.libelles.end() ? libelle->second : "";
}
