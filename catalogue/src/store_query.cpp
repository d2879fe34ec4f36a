// The element query of the current table: one property of every element that meets up to
// two conditions.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/operateur_liste.h"
#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "framework/gestdde.h"
#include "index_valeurs.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/whole_part.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <set>
#include <string>

namespace {

using platform::vb::Variant;

// -1, 0 or 1: numbers by value and below texts, texts by their Windows-1252 codes.
int Comparer(const Variant& a, const Variant& b) {
  if (a.IsString() && b.IsString()) {
    const int ordre = platform::ansi::FromUtf8(a.StringValue()).compare(platform::ansi::FromUtf8(b.StringValue()));
    return (ordre > 0) - (ordre < 0);
  }
  return platform::vb::Compare(a, b);
}

// Whether v meets the operator against x; nothing for an unknown operator.
std::optional<bool> Tenue(const Variant& v, const Variant& x, std::int16_t operateur) {
  switch (operateur) {
    case Operateur_Egal: return Comparer(v, x) == 0;
    case Operateur_Superieur: return Comparer(v, x) > 0;
    case Operateur_Superieur_Egal: return Comparer(v, x) >= 0;
    case Operateur_Inferieur: return Comparer(v, x) < 0;
    case Operateur_Inferieur_Egal: return Comparer(v, x) <= 0;
    case Operateur_Contient:
      return valeurs::Texte(v).find(valeurs::Texte(x)) != std::string::npos;
    default: return std::nullopt;
  }
}

// For a field of whole numbers compared with a whole number, the text under which the index
// of its values holds that number; nothing when the comparison is the scan's to make.
std::optional<std::string> Cle_Entiere(std::int32_t type, const Variant& valeur) {
  switch (type) {
    case Type_Entier: case Type_Entier_Long: case Type_Code_Liste: case Type_Lien_Detail: case Type_Entier_Court: break;
    default: return std::nullopt;
  }
  switch (valeur.type()) {
    case platform::vb::VarType::Integer: case platform::vb::VarType::Long: case platform::vb::VarType::Single:
    case platform::vb::VarType::Double: case platform::vb::VarType::Byte: break;
    default: return std::nullopt;
  }
  const double nombre = valeur.NumberValue();
  const std::optional<std::int32_t> entier = platform::vb::WholePart<std::int32_t>(nombre);
  if (!entier.has_value() || *entier != nombre) return std::nullopt;
  return platform::ansi::FromUtf8(valeurs::Texte(Variant(*entier)));
}

}  // namespace

bool CLS_Bib_ouverture::Condition_Tenue(std::int32_t n, std::int16_t p, const Variant& valeur,
                                        std::int16_t operateur, const std::string& point_controle) {
  bool stocke = false;
  const Variant v = Champ_Lire(n, p, stocke);
  const std::optional<bool> tenue = Tenue(v, valeur, operateur);
  if (!tenue) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_liste_retourne / " + point_controle);
    return false;
  }
  return *tenue;
}

std::string CLS_Bib_ouverture::Element_Liste_Retourne(std::int16_t propriete, const std::string& separateur,
                                                      std::int16_t propriete_1, const Variant& valeur_1,
                                                      std::int16_t operateur_1, std::int16_t propriete_2,
                                                      const Variant& valeur_2, std::int16_t operateur_2) {
  return platform::app::Procedure("", [&]() -> std::string {
    if (!Table_Ouvrir()) return "";
    std::string liste;
    bool stocke = false;
    const auto retenir = [&](std::int32_t n) {
      if (valeurs::Nombre(Champ_Lire(n, 1, stocke)) <= 0) return;
      if (propriete_1 > 0) {
        if (!Condition_Tenue(n, propriete_1, valeur_1, operateur_1, "CP 01")) return;
        if (propriete_2 > 0 && !Condition_Tenue(n, propriete_2, valeur_2, operateur_2, "CP 02")) return;
      }
      liste += valeurs::Texte(Conversion_binary_donnee(n, propriete)) + separateur;
    };
    // An equality on a whole-number field takes its candidates from the index of its values.
    const std::optional<std::string> cle =
        propriete_1 > 0 && propriete_1 <= nombre_proprietes_ && operateur_1 == Operateur_Egal
            ? Cle_Entiere(Propriete_type(propriete_1), valeur_1)
            : std::nullopt;
    if (const Index_Valeurs* tenues = cle ? Valeurs_Tenues(propriete_1) : nullptr; tenues != nullptr) {
      if (const std::set<std::int32_t>* detenteurs = tenues->Detenteurs(*cle); detenteurs != nullptr) {
        for (const std::int32_t n : *detenteurs) retenir(n);
      }
      return liste;
    }
    const std::int32_t nombre = Nombre_Enregistrements();
    for (std::int32_t n = 1; n <= nombre; ++n) retenir(n);
    return liste;
  });
}

