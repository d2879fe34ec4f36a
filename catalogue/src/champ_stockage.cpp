/*
 * Converts between variants and the little-endian bytes of a record's fields, the layout being
 * chosen by property type and dialect. Entier_16 and Entier_32 are asked first wherever a size, a
 * reading or a writing is decided, so a type whose width depends on the dialect is settled the
 * same way in all three; a switch then handles the other types. Encoder takes its length from
 * Octets_Champ, which caps the type's size at the field's width. No state is kept, so a field must
 * be read with the dialect it was written with.
 */
#include "champ_stockage.h"

#include "catalogue/type_propriete.h"
#include "platform/ansi/windows1252.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace champ_stockage {
namespace {

using platform::vb::Variant;

std::uint64_t Petit_Boutien(std::string_view octets) {
  std::uint64_t valeur = 0;
  // Goes from the last byte to the first: 2C 01 gives 0x01, then 0x012C, which is 300. No bytes
  // give 0, and past eight bytes only the first eight count.
  for (std::size_t i = octets.size(); i-- > 0;) {
    valeur = (valeur << 8) | static_cast<std::uint8_t>(octets[i]);
  }
  return valeur;
}

std::string Octets_Petit_Boutien(std::uint64_t valeur, std::size_t nombre) {
  std::string octets(nombre, '\0');
  // Low bytes come first, so a short `nombre` drops the high ones: 300 in one byte leaves 2C,
  // which reads back as 44.
  for (std::size_t i = 0; i < nombre; ++i) {
    octets[i] = static_cast<char>(valeur & 0xFF);
    valeur >>= 8;
  }
  return octets;
}

bool Entier_16(std::int32_t type, const Dialecte_Catalogue& dialecte) {
  switch (type) {
    case Type_Entier:
    case Type_Code_Liste:
    case Type_Lien_Detail:
    case Type_Entier_Court: return true;
    // Without type_4 in the dialect this type is in neither integer group and Octets_Type gives it
    // 0 bytes.
    case Type_Entier_Bis: return dialecte.type_4;
    case Type_Lien_Famille: return dialecte.octets_type_210 == 2;
    default: return false;
  }
}

bool Entier_32(std::int32_t type, const Dialecte_Catalogue& dialecte) {
  // Complements the test in Entier_16: a family link is 16-bit for a size of 2 and 32-bit for any
  // other, never both.
  return type == Type_Entier_Long || (type == Type_Lien_Famille && dialecte.octets_type_210 != 2);
}

// A date as the 10-byte date variant.
std::string Date_Octets(double serie) {
  return Octets_Petit_Boutien(7, 2) + Octets_Petit_Boutien(std::bit_cast<std::uint64_t>(serie), 8);
}

// The text of a fixed-width field: Windows-1252 bytes cut or space-padded to the width.
std::string Texte_Octets(const std::string& texte, std::size_t largeur) {
  // Converted before the resize, so the width counts Windows-1252 bytes: "é" takes one place, not
  // the two it has in UTF-8.
  std::string octets = platform::ansi::FromUtf8(texte);
  octets.resize(largeur, ' ');
  return octets;
}

}  // namespace

std::int32_t Octets_Type(std::int32_t type, std::int32_t largeur, const Dialecte_Catalogue& dialecte) {
  if (Entier_16(type, dialecte)) return 2;
  if (Entier_32(type, dialecte)) return 4;
  switch (type) {
    case Type_Reel:
    case Type_Reel_Positif: return 4;
    case Type_Texte: return std::max(largeur, 0);
    case Type_Image: return 8;
    case Type_Date: return 10;
    default: return 0;
  }
}

std::int32_t Octets_Champ(std::int32_t type, std::int32_t largeur, const Dialecte_Catalogue& dialecte) {
  // A 4-byte type in a field of width 3 holds 3 bytes; a negative width gives 0.
  return std::max(0, std::min(Octets_Type(type, largeur, dialecte), largeur));
}

