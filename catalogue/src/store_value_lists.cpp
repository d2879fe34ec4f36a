// The named value lists ("[QCM]" sections) of the definition. They are read again from the
// file at every call, so that a change made by a writer is seen at once.

#include "catalogue/cls_bib_ouverture.h"

#include "definition_texte.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "valeurs.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

using definition_texte::Section;
using Lignes = std::vector<std::string>;

// One value list: its header lines (name first) and its rows, each row the range of the
// lines that follow its "[PROPRIETE]" line.
struct Liste_Valeurs {
  // Indexes into the lines the list was read from: they hold for that vector only and are stale
  // once lines are inserted or removed.
  std::size_t entete = 0;      // index of the name line
  std::size_t fin_entete = 0;  // index just past the header lines
  std::size_t fin = 0;         // index of the section line that ends the list (or the end)
  struct Rangee {
    std::size_t section;  // index of its "[PROPRIETE]" line
    std::size_t debut;
    std::size_t fin;
    // Column k of a row is the line at debut + k, so it exists only when k is below this count;
    // column 0 holds the code.
    std::size_t Nombre() const { return fin - debut; }
  };
  std::vector<Rangee> rangees;
};

// Gives the number of lines when no section line is left, so the result can always serve as an end
// of range.
std::size_t Section_Suivante(const Lignes& lignes, std::size_t depuis) {
  while (depuis < lignes.size() && !Section(lignes[depuis])) ++depuis;
  return depuis;
}

// Expects the index of a "[QCM]" line. With "[QCM]" at 0, a name at 1, "[PROPRIETE]" at 2, two
// lines at 3 and 4 and "[TABLE]" at 5, the header is 1 to 2, the single row is 3 to 5 (ends
// excluded) and fin is 5.
Liste_Valeurs Liste_Lire(const Lignes& lignes, std::size_t section_qcm) {
  Liste_Valeurs liste;
  liste.entete = section_qcm + 1;
  liste.fin_entete = Section_Suivante(lignes, liste.entete);
  std::size_t i = liste.fin_entete;
  while (i < lignes.size() && definition_texte::Est(lignes[i], "[PROPRIETE]")) {
    const std::size_t fin = Section_Suivante(lignes, i + 1);
    liste.rangees.push_back({i, i + 1, fin});
    i = fin;
  }
  liste.fin = i;
  return liste;
}

// The list whose name line equals the name, trimmed or as it stands. Lists come before the
// first table: the search ends there, so that it costs nothing of the tables' size.
std::optional<Liste_Valeurs> Liste_Trouver(const Lignes& lignes, const std::string& nom, bool nom_tel_quel) {
  // Stops one line short of the end because the name is read at i + 1.
  for (std::size_t i = 0; i + 1 < lignes.size(); ++i) {
    if (!Section(lignes[i])) continue;
    if (definition_texte::Est(lignes[i], "[TABLE]")) break;
    // A "[QCM]" followed at once by another section has no name line and cannot be found.
    if (!definition_texte::Est(lignes[i], "[QCM]") || Section(lignes[i + 1])) continue;
    const std::string& ligne_nom = lignes[i + 1];
    // Only the line of the file is trimmed, never the name asked for. The first list that matches
    // wins.
    if ((nom_tel_quel ? ligne_nom : platform::vb::Trim(ligne_nom)) == nom) return Liste_Lire(lignes, i);
  }
  return std::nullopt;
}

// The row must have at least one line: with none, debut is already the next section line or the
// end of the lines.
double Code_Rangee(const Lignes& lignes, const Liste_Valeurs::Rangee& rangee) {
  return platform::vb::Val(lignes[rangee.debut]);
}

std::string Nombre_Texte(double nombre) { return platform::vb::CStr(nombre); }

}  // namespace

