// The printer and the page: margins of the layout, useful page size, text widths, fonts.

#include "printing/cls_imprime.h"

#include "fichier_enregistrements.h"
#include "fichier_temporaire.h"
#include "framework/cls_programme.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/process/shell.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <exception>
#include <limits>

namespace {

// Runs a font setting; false when it was refused.
template <typename Reglage>
bool Essayer(Reglage reglage) {
  // Only exceptions derived from std::exception count as a refusal; others pass through to the
  // caller.
  try {
    reglage();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The margins record, read from a scratch copy of the layout; nothing before a layout.
std::optional<Enregistrement_Impression> CLS_Imprime::Marges_Lire() {
  // The path is empty until Document_Debut has stored a working copy.
  if (mise_en_forme_.empty()) {
    platform::app::MsgBox("Err : CLS_Imprime / Marge_lecture / CP 1");
    return std::nullopt;
  }
  return platform::app::Procedure(std::optional<Enregistrement_Impression>{}, [&] {
    // The layout itself is not opened here, only a copy of it, deleted once read.
    const std::string brouillon = impression::Fichier_Temporaire_Reserver();
    if (brouillon.empty()) return std::optional<Enregistrement_Impression>{};
    std::optional<Enregistrement_Impression> marges;
    platform::app::Procedure([&] {
      platform::files::FileCopy(mise_en_forme_, brouillon, platform::files::Durability::Working);
      const std::int16_t fichier = impression::Fichier_Enregistrements_Ouvrir(brouillon);
      // This return leaves only the inner lambda, so the deletion of the scratch copy below still
      // takes place and marges stays empty.
      if (fichier == 0) return;
      // The margins are in record 2. A file with fewer records gives an empty record here, not an
      // absent one.
      marges = impression::Enregistrement_Lire(fichier, 2);
      platform::files::Close(fichier);
    });
    impression::Fichier_Supprimer(brouillon);
    return marges;
  });
}

// The four values come from fields that serve other purposes in ordinary records: X and Y hold the
// horizontal margins, Attributs and Remplissage the vertical ones. When no margins can be read,
// the caller's variables keep their values, so they should be set beforehand.
void CLS_Imprime::Marge_lecture(std::int32_t& marge1, std::int32_t& marge2, std::int32_t& marge3,
                                std::int32_t& marge4) {
  const auto marges = Marges_Lire();
  if (!marges) return;
  marge1 = marges->X;
  marge2 = marges->Attributs;
  marge3 = marges->Y;
  marge4 = marges->Remplissage;
}

// The margins turn with the page when it lies wider than high. Margins so large that a size
// leaves the 32-bit range are the overflow error, the sizes left as they were.
void CLS_Imprime::Dimensions_Page_utile_lecture(std::int32_t& hauteur, std::int32_t& largeur) {
  const auto marges = Marges_Lire();
  if (!marges) return;
  platform::app::Procedure([&] {
    // The sums are made in 64 bits because two 32-bit margins can exceed the 32-bit range before
    // the test below sees them.
    const std::int64_t horizontales = std::int64_t{marges->X} + marges->Y;
    const std::int64_t verticales = std::int64_t{marges->Attributs} + marges->Remplissage;
    const bool debout = orientation_ == 1;
    // Take X and Y at 1000, Attributs and Remplissage at 1500. Upright, a page 29700 high and
    // 21000 wide gives 26700 by 19000. Lying, a page 21000 high and 29700 wide gives 19000 by
    // 26700, as each pair is taken from the other side.
    const std::int64_t h = hauteur_page_ - (debout ? verticales : horizontales);
    const std::int64_t l = largeur_page_ - (debout ? horizontales : verticales);
    const auto hors_limites = [](std::int64_t v) {
      return v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max();
    };
    // Both sizes are tested before either is assigned, so the caller never gets one new size
    // beside an old one.
    if (hors_limites(h) || hors_limites(l)) platform::vb::Raise(platform::vb::kOverflow);
    hauteur = static_cast<std::int32_t>(h);
    largeur = static_cast<std::int32_t>(l);
  });
}

// The width is measured on the main form, whose font is changed and not put back. Without that
// form largeur is left untouched, so the caller must give it a starting value.
void CLS_Imprime::Largeur_texte(const std::string& texte, std::int32_t style, std::int32_t& largeur) const {
  platform::ui::Form* principale = Feuille_Principale_Existante();
  if (principale == nullptr) return;
  Enregistrement_Impression e = Style_lecture(style);
  e.Texte = texte;
  // Each setting is tried by itself: a refused font name still lets the size and weight apply, and
  // the measure is then made with whatever font the form has.
  Essayer([&] { principale->FontName(platform::vb::Trim(e.Police)); });
  Essayer([&] { principale->FontSize(e.Taille); });
  // Bit 1 of Attributs is bold, the same bit that Style_initialise sets for style 2.
  Essayer([&] { principale->FontBold((e.Attributs & 1) != 0); });
  const std::string mesure = platform::vb::Trim(e.Texte);
  // An empty or blank text is measured as a full-width run of blanks, not as an empty string.
  largeur = principale->TextWidth(
      mesure.empty() ? Texte_Largeur_Fixe(e.Texte, Enregistrement_Impression::kLargeur_Texte) : mesure);
}

// Returns 1 only when both the requested name and size were accepted. With 0 the printer has been
// pointed at the fallback font as far as it allowed.
std::int16_t CLS_Imprime::Police_Installe(std::int16_t taille, const std::string& nom) const {
  namespace Printer = platform::ui::Printer;
  bool reussi = Essayer([&] { Printer::FontName(nom); });
  if (!reussi) Essayer([] { Printer::FontName("Small Fonts"); });
  // The size is tried first in this expression so that it is set even after a refused name; with
  // the operands swapped, && would skip it.
  reussi = Essayer([&] { Printer::FontSize(taille); }) && reussi;
  if (!reussi) {
    // The size may have been refused by the requested font, so it is tried again once the fallback
    // is in place.
    Essayer([] { Printer::FontName("Small Fonts"); });
    Essayer([&] { Printer::FontSize(taille); });
  }
  return reussi ? 1 : 0;
}

void CLS_Imprime::Imprimante_Gest_Err(bool& reessayer) const {
  const std::string cr = "\r";
  const std::string texte =
      "Un problème empêche l'impression. Cette erreur peut avoir l'une des causes suivantes\u00A0:" + cr +
      "   - Aucune imprimante n'est sélectionnée dans le Panneau de Configuration de Microsoft Windows." + cr +
      "   - Votre imprimante n'est pas connectée." + cr +
      "   - Il y a un bourrage papier dans votre imprimante, ou elle ne contient plus de papier." + cr +
      "   - Vous avez tenté d'imprimer une feuille sur une imprimante qui n'accepte que du texte." + cr;
  // Any answer other than Retry, closing the box included, sets reessayer to false.
  reessayer = platform::app::MsgBox(texte, platform::app::Buttons::RetryCancel, platform::app::Icon::Exclamation,
                                    "Gestionnaire d'impression ZOLT_WIN") == platform::app::Answer::Retry;
}

// No answer is read back from the orientation query.
bool CLS_Imprime::Imprimante_Orientation_Interrogation() const {
  const platform::app::ProgramIdentity& programme = platform::app::Identity();
  // The pointer object is local, so it lives until the function returns and covers the launch
  // below.
  platform::ui::Screen::HourglassPointer sablier;
  platform::process::Shell(programme.main_folder + "orient.exe " + programme.temp_folder + "~ORIENT.TST");
  return true;
}

// The paper's orientation is not changed here.
void CLS_Imprime::Imprimante_Orientation_Modifie(std::int32_t, std::int32_t& resultat) const {
  // The result follows Visual Basic's True and False, -1 and 0. A square page counts as upright.
  resultat = largeur_page_ > hauteur_page_ ? -1 : 0;
}
