#pragma once
// The key that ties a département to its weather-station links, and with it any element of a
// link property without owner property to its lines: those hold, in their property 2, the
// key of the element's number, its property 2.

#include <cstdint>
#include <string>

constexpr std::int16_t Numero_Element_Lie = 2;  // property of the element holding its number
constexpr std::int16_t Numero_Ligne_Liee = 2;   // property of the line holding the key

// The key that the links of a département are written and searched with: its number as
// decimal text without blanks or leading zeros ("04" gives "4").
std::string Cle_Departement(double numero);
// The key of a département by its number as entered: a number holding a letter ("2A",
// "2b") is its own key, without its outer blanks and in capitals, so that Corsica's two
// départements and the Aisne ("02") each keep their links; any other number gives the key
// of its value, as links have always been stored.
std::string Cle_Departement(const std::string& numero);
bool Numero_Avec_Lettre(const std::string& numero);
// The key of a number as a line's property holds it: the key of Cle_Departement in a text,
// the number's value in any other type.
std::string Cle_Numero(const std::string& numero, bool texte);
