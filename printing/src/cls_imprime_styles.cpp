// Starting a document on its layout, and the six styles the layout defines.

#include "printing/cls_imprime.h"

#include "fichier_enregistrements.h"
#include "fichier_temporaire.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/vb/strings.h"

#include <utility>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;

// The six flags added together: 1 + 2 + 4 + 8 + 16 + 32.
constexpr std::int32_t kTous_Styles = 63;
constexpr std::int32_t kDernier_Numero_Mise_en_Forme = 998;

// Record of each style flag, counted from the first record after the third separator.
constexpr std::pair<std::int32_t, std::int32_t> kRangs_Styles[] = {{1, 0}, {2, 0}, {4, 4}, {8, 3}, {16, 2}, {32, 1}};
// Five records serve six styles because flags 1 and 2 share rank 0. The highest rank in the table
// is 4, so a lower count here would send Style_initialise past the end of the list.
constexpr std::int32_t kNombre_Styles_Lus = 5;

bool Reconstituer(const std::string& question, const std::string& action) {
  return platform::app::MsgBox(question, Buttons::YesNo, Icon::Question,
                               platform::app::Identity().file_name + action) == Answer::Yes;
}

}  // namespace

// Prepares a working copy of the layout and loads the styles from it. An empty path means the
// standard layout; a path that is given but not found does not fall back to it. In both cases of a
// missing file the user may rebuild it through pagination_demande, but the result is still false,
// so the document has to be started again.
bool CLS_Imprime::Document_Debut(const std::string& mise_en_forme) {
  return platform::app::Procedure(false, [&] {
    std::string modele = mise_en_forme;
    if (modele.empty() || GESTFICH::Fichier_Existe(modele).empty()) {
      std::string standard;
      if (!modele.empty()) {
        if (Reconstituer("Attention, la mise en forme des impressions de l'étude a disparu... Voulez-vous la "
                         "reconstituer !",
                         " : Impression du rapport")) {
          pagination_demande(standard, "");
        }
        return false;
      }
      modele = platform::app::Identity().settings_folder + "IMP_STD.DAT";
      if (GESTFICH::Fichier_Existe(modele).empty()) {
        if (Reconstituer("Attention, la mise en forme standard des impressions a disparu... Voulez-vous la "
                         "reconstituer !",
                         " : Impression")) {
          pagination_demande(standard, "");
        }
        return false;
      }
    }
    // With no columns, Tableau_Fin does nothing, so a table left open by an earlier document is
    // not written into this one.
    colonnes_ = 0;
    // The new name is reserved before the old copy is given up: if this fails, mise_en_forme_
    // still names the former working copy.
    const std::string copie = impression::Fichier_Temporaire_Reserver(kDernier_Numero_Mise_en_Forme);
    if (copie.empty()) return false;
    impression::Fichier_Supprimer(std::exchange(mise_en_forme_, copie));
    // The records kept in memory belong to the former layout. They must go before
    // Style_initialise, which would otherwise load the old styles without opening the new file.
    styles_mise_en_forme_.reset();
    platform::files::FileCopy(modele, mise_en_forme_, platform::files::Durability::Working);
    // This has to follow the copy, as the styles are read from mise_en_forme_.
    Style_initialise(kTous_Styles);
    return true;
  });
}

// The working copy is the document's own and nothing writes it after Document_Debut, so its
// style records are read once: a table reloads its cell style for every cell.
const std::vector<Enregistrement_Impression>& CLS_Imprime::Styles_Mise_en_Forme() {
  if (styles_mise_en_forme_) return *styles_mise_en_forme_;
  std::vector<Enregistrement_Impression> styles;
  // An empty list is remembered too, so a layout that could not be read is not tried again until
  // Document_Debut resets it.
  if (mise_en_forme_.empty() || GESTFICH::Fichier_Existe(mise_en_forme_).empty()) return styles_mise_en_forme_.emplace();
  const std::int16_t fichier = impression::Fichier_Enregistrements_Ouvrir(mise_en_forme_);
  if (fichier == 0) return styles_mise_en_forme_.emplace();
  platform::app::Procedure([&] {
    const std::int32_t n = impression::Nombre_Enregistrements(fichier);
    if (n == 0) return;
    std::int32_t premier_style = 3;
    // The increment also runs after the third separator is counted, so the loop ends on the record
    // behind it: separators at 5, 8 and 12 leave premier_style at 13.
    for (int separateurs = 0; separateurs < 3 && premier_style <= n; ++premier_style) {
      if (impression::Enregistrement_Lire(fichier, premier_style).Separateur()) ++separateurs;
    }
    for (std::int32_t rang = 0; rang < kNombre_Styles_Lus; ++rang) {
      // Ranks beyond the end of the file give empty records, so a short layout does not shorten
      // the list.
      styles.push_back(impression::Enregistrement_Lire(fichier, premier_style + rang));
    }
  });
  platform::files::Close(fichier);
  return styles_mise_en_forme_.emplace(std::move(styles));
}

