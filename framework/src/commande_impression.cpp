/*
 * Builds and reads the messages about printing: a request of two fields and an answer of three,
 * each closed by a semicolon. The writing and reading functions must keep the same order.
 */
#include "framework/commande_impression.h"

#include "framework/gestdde.h"

namespace Commande_Impression {

std::string Demande(const std::string& libelle, const std::string& fichier) { return libelle + ";" + fichier + ";"; }

Demande_Lue Lire_Demande(const std::string& demande) {
  return {.libelle = GESTDDE::Champ_Extrait(demande, 1, ";"), .fichier = GESTDDE::Champ_Extrait(demande, 2, ";")};
}

std::string Reponse(const std::string& sortie, const std::string& portee, const std::string& forme) {
  return sortie + ";" + portee + ";" + forme + ";";
}

// A field missing from the answer comes back empty: "a;b;" leaves forme empty.
Reponse_Lue Lire(const std::string& reponse) {
  return {.sortie = GESTDDE::Champ_Extrait(reponse, 1, ";"),
          .portee = GESTDDE::Champ_Extrait(reponse, 2, ";"),
          .forme = GESTDDE::Champ_Extrait(reponse, 3, ";")};
}

}  // namespace Commande_Impression
