// The printed table of elements: a title line, two header rows, one row per listed element
// and the legend of the columns printed as codes, appended to a document the caller sends.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/type_propriete.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/whole_part.h"
#include "printing/cls_imprime.h"
#include "printing/preparation_suivie.h"
#include "store_impression.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>

namespace {

using platform::vb::Variant;

// The sum of the bits 1 to 32, which covers the four styles below, so one call initialises them
// all before the first line is printed.
constexpr std::int32_t kTous_Styles = 63;
constexpr std::int32_t kStyle_Texte = 1;
constexpr std::int32_t kStyle_Titre = 4;
constexpr std::int32_t kStyle_Titres = 16;
constexpr std::int32_t kStyle_Cellules = 32;

// X and field 1 of the cells of a property type; X -1 keeps the style's.
struct Regle_Cellule {
  std::int32_t x;
  std::int16_t mode;
};

// Chooses the cell settings by property type alone. Rangees_Imprimer applies them again before
// each cell, since neighbouring columns can be of different types.
Regle_Cellule Regle(std::int32_t type) {
  switch (type) {
    case Type_Entier:
    case Type_Reel:
    case Type_Reel_Positif:
    case Type_Date:
    case Type_Entier_Long:
      return {100, 6};
    case Type_Texte:
      return {100, 4};
    case Type_Entier_Bis:
    case Type_Code_Liste:
    case Type_Lien_Detail:
    case Type_Lien_Famille:
    case Type_Entier_Court:
      return {-1, 2};
    case Type_Image:
      return {-1, 1};
    // An unknown type is laid out like a number, so its cell is still printed after the message
    // shown by Rangees_Imprimer.
    default:
      return {100, 6};
  }
}

}  // namespace

void CLS_Bib_ouverture::Imprime_tableau(CLS_Imprime& document, std::string liste, bool& resultat) {
  Imprime_tableau(document, std::move(liste), "", resultat);
}

// An empty title is replaced by catalogue parameter 15. The title and the header rows are sent
// before the table is opened, so when the result is false because it could not be opened, the
// document already holds them.
void CLS_Bib_ouverture::Imprime_tableau(CLS_Imprime& document, std::string liste, const std::string& titre,
                                        bool& resultat) {
  resultat = platform::app::Procedure(false, [&] {
    const platform::ui::Screen::HourglassPointer sablier;
    document.Style_initialise(kTous_Styles);
    document.Saut_ligne(500);
    const std::string texte = titre.empty() ? valeurs::Texte(Parametrage_get(15, 0)) : titre;
    if (valeurs::Nombre(document.Style_Get_Propriete(1, kStyle_Titre)) == 1) {
      document.Ligne_Texte(texte, kStyle_Titre, 1500, false, -1, 4);
    } else {
      document.Ligne_Texte(texte, kStyle_Titre);
    }
    document.Saut_ligne(250);

    std::vector<Colonne_Imprimee> colonnes = Colonnes_Imprimees();
    document.Tableau_Creation(kStyle_Titres, static_cast<std::int16_t>(colonnes.size()), -1, 3000, 2, false, -1);
    Entetes_Imprimer(document, colonnes);
    if (!Table_Ouvrir()) return false;

    const std::int16_t rangees = Rangees_Imprimer(document, liste, colonnes);
    // The sets of printed codes are filled while the rows are printed, so the legend can be
    // decided only after Rangees_Imprimer.
    const bool codes = std::any_of(colonnes.begin(), colonnes.end(),
                                   [](const Colonne_Imprimee& c) { return !c.codes_imprimes.empty(); });
    if (codes) Legende_Imprimer(document, colonnes);
    // This counts printed rows, not entries of the list: a list whose codes all lack a record gets
    // the message too.
    if (rangees == 0) {
      document.Ligne_Texte("Le document ne comporte aucun élément.", kStyle_Texte);
      document.Saut_ligne(500);
    }
    return true;
  });
}

// Prints one row for each code that has a record and returns how many were printed. The columns
// are changed on the way: they collect the codes for the legend and the labels already looked up.
std::int16_t CLS_Bib_ouverture::Rangees_Imprimer(CLS_Imprime& document, const std::string& liste,
                                                 std::vector<Colonne_Imprimee>& colonnes) {
  const std::int16_t d =
      platform::vb::WholePart<std::int16_t>(valeurs::Nombre(document.Style_Get_Propriete(3, kStyle_Titres))).value_or(0);
  const auto texte = [&](Colonne_Imprimee& colonne, const Variant& v) -> std::string {
    switch (colonne.type) {
      case Type_Entier:
      case Type_Reel:
      case Type_Reel_Positif:
      case Type_Date:
      case Type_Entier_Long:
        return platform::vb::Format(v, colonne.format);
      case Type_Texte:
      case Type_Image:
        return valeurs::Texte(v);
      case Type_Entier_Bis:
        return valeurs::Nombre(v) != 0 ? "X" : "";
      case Type_Code_Liste: {
        const double code = valeurs::Nombre(v);
        // A column printed as codes records each one in a set, so a code seen in ten rows is held
        // once for the legend.
        if (colonne.en_codes) {
          colonne.codes_imprimes.insert(code);
          return platform::vb::Str(v);
        }
        auto libelle = colonne.libelles.find(code);
        // Each label is looked up once per column and then reused: 200 rows sharing 3 codes make 3
        // calls to QCM_Valeur.
        if (libelle == colonne.libelles.end()) {
          libelle = colonne.libelles.emplace(code, valeurs::Texte(QCM_Valeur(colonne.format, 0, v, 1))).first;
        }
        return libelle->second;
      }
      case Type_Lien_Detail:
      case Type_Lien_Famille:
      case Type_Entier_Court:
        return platform::vb::Str(v);
      default:
        platform::app::MsgBox("Err : Cls_bib_ouverture / Imprime_tableau / CP 01");
        return valeurs::Texte(v);
    }
  };

  const std::vector<std::string> codes = liste_codes::Champs(liste);
  Preparation_Suivie suivi(codes.size());
  std::int16_t rang = 0;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    suivi.Avancer(k);
    std::int32_t n = 0;
    // Loading property 0 serves to obtain the record number n, which every column of the row then
    // reuses. If n stays 0 the code is skipped before rang moves, so the printed rows are numbered
    // without gaps.
    if (platform::vb::Val(codes[k]) > 0) Element_Charge(0, codes[k], n);
    if (n == 0) continue;
    const bool derniere = k + 1 == codes.size();
    // On the last code of the list, e adds bit 4 to d unless it is already there: d = 3 gives e =
    // 4 and a total of 7, d = 6 gives e = 0 and stays 6. With d = 0 nothing is added.
    const auto e = static_cast<std::int16_t>(derniere && d != 0 ? 4 - (d & 4) : 0);
    ++rang;
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      Colonne_Imprimee& colonne = colonnes[i];
      const Variant v = Element_Charge(colonne.propriete, codes[k], n);
      const Regle_Cellule regle = Regle(colonne.type);
      document.Style_definir(kStyle_Cellules, regle.x, regle.mode, -1, "", 0, static_cast<std::int16_t>(d + e), 0, 0);
      // Table columns are numbered from 1 and the vector from 0, hence i + 1.
      document.Tableau_Donnee(rang, static_cast<std::int16_t>(i + 1), texte(colonne, v), kStyle_Cellules);
    }
  }
  // The titles style receives d as it was read at the start, without the bit added for the last
  // row.
  document.Style_definir(kStyle_Titres, -1, 0, -1, "", 0, d, 0, 0);
  document.Saut_ligne(500);
  return rang;
}
