/*
 * Ties each property type to the control that edits it and to the form its value takes as text, in
 * one constant table. Type_Fiche_De looks a type up there, and Valeur_Affichee relies on that
 * lookup to choose between number, date and plain conversion. A new type needs a row here, or it
 * gets the default description.
 */
#include "recordsheet/types_fiche.h"

#include "catalogue/type_propriete.h"
#include "framework/gestwin.h"
#include "framework/gestwin_texte_affiche.h"
#include "platform/vb/conversion.h"

#include <array>

namespace {

// The size must grow with the rows: one row too many does not compile. If a type stood twice, its
// first row would win.
constexpr std::array<Type_Fiche, 12> kTypes{{
    {Type_Entier, Genre_Controle::Saisie, 1, Forme_Texte::Nombre, true},
    {Type_Reel, Genre_Controle::Saisie, 2, Forme_Texte::Nombre, true},
    {Type_Reel_Positif, Genre_Controle::Saisie, 3, Forme_Texte::Nombre, true},
    {Type_Entier_Bis, Genre_Controle::Saisie, 1, Forme_Texte::Nombre, false},
    {Type_Date, Genre_Controle::Saisie, 0, Forme_Texte::Date, false},
    {Type_Texte, Genre_Controle::Saisie, 8, Forme_Texte::Texte, true},
    {Type_Entier_Long, Genre_Controle::Saisie, 9, Forme_Texte::Nombre, false},
    {Type_Code_Liste, Genre_Controle::Liste, 1, Forme_Texte::Code, true},
    {Type_Image, Genre_Controle::Image, 8, Forme_Texte::Texte, false},
    {Type_Lien_Detail, Genre_Controle::Lien_Detail, 1, Forme_Texte::Code, false},
    {Type_Lien_Famille, Genre_Controle::Lien_Famille, 9, Forme_Texte::Code, false},
    {Type_Entier_Court, Genre_Controle::Saisie, 1, Forme_Texte::Nombre, false},
}};

// Kept at file level because Type_Fiche_De returns a reference to it.
constexpr Type_Fiche kInconnu{};

}  // namespace

// Always gives a usable row, so callers need no test for an unlisted type. The reference stays
// valid for the whole run.
const Type_Fiche& Type_Fiche_De(std::int32_t type) {
  for (const Type_Fiche& ligne : kTypes) {
    if (ligne.type == type) return ligne;
  }
  return kInconnu;
}

// The format counts only for numbers and dates. A list or link property gives its stored code as
// text, not the label.
std::string Valeur_Affichee(const platform::vb::Variant& valeur, std::int32_t type, const std::string& format) {
  switch (Type_Fiche_De(type).forme) {
    case Forme_Texte::Nombre:
      if (format.empty()) return GESTWIN::Texte_Affiche(valeur);
      return platform::vb::CStr(GESTWIN::Nombre_Formate(valeur, format));
    case Forme_Texte::Date:
      return platform::vb::Format(valeur, format.empty() ? "dd/mm/yyyy" : format);
    case Forme_Texte::Texte:
    case Forme_Texte::Code:
      break;
  }
  return platform::vb::CStr(valeur);
}
