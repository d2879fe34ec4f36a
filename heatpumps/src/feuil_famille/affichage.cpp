// The display of one family and the moves to the next and previous ones, which wrap round.
#include "heatpumps/feuil_famille.h"
#include "numeros.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "recordsheet/dessin_fiche.h"

namespace {

using platform::vb::Variant;

// These are indexes into the button array saisie_c as Controles_Creer loads it, so they must
// follow the numbering there: button 2 carries the tooltip for the next element and button 3 the
// one for the previous.
constexpr std::int16_t kSuivant = 2;
constexpr std::int16_t kPrecedent = 3;

}  // namespace

// The list is asked of the store again at each call, so a family just added or deleted counts in
// the next move. Its entries are separated by ";", the separator that the GESTDDE calls in
// saisie_c_Click expect.
std::string Feuil_Famille::Familles_Liste() {
  return Magasin().Element_Liste_Retourne(1, ";", 1, Variant(std::int16_t{0}), 1, 0, Variant(), 0);
}

// A result of 0 or less means that no family is shown; the methods that save test this first and
// then do nothing.
std::int32_t Feuil_Famille::Enregistrement_Affiche() {
  std::int32_t enregistrement = 0;
  if (famille_ > 0) Magasin().Element_Charge(0, Variant(famille_), enregistrement);
  return enregistrement;
}

void Feuil_Famille::Famille_Affiche(std::int16_t& code) {
  CLS_Bib_ouverture& bib = Magasin();
  Fiche& services = *Principale().Fiche_Services;
  std::int32_t enregistrement = 0;
  if (code > 0) bib.Element_Charge(0, Variant(code), enregistrement);
  if (enregistrement <= 0) {
    Champs_Vider();
    return;
  }
  services.Saisie_Champs_Affiche(bib, enregistrement, Saisie1);
  // The guard stands before the picker and the combos are filled: their change handlers leave at
  // once while Chargement_Fiche is set. Without it, filling a combo would save its value and call
  // this method again from fiche_combo_Change.
  const Chargement_Fiche_Garde chargement;
  if (Propriete_Existe(bib, Familles::Propriete_Date)) {
    // A date that reads as zero is replaced by today's and stored, so merely showing a family can
    // modify the catalogue. That is why Avant_Modification comes before this save too. The picker
    // is then filled from the store, whichever way the date came.
    if (platform::vb::Val(platform::vb::CStr(bib.Element_Charge(Familles::Propriete_Date, Variant(), enregistrement))) == 0) {
      Avant_Modification();
      Variant aujourdhui(static_cast<std::int32_t>(platform::vb::Today()));
      bib.Element_Sauve(Variant(), Familles::Propriete_Date, aujourdhui, nullptr, enregistrement);
    }
    DTPicker1->Value(platform::vb::Val(platform::vb::CStr(bib.Element_Charge(Familles::Propriete_Date, Variant(), enregistrement))));
  }
  for (platform::ui::CheckBox* case_ : Fiche_Check.Elements()) {
    const std::int16_t p = Tag_Numero(case_->Tag());
    // A hidden box, or one whose property the loaded table lacks, keeps its state. For the others,
    // any non-zero stored number ticks the box.
    if (!case_->Visible() || !Propriete_Existe(bib, p)) continue;
    case_->Value(platform::vb::Val(platform::vb::CStr(bib.Element_Charge(p, Variant(), enregistrement))) != 0 ? 1 : 0);
  }
  for (platform::ui::ComboBox* combo : fiche_combo.Elements()) {
    if (combo->Visible() && Tag_Numero(combo->Tag()) > 0) services.Fiche_Combo_Affiche(*combo, bib, code, 0);
  }
  // The picture goes in the property that Propriete_Image_Derniere finds; 0 means that the table
  // has none, and the panel is then left alone.
  const std::int16_t image = Propriete_Image_Derniere(bib);
  if (image > 0) services.Fiche_Dessin_Affiche(bib, *fiche_dessin, code, image);
}

// Captions keep their text because they label other controls. The guard keeps the emptying from
// being taken for typing or for a choice to save.
void Feuil_Famille::Champs_Vider() {
  const Chargement_Fiche_Garde chargement;
  for (platform::ui::Saisie* champ : Saisie1.Elements()) {
    if (!champ->style_titre()) champ->Text("");
  }
  for (platform::ui::ComboBox* combo : fiche_combo.Elements()) combo->ListIndex(-1);
  fiche_dessin->Picture(platform::ui::Picture());
}

void Feuil_Famille::saisie_c_Click(std::int16_t Index) {
  if (Index != kSuivant && Index != kPrecedent) {
    platform::app::MsgBox("Err : Feuil_famille / saisie_c_Click / CP 01");
    return;
  }
  // The pending entry is committed before famille_ changes, because Saisie1_Valider saves into
  // whichever family famille_ names at that moment.
  Saisie_En_Cours_Valider();
  const std::string liste = Familles_Liste();
  const std::int16_t position = GESTDDE::Champ_Position(liste, platform::vb::Str(Variant(famille_)), ";");
  std::string champ;
  if (Index == kSuivant) {
    // With three families, position 2 leads to 3, while position 3 equals the count and leads back
    // to 1.
    champ = GESTDDE::Champ_Extrait(liste, position != GESTDDE::Champ_Nombre(liste, ";") ? position + 1 : 1, ";");
  } else if (position == 1) {
    champ = GESTDDE::Liste_dernier_element(liste, ";");
  } else {
    // Going back from position 3 gives 2; position 1 was handled above by taking the last element.
    champ = GESTDDE::Champ_Extrait(liste, static_cast<std::int16_t>(position - 1), ";");
  }
  famille_ = Numero(champ);
  Famille_Affiche(famille_);
}
