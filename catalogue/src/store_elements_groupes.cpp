// Writes of many elements at once: one property of many elements rewritten in one pass (each
// record found once by its code, the new value made from the stored one), new elements
// appended together, the codes left for new elements, and the guard under which writes reach
// each table file together.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/liste_codes.h"
#include "catalogue/type_propriete.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "table_donnees.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>
#include <vector>

using platform::vb::Variant;

std::int32_t CLS_Bib_ouverture::Elements_Modifier(const std::string& liste, std::int16_t p,
                                                  const Nouvelle_Valeur& nouvelle, const std::function<void()>& avant) {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (!Table_Ouvrir()) return 0;
    const bool unique = Propriete_formule(p) == "UNIQUE";
    // The new values first: a value the field already holds is no change.
    std::vector<std::pair<std::int32_t, Variant>> changees;
    for (const std::string& champ : liste_codes::Champs(liste)) {
      const double numero = platform::vb::RoundHalfEven(platform::vb::Val(champ));
      if (numero < 1 || numero > 32767) continue;
      const std::int32_t n = table_->Enregistrement_Du_Code(static_cast<std::int16_t>(numero));
      if (n < 1) continue;
      bool stocke = false;
      std::optional<Variant> valeur = nouvelle(Champ_Lire(n, p, stocke));
      if (!stocke || !valeur) continue;
      if (Champ_Tient(n, p, *valeur)) continue;
      changees.emplace_back(n, std::move(*valeur));
    }
    if (changees.empty()) return 0;
    // The snapshot closes the table file: it is opened again for the writes.
    if (avant) avant();
    if (!Table_Ouvrir()) return 0;
    std::int32_t ecrits = 0;
    Table_Donnees::Groupe groupe(*table_);
    for (auto& [n, valeur] : changees) {
      // A UNIQUE property goes through the single save, which keeps its values apart.
      if (unique) {
        if (Element_Sauve(Variant(), p, valeur, nullptr, n)) ++ecrits;
        continue;
      }
      Champ_Ecrire(n, p, valeur);
      ++ecrits;
    }
    // A write that failed is told, and no element is said to have changed.
    if (!groupe.Terminer_Signale()) return 0;
    if (ecrits > 0) modifie_ = true;
    return ecrits;
  });
}

std::int32_t CLS_Bib_ouverture::Element_Ajoute(const std::vector<std::pair<std::int16_t, Variant>>& valeurs,
                                              bool* unique_refuse) {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (!Table_Ouvrir()) return 0;
    Table_Donnees::Groupe groupe(*table_);
    std::int32_t n = 0;
    platform::ui::Node* famille = nullptr;
    // The record is written with the values it can take at once.
    if (Element_Nouveau_Avec(Variant(std::int16_t{0}), nullptr, famille, n, valeurs, unique_refuse).NumberValue() <= 0 ||
        n < 1) {
      return 0;
    }
    // A UNIQUE value was saved with the record; a picture is written once the record exists.
    for (const auto& [p, valeur] : valeurs) {
      if (Ecrit_Apres_Creation(p) && Propriete_formule(p) != "UNIQUE") Champ_Ecrire(n, p, valeur);
    }
    groupe.Terminer();
    return n;
  });
}

std::int32_t CLS_Bib_ouverture::Elements_Ajoute(const std::vector<std::pair<std::int16_t, Variant>>& valeurs,
                                               std::size_t par_element) {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (par_element == 0 || !Table_Ouvrir()) return 0;
    const std::span<const std::pair<std::int16_t, Variant>> toutes(valeurs);
    const std::size_t nombre = valeurs.size() / par_element;
    const auto element = [&](std::size_t k) { return toutes.subspan(k * par_element, par_element); };
    Table_Donnees::Groupe groupe(*table_);
    std::int32_t ajoutes = 0;
    // A UNIQUE property, a picture or a code of another type takes the single append's path.
    const std::int32_t type_code = Propriete_type(1);
    const bool direct = (type_code == Type_Entier || type_code == Type_Entier_Long) && Proprietes_Uniques().empty() &&
                        std::none_of(valeurs.begin(), valeurs.end(), [&](const auto& v) { return Ecrit_Apres_Creation(v.first); });
    if (!direct) {
      for (std::size_t k = 0; k < nombre; ++k) {
        const std::span<const std::pair<std::int16_t, Variant>> siennes = element(k);
        if (Element_Ajoute({siennes.begin(), siennes.end()}) < 1) break;
        ++ajoutes;
      }
      return ajoutes;
    }
    // Each record's code is chosen once the record before it is written, as the single append chooses it.
    const std::string vierge = Octets_Vierges();
    for (std::size_t k = 0; k < nombre; ++k) {
      const std::int32_t code = Prochain_Numero(0, table_->Numero(), false);
      if (code <= 0) break;
      std::string octets = vierge;
      Code_Placer(octets, type_code, code);
      Valeurs_Placer(octets, element(k));
      table_->Ecrire(static_cast<std::int64_t>(Nombre_Enregistrements()) * longueur_, octets);
      modifie_ = true;
      ++ajoutes;
    }
    groupe.Terminer();
    return ajoutes;
  });
}

std::int32_t CLS_Bib_ouverture::Codes_Libres() {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (!Table_Ouvrir()) return 0;
    std::int32_t libres = 0;
    for (std::int32_t code = 1; code <= 32000; ++code) {
      if (table_->Enregistrement_Du_Code(static_cast<std::int16_t>(code)) == 0) ++libres;
    }
    return libres;
  });
}

struct CLS_Bib_ouverture::Ecritures_Groupees::Groupe {
  explicit Groupe(Table_Donnees& table) : groupe(table) {}
  Table_Donnees::Groupe groupe;
};

CLS_Bib_ouverture::Ecritures_Groupees::Ecritures_Groupees(CLS_Bib_ouverture& magasin)
    : groupe_(std::make_unique<Groupe>(*magasin.table_)) {}

CLS_Bib_ouverture::Ecritures_Groupees::~Ecritures_Groupees() = default;

std::string CLS_Bib_ouverture::Ecritures_Groupees::Terminer() {
  try {
    groupe_->groupe.Terminer();
    return "";
  } catch (const std::exception& erreur) {
    return erreur.what();
  }
}
