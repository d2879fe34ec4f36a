/*
 * Packs a dialog's request into one string and reads it back: two fields by position, each closed
 * by ";", so writer and reader must keep the same order.
 */
#include "heatpumps/commande_multiple.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"

#include <string>

namespace Commande_Multiple {

// Element 12 and family 3 give "12;3;".
std::string Demande(const Demande_Famille& demande) {
  return std::to_string(demande.element) + ";" + std::to_string(demande.famille) + ";";
}

Demande_Famille Lire_Demande_Famille(const std::string& demande) {
  return {.element = Numero(GESTDDE::Champ_Extrait(demande, 1, ";")),
          .famille = Numero(GESTDDE::Champ_Extrait(demande, 2, ";"))};
}

// Neither text may hold a ";", which would end its field early.
std::string Demande(const Demande_Modification& demande) { return demande.famille + ";" + demande.titre + ";"; }

Demande_Modification Lire_Demande_Modification(const std::string& demande) {
  return {.famille = GESTDDE::Champ_Extrait(demande, 1, ";"), .titre = GESTDDE::Champ_Extrait(demande, 2, ";")};
}

}  // namespace Commande_Multiple
