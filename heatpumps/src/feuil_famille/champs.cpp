// The family's fields: each committed entry saved into the family shown, its code kept unique
// among the families, and the moves between the fields with Enter and the arrows.
#include "heatpumps/feuil_famille.h"
#include "numeros.h"

#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/interaction.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <exception>

namespace {

using platform::vb::Variant;

constexpr std::int32_t kCouleur_Saisie = 0x6FFFFF;
constexpr std::int32_t kCouleur_Blanc = 0xFFFFFF;
// This colour marks a locked combo. The focus handlers test for it and leave such a combo's
// background alone, both on entry and on exit.
constexpr std::int32_t kCouleur_Verrou = 0xC0C0C0;
// The shift state is compared for equality, not as a bit mask, so Ctrl held together with Shift
// (3) does not count as Ctrl.
constexpr std::int16_t kCtrl = 2;

// The property that a key moves to from the field of property `tag`; 0 for none.
std::int16_t Cible(std::int16_t tag, std::int16_t code, std::int16_t shift) {
  const bool ctrl = shift == kCtrl;
  // Enter moves forward whatever the modifiers, but left and right move between fields only with
  // Ctrl. Alone, they give no target and remain available for moving the caret.
  const bool avant = code == platform::ui::vbKeyReturn || (code == platform::ui::vbKeyRight && ctrl);
  const bool arriere = code == platform::ui::vbKeyLeft && ctrl;
  switch (tag) {
    // Properties 2, 3 and 4 form a ring going forward: 2 to 3, 3 to 4, 4 to 2. Going back, 4 leads
    // to 3 and 3 to 2, but 2 leads to itself, so the focus stays on the first field.
    case 2:
    case 3:
      if (avant || code == platform::ui::vbKeyDown) return static_cast<std::int16_t>(tag + 1);
      if (arriere || code == platform::ui::vbKeyUp) return 2;
      return 0;
    // Property 4 belongs to the date picker, which uses up and down itself to change the date;
    // they therefore move the focus only with Ctrl.
    case 4:
      if (avant || (code == platform::ui::vbKeyDown && ctrl)) return 2;
      if (arriere || (code == platform::ui::vbKeyUp && ctrl)) return 3;
      return 0;
    // The fields of properties 5, 6 and 7 have no target: Enter in one of those text fields
    // commits it, yet the focus stays.
    default:
      return 0;
  }
}

// The four arrow codes are consecutive, from left to down, so one range test covers them. Home and
// End count as navigation keys although Cible gives them no target.
bool Touche_Navigation(std::int16_t code) {
  return code == platform::ui::vbKeyReturn || code == platform::ui::vbKeyHome || code == platform::ui::vbKeyEnd ||
         (code >= platform::ui::vbKeyLeft && code <= platform::ui::vbKeyDown);
}

}  // namespace

// A field's text is saved when its entry is committed: a change only marks the field typed in.
void Feuil_Famille::Saisie1_Change(std::int16_t Index) {
  // Only one index is remembered, so typing in another field replaces the mark. Text set by the
  // program while a family is loading leaves no mark.
  if (Chargement_Fiche == 0) saisie_modifiee_ = Index;
}

// Enter commits the field before the key moves the focus on; the key-down's result decides
// whether the key-press lets the character through.
void Feuil_Famille::Saisie1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift) {
  if (KeyCode == platform::ui::vbKeyReturn) Saisie1_Valider(Index);
  Touche_Acceptee = SaisieTexte_Keydown2(Saisie1(Index), KeyCode, Shift);
}

// Touche_Acceptee is 0 after a navigation key and the key's own code after any other. Clearing
// KeyAscii drops the character, so the Enter already handled in the key-down does not act twice.
// The combos and the picker share this flag.
void Feuil_Famille::Saisie1_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

// Choosing a line is handled as a change: a combo saves at once, whereas a text field waits for
// its commit.
void Feuil_Famille::fiche_combo_Click(std::int16_t Index) { fiche_combo_Change(Index); }

void Feuil_Famille::fiche_combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = SaisieTexte_Keydown2(fiche_combo(Index), KeyCode, Shift);
}

void Feuil_Famille::fiche_combo_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void Feuil_Famille::DTPicker1_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = SaisieTexte_Keydown2(*DTPicker1, KeyCode, Shift);
}