void CLS_Bib_ouverture::Element_Valeurs(std::int16_t propriete,
                                       const std::function<void(const Variant& code, const Variant& valeur)>& voir) {
  platform::app::Procedure([&] {
    if (!Table_Ouvrir()) return;
    bool stocke = false;
    const std::int32_t nombre = Nombre_Enregistrements();
    for (std::int32_t n = 1; n <= nombre; ++n) {
      const Variant code = Champ_Lire(n, 1, stocke);
      if (valeurs::Nombre(code) <= 0) continue;
      if (propriete == 1) {
        voir(code, code);
      } else if (propriete < 1) {
        voir(code, Conversion_binary_donnee(n, propriete));
      } else {
        // Read in place, as Conversion_binary_donnee reads it, with its box for a value not stored.
        const Variant valeur = Champ_Lire(n, propriete, stocke);
        if (!stocke) platform::app::MsgBox("Err : Cls_bib_ouverture / Conversion_binary_donnee / Cp 02");
        voir(code, valeur);
      }
    }
  });
}

const Index_Valeurs* CLS_Bib_ouverture::Valeurs_Tenues(std::int16_t p) {
  if (!Table_Ouvrir()) return nullptr;
  if (const Index_Valeurs* present = table_->Index_Present(p)) return present;
  // The value is read from the code's bytes and p's, unless p is a picture, whose value is
  // its file's.
  std::vector<Index_Valeurs::Plage> lus;
  if (Propriete_type(p) != Type_Image) {
    for (const std::int16_t q : {std::int16_t{1}, p}) {
      const Propriete_Definition& d = proprietes_[Indice(q)];
      const auto debut = static_cast<std::size_t>(Debut_Champ(q));
      lus.push_back({debut, debut + static_cast<std::size_t>(champ_stockage::Octets_Champ(d.type, d.largeur_position, dialecte_))});
    }
  }
  return &table_->Index(
      p,
      [this, p](std::int32_t n) -> std::optional<std::string> {
        bool stocke = false;
        if (valeurs::Nombre(Champ_Lire(n, 1, stocke)) <= 0) return std::nullopt;
        return platform::ansi::FromUtf8(valeurs::Texte(Champ_Lire(n, p, stocke)));
      },
      lus);
}

double CLS_Bib_ouverture::Premier_Detenteur(std::int16_t p, const Variant& valeur) {
  // Texts compare as their Windows-1252 bytes, which the index holds; other types by the
  // query's rules.
  if (Propriete_type(p) != Type_Texte || !valeur.IsString()) {
    const std::string detenteurs = Element_Liste_Retourne(1, ";", p, valeur, Operateur_Egal, 0, {}, 0);
    return platform::vb::Val(GESTDDE::Champ_Extrait(detenteurs, 1, ";"));
  }
  const Index_Valeurs* tenues = Valeurs_Tenues(p);
  const std::int32_t n = tenues != nullptr ? tenues->Premier(platform::ansi::FromUtf8(valeur.StringValue())) : 0;
  bool stocke = false;
  return n > 0 ? valeurs::Nombre(Champ_Lire(n, 1, stocke)) : 0;
}
