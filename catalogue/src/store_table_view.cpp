// The table view: one column per property from 2, one row per element of a list, the
// selection of rows by code, and the column widths kept in the definition.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "catalogue/type_propriete.h"
#include "catalogue/liste_codes.h"
#include "cellules_differees.h"
#include "champ_stockage.h"
#include "framework/gestwin_texte_affiche.h"
#include "platform/app/procedure.h"
#include "platform/ui/list_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

using platform::ui::ListView;

}  // namespace

// Property p becomes column p - 1, so property 4 is column 3 with key C3. The tag keeps the
// property number, which Tableau_Affiche reads back to know what each column shows.
void CLS_Bib_ouverture::Tableau_Creation(ListView& vue) {
  platform::app::Procedure([&] {
    vue.View(platform::ui::lvwReport);
    auto& colonnes = vue.ColumnHeaders();
    colonnes.Clear();
    for (std::int16_t p = 2; p <= nombre_proprietes_; ++p) {
      const auto k = static_cast<std::int16_t>(p - 1);
      // A negative stored width marks a hidden column, which is created here at width 0.
      colonnes.Add(k, "C" + std::to_string(k), Propriete_designation(p), std::max(0, Propriete_affichage_largeur(p)))
          .Tag(std::to_string(p));
    }
    vue.FullRowSelect(true);
  });
}

// Gives the text of property p in record n. For a list-coded property the number is turned into
// its label, and a number without a label gives an empty text. The labels of each list are fetched
// once and kept in listes, which the caller should share between cells.
std::string CLS_Bib_ouverture::Cellule_Tableau(std::int32_t n, std::int16_t p,
                                               std::map<std::string, std::map<double, std::string>>& listes) {
  bool stocke = false;
  const platform::vb::Variant valeur = Champ_Lire(n, p, stocke);
  if (Propriete_type(p) != Type_Code_Liste) return GESTWIN::Texte_Affiche(valeur);
  const std::string& nom = proprietes_[Indice(p)].format;
  auto liste = listes.find(nom);
  if (liste == listes.end()) liste = listes.emplace(nom, QCM_Libelles(nom)).first;
  const auto libelle = liste->second.find(valeurs::Nombre(valeur));
  return libelle != liste->second.end() ? libelle->second : "";
}

// Decides for each property whether its cells can be made later from the raw record bytes. The
// differees vector runs parallel to proprietes, and Tableau_Affiche uses it to choose between a
// deferred cell and a ready text.
std::shared_ptr<Cellules_Differees> CLS_Bib_ouverture::Cellules_Preparer(
    const std::vector<std::int16_t>& proprietes, std::map<std::string, std::map<double, std::string>>& listes,
    std::vector<bool>& differees) {
  std::vector<Cellules_Differees::Colonne> colonnes;
  differees.clear();
  for (const std::int16_t p : proprietes) {
    Cellules_Differees::Colonne colonne;
    const Propriete_Definition& d = proprietes_[Indice(p)];
    const std::int32_t octets = champ_stockage::Octets_Champ(d.type, d.largeur_position, dialecte_);
    const std::int32_t debut = Debut_Champ(p);
    // Pictures and dates are not read from the record's bytes alone.
    const bool differee = d.type != Type_Image && d.type != Type_Date && octets > 0 &&
                          champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) > 0 && debut >= 0 &&
                          debut + octets <= longueur_;
    // The bounds tested above matter here: a field starting at 90 with 12 bytes does not fit a
    // record of 100, so its column is not deferred.
    if (differee) {
      colonne = {d.type, static_cast<std::size_t>(debut), static_cast<std::size_t>(octets), d.type == Type_Code_Liste, {}};
      if (colonne.liste) {
        auto liste = listes.find(d.format);
        if (liste == listes.end()) liste = listes.emplace(d.format, QCM_Libelles(d.format)).first;
        colonne.libelles = liste->second;
      }
    }
    // A column that is not deferred is still pushed, as an empty entry, so that column numbers
    // stay aligned with the property list.
    differees.push_back(differee);
    colonnes.push_back(std::move(colonne));
  }
  return std::make_shared<Cellules_Differees>(std::move(colonnes), static_cast<std::size_t>(std::max(longueur_, 0)),
                                              dialecte_);
}

