// Sorting the records of the current table by one property.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "platform/app/interaction.h"
#include "platform/ui/screen.h"
#include "platform/vb/events.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <exception>
#include <numeric>

namespace {

// The sort key of one record: a number for numeric fields, the stored bytes otherwise.
struct Cle {
  // The field that does not apply keeps its default, 0 or an empty string, so one comparison
  // serves numeric and byte keys alike.
  double nombre = 0;
  std::string octets;
};

bool Nombre_Ordonne(std::int32_t type) {
  switch (type) {
    case Type_Texte:
    case Type_Image: return false;
    default: return true;
  }
}

}  // namespace

// The sign of p gives the direction: 3 sorts ascending on property 3, -3 descending, and 0 does
// nothing. Whole records are moved, so an element keeps its code but may change record number.
void CLS_Bib_ouverture::Fichier_tri(std::int16_t p) {
  if (p == 0) return;
  const platform::ui::Screen::HourglassPointer sablier;
  platform::vb::DoEvents();
  try {
    table_->Fermer();
    if (!Table_Ouvrir()) return;
    const std::int16_t q = static_cast<std::int16_t>(p < 0 ? -p : p);
    const std::int32_t type = Propriete_type(q);
    const std::int32_t nombre = Nombre_Enregistrements();
    const auto longueur = static_cast<std::size_t>(longueur_);

    std::vector<std::int32_t> elements;
    bool stocke = false;
    // Only records with a code above 0 are listed, so the rewrite at the end drops the others from
    // the file.
    for (std::int32_t n = 1; n <= nombre; ++n) {
      if (valeurs::Nombre(Champ_Lire(n, 1, stocke)) > 0) elements.push_back(n);
    }
    const auto enregistrement = [&](std::int32_t n) {
      return table_->Lire(static_cast<std::int64_t>(n - 1) * longueur_, longueur);
    };

    std::string contenu;
    if (elements.empty()) {
      // Without any element the file keeps only its last record, unless that one is blank.
      if (nombre == 0) return;
      contenu = enregistrement(nombre);
      if (contenu.find_first_not_of(' ') == std::string::npos) return;
    } else {
      const bool numerique = Nombre_Ordonne(type) &&
                             champ_stockage::Octets_Type(type, Propriete_position_largeur(q), dialecte_) > 0;
      // Indexed by record number, which starts at 1, so slot 0 goes unused.
      std::vector<Cle> cles(static_cast<std::size_t>(nombre) + 1);
      for (const std::int32_t n : elements) {
        Cle& cle = cles[static_cast<std::size_t>(n)];
        if (type == Type_Date) {
          cle.nombre = champ_stockage::Date_Serie(table_->Lire(Position_Champ(n, q), 10));
        } else if (numerique) {
          cle.nombre = valeurs::Nombre(Champ_Lire(n, q, stocke));
        } else {
          cle.octets = table_->Lire(Position_Champ(n, q), static_cast<std::size_t>(std::max(Propriete_position_largeur(q), 0)));
        }
      }
      for (Cle& cle : cles) {
        // NaN differs from every number yet is never less than one, which would break the
        // consistent order stable_sort requires. As minus infinity, such records come first
        // ascending and last descending.
        if (std::isnan(cle.nombre)) cle.nombre = -std::numeric_limits<double>::infinity();
      }
      const auto avant = [&](std::int32_t a, std::int32_t b) {
        const Cle& x = cles[static_cast<std::size_t>(a)];
        const Cle& y = cles[static_cast<std::size_t>(b)];
        return x.nombre != y.nombre ? x.nombre < y.nombre : x.octets < y.octets;
      };
      // Stable in both directions: equal keys keep their order in the file.
      if (p > 0) {
        std::stable_sort(elements.begin(), elements.end(), avant);
      } else {
        // Swapping the arguments, rather than reversing the result, keeps ties in file order: keys
        // 5, 7, 5 in records 1, 2, 3 give 2, 1, 3.
        std::stable_sort(elements.begin(), elements.end(), [&](std::int32_t a, std::int32_t b) { return avant(b, a); });
      }
      contenu.reserve(elements.size() * longueur);
      // All records are gathered in memory before the file is replaced, since their positions
      // refer to the old order.
      for (const std::int32_t n : elements) contenu += enregistrement(n);
    }

    table_->Remplacer(contenu);
  } catch (const std::exception& erreur) {
    Table_Oublier();
    platform::app::MsgBox(erreur.what());
  }
}
