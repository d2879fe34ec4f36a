#pragma once
// The requests that Hexolar's main window writes into the entries of its dialogs before
// opening them: "<element>;<family>;" for the family dialog (window 9), "<family key>;<family
// title>;" for the multiple-edit dialog (window 8). No reply is written back.

#include <cstdint>
#include <string>

namespace Commande_Multiple {

// The heat pump to which the dialog's "ok" gives the family shown (0: none), and the family
// shown first (0: none).
struct Demande_Famille {
  std::int16_t element = 0;
  std::int16_t famille = 0;
};

std::string Demande(const Demande_Famille& demande);
// Each field read as its leading number; an empty or absent field is 0.
Demande_Famille Lire_Demande_Famille(const std::string& demande);

// The family whose elements the multiple edit changes: its tree key and the title shown.
struct Demande_Modification {
  std::string famille;
  std::string titre;
};

std::string Demande(const Demande_Modification& demande);
Demande_Modification Lire_Demande_Modification(const std::string& demande);

}  // namespace Commande_Multiple
