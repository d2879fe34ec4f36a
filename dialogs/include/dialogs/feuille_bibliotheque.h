#pragma once
// The window that shows the edited catalogue (the main window): the print dialog titles
// itself with the title of its library object.

#include <string>

class Feuille_Bibliotheque {
 public:
  virtual ~Feuille_Bibliotheque() = default;
  // The library object's title, "" while there is none.
  virtual std::string Titre_Bibliotheque() const = 0;
};
