#pragma once
// The request that Hexolar's main window writes into the entry of its family dialog (window
// 9) before opening it: "<element>;<family>;". No reply is written back.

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

}  // namespace Commande_Multiple
