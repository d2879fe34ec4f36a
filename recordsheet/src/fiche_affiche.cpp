// The display of an element on the record sheet.
#include "codes_table.h"
#include "recordsheet/details.h"
#include "recordsheet/fiche.h"
#include "recordsheet/types_fiche.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/vb/conversion.h"
#include "platform/vb/whole_part.h"

#include <exception>

namespace {

using platform::vb::Variant;

// The result is zero-based to fit a combo's ListIndex, with -1 for a code that is absent. In codes
// 4, 7, 9 the code 7 gives 1.
std::int16_t Position_Dans(const std::vector<std::int16_t>& codes, std::int16_t code) {
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] == code) return static_cast<std::int16_t>(k);
  }
  return -1;
}

}  // namespace

void Fiche::Fiche_Affiche(std::int16_t pane, std::int16_t& element, const std::string& famille, std::int16_t table,
                          CLS_Bib_ouverture& bib) {
  // Zero or a negative number stands for no element, and the family page is shown instead.
  if (element > 0) {
    Element_Affiche(pane, element, famille, table, bib);
  } else {
    Intro_Affiche(pane, bib);
  }
}

void Fiche::Element_Affiche(std::int16_t /*pane*/, std::int16_t& element, const std::string& /*famille*/,
                            std::int16_t /*table*/, CLS_Bib_ouverture& bib) {
  // This comes first because it finds the record number with which the combos and the check box
  // below are read.
  std::int32_t enregistrement = Champs_Afficher(bib, element);
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    if (combo->Visible()) Fiche_Combo_Affiche(*combo, bib, element, enregistrement);
  }
  Details_Affiche(bib, element);
  // Propriete_Image is 0 when Fiche_init found no visible picture property; the range check then
  // ends the call and leaves the image alone.
  Fiche_Dessin_Affiche(bib, c_.fiche_dessin, element, Propriete_Image);
  if (c_.Fiche_Check.Exists(1)) {
    const Chargement_Fiche_Garde chargement;
    platform::ui::CheckBox& case_ = c_.Fiche_Check(1);
    const std::int16_t n = Tag_Numero(case_.Tag());
    if (Propriete_Existe(bib, n)) {
      case_.Caption(bib.Propriete_designation(n));
      // Any number other than 0 ticks the box, so -1 counts as ticked just like 1.
      case_.Value(bib.Element_Charge(n, Variant(), enregistrement).NumberValue() != 0 ? 1 : 0);
    }
  }
}

std::int32_t Fiche::Champs_Afficher(CLS_Bib_ouverture& bib, std::int16_t element) {
  // Page_Affiche takes a visible Fiche_intro to mean that no element is shown, so it has to be
  // hidden here.
  c_.Fiche_intro.Visible(false);
  std::int32_t enregistrement = 0;
  // Property 0 with the element as key serves to find the record: the call sets enregistrement,
  // and later reads pass an empty key with that number. If it stays at 0, the fields keep their
  // former text.
  bib.Element_Charge(0, Variant(element), enregistrement);
  Saisie_Champs_Affiche(bib, enregistrement, c_.Saisie1);
  const Chargement_Fiche_Garde chargement;
  const std::int16_t n = Tag_Numero(c_.fiche_text.Tag());
  if (Propriete_Existe(bib, n) && enregistrement > 0) {
    c_.fiche_text.Text(platform::vb::CStr(bib.Element_Charge(n, Variant(), enregistrement)));
  }
  return enregistrement;
}

void Fiche::Saisie_Champs_Affiche(CLS_Bib_ouverture& bib, std::int32_t& enregistrement,
                                  Fiche_Controles::Tableau<platform::ui::Saisie>& controles) {
  if (enregistrement <= 0) return;
  for (platform::ui::Saisie* champ : controles.Elements()) Saisie_Champ_Affiche(bib, enregistrement, *champ);
}

void Fiche::Saisie_Champ_Affiche(CLS_Bib_ouverture& bib, std::int32_t enregistrement, platform::ui::Saisie& champ) {
  const std::int16_t n = Tag_Numero(champ.Tag());
  // Title fields carry a caption and no value, and a tag outside the property range has nothing to
  // read.
  if (enregistrement <= 0 || !Propriete_Existe(bib, n) || champ.style_titre()) return;
  const Chargement_Fiche_Garde chargement;
  const Variant valeur = bib.Element_Charge(n, Variant(), enregistrement);
  // The display format is the one Saisie_Champs_init put in the field, so the set-up must have run
  // for this catalogue.
  champ.Text(Valeur_Affichee(valeur, bib.Propriete_type(n), champ.Format_affichage()));
}

