#pragma once
// The request to the print dialog and its reply, kept in window-table Commande strings.

#include <string>

namespace Commande_Impression {

// "<layout label>;<layout file>;", both empty for the standard layout.
std::string Demande(const std::string& libelle, const std::string& fichier);
struct Demande_Lue {
  std::string libelle;
  std::string fichier;
};
Demande_Lue Lire_Demande(const std::string& demande);

// "<output>;<scope>;<form>;": "IMPRIME", "VISU" or "EXPORTE"; "ELEMENT" or "CHEMISE"; "FICH"
// or "TAB".
std::string Reponse(const std::string& sortie, const std::string& portee, const std::string& forme);
struct Reponse_Lue {
  std::string sortie;
  std::string portee;
  std::string forme;
};
Reponse_Lue Lire(const std::string& reponse);

}  // namespace Commande_Impression
