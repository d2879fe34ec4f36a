#pragma once
// The request to the catalogue chooser and its reply, kept in window-table Commande strings
// as ";"-separated fields. Numbers are written as Str writes them (a leading blank for 0 or
// more) and read as their leading number.

#include <cstdint>
#include <optional>
#include <string>

namespace Commande_Echange {

// The record sheet's request: "<code>;;<family>;", the family trimmed.
std::string Demande_Fiche(const std::string& code, const std::string& famille);
// The detail grid's request: "<code>;0;<row>;".
std::string Demande_Details(const std::string& code, std::int32_t ligne);

// The chooser's reply: "<code>;<element>;<line>;<rest>;<file>", the line field empty for an
// element, the request's rest as the chooser kept it.
std::string Reponse(const std::string& code, std::int16_t element, std::optional<std::int16_t> ligne,
                    const std::string& reste, const std::string& fichier);

struct Reponse_Lue {
  std::string code;
  std::int16_t element = 0;  // 0 when the field holds no code an element can have
  std::int16_t ligne = 0;
};
Reponse_Lue Lire(const std::string& reponse);

}  // namespace Commande_Echange
