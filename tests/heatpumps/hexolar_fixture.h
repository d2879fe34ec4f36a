#pragma once
// Hexolar's main window, started in a suite folder of a
// temporary directory on a copy of the demo heat pumps (the standard library being the same
// catalogue), with its boxes scripted and a stand-in chooser as window 5.

#include "arbres_fixture.h"
#include "heatpumps/principale_hexolar.h"

#include <cstdint>
#include <string>

// The window, with what Hexolar's own window takes of the template for its exchange.
class Principale_Hexolar_Essai : public principale_hexolar {
 public:
  using principale::Element_Numero;
};

class HexolarTest : public ArbresTest {
 protected:
  HexolarTest();

  // Copies the demo heat pumps as the standard library and as the study, then starts.
  void Demarrer_Hexolar(const std::string& ligne_commande = "RIEN");
  std::string Standard_Pac() const { return suite_->principal + "PARAMETR\\PAC_STD.CAT"; }
  Principale_Hexolar_Essai& Hexolar() { return static_cast<Principale_Hexolar_Essai&>(*fenetre); }
  // The trimmed value of property p of the element of that code in pane 0's catalogue.
  std::string Propriete(std::int16_t code, std::int16_t p);
};
