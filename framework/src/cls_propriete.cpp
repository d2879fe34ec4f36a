#include "framework/cls_propriete.h"

#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"

#include <cmath>
#include <exception>
#include <optional>

namespace {

using platform::vb::Variant;

Variant Valeur_Absolue(const Variant& nombre) {
  if (nombre.type() == platform::vb::VarType::Double) return std::fabs(nombre.NumberValue());
  return nombre;  // the 16-bit 0 of a blank or unreadable text
}

bool Oui_Non_Depuis_Texte(const std::string& texte) {
  if (texte == "Vrai" || texte == "True") return true;
  return platform::vb::Val(texte) != 0;  // "Faux", "False" and other words read as 0
}

Variant Date_Depuis_Texte(const std::string& texte) {
  if (platform::vb::IsDate(texte)) return texte;
  return Variant::Date(platform::vb::CDate(platform::vb::Val(texte)));  // Error 6 out of range
}

// The value that a text read back gives for a type code.
Variant Filtre_Donnee(const std::string& texte, std::int16_t type) {
  try {
    switch (type) {
      case Donnee_Nombre: return platform::vb::Val(texte);
      case Donnee_Decimal: return GESTWIN::Valeur_Numerique(texte);
      case Donnee_Decimal_Positif: return Valeur_Absolue(GESTWIN::Valeur_Numerique(texte));
      case Donnee_Oui_Non: return Oui_Non_Depuis_Texte(texte);
      case Donnee_Entreprise:
      case Donnee_Quelconque:
      case Donnee_Texte: return texte;
      case Donnee_Date: return Date_Depuis_Texte(texte);
      case Donnee_Entier_Long: return platform::vb::CLng(texte);
      case Donnee_Octet: return platform::vb::CByte(texte);
      default:
        platform::app::MsgBox("Err : CLS_Propriete / Filtre_Donnee / CP 1");
        return {};
    }
  } catch (const std::exception&) {
    switch (type) {
      case Donnee_Nombre:
      case Donnee_Quelconque: return std::int16_t{0};
      case Donnee_Decimal:
      case Donnee_Decimal_Positif: return 0.0F;
      case Donnee_Date: return Variant::Date(platform::vb::Today());
      case Donnee_Texte: return "";
      case Donnee_Entier_Long: return std::int32_t{0};
      case Donnee_Octet: return std::uint8_t{0};
      default: return {};
    }
  }
}

// The text form of a value: numbers with the regional separator, booleans "Vrai"/"Faux",
// dates dd/mm/yyyy whatever the locale; Null and Empty give "".
std::string Texte_Valeur(const Variant& valeur, std::int16_t type) {
  if (valeur.IsNull()) return "";
  if (type == Donnee_Date && valeur.IsString()) {
    // A date kept as read is written back with its four-digit year.
    const std::optional<double> date = platform::vb::ParseDate(valeur.StringValue());
    if (date) return platform::vb::CStr(Variant::Date(*date));
  }
  return platform::vb::CStr(valeur);
}

}  // namespace

CLS_Propriete::~CLS_Propriete() = default;

void CLS_Propriete::Chaine_Commande_Affectation(const std::string& texte, const std::string&) {
  designation_ = GESTDDE::Champ_Extrait(texte, 1, ";");
  const std::string type = GESTDDE::Champ_Extrait(texte, 2, ";");
  if (!type.empty()) {
    try {
      type_donnee_ = platform::vb::CInt(platform::vb::Val(type));
    } catch (const std::exception&) {
      type_donnee_ = 0;  // out of range: no type, so the value is refused below
    }
  }
  value_ = Filtre_Donnee(GESTDDE::Champ_Extrait(texte, 3, ";"), type_donnee_);
  if (donnee_) donnee_->Chaine_Commande_Affectation(GESTDDE::Champ_Suite(texte, 4, ";"));
}

std::string CLS_Propriete::Chaine_Commande_Creation(const std::string& separateur) {
  if (value_.IsString()) {
    std::string texte = value_.StringValue();
    for (std::size_t at = texte.find(';'); at != std::string::npos; at = texte.find(';', at + 1)) {
      platform::app::MsgBox(
          "Err : CLS_Propriete / Chaine_commande_creation / CP 01 : Caractère point-virgule interdit");
      texte[at] = ',';
    }
    // A settings file cannot hold a double quote inside an item: the text kept is the one
    // the file gives back.
    texte = platform::vb::Replace(texte, "\"", "'");
    if (texte != value_.StringValue()) value_ = texte;
  }
  std::string ligne = platform::vb::Replace(designation_, ";", ",") + separateur +
                      std::to_string(type_donnee_) + separateur + Texte_Valeur(value_, type_donnee_) +
                      separateur;
  if (donnee_) ligne += donnee_->Chaine_Commande_Creation(separateur);
  return ligne;
}