void Feuil_Famille::DTPicker1_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void Feuil_Famille::Saisie1_GotFocus(std::int16_t Index) {
  const std::int16_t p = Tag_Numero(Saisie1(Index).Tag());
  CLS_Bib_ouverture& bib = Magasin();
  if (p > 0 && Propriete_Existe(bib, p)) {
    Etat(GESTWIN::Information, "Modifier la propriété '" + bib.Propriete_designation(p) + "' de l'élément sélectionné...");
  }
}

void Feuil_Famille::Saisie1_Valider(std::int16_t Index) {
  if (saisie_modifiee_ != Index || Chargement_Fiche != 0) return;
  // The mark is removed before anything else happens, so one entry is saved once: a later commit
  // of the same field finds no mark and leaves. It also keeps the error box below from returning
  // at each commit.
  saisie_modifiee_ = -1;
  if (Tag_Numero(Saisie1(Index).Tag()) == 0) {
    platform::app::MsgBox("Err : Principale / Saisie1 / index =" + platform::vb::Str(Variant(Index)) +
                          " / N° champ non précisé sur Tag");
    return;
  }
  Famille_SaisieTexte_Change(Magasin(), Saisie1(Index), famille_);
}

// This is called before the commands that move to another family or display the current one again,
// since either would overwrite text not yet saved. With no mark (-1) it does nothing.
void Feuil_Famille::Saisie_En_Cours_Valider() {
  if (saisie_modifiee_ >= 0 && Saisie1.Exists(saisie_modifiee_)) Saisie1_Valider(saisie_modifiee_);
}

void Feuil_Famille::fiche_combo_Change(std::int16_t Index) {
  if (Chargement_Fiche != 0) return;
  if (Tag_Numero(fiche_combo(Index).Tag()) == 0) {
    platform::app::MsgBox("Err : Principale / fiche_combo / N° champ non précisé sur Tag");
    return;
  }
  Famille_SaisieTexte_Change(Magasin(), fiche_combo(Index), famille_);
  // The family is shown again whether or not the save succeeded, so the combo ends up with what
  // the store holds. The loading guard in Famille_Affiche stops this from looping back here.
  Famille_Affiche(famille_);
}

void Feuil_Famille::fiche_combo_GotFocus(std::int16_t Index) {
  platform::ui::ComboBox& combo = fiche_combo(Index);
  if (combo.BackColor() != kCouleur_Verrou) combo.BackColor(kCouleur_Saisie);
  const std::int16_t p = Tag_Numero(combo.Tag());
  CLS_Bib_ouverture& bib = Magasin();
  if (p > 0 && Propriete_Existe(bib, p)) {
    Etat(GESTWIN::Information, "Sélectionnez une nouvelle valeur pour la propriété '" + bib.Propriete_designation(p) +
                                   "' de l'élément sélectionné...");
  }
}

void Feuil_Famille::fiche_combo_LostFocus(std::int16_t Index) {
  platform::ui::ComboBox& combo = fiche_combo(Index);
  if (combo.BackColor() != kCouleur_Verrou) combo.BackColor(kCouleur_Blanc);
}

// The dialog's own filling of the picker saves nothing.
void Feuil_Famille::DTPicker1_Change() {
  if (Chargement_Fiche != 0 || Enregistrement_Affiche() <= 0) return;
  Avant_Modification();
  // The store receives a whole number of days: a picker value of 45000.75 would be saved as 45000.
  Variant date(static_cast<std::int32_t>(DTPicker1->Value()));
  Magasin().Element_Sauve(Variant(famille_), Familles::Propriete_Date, date, nullptr, 0);
}

void Feuil_Famille::Famille_SaisieTexte_Change(CLS_Bib_ouverture& bib, platform::ui::Control& controle,
                                               std::int16_t code) {
  const std::int16_t p = Tag_Numero(controle.Tag());
  if (!Propriete_Existe(bib, p) || Enregistrement_Affiche() <= 0) return;
  auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle);
  // The code takes its own path because it must be unique among the families; the other properties
  // are saved without such a check.
  if (p == Familles::Propriete_Code && champ != nullptr) {
    if (Code_Enregistrer(bib, *champ, code)) Etat(GESTWIN::Alerte, "Le code de l'élément sélectionné a été modifié !");
    return;
  }
  Variant valeur;
  if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle)) {
    // An index below 0 means that no line is selected, as after Champs_Vider, so there is no
    // choice to save.
    if (combo->ListIndex() < 0) return;
    // For a coded list, the text of the selected line is converted by QCM_Valeur, using the
    // property's display format, and the result is saved. For other types the text itself is the
    // value.
    if (bib.Propriete_type(p) == Type_Code_Liste) {
      valeur = bib.QCM_Valeur(bib.Propriete_affichage_format(p), 1, Variant(combo->List(combo->ListIndex())), 0);
    } else {
      valeur = Variant(combo->Text());
    }
  } else if (champ != nullptr) {
    valeur = Variant(champ->Text());
  } else {
    return;
  }
  // Avant_Modification precedes the save, as it does throughout the dialog. The status message
  // below appears only if the store accepted the value.
  Avant_Modification();
  if (!bib.Element_Sauve(Variant(code), p, valeur, nullptr, 0)) return;
  Etat(GESTWIN::Alerte, "La propriété '" + bib.Propriete_designation(p) + "' de l'élément sélectionné a été modifiée !");
}

