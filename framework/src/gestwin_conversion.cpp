/*
 * Turns loosely typed values into numbers, and numbers into text with a decimal comma. The
 * system's decimal separator is read on first need and kept in one string; number texts are
 * rewritten to it before they are converted. When a conversion fails, the kept separator is
 * compared with the system's current one, to tell an unreadable text from a changed setting.
 */
#include "framework/gestwin.h"
#include "framework/gestwin_texte_affiche.h"

#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <cmath>
#include <exception>

namespace GESTWIN {
namespace {

using platform::vb::Variant;

// An empty string means that no separator has been learned yet.
std::string& Separateur_Appris() {
  static std::string separateur;
  return separateur;
}

// The separator of the system settings as they are now: the second character of 1.1.
std::string Separateur_Systeme() { return platform::vb::Mid(platform::vb::Format(1.1, "0.0"), 2, 1); }

// Changes the first occurrence alone: "1.2.3" becomes "1,2.3".
std::string Remplace_Premier(std::string texte, char ancien, char nouveau) {
  const std::size_t position = texte.find(ancien);
  if (position != std::string::npos) texte[position] = nouveau;
  return texte;
}

// The user changed the system separator after it was learned: the numbers of this run can
// no longer be read until it is put back.
void Separateur_Change_Signaler() {
  platform::app::MsgBox(
      "La configuration de Windows a été modifiée en cours d'exécution.\r"
      "Il est nécessaire de spécifier comme séparateur décimale le caractère [" +
          Separateur_Appris() +
          "] avant de terminer votre travail.\r"
          "Le séparateur décimal doit être modifier afin de terminer l'exécution du programme...",
      platform::app::Buttons::OKCancel, platform::app::Icon::Stop, "Séparateur Décimal");
}

Variant Valeur_Absolue(const Variant& nombre) {
  if (nombre.type() == platform::vb::VarType::Double) return std::fabs(nombre.NumberValue());
  return nombre;  // the 16-bit 0 of a blank or unreadable text
}

}  // namespace

// A later change of the system setting does not show here until Separateur_Decimal_Oublier empties
// the string.
std::string Separateur_Decimal_Appris() {
  if (Separateur_Appris().empty()) Separateur_Appris() = Separateur_Systeme();
  return Separateur_Appris();
}

void Separateur_Decimal_Oublier() { Separateur_Appris().clear(); }

// Accepts either separator: with "," learned, "12.5" is read as "12,5". Blank or unreadable text
// gives a 16-bit 0, not a Double, and Valeur_Absolue relies on that difference.
Variant Valeur_Numerique(const Variant& valeur) {
  try {
    std::string texte = platform::vb::CStr(valeur);
    if (platform::vb::Trim(texte).empty()) return std::int16_t{0};
    if (Separateur_Decimal_Appris() == ".") {
      texte = Remplace_Premier(texte, ',', '.');
    } else {
      texte = Remplace_Premier(texte, '.', ',');
    }
    return platform::vb::CDbl(texte);
  } catch (const std::exception&) {
    // If the failure came before any separator was learned, this call learns the current one, so
    // the two match and no box appears.
    if (Separateur_Systeme() != Separateur_Decimal_Appris()) Separateur_Change_Signaler();
    return std::int16_t{0};
  }
}

Variant Nombre_Formate(const Variant& valeur, const std::string& format) {
  try {
    // A text that is not numeric as it stands goes through Valeur_Numerique, so a blank is
    // formatted as 0.
    const Variant nombre = platform::vb::IsNumeric(valeur) ? valeur : Valeur_Numerique(valeur);
    return Remplace_Premier(platform::vb::Format(nombre, format), '.', ',');
  } catch (const std::exception&) {
    return "";  // a number too large to be written
  }
}

std::string Texte_Affiche(const Variant& valeur) {
  if (valeur.IsNull()) return "";
  const std::string texte = platform::vb::CStr(valeur);
  // Only reals get the comma; a string holding "1.2" keeps its point.
  const bool reel = valeur.type() == platform::vb::VarType::Single || valeur.type() == platform::vb::VarType::Double;
  return reel ? Remplace_Premier(texte, '.', ',') : texte;
}

// Cases 2 and 3 handle unreadable text inside Valeur_Numerique; the catch serves the direct
// conversions. An unknown type shows the box and gives an empty Variant.
Variant Type_Conversion_valide(const Variant& valeur, std::int32_t& type_propriete) {
  try {
    switch (type_propriete) {
      case 1: return platform::vb::CInt(valeur);
      case 2: return Valeur_Numerique(valeur);
      case 3: return Valeur_Absolue(Valeur_Numerique(valeur));
      case 8: return platform::vb::CStr(valeur);
      case 9: return platform::vb::CLng(valeur);
      default:
        platform::app::MsgBox("Err : GESTWIN / Type_Conversion_valide / CP 01");
        return {};
    }
  } catch (const std::exception&) {
    if (type_propriete == 8) return "";
    return std::int16_t{0};
  }
}

}  // namespace GESTWIN
