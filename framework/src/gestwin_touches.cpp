/*
 * Decides what a key typed in a cell becomes, and works out the text the cell would then hold. The
 * key is first filtered by input type, which may keep it, replace it or turn it into 0; it is then
 * applied at the caret, over the selection. The caller gets the new text as the result and the
 * filtered key, caret and selection through its references.
 */
#include "framework/gestwin.h"

#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <exception>

namespace GESTWIN {
namespace {

constexpr std::int16_t kRetour_Arriere = 8;
constexpr std::int16_t kTabulation = 9;
constexpr std::int16_t kEntree = 13;
// Being below the space character, 0 also makes Texte_Apres_Touche return the text unchanged.
constexpr std::int16_t kRefusee = 0;

enum Type_Saisie : std::int16_t {
  Saisie_Nombre_Decimal = 2,
  Saisie_Nombre_Entier = 4,
  Saisie_Liste_Nombres = 5,
  Saisie_Date = 6,
  Saisie_Texte_Sans_Guillemets = 7,
  Saisie_Decimal_Systeme = 10,
};

bool Est_Chiffre(std::int16_t touche) { return touche >= '0' && touche <= '9'; }
bool Est_Separateur(std::int16_t touche) { return touche == ',' || touche == '.'; }
std::int16_t Chiffre_Seul(std::int16_t touche) { return Est_Chiffre(touche) ? touche : kRefusee; }

// A number with decimals, written with a comma.
std::int16_t Filtre_Nombre_Decimal(const std::string& texte, std::int16_t touche) {
  using platform::vb::Val;
  if (Val(texte + "1") == 0) return touche;  // the text does not begin with a number
  const double valeur = Val(texte);
  // Val stops at a comma, so an added "0" changes "12" to 120 but leaves "12,3" at 12: equal
  // values mean a comma is already there. Zero is excluded because "0" and "00" are equal too, and
  // "0" must still accept a comma.
  if (valeur != 0 && Val(texte + "0") == valeur) return Chiffre_Seul(touche);  // decimals already typed
  // In an empty cell a key that is not a digit is replaced by "0".
  if (texte.empty()) return Est_Chiffre(touche) ? touche : static_cast<std::int16_t>('0');
  if (Est_Separateur(touche)) return ',';
  return Chiffre_Seul(touche);
}

// Numbers and ranges: "1;3-5;8".
std::int16_t Filtre_Liste_Nombres(const std::string& texte, std::int16_t touche) {
  if (Est_Chiffre(touche)) return touche;
  if (touche != ';' && touche != '-') return kRefusee;
  if (!texte.empty() && (texte.back() == ';' || texte.back() == '-')) return kRefusee;
  const std::size_t dernier_point_virgule = texte.rfind(';');
  // Only the last item counts for the dash: after "1;3-5" a second "-" is refused, after "1-2;3"
  // it is accepted.
  const std::size_t debut_dernier = dernier_point_virgule == std::string::npos ? 0 : dernier_point_virgule + 1;
  if (touche == '-' && texte.find('-', debut_dernier) != std::string::npos) return kRefusee;
  return touche;
}

std::int16_t Filtre_Decimal_Systeme(const std::string& texte_hors_selection, std::int16_t touche) {
  if (Est_Separateur(touche)) {
    // The selection is left out because the key will replace it: in "1,5" with the comma selected,
    // a new separator is accepted.
    if (texte_hors_selection.find_first_of(",.") != std::string::npos) return kRefusee;
    return static_cast<std::int16_t>(Separateur_Decimal_Appris().front());
  }
  return Chiffre_Seul(touche);
}

std::int16_t Filtre_Type_Saisie(const std::string& texte, const std::string& texte_hors_selection,
                                std::int16_t touche, std::int16_t type_saisie) {
  switch (type_saisie) {
    case Saisie_Nombre_Decimal: return Filtre_Nombre_Decimal(texte, touche);
    case Saisie_Nombre_Entier: return Chiffre_Seul(touche);
    case Saisie_Liste_Nombres: return Filtre_Liste_Nombres(texte, touche);
    case Saisie_Date:
      return Est_Chiffre(touche) || touche == '.' || touche == '-' || touche == '/' ? touche : kRefusee;
    case Saisie_Texte_Sans_Guillemets: return touche == '"' || touche == '\'' ? kRefusee : touche;
    case Saisie_Decimal_Systeme: return Filtre_Decimal_Systeme(texte_hors_selection, touche);
    // Types without a rule let the key through unchanged.
    default: return touche;
  }
}

// The text the cell would hold once the key is applied.
std::string Texte_Apres_Touche(const std::string& texte, std::size_t position, std::size_t selection,
                               std::int16_t touche) {
  using platform::vb::Left;
  using platform::vb::Mid;
  // Mid counts from 1, hence the + 1: in "12345" with caret 2 and one character selected, the rest
  // is "45", and typing 9 gives "12945".
  const std::string apres_selection = Mid(texte, position + selection + 1);
  if (touche == kRetour_Arriere) {
    // A selection is deleted alone, without the character before the caret.
    if (selection > 0) return Left(texte, position) + apres_selection;
    if (position == 0) return texte;
    return Left(texte, position - 1) + apres_selection;
  }
  if (touche < ' ' || touche > 255) return texte;
  return Left(texte, position) + platform::vb::Chr(touche) + apres_selection;
}

}  // namespace

std::string Saisie_Touche_Filtre(const platform::vb::Variant& texte, std::int16_t& touche,
                                 std::int16_t& position, std::int16_t& longueur_selection,
                                 std::int16_t type_saisie, bool modifiable) {
  // These keys stay as they are, and the empty result is not the cell's text.
  if (touche == kEntree || touche == kTabulation) return "";
  try {
    const std::string texte_cellule = platform::vb::CStr(texte);
    // Must come before the casts, which would turn a negative number into a huge size.
    if (position < 0 || longueur_selection < 0) platform::vb::Raise(platform::vb::kInvalidCall);
    const auto debut = static_cast<std::size_t>(position);
    const auto selection = static_cast<std::size_t>(longueur_selection);
    const std::string hors_selection =
        platform::vb::Left(texte_cellule, debut) + platform::vb::Mid(texte_cellule, debut + selection + 1);

    // Backspace only takes characters away: no input type has a reason to refuse it.
    if (touche != kRetour_Arriere) touche = Filtre_Type_Saisie(texte_cellule, hors_selection, touche, type_saisie);
    // Comes after the filter so that it also cancels Backspace, which the filter skips.
    if (!modifiable) {
      touche = kRefusee;
      longueur_selection = 0;
    }
    return Texte_Apres_Touche(texte_cellule, debut, selection, touche);
  } catch (const std::exception&) {
    touche = kRefusee;
    position = 0;
    longueur_selection = 0;
    return "";
  }
}

}  // namespace GESTWIN