// With TOUS, rows follow the file order; otherwise they follow the order of the codes in the list.
// Existing rows are cleared first, so the view stays empty if the table cannot be opened.
void CLS_Bib_ouverture::Tableau_Affiche(ListView& vue, std::string liste) {
  platform::app::Procedure([&] {
    // The table opens at its top: no row is scrolled to as it is added.
    vue.ListItems().Clear();
    // Columns already present are kept as they are, with their widths and tags.
    if (vue.ColumnHeaders().Count() == 0) Tableau_Creation(vue);
    if (!Table_Ouvrir()) return;
    auto& colonnes = vue.ColumnHeaders();
    std::vector<std::int16_t> proprietes;
    std::vector<std::string> cles;  // of the sub-items, the same on every row
    // The first column is the row's own text, so sub-items start at column 2, whose sub-item has
    // index 1 and key CS1.
    for (std::int16_t c = 2; c <= colonnes.Count(); ++c) {
      proprietes.push_back(static_cast<std::int16_t>(platform::vb::Val(colonnes(c).Tag())));
      cles.push_back("CS" + std::to_string(c - 1));
    }
    std::map<std::string, std::map<double, std::string>> listes;
    // Cells are made as they are painted, from a copy of the shown records.
    std::vector<bool> differees;
    const std::shared_ptr<Cellules_Differees> cellules = Cellules_Preparer(proprietes, listes, differees);
    std::int32_t rang = 0;
    const auto ligne = [&](std::int32_t n, const std::string& code) {
      ++rang;
      // The row text is taken from property 2, which Tableau_Creation puts in the first column.
      // The key carries a trailing semicolon, while the tag holds the bare code that
      // Tableau_active_ligne compares.
      platform::ui::ListItem& rangee = vue.ListItems().Add(rang, code + ";", platform::vb::Trim(Cellule_Tableau(n, 2, listes)));
      rangee.Tag(code);
      const std::int64_t debut = static_cast<std::int64_t>(n - 1) * longueur_;
      const auto longueur = static_cast<std::size_t>(std::max(longueur_, 0));
      const std::string_view en_place = table_->Vue(debut, longueur);
      // A view shorter than a whole record is not used; the record is then read through Lire
      // instead.
      const std::int32_t premiere = cellules->Garder(en_place.size() == longueur ? en_place : table_->Lire(debut, longueur));
      auto& sous = rangee.ListSubItems();
      for (std::size_t c = 0; c < proprietes.size(); ++c) {
        const auto k = static_cast<std::int16_t>(c + 1);
        if (differees[c]) {
          // The cells of a row are numbered consecutively from the value Garder returned: with
          // premiere at 20, the third entry, c = 2, is cell 22.
          sous.Add(k, cles[c], cellules, premiere + static_cast<std::int32_t>(c));
        } else {
          sous.Add(k, cles[c], Cellule_Tableau(n, proprietes[c], listes));
        }
      }
    };
    bool stocke = false;
    if (liste == "TOUS") {
      const std::int32_t nombre = Nombre_Enregistrements();
      for (std::int32_t n = 1; n <= nombre; ++n) {
        const double code = valeurs::Nombre(Champ_Lire(n, 1, stocke));
        // Records whose code is below 1 hold no element to show.
        if (code >= 1) ligne(n, arbre_outils::Chiffres(code));
      }
    } else {
      // Row keys are unique: a code listed twice shows once.
      std::set<std::string> montres;
      for (std::string& champ : liste_codes::Champs(liste)) {
        if (!champ.empty() && champ[0] == '\t') champ.erase(0, 1);
        const double code = platform::vb::Val(champ);
        // The range is checked before the cast, because a code such as 40000 does not fit in 16
        // bits.
        if (code < 1 || code > 32767) continue;
        const std::int32_t n = table_->Enregistrement_Du_Code(static_cast<std::int16_t>(code));
        const std::string chiffres = arbre_outils::Chiffres(code);
        // A code without a record is skipped before it reaches the set, so only displayed codes
        // are remembered: 7;7;9 gives one row for 7 and one for 9.
        if (n == 0 || !montres.insert(chiffres).second) continue;
        ligne(n, chiffres);
      }
    }
    table_->Fermer();
  });
}

