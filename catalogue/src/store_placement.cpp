// Moving one record of the current table to another place in its file: the order that the
// lists in record order show.
#include "catalogue/cls_bib_ouverture.h"

#include "platform/app/procedure.h"
#include "table_donnees.h"

#include <algorithm>

bool CLS_Bib_ouverture::Element_Place_Avant(std::int16_t code, std::int16_t suivant) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Table_Ouvrir() || code == suivant) return false;
    const std::int32_t depart = table_->Enregistrement_Du_Code(code);
    const std::int32_t arrivee = table_->Enregistrement_Du_Code(suivant);
    if (depart < 1 || arrivee < 1) return false;
    // The records from the first to the last that the move shifts by one, rewritten in one go.
    const bool en_avant = depart > arrivee;
    const std::int32_t premier = en_avant ? arrivee : depart;
    const std::int32_t dernier = en_avant ? depart : arrivee - 1;
    if (premier == dernier) return true;
    const auto longueur = static_cast<std::size_t>(longueur_);
    const std::int64_t position = static_cast<std::int64_t>(premier - 1) * longueur_;
    std::string octets = table_->Lire(position, static_cast<std::size_t>(dernier - premier + 1) * longueur);
    if (en_avant) {
      std::rotate(octets.begin(), octets.end() - static_cast<std::ptrdiff_t>(longueur), octets.end());
    } else {
      std::rotate(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(longueur), octets.end());
    }
    table_->Ecrire(position, octets);
    modifie_ = true;
    return true;
  });
}
