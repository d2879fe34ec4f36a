#pragma once
// The exchange of the displayed element with the element chosen in the catalogue chooser, as
// Hexolar and Mistrel run it: the chosen element of the standard library replaces the
// displayed one whole. Mistrel has no chooser, so its exchange only ever resets the entry.

#include "catalogue/cls_bib_ouverture.h"
#include "recordsheet/echange.h"

#include <cstdint>
#include <string>

namespace Complement {

// Consumes the reply in window 1's Commande ("<code>; <element>;..."). After the user agreed,
// the chosen element is copied into the family, then the displayed element `code` leaves
// it; a failed step puts the catalogue back as it was. A chosen element missing from the
// standard library, or a reply while no element is shown, changes nothing.
void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t code, const std::string& famille,
                     Gestion_commune::Fenetre_Echange& fenetre);

}  // namespace Complement