Variant Decoder(std::int32_t type, std::string_view octets, const Dialecte_Catalogue& dialecte) {
  const std::uint64_t brut = Petit_Boutien(octets);
  // The unsigned 16-bit step restores the sign: FF FF reads as -1. A one-byte field holding FF
  // reads as 255, since its high byte counts as zero.
  if (Entier_16(type, dialecte)) return static_cast<std::int16_t>(static_cast<std::uint16_t>(brut));
  if (Entier_32(type, dialecte)) return static_cast<std::int32_t>(static_cast<std::uint32_t>(brut));
  switch (type) {
    case Type_Reel: return std::bit_cast<float>(static_cast<std::uint32_t>(brut));
    case Type_Reel_Positif: return std::fabs(std::bit_cast<float>(static_cast<std::uint32_t>(brut)));
    case Type_Texte: return platform::vb::RTrim(platform::ansi::ToUtf8(octets));
    default: return {};
  }
}

std::string Encoder(std::int32_t type, std::int32_t largeur, const Variant& valeur,
                    const Dialecte_Catalogue& dialecte) {
  const auto nombre = static_cast<std::size_t>(Octets_Champ(type, largeur, dialecte));
  if (Entier_16(type, dialecte)) {
    const auto entier = static_cast<std::uint16_t>(platform::vb::CInt(valeur));
    return Octets_Petit_Boutien(entier, nombre);
  }
  if (Entier_32(type, dialecte)) {
    const auto entier = static_cast<std::uint32_t>(platform::vb::CLng(valeur));
    return Octets_Petit_Boutien(entier, nombre);
  }
  switch (type) {
    case Type_Reel:
    case Type_Reel_Positif:
      return Octets_Petit_Boutien(std::bit_cast<std::uint32_t>(platform::vb::CSng(valeur)), nombre);
    case Type_Texte:
    case Type_Image: return Texte_Octets(valeur.IsString() ? valeur.StringValue() : platform::vb::CStr(valeur), nombre);
    // The variant's 10 bytes are cut to the field, and Date_Serie gives 0 for anything shorter
    // than 10.
    case Type_Date: return Date_Octets(valeur.NumberValue()).substr(0, nombre);
    default: return "";
  }
}

bool Encoder_En_Place(std::int32_t type, std::int32_t largeur, const Variant& valeur, char* champ) {
  using platform::vb::VarType;
  const VarType kind = valeur.type();
  const double nombre = valeur.NumberValue();
  std::uint64_t brut = 0;
  std::int32_t octets = 4;
  const bool entier = kind == VarType::Integer || kind == VarType::Long;
  const bool reel = entier || kind == VarType::Single || kind == VarType::Double;
  // A Long is accepted here only if it fits 16 bits: 40000 returns false before `champ` is
  // touched.
  if (type == Type_Entier && entier && nombre >= std::numeric_limits<std::int16_t>::min() &&
      nombre <= std::numeric_limits<std::int16_t>::max()) {
    brut = static_cast<std::uint16_t>(static_cast<std::int16_t>(nombre));
    octets = 2;
  } else if (type == Type_Entier_Long && entier) {
    brut = static_cast<std::uint32_t>(static_cast<std::int32_t>(nombre));
  } else if ((type == Type_Reel || type == Type_Reel_Positif) && reel && std::isfinite(nombre) &&
             std::fabs(nombre) <= std::numeric_limits<float>::max()) {
    const auto simple = static_cast<float>(type == Type_Reel_Positif ? std::fabs(nombre) : nombre);
    brut = std::bit_cast<std::uint32_t>(simple);
  } else {
    return false;
  }
  // Bounded by the width as well, so the next field is not overwritten; a width of 0 writes
  // nothing and still returns true.
  for (std::int32_t i = 0; i < std::min(octets, largeur); ++i) {
    champ[i] = static_cast<char>(brut & 0xFF);
    brut >>= 8;
  }
  return true;
}

double Date_Serie(const std::string& octets) {
  const std::string_view vue = octets;
  // The size is tested first because the serial takes bytes 2 to 9. A result of 0 can also be a
  // real date whose serial is 0.
  if (vue.size() < 10 || Petit_Boutien(vue.substr(0, 2)) != 7) return 0;
  return std::bit_cast<double>(Petit_Boutien(vue.substr(2, 8)));
}

}  // namespace champ_stockage
