#pragma once
// A form that the window-opening hook initialises with a text at each opening (the
// catalogue chooser takes its list of tabs this way).

#include <string>

class Feuille_Initialisable {
 public:
  virtual ~Feuille_Initialisable() = default;
  virtual void Fenetre_init(const std::string& liste_onglets) = 0;
};
