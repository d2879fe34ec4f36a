#pragma once
// How a field of an element record holds the value of each property type. A field narrower
// than the bytes its type transfers holds only their low bytes, so that no value spills into
// the next field; it reads back with the missing high bytes taken as zeros.

#include "catalogue/dialecte_catalogue.h"
#include "platform/vb/variant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace champ_stockage {

// Bytes the type transfers (a text its width, a picture its 8-character id, a date its
// 10-byte variant); 0 for a type without storage.
std::int32_t Octets_Type(std::int32_t type, std::int32_t largeur, const Dialecte_Catalogue& dialecte);

// The bytes actually held by a field of that width: the type's bytes, never more than the width.
std::int32_t Octets_Champ(std::int32_t type, std::int32_t largeur, const Dialecte_Catalogue& dialecte);

// The value of a numeric or text field from its bytes (as many as Octets_Champ gives).
// Pictures and dates are read by the store itself.
platform::vb::Variant Decoder(std::int32_t type, std::string_view octets, const Dialecte_Catalogue& dialecte);

// The bytes of a value already converted to the type's kind, as many as Octets_Champ gives.
std::string Encoder(std::int32_t type, std::int32_t largeur, const platform::vb::Variant& valeur,
                    const Dialecte_Catalogue& dialecte);

// The bytes Encoder gives a number that needs no conversion but its width, written in place
// at `champ`, which has room for as many as Octets_Champ gives: a whole number (16 or 32 bits)
// into an Integer field that holds it or into a Long field, a number that a single holds into
// a real field (its absolute value into a positive real). False, nothing written, for any
// other value or type.
bool Encoder_En_Place(std::int32_t type, std::int32_t largeur, const platform::vb::Variant& valeur, char* champ);

// The serial of the 10-byte date variant (kind 7, then the serial); 0 when the bytes hold
// no date.
double Date_Serie(const std::string& octets);

}  // namespace champ_stockage