std::string CLS_Bib_ouverture::QCM_charge(const std::string& nom, std::int16_t colonne,
                                          const std::string& separateur) {
  return platform::app::Procedure("", [&]() -> std::string {
    const auto lignes = Definition_Lignes();
    // A negative column is refused before the cast below, which would turn it into a huge index.
    if (!lignes || colonne < 0) return "";
    const auto liste = Liste_Trouver(*lignes, nom, false);
    if (!liste) return "";
    std::string resultat;
    const auto k = static_cast<std::size_t>(colonne);
    for (const auto& rangee : liste->rangees) {
      // Rows too short for the column add nothing, not even a separator, so places in the result
      // need not match row numbers.
      if (rangee.Nombre() <= k) continue;
      // The code goes through a number and back, so "007" comes out as "7"; other columns come out
      // as written. The last value is followed by a separator too.
      resultat += (k == 0 ? Nombre_Texte(Code_Rangee(*lignes, rangee)) : (*lignes)[rangee.debut + k]) + separateur;
    }
    return resultat;
  });
}

std::string CLS_Bib_ouverture::QCM_Liste(std::int16_t colonne, const std::string& nom,
                                         const std::string& separateur) {
  return platform::app::Procedure("", [&]() -> std::string {
    const auto lignes = Definition_Lignes();
    if (!lignes || colonne < 0) return "";
    const auto k = static_cast<std::size_t>(colonne);
    std::string resultat;
    // Without a name, the answer is taken from the header of each list rather than from the rows
    // of one.
    if (nom.empty()) {
      for (std::size_t i = 0; i < lignes->size(); ++i) {
        if (!Section((*lignes)[i])) continue;
        if (!definition_texte::Est((*lignes)[i], "[QCM]")) {
          // The index is not moved past the list just read, so its rows are met here and stepped
          // over; any other kind of section ends the search.
          if (definition_texte::Est((*lignes)[i], "[PROPRIETE]")) continue;
          break;
        }
        const Liste_Valeurs liste = Liste_Lire(*lignes, i);
        if (liste.entete + k < liste.fin_entete) resultat += (*lignes)[liste.entete + k];
        // Added even when the header lacks the column, so the nth place always stands for the nth
        // list.
        resultat += separateur;
      }
      return resultat;
    }
    // The name must match its line blanks included, and column 0 is given here as written, unlike
    // in QCM_charge.
    const auto liste = Liste_Trouver(*lignes, nom, true);
    if (!liste) return "";
    for (const auto& rangee : liste->rangees) {
      if (rangee.Nombre() > k) resultat += (*lignes)[rangee.debut + k] + separateur;
    }
    return resultat;
  });
}

platform::vb::Variant CLS_Bib_ouverture::QCM_Valeur(const std::string& nom, std::int16_t colonne_cle,
                                                    const platform::vb::Variant& cle,
                                                    std::int16_t colonne_resultat) {
  return platform::app::Procedure(platform::vb::Variant{}, [&]() -> platform::vb::Variant {
    const auto lignes = Definition_Lignes();
    if (!lignes) return "";
    const auto liste = Liste_Trouver(*lignes, nom, false);
    if (!liste || colonne_cle < 0 || colonne_resultat < 0) return {};
    const auto k = static_cast<std::size_t>(colonne_cle);
    const auto r = static_cast<std::size_t>(colonne_resultat);
    for (const auto& rangee : liste->rangees) {
      if (rangee.Nombre() <= k) continue;
      // Codes compare as numbers, so a line "07" matches the key 7; other columns must match as
      // exact text.
      const bool egale = k == 0 ? Code_Rangee(*lignes, rangee) == valeurs::Nombre(cle)
                                : (*lignes)[rangee.debut + k] == valeurs::Texte(cle);
      if (!egale) continue;
      if (r == 0) return Code_Rangee(*lignes, rangee);
      // The first row whose key matches decides: if it lacks the result column the answer is
      // empty, and later rows are not tried.
      return rangee.Nombre() > r ? platform::vb::Variant((*lignes)[rangee.debut + r]) : platform::vb::Variant();
    }
    return {};
  });
}

