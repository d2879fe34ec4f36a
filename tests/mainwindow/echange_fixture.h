#pragma once
// The main window on a copy of the demo départements (the standard library being the same
// catalogue), for the exchange of the displayed element with an element of the standard
// library chosen in the catalogue chooser.

#include "arbres_fixture.h"

#include "framework/cls_fenetre.h"
#include "platform/app/interaction.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::int16_t kSource = 3;  // Allier, zone 0, in no user family

// The element code of an element text such as " 29;".
std::int16_t Code_De(const std::string& texte);

class EchangeTest : public ArbresTest {
 protected:
  CLS_Fenetre& Entree(std::int16_t numero);
  std::string Commande(std::int16_t numero);
  // The chooser's reply left in window 1's entry, then the main window's activation.
  void Repondre(const std::string& reponse);
  void Demander() { fenetre->saisie_c(1).Value(true); }
  std::string Propriete(std::int16_t code, std::int16_t p);
  // The catalogue and the display are those before the reply.
  void Inchange(const std::vector<std::int16_t>& codes, const std::string& element);
};
