// The definition of the current table: loading it from "DEF.CNC", its accessors, and
// writing its display widths back.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "definition_texte.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <exception>

namespace {

using definition_texte::Entier;
using definition_texte::Entier_Long;
using definition_texte::Section;

// The property number, then the eleven values that Definition_Charger reads in this order, from
// the type to the options.
constexpr std::size_t kLignes_Propriete = 12;
// Far beyond any real table; a record longer than this is a damaged definition, and every
// read would allocate it.
constexpr std::int64_t kLongueur_Enregistrement_Maximum = std::int64_t{1} << 20;
// The highest property number: the loops over the properties end after it.
constexpr std::int16_t kPropriete_Maximum = 32766;

// The lines of the block that starts after the "[PROPRIETE]" line at `debut`: at most 12,
// up to the next section line.
std::size_t Fin_Bloc(const std::vector<std::string>& lignes, std::size_t debut) {
  std::size_t fin = debut + 1;
  while (fin < lignes.size() && fin - debut - 1 < kLignes_Propriete && !Section(lignes[fin])) ++fin;
  return fin;
}

}  // namespace

bool CLS_Bib_ouverture::Fichier_Propriete_charge(const std::string& nom, std::int16_t& numero) {
  return Definition_Charger(nom, numero, dialecte_.signale_table_manquante);
}