std::int16_t CLS_Bib_ouverture::QCM_Ajout_Propriete(const std::string& nom) {
  return platform::app::Procedure(-1, [&]() -> std::int16_t {
    const auto lignes = Definition_Lignes();
    if (!lignes) return -1;
    Lignes nouvelles = *lignes;
    std::int16_t code = 1;
    if (const auto liste = Liste_Trouver(*lignes, nom, false)) {
      // Starting from 0 makes the first code of an empty list 1. Gaps are not filled: codes 1, 2
      // and 7 give 8.
      double plus_grand = 0;
      for (const auto& rangee : liste->rangees) {
        if (rangee.Nombre() > 0) plus_grand = std::max(plus_grand, Code_Rangee(*lignes, rangee));
      }
      // A code beyond 16 bits, or one listed twice, would make a definition no opening takes.
      if (plus_grand >= 32767) {
        platform::app::MsgBox("La liste '" + nom + "' a déjà le code 32767 : aucune valeur ne peut lui être ajoutée.");
        return -1;
      }
      code = static_cast<std::int16_t>(plus_grand + 1);
      // Writes the code and four blank lines, columns 1 to 4: QCM_Sauve replaces lines but does
      // not add any, so these are the columns it can fill.
      const Lignes rangee = {"[PROPRIETE]", std::to_string(code), "", "", "", ""};
      // The end of the list is just before the next section line, so the new row comes last, or
      // right after the header when there are no rows.
      nouvelles.insert(nouvelles.begin() + static_cast<std::ptrdiff_t>(liste->fin), rangee.begin(), rangee.end());
    }
    if (!definition_texte::Reecrire(Chemin_Travail("DEF.000"), Definition_Chemin(), nouvelles)) return -1;
    // Set only once the definition has been rewritten; a failed rewrite leaves the flag alone.
    modifie_ = true;
    return code;
  });
}

bool CLS_Bib_ouverture::QCM_Sauve(const std::string& nom, std::int16_t code, std::int16_t colonne,
                                  const std::string& texte) {
  return QCM_Rangee_Reecrire(nom, code, [&](Lignes& rangee) {
    // Column 0 is excluded because it is the code that identifies the row. A column past the row's
    // end leaves the row as it is.
    if (colonne >= 1 && static_cast<std::size_t>(colonne) < rangee.size()) {
      rangee[static_cast<std::size_t>(colonne)] = texte;
    }
  });
}

bool CLS_Bib_ouverture::QCM_Supprime_Propriete(const std::string& nom, std::int16_t code) {
  // Only the lines after "[PROPRIETE]" go; the section line stays as a row of no lines, which the
  // readers skip. If the code removed was the highest, QCM_Ajout_Propriete gives it out again.
  return QCM_Rangee_Reecrire(nom, code, [](Lignes& rangee) { rangee.clear(); });
}

bool CLS_Bib_ouverture::QCM_Rangee_Reecrire(const std::string& nom, std::int16_t code,
                                            const std::function<void(std::vector<std::string>&)>& changer) {
  return platform::app::Procedure(false, [&]() -> bool {
    const auto lignes = Definition_Lignes();
    if (!lignes) return false;
    Lignes nouvelles;
    const auto liste = Liste_Trouver(*lignes, nom, false);
    // Index of the first line not yet copied: each matching row copies what precedes it, then
    // moves this past its own old lines.
    std::size_t copie = 0;
    if (liste) {
      for (const auto& rangee : liste->rangees) {
        // The count is tested first because an empty row has no code line to read. The loop does
        // not stop at a match, so every row with this code is changed.
        if (rangee.Nombre() == 0 || Code_Rangee(*lignes, rangee) != code) continue;
        nouvelles.insert(nouvelles.end(), lignes->begin() + static_cast<std::ptrdiff_t>(copie),
                         lignes->begin() + static_cast<std::ptrdiff_t>(rangee.debut));
        // The change works on a copy, so it may alter the number of lines without shifting the
        // indexes of the rows still to come.
        Lignes contenu(lignes->begin() + static_cast<std::ptrdiff_t>(rangee.debut),
                       lignes->begin() + static_cast<std::ptrdiff_t>(rangee.fin));
        changer(contenu);
        nouvelles.insert(nouvelles.end(), contenu.begin(), contenu.end());
        copie = rangee.fin;
      }
    }
    // Copies the rest, or all the lines when no row matched; the file is then rewritten with the
    // same lines.
    nouvelles.insert(nouvelles.end(), lignes->begin() + static_cast<std::ptrdiff_t>(copie), lignes->end());
    if (!definition_texte::Reecrire(Chemin_Travail("DEF.000"), Definition_Chemin(), nouvelles)) return false;
    modifie_ = true;
    return true;
  });
}
