/*
 * Guards the number fields of the sheet twice: key by key while the user types, and once more on
 * the whole text when it is saved. The filter changes or cancels the key in place. The save check
 * finds the property's type, has Saisie_Nombre_Refus build the reason for a refusal, with
 * Saisie_Nombre_Tenu judging the range, and shows that reason in a box. Properties that do not
 * exist or are not numbers pass through both untouched, and nothing is remembered between calls.
 */
#include "recordsheet/saisie_nombre.h"

#include "catalogue/type_propriete.h"
#include "framework/gestwin.h"
#include "framework/numero_texte.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"
#include "recordsheet/fiche.h"

#include <cfloat>
#include <cmath>

namespace {

using platform::vb::Variant;

// The key filter's input types for whole numbers and for reals.
constexpr std::int16_t Saisie_Entier = 4;
constexpr std::int16_t Saisie_Reel = 10;

enum class Genre_Nombre { Aucun, Entier, Reel };

// Sole place where a type is declared numeric for the filter and the text check. A type left out
// here gets neither, even if Saisie_Nombre_Tenu has a limit for it.
Genre_Nombre Genre_Du_Type(std::int32_t type) {
  switch (type) {
    case Type_Entier: case Type_Entier_Bis: case Type_Entier_Long: case Type_Entier_Court: return Genre_Nombre::Entier;
    case Type_Reel: case Type_Reel_Positif: return Genre_Nombre::Reel;
    default: return Genre_Nombre::Aucun;
  }
}

// A missing property counts as not numeric, so its type is not asked of the store.
Genre_Nombre Genre(CLS_Bib_ouverture& bib, std::int16_t propriete) {
  if (!Propriete_Existe(bib, propriete)) return Genre_Nombre::Aucun;
  return Genre_Du_Type(bib.Propriete_type(propriete));
}

// A 4-byte real keeps every whole number up to 2^24; past it the stored value has other digits
// than the ones typed, and the sheet would show a number nobody entered (1e30 comes back as
// 1000000015047466219876688855040).
constexpr double kReel_Exact = 1 << FLT_MANT_DIG;

void Refuser(const std::string& texte) {
  platform::app::MsgBox(texte, platform::app::Buttons::OK, platform::app::Icon::Exclamation,
                        platform::app::Identity().title);
}

}  // namespace

void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& caractere) {
  Saisie_Nombre_Filtre(bib, Tag_Numero(champ.Tag()), champ, caractere);
}

void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, std::int16_t propriete, platform::ui::Saisie& champ,
                          std::int16_t& caractere) {
  const Genre_Nombre genre = Genre(bib, propriete);
  // Characters below the space, such as Backspace and Enter, are editing keys and must get
  // through.
  if (genre == Genre_Nombre::Aucun || caractere < ' ') return;
  const std::string texte = champ.Text();
  const std::int32_t debut = champ.SelStart();
  const std::int32_t longueur = champ.SelLength();
  if (caractere == '-') {
    // The text that will remain once the selection is replaced. Mid counts from 1, hence the + 1.
    // With "-12" and its sign selected, "12" remains and a new sign is accepted.
    const std::string reste = platform::vb::Left(texte, debut) + platform::vb::Mid(texte, debut + longueur + 1);
    // A sign is taken only at the start and only once; setting the character to 0 cancels the key.
    if (debut != 0 || reste.find('-') != std::string::npos) caractere = 0;
    return;
  }
  auto position = static_cast<std::int16_t>(debut);
  auto selection = static_cast<std::int16_t>(longueur);
  GESTWIN::Saisie_Touche_Filtre(Variant(texte), caractere, position, selection,
                                genre == Genre_Nombre::Entier ? Saisie_Entier : Saisie_Reel, true);
  // The separator typed shows as the comma every cell writes numbers with.
  if (caractere == '.') caractere = ',';
}

bool Saisie_Nombre_Valide(CLS_Bib_ouverture& bib, std::int16_t propriete, const Variant& valeur) {
  if (!Propriete_Existe(bib, propriete)) return true;
  return Saisie_Nombre_Valide(bib.Propriete_type(propriete), valeur);
}

bool Saisie_Nombre_Tenu(std::int32_t type, double nombre) {
  switch (type) {
    case Type_Entier: case Type_Entier_Bis: case Type_Entier_Court: return Entier_16(nombre).has_value();
    case Type_Entier_Long:
      // Rounded before the range test, halves to even: 2147483647.4 becomes 2147483647 and fits,
      // while 2147483647.5 becomes 2147483648 and does not.
      return platform::vb::WholePart<std::int32_t>(platform::vb::RoundHalfEven(nombre)).has_value();
    // The limit holds on both sides of zero: 16777216 passes and 16777217 is refused. Infinity and
    // NaN are refused too.
    case Type_Reel: case Type_Reel_Positif: return std::isfinite(nombre) && std::fabs(nombre) <= kReel_Exact;
    default: return true;
  }
}

// Returns the reason for refusing, or nullopt when the value is accepted, and shows nothing
// itself. Only texts are examined: a value that is already a number or a code passes without a
// range test.
std::optional<std::string> Saisie_Nombre_Refus(std::int32_t type, const Variant& valeur, bool vide_refuse) {
  if (Genre_Du_Type(type) == Genre_Nombre::Aucun || !valeur.IsString()) return std::nullopt;
  const bool vide = platform::vb::Trim(valeur.StringValue()).empty();
  if (vide && !vide_refuse) return std::nullopt;
  const Variant nombre = GESTWIN::Valeur_Numerique(valeur);
  // An empty text gets this far only when vide_refuse is set, and is then refused with the same
  // message as letters.
  if (vide || nombre.type() != platform::vb::VarType::Double) return "La valeur saisie n'est pas un nombre.";
  if (!Saisie_Nombre_Tenu(type, nombre.NumberValue())) return "La valeur saisie sort des limites de la propriété.";
  return std::nullopt;
}

// The variant that speaks to the user: the box is closed before the caller gets its false.
bool Saisie_Nombre_Valide(std::int32_t type, const Variant& valeur) {
  const std::optional<std::string> refus = Saisie_Nombre_Refus(type, valeur);
  if (refus) Refuser(*refus);
  return !refus;
}