// Reads the definition lines once, keeps the properties of the first table that matches, computes
// the layout and opens the table file. `numero` is also a result: it receives the number of the
// table found, even when a later step fails. The properties in memory are replaced as soon as the
// table matches, so a failure after that does not bring the former ones back.
bool CLS_Bib_ouverture::Definition_Charger(const std::string& nom, std::int16_t& numero, bool signaler_manquante) {
  return platform::app::Procedure(false, [&]() -> bool {
    const std::string cachees = valeurs::Texte(Parametrage_get(Parametre_Proprietes_Cachees, 0));
    // Closed before its layout is replaced below.
    table_->Fermer();
    if (!Fichiers_Presents()) return false;
    const auto lignes = Definition_Lignes();
    if (!lignes) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / Ficher_propriete_charge / CP 02");
      return false;
    }

    bool trouvee = false;
    std::string nom_trouve;
    for (std::size_t i = 0; i < lignes->size();) {
      const std::string& ligne = (*lignes)[i];
      if (definition_texte::Est(ligne, "[TABLE]")) {
        // The next table's section ends the one being loaded, so a second match further on is not
        // read.
        if (trouvee) break;
        std::size_t suivante = i + 1;
        // The number and name lines may both be absent. A section line in their place is not taken
        // for a value, and the walk resumes on it.
        const bool a_numero = suivante < lignes->size() && !Section((*lignes)[suivante]);
        const bool a_nom = a_numero && suivante + 1 < lignes->size() && !Section((*lignes)[suivante + 1]);
        if (a_numero) {
          const std::int16_t numero_table = Entier((*lignes)[suivante]);
          const std::string nom_table = a_nom ? platform::vb::Trim((*lignes)[suivante + 1]) : "";
          // Number or name is enough, so the first table in file order that fits either one is
          // taken. An empty name with number 0 takes the first table that has a name line.
          if (numero_table == numero ||
              (a_nom && (nom_table == nom || (nom.empty() && numero == 0)))) {
            trouvee = true;
            numero = numero_table;
            nom_trouve = nom_table;
            // Slot 0 is a filler, so that property p sits at index p.
            proprietes_.assign(1, Propriete_Definition{});
            nombre_proprietes_ = 0;
            // Only the first character is kept, so table numbers are expected to be 1 to 9.
            table_courante_ = platform::vb::Left(platform::vb::Trim(platform::vb::CStr(numero_table)), 1);
          }
          suivante += a_nom ? 2 : 1;
        }
        i = suivante;
        continue;
      }
      if (trouvee && definition_texte::Est(ligne, "[PROPRIETE]")) {
        const std::size_t fin = Fin_Bloc(*lignes, i);
        const auto bloc = [&](std::size_t k) -> const std::string& { return (*lignes)[i + 1 + k]; };
        const std::size_t presentes = fin - i - 1;
        // An empty block gives 0 and is passed over below, as is a number under 1.
        const std::int16_t p = presentes > 0 ? Entier(bloc(0)) : 0;
        if (p > kPropriete_Maximum) {
          platform::app::MsgBox("Err : Cls_bib_ouverture / Ficher_propriete_charge / CP 02");
          return false;
        }
        if (p >= 1) {
          // Numbers may come in any order or with gaps: 1 then 4 makes five slots, with 2 and 3
          // left at their defaults. The count is therefore the highest number seen, not the number
          // of blocks.
          if (p > nombre_proprietes_) {
            proprietes_.resize(static_cast<std::size_t>(p) + 1);
            nombre_proprietes_ = p;
          }
          // Taken after the resize, which can move the properties in memory.
          Propriete_Definition& d = proprietes_[static_cast<std::size_t>(p)];
          // With "3|7" hidden, properties 3 and 7 are found in the list and all others are
          // visible.
          d.visible = GESTDDE::Champ_Position(cachees, platform::vb::CStr(p), "|") == 0;
          // A block may stop early: each line it lacks leaves its field as it was, which is the
          // default for a property seen for the first time.
          if (presentes > 1) d.type = Entier_Long(bloc(1));
          if (presentes > 2) d.unite = Entier(bloc(2));
          if (presentes > 3) d.saisie = Entier(bloc(3));
          if (presentes > 4) d.format = bloc(4);
          if (presentes > 5) d.largeur_position = Entier_Long(bloc(5));
          if (presentes > 6) d.largeur_affichage = Entier_Long(bloc(6));
          if (presentes > 7) d.designation = bloc(7);
          if (presentes > 8) d.designation_longue = bloc(8);
          if (presentes > 9) d.formule = bloc(9);
          if (presentes > 10) d.impression = bloc(10);
          if (presentes > 11) d.options = Entier_Long(bloc(11));
        }
        i = fin;
        continue;
      }
      ++i;
    }

    if (!trouvee) {
      if (signaler_manquante) {
        platform::app::MsgBox("La base demandé est inexistante : une de ses table est manquante.");
      }
      return false;
    }
    // Must precede Table_Ouvrir, as it gives the table its path and record length.
    Disposition_Appliquer();
    if (longueur_ > kLongueur_Enregistrement_Maximum) {
      // Set to 0 in the table as well, so that neither keeps the refused length.
      longueur_ = 0;
      table_->Longueur_Enregistrement(0);
      platform::app::MsgBox("Err : Cls_bib_ouverture / Ficher_propriete_charge / CP 02");
      return false;
    }
    // A table without property, or whose fields take no room, has no records to read.
    if (nombre_proprietes_ == 0 || longueur_ <= 0) {
      platform::app::MsgBox("Ouverture du Catalogue impossible.");
      return false;
    }
    if (!Table_Ouvrir()) return false;
    // The name changes only once the file is open.
    nom_table_courante_ = nom_trouve;
    return true;
  });
}

// Each field starts where the previous one ends: widths 4, 10 and 2 give starts 0, 4 and 14 and a
// length of 16.
void CLS_Bib_ouverture::Disposition_Appliquer() {
  vierge_.reset();
  debuts_.assign(static_cast<std::size_t>(nombre_proprietes_) + 1, 0);
  // In 64 bits, so that adding up to 32766 widths of 32 bits cannot overflow before the test
  // below.
  std::int64_t position = 0;
  bool negative = false;
  std::string disposition;  // type and width of each field, which the indexes of values read by
  for (std::size_t p = 1; p <= static_cast<std::size_t>(nombre_proprietes_); ++p) {
    debuts_[p] = static_cast<std::int32_t>(position);
    const std::int32_t largeur = proprietes_[p].largeur_position;
    negative = negative || largeur < 0;
    position += largeur;
    // Type 1 and width 20 add "1:20;", so a change of either gives another text.
    disposition += std::to_string(proprietes_[p].type) + ':' + std::to_string(largeur) + ';';
  }
  // One negative width or a sum past 32 bits makes the length 0, which Definition_Charger refuses.
  longueur_ = negative || position > INT32_MAX ? 0 : static_cast<std::int32_t>(position);
  table_->Chemin(Table_Chemin(), disposition);
  table_->Longueur_Enregistrement(longueur_);
}