void Fiche::Fiche_Combo_Affiche(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, std::int16_t element,
                                std::int32_t enregistrement) {
  const Chargement_Fiche_Garde chargement;
  const std::int16_t n = Tag_Numero(combo.Tag());
  if (n <= 0 || !Propriete_Existe(bib, n)) return;
  // The record number is a copy here: a lookup made for this combo does not reach the caller.
  if (enregistrement <= 0) bib.Element_Charge(0, Variant(element), enregistrement);
  const std::int16_t valeur =
      platform::vb::WholePart<std::int16_t>(bib.Element_Charge(n, Variant(), enregistrement).NumberValue()).value_or(0);
  std::int16_t index = -1;
  switch (Type_Fiche_De(bib.Propriete_type(n)).genre) {
    case Genre_Controle::Liste: {
      // Column 0 holds the codes, in the same order as the labels that filled the combo. With
      // codes 1;2;5 the value 5 is at position 3 and selects index 2; a value not in the list
      // selects the first entry.
      const std::string codes = bib.QCM_charge(bib.Propriete_affichage_format(n), 0, ";");
      const std::int16_t position = GESTDDE::Champ_Position(codes, std::to_string(valeur), ";");
      index = position > 0 ? static_cast<std::int16_t>(position - 1) : 0;
      break;
    }
    case Genre_Controle::Lien_Detail: {
      std::int16_t table = 0;
      if (bib.Fichier_Propriete_charge(bib.Propriete_affichage_format(n), table)) {
        // Codes_Table reads the linked table just opened, in the order used to fill the combo, so
        // the rank of the code is the rank of its label. If the table can't be opened, index stays
        // -1 and nothing is selected.
        index = Position_Dans(Codes_Table(bib), valeur);
      }
      // Needed whether or not the linked table was opened, because the next combo is read from the
      // first table.
      Premiere_Table(bib);
      break;
    }
    case Genre_Controle::Lien_Famille: {
      // Fiche_Combo_init stored the codes in the tag behind the property number, so the linked
      // table need not be opened again. With " 5;12;15;" the value 15 is second among the codes
      // and gives index 1; an unknown value gives -1.
      const std::string codes = GESTDDE::Champ_Suite(combo.Tag(), 2, ";");
      index = static_cast<std::int16_t>(GESTDDE::Champ_Position(codes, std::to_string(valeur), ";") - 1);
      break;
    }
    default:
      return;
  }
  // An index past the last item is dropped and the former selection stays; -1 passes the test and
  // clears it.
  if (index < combo.ListCount()) combo.ListIndex(index);
}

// A missing or unreadable picture file leaves the previous picture.
void Fiche::Fiche_Dessin_Affiche(CLS_Bib_ouverture& bib, platform::ui::Image& image, std::int16_t element,
                                 std::int16_t propriete) {
  if (!Propriete_Existe(bib, propriete)) return;
  std::int32_t enregistrement = 0;
  const std::string nom = platform::vb::CStr(bib.Element_Charge(propriete, Variant(element), enregistrement));
  if (nom.empty()) {
    // Without this an element that has no picture would show the one of the element before it.
    image.Picture(platform::ui::Picture());
    return;
  }
  const std::string chemin = Programme().Chemin_tempo() + nom;
  // Fichier_Existe answers with a text, and an empty one means that the file was not found.
  if (GESTFICH::Fichier_Existe(chemin).empty()) return;
  // Silently: an unreadable file is no fault of the element's.
  try {
    image.Picture(platform::ui::LoadPicture(chemin));
  } catch (const std::exception&) {
  }
}

// The grid shows the element's lines: deleting the selected one and storing a typed cell
// need its rows.
void Fiche::Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element) {
  if (Liaison_Detail <= 0) return;
  Details_Remplir(*this, bib, element);
  // The flag ends at 0 after the fill whatever it was before, but is left untouched when the
  // catalogue has no detail link.
  Chargement_Fiche = 0;
}