// Puts the styles chosen by the mask back to what the layout says, or changes nothing when the
// layout gave no records. It works through courant_, which is left holding the last style loaded:
// rank 1, for style 32, with the full mask.
void CLS_Imprime::Style_initialise(std::int32_t masque) {
  const std::vector<Enregistrement_Impression>& lus = Styles_Mise_en_Forme();
  if (lus.empty()) return;
  for (const auto& [style, rang] : kRangs_Styles) {
    if ((masque & style) == 0) continue;
    courant_ = lus[static_cast<std::size_t>(rang)];
    courant_.X = 0;
    // Style 2 is the record of style 1 with the bold bit forced on.
    if (style == 2) courant_.Attributs = static_cast<std::int16_t>(courant_.Attributs | 1);
    Style_ecriture(style, courant_);
  }
}

// Changes are applied to the layout's version of each style, not to the current one, so an earlier
// call for the same style is lost. A mask of 5 redefines styles 1 and 4 with the same values. An
// indicateur or couleur of 0 keeps the layout's value and therefore cannot be used to set 0.
void CLS_Imprime::Style_definir(std::int32_t masque, std::int32_t x, std::int16_t mode, std::int16_t attributs,
                                const std::string& police, float taille, std::int16_t remplissage,
                                std::int16_t indicateur, std::int32_t couleur) {
  Style_initialise(masque);
  for (const auto& [style, rang] : kRangs_Styles) {
    if ((masque & style) == 0) continue;
    Enregistrement_Impression e = Style_lecture(style);
    Appliquer(e, {.x = x, .mode = mode, .attributs = attributs, .remplissage = remplissage, .police = police,
                  .taille = taille});
    if (indicateur != 0) e.Indicateur = indicateur;
    if (couleur != 0) e.Couleur = couleur;
    Style_ecriture(style, e);
  }
}

// A property number outside 1 to 4 gives an empty Variant. The font name comes back padded to its
// fixed width, so compare it trimmed.
platform::vb::Variant CLS_Imprime::Style_Get_Propriete(std::int16_t propriete, std::int32_t style) const {
  const Enregistrement_Impression e = Style_lecture(style);
  switch (propriete) {
    case 1:
      return e.Mode;
    case 2:
      return e.Attributs;
    case 3:
      return e.Remplissage;
    case 4:
      return Texte_Largeur_Fixe(e.Police, Enregistrement_Impression::kLargeur_Police);
    default:
      return {};
  }
}

// Turns a flag into its slot by halving: 1 gives 0, 2 gives 1, 32 gives 5. Halving is done in
// floating point, so a combined value rounds up: 3 goes 1.5, 0.75 and gives 2. Zero and negative
// values give 0, the slot of style 1.
std::int16_t CLS_Imprime::Style_indice(std::int32_t style) {
  std::int16_t indice = 0;
  for (double reste = style; reste > 1; reste /= 2) ++indice;
  return indice;
}

Enregistrement_Impression CLS_Imprime::Style_lecture(std::int32_t style) const {
  const std::int16_t indice = Style_indice(style);
  if (indice < static_cast<std::int16_t>(styles_.size()) && styles_[static_cast<std::size_t>(indice)]) {
    return *styles_[static_cast<std::size_t>(indice)];
  }
  // A style that was never stored takes the look of the last record handled, with its kind
  // cleared, so the result depends on the calls made before.
  Enregistrement_Impression e = courant_;
  e.Nature = 0;
  e.Sous_Nature = 0;
  return e;
}

// A style whose slot lies beyond the array is refused with false and nothing is stored.
bool CLS_Imprime::Style_ecriture(std::int32_t style, const Enregistrement_Impression& e) {
  const std::int16_t indice = Style_indice(style);
  if (indice >= static_cast<std::int16_t>(styles_.size())) return false;
  styles_[static_cast<std::size_t>(indice)] = e;
  return true;
}
