#pragma once
// What the record sheet does with a property of each type: the control that edits it, the
// conversion a typed value goes through, the text form of a stored value, and whether the
// element search can query it. The build, the display, the save and the search all read
// this one table.

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>

enum class Genre_Controle : std::int16_t {
  Saisie,        // an input field
  Liste,         // a combo of the labels of a value list
  Lien_Detail,   // a combo of the elements of a detail table
  Lien_Famille,  // a combo of the elements of a family table
  Image,         // the picture of the element
  Aucun,         // not shown on the sheet
};

enum class Forme_Texte : std::int16_t { Nombre, Date, Texte, Code };

struct Type_Fiche {
  std::int32_t type = 0;
  Genre_Controle genre = Genre_Controle::Aucun;
  // The conversion type of Type_Conversion_valide for a typed value, 0 for none.
  std::int32_t conversion = 0;
  Forme_Texte forme = Forme_Texte::Texte;
  bool cherchable = false;
};

// The row of that property type; an unknown type gives a row that shows nothing.
const Type_Fiche& Type_Fiche_De(std::int32_t type);

// The text a field shows for a stored value, in the property's display format.
std::string Valeur_Affichee(const platform::vb::Variant& valeur, std::int32_t type, const std::string& format);