// Returns the codes of the list sorted by record number, leaving out those without a record. With
// codes 5, 3 and 9 in records 8, 2 and 4, 5;3;9 becomes 3;9;5; with a closing semicolon. Unlike
// the table view, it keeps a code listed twice.
std::string CLS_Bib_ouverture::Liste_Ordre_Fichier(const std::string& liste) {
  return platform::app::Procedure(std::string(), [&] {
    if (!Table_Ouvrir()) return std::string();
    std::vector<std::pair<std::int32_t, std::string>> rangs;
    for (std::string& champ : liste_codes::Champs(liste)) {
      if (!champ.empty() && champ[0] == '\t') champ.erase(0, 1);
      const double code = platform::vb::Val(champ);
      if (code < 1 || code > 32767) continue;
      const std::int32_t n = table_->Enregistrement_Du_Code(static_cast<std::int16_t>(code));
      if (n != 0) rangs.emplace_back(n, arbre_outils::Chiffres(code));
    }
    table_->Fermer();
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string ordonnee;
    for (const auto& rang : rangs) ordonnee.append(rang.second).append(";");
    return ordonnee;
  });
}

// Makes the selection match the list exactly: rows outside it are deselected, and an empty list
// deselects every row. Returns the position of the last matching row, or 0 when there is none.
std::int16_t CLS_Bib_ouverture::Tableau_active_ligne(ListView& vue, const std::string& liste) {
  return platform::app::Procedure(std::int16_t{0}, [&]() -> std::int16_t {
    auto& rangees = vue.ListItems();
    const liste_codes::Ensemble codes(liste);
    std::int16_t derniere = 0;
    for (std::int32_t i = 1; i <= rangees.Count(); ++i) {
      platform::ui::ListItem& rangee = rangees(i);
      if (!liste.empty() && codes.Tient(rangee.Tag())) {
        rangee.Selected(true);
        // Called for each match in turn, so the last matching row is the last one brought into
        // view.
        rangee.EnsureVisible();
        derniere = static_cast<std::int16_t>(i);
      } else if (rangee.Selected()) {
        rangee.Selected(false);
      }
    }
    return derniere;
  });
}

// Reads the widths back with the same shift as Tableau_Creation, column p - 1 for property p, and
// stops at whichever runs out first, properties or columns.
void CLS_Bib_ouverture::Tableau_Parametrage_Sauve(ListView& vue) {
  platform::app::Procedure([&] {
    auto& colonnes = vue.ColumnHeaders();
    if (colonnes.Count() == 0) return;
    for (std::int16_t p = 2; p <= nombre_proprietes_ && p - 1 <= colonnes.Count(); ++p) {
      const std::int32_t largeur = colonnes(static_cast<std::int16_t>(p - 1)).Width();
      const std::int32_t stockee = Propriete_affichage_largeur(p);
      // A column closed to 0 keeps its former width as a negative number: 1200 becomes -1200, and
      // a stored -1200 stays so. The sign hides the column while the size is remembered.
      Propriete_affichage_largeur(p, largeur <= 0 ? -std::abs(stockee) : largeur);
    }
    Propriete_Parametrage_Sauve();
  });
}
