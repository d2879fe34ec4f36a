/*
 * Converts a print record to and from its fixed-length bytes, with numbers in little-endian order
 * and texts in Windows-1252 at set widths. Nothing in the bytes marks where a field begins, so
 * Octets and Lire must keep the same fields, sizes and order, and a change to one needs the same
 * change in the other. Lecteur moves a position through the bytes and advances by the full field
 * width even past the end, so short input gives zeros instead of an error. Both public readers go
 * through Lire and differ only in how they treat the texts.
 */
#include "printing/enregistrement_impression.h"

#include "platform/ansi/windows1252.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

template <typename T>
void Ecrire(std::string& octets, T valeur) {
  char brut[sizeof(T)];
  std::memcpy(brut, &valeur, sizeof(T));
  // The bytes are turned round on big-endian machines so that the files are the same everywhere.
  if constexpr (std::endian::native == std::endian::big) std::reverse(brut, brut + sizeof(T));
  octets.append(brut, sizeof(T));
}

void Ecrire_Texte(std::string& octets, const std::string& texte, std::size_t largeur) {
  std::string disque = platform::ansi::FromUtf8(texte);
  // Resizing comes after the conversion so that the width counts single-byte characters: "é" takes
  // two bytes in UTF-8 but one here. A longer text is cut and a shorter one filled with blanks.
  disque.resize(largeur, ' ');
  octets += disque;
}

// Holds a view and not a copy, so the bytes must outlive the reader.
class Lecteur {
 public:
  explicit Lecteur(std::string_view octets) : octets_(octets) {}

  template <typename T>
  T Valeur() {
    // Starting from zeros gives missing bytes a defined value: if only 10 00 remains of a 32-bit
    // number, it reads as 16.
    char brut[sizeof(T)] = {};
    Copier(brut, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(brut, brut + sizeof(T));
    T valeur;
    std::memcpy(&valeur, brut, sizeof(T));
    return valeur;
  }

  std::string Texte(std::size_t largeur, bool sans_blancs) {
    // Held to the size because substr throws when its start lies beyond the end.
    const std::size_t debut = std::min(position_, octets_.size());
    std::string_view texte = octets_.substr(debut, largeur);
    position_ += largeur;
    // A text cut short by the end of the input is completed with null characters, and its blanks
    // are kept even when stripping was asked for.
    if (texte.size() < largeur) return platform::ansi::ToUtf8(std::string(texte) + std::string(largeur - texte.size(), '\0'));
    // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text.
    if (sans_blancs) texte = texte.substr(0, texte.find_last_not_of(' ') + 1);
    return platform::ansi::ToUtf8(texte);
  }

  void Passer(std::size_t largeur) { position_ += largeur; }

 private:
  void Copier(char* vers, std::size_t nombre) {
    if (position_ < octets_.size()) {
      const std::size_t disponible = std::min(nombre, octets_.size() - position_);
      std::memcpy(vers, octets_.data() + position_, disponible);
    }
    position_ += nombre;
  }

  std::string_view octets_;
  std::size_t position_ = 0;
};

}  // namespace

std::string Enregistrement_Impression::Octets() const {
  std::string octets;
  // The numbers take 36 of the 341 bytes and the two texts the other 305.
  octets.reserve(kLongueur);
  Ecrire(octets, Nature);
  Ecrire_Texte(octets, Texte, kLargeur_Texte);
  Ecrire(octets, X);
  Ecrire(octets, Y);
  Ecrire_Texte(octets, Police, kLargeur_Police);
  Ecrire(octets, Mode);
  Ecrire(octets, Attributs);
  Ecrire(octets, Remplissage);
  Ecrire(octets, Taille);
  Ecrire(octets, Sous_Nature);
  Ecrire(octets, Indicateur);
  Ecrire(octets, Couleur);
  Ecrire(octets, Valeur1);
  Ecrire(octets, Valeur2);
  return octets;
}

namespace {

enum class Textes { kTels_Quels, kSans_Blancs, kOmis };

Enregistrement_Impression Lire(std::string_view octets, Textes textes) {
  Lecteur lecteur(octets);
  const auto texte = [&](std::size_t largeur) {
    if (textes != Textes::kOmis) return lecteur.Texte(largeur, textes == Textes::kSans_Blancs);
    // The skipped text still moves the position, or the next number would be read from inside it.
    lecteur.Passer(largeur);
    return std::string();
  };
  Enregistrement_Impression e;
  e.Nature = lecteur.Valeur<std::int16_t>();
  e.Texte = texte(Enregistrement_Impression::kLargeur_Texte);
  e.X = lecteur.Valeur<std::int32_t>();
  e.Y = lecteur.Valeur<std::int32_t>();
  e.Police = texte(Enregistrement_Impression::kLargeur_Police);
  e.Mode = lecteur.Valeur<std::int16_t>();
  e.Attributs = lecteur.Valeur<std::int16_t>();
  e.Remplissage = lecteur.Valeur<std::int16_t>();
  e.Taille = lecteur.Valeur<float>();
  e.Sous_Nature = lecteur.Valeur<std::int16_t>();
  e.Indicateur = lecteur.Valeur<std::int16_t>();
  e.Couleur = lecteur.Valeur<std::int32_t>();
  e.Valeur1 = lecteur.Valeur<float>();
  e.Valeur2 = lecteur.Valeur<float>();
  return e;
}

}  // namespace

Enregistrement_Impression Enregistrement_Impression::Depuis_Octets(std::string_view octets, bool sans_blancs) {
  return Lire(octets, sans_blancs ? Textes::kSans_Blancs : Textes::kTels_Quels);
}

// For callers that need only the numbers: Texte and Police stay empty, which saves their
// conversion to UTF-8.
Enregistrement_Impression Enregistrement_Impression::Nombres_Depuis_Octets(std::string_view octets) {
  return Lire(octets, Textes::kOmis);
}

// The text is cut before the blanks are counted, so the unsigned subtraction cannot wrap: "AB" at
// width 5 gets 3 blanks.
std::string Texte_Largeur_Fixe(const std::string& texte, std::size_t largeur) {
  const std::string coupe = platform::vb::Left(texte, largeur);
  return coupe + platform::vb::Space(largeur - platform::vb::Len(coupe));
}