// A code that a family holds already, the one shown included, is refused and the field gets
// the stored one back.
bool Feuil_Famille::Code_Enregistrer(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t code) {
  const std::string texte = champ.Text();
  const std::string codes = bib.Element_Liste_Retourne(Familles::Propriete_Code, ";", 0, Variant(), 0, 0, Variant(), 0);
  const std::int32_t enregistrement = Enregistrement_Affiche();
  if (GESTDDE::Champ_Position(codes, texte, ";") >= 1) {
    Etat(GESTWIN::Alerte, "Le code de famille saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en compte...");
    Principale().Fiche_Services->Saisie_Champ_Affiche(bib, enregistrement, champ);
    return false;
  }
  Avant_Modification();
  Variant valeur(champ.Text());
  // False here keeps the caller from announcing a modified code that the store has refused.
  if (!bib.Element_Sauve(Variant(code), Familles::Propriete_Code, valeur, nullptr, 0)) return false;
  // The store may have made the code unique its own way.
  Principale().Fiche_Services->Saisie_Champ_Affiche(bib, enregistrement, champ);
  return true;
}

// A hidden target starts the search again from itself; a round through hidden fields only
// ends without a move.
std::int16_t Feuil_Famille::SaisieTexte_Keydown2(platform::ui::Control& controle, std::int16_t& KeyCode,
                                                 std::int16_t Shift, int tours) {
  // An ordinary key returns its own code, which is not zero, so the key-press that follows lets
  // the character through.
  if (!Touche_Navigation(KeyCode)) return KeyCode;
  const std::int16_t cible = Cible(Tag_Numero(controle.Tag()), KeyCode, Shift);
  // KeyCode is left untouched here, so the control can still act on the key, for example to move
  // the caret; only the key-press is suppressed.
  if (cible == 0) return 0;
  platform::ui::Control* trouve = nullptr;
  // The picker is tested first because its caption, Saisie1(3), carries the same tag "4".
  if (Tag_Numero(DTPicker1->Tag()) == cible) trouve = DTPicker1.get();
  for (std::int16_t k = 1; trouve == nullptr && k <= Saisie1.UBound(); ++k) {
    if (!Saisie1.Exists(k) || Tag_Numero(Saisie1(k).Tag()) != cible) continue;
    // A caption shares its tag with the control it labels, as Saisie1(5) does with fiche_combo(1).
    // Meeting one ends this loop with nothing found and leaves the search to the combos and boxes.
    if (!Saisie1(k).style_titre()) trouve = &Saisie1(k);
    break;
  }
  for (platform::ui::ComboBox* combo : fiche_combo.Elements()) {
    if (trouve == nullptr && Tag_Numero(combo->Tag()) == cible) trouve = combo;
  }
  for (platform::ui::CheckBox* case_ : Fiche_Check.Elements()) {
    if (trouve == nullptr && Tag_Numero(case_->Tag()) == cible) trouve = case_;
  }
  if (trouve == nullptr) {
    platform::app::MsgBox("Err : SaisieTexte_Keydown2  / Complement / Cp 01");
    return 0;
  }
  // The search goes on from the hidden control with the same key: Enter in 2 with 3 hidden reaches
  // 4. KeyCode must still hold the key for that, so it is cleared only after this line. The count
  // stops the recursion after three further rounds.
  if (!trouve->Visible()) return tours < 3 ? SaisieTexte_Keydown2(*trouve, KeyCode, Shift, tours + 1) : 0;
  // Clearing the key stops the control that had the focus from acting on it as well as the move.
  KeyCode = 0;
  // A failing step is skipped.
  try {
    if (trouve->CanTakeFocus()) trouve->SetFocus();
  } catch (const std::exception&) {
  }
  return 0;
}