std::int32_t CLS_Bib_ouverture::Propriete_position_largeur(std::int16_t p) const {
  if (p == 0) return longueur_;
  return proprietes_[Indice(p)].largeur_position;
}

// The descriptor holds four parts split by "|": "12|a|b|1" gives 12, "a", "b" and true. Part 4 is
// true for any number but 0.
platform::vb::Variant CLS_Bib_ouverture::Propriete_Impression(std::int16_t p, std::int16_t partie) const {
  const std::string& descripteur = proprietes_[Indice(p)].impression;
  switch (partie) {
    case 1: return platform::vb::Val(GESTDDE::Champ_Extrait(descripteur, 1, "|"));
    case 2:
    case 3: return GESTDDE::Champ_Extrait(descripteur, partie, "|");
    case 4: return platform::vb::Val(GESTDDE::Champ_Extrait(descripteur, 4, "|")) != 0;
    default:
      platform::app::MsgBox("Err : CLS_Bib_ouverture / Propriete_Impression / CP 01");
      return {};
  }
}

// Every bit of the mask must be set: options 5 pass mask 4 but not 6. A mask of 0 would match any
// options, hence the lower bound.
bool CLS_Bib_ouverture::Propriete_Option_general_test(std::int16_t p, std::int32_t masque) const {
  return masque >= 1 && (proprietes_[Indice(p)].options & masque) == masque;
}

// Changes lines in a copy without adding or removing one, so an index found in the lines read is
// good in the copy too. Other tables and sections are written back as they were.
void CLS_Bib_ouverture::Propriete_Parametrage_Sauve() {
  platform::app::Procedure([&] {
    if (!Fichiers_Presents()) return;
    const auto lignes = Definition_Lignes();
    if (!lignes) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / Propriete_Parametrage_Sauve / CP 02");
      return;
    }
    std::vector<std::string> nouvelles = *lignes;
    bool courante = false;
    for (std::size_t i = 0; i < lignes->size();) {
      const std::string& ligne = (*lignes)[i];
      if (definition_texte::Est(ligne, "[TABLE]")) {
        courante = i + 1 < lignes->size() && !Section((*lignes)[i + 1]) &&
                   platform::vb::CStr(Entier((*lignes)[i + 1])) == table_courante_;
        ++i;
        continue;
      }
      if (courante && definition_texte::Est(ligne, "[PROPRIETE]")) {
        const std::size_t fin = Fin_Bloc(*lignes, i);
        const std::int16_t p = fin > i + 1 ? Entier((*lignes)[i + 1]) : 0;
        // Index 0 is the filler slot, not a property, so such a block keeps its lines.
        if (Indice(p) != 0) {
          const Propriete_Definition& d = proprietes_[Indice(p)];
          // Same order as the lines read by Definition_Charger, from the second on. The last two,
          // impression and options, are not in the list and stay as the file has them.
          const std::vector<std::string> champs = {
              std::to_string(d.type),       std::to_string(d.unite),
              std::to_string(d.saisie),     d.format,
              std::to_string(d.largeur_position), std::to_string(d.largeur_affichage),
              d.designation,                d.designation_longue,
              d.formule};
          // Fills only the lines the block already has: a block of 6 lines gets the first five
          // values, after its number.
          for (std::size_t k = 1; k <= champs.size() && i + 1 + k < fin; ++k) {
            nouvelles[i + 1 + k] = champs[k - 1];
          }
        }
        i = fin;
        continue;
      }
      ++i;
    }
    if (!definition_texte::Reecrire(Chemin_Travail("DEF.000"), Definition_Chemin(), nouvelles)) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / Propriete_Parametrage_Sauve / CP 01");
      return;
    }
    // Reached only when the definition was rewritten.
    modifie_ = true;
  });
}
