// The handlers of Hexolar's coefficient and value-list pages, and of the in-place editor's
// value box.
#include "heatpumps/principale_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "heatpumps/fiche_hexolar.h"
#include "recordsheet/fiche.h"

namespace {

using platform::ui::ComboBox;

// The value fields of the value-list row begin at this index; "Confirmer" saves them.
constexpr std::int16_t kPremier_Champ_Rangee = 4;
constexpr std::int16_t kConfirmer = 3;

}  // namespace

// Needs the window's controls built: `divers1_c` is a pointer, used here without a test.
void principale_hexolar::Panneaux_Relier() {
  divers1_ss.On(&platform::ui::Saisie::OnChange, [this](std::int16_t i) { divers1_ss_Change(i); });
  divers1_combo.On(&ComboBox::OnClick, [this](std::int16_t i) { divers1_combo_Click(i); });
  divers1_combo.On(&ComboBox::OnChange, [this](std::int16_t i) { divers1_combo_Change(i); });
  divers1_c->OnClick = [this] { divers1_c_Click(); };
  param_c.On(&platform::ui::CommandButton::OnClick, [this](std::int16_t i) { param_c_Click(i); });
  Saisie_texte.OnLostFocus = [this] { Saisie_texte_LostFocus(); };
}

// Changes that arrive while `Chargement_Fiche` is not 0 ask for no confirmation.
void principale_hexolar::divers1_ss_Change(std::int16_t /*Index*/) {
  if (Chargement_Fiche == 0) divers1_coef_confirme();
}

void principale_hexolar::divers1_coef_confirme() {
  divers1_c->Visible(true);
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                              "Confirmez la modification afin que le nouveau coef. soit pris en compte.");
}

void principale_hexolar::divers1_combo_Change(std::int16_t Index) {
  if (Chargement_Fiche == 0 && Bib_Ouverte[0] != nullptr) Divers_Combo_Change(Index, *Bib_Ouverte[0]);
}

// The chosen entries are not stored: the panel only moves on to its next field.
void principale_hexolar::Divers_Combo_Change(std::int16_t Index, CLS_Bib_ouverture& bib) {
  std::int16_t table = 0;
  bib.Fichier_Propriete_charge("", table);
  // A coefficient still unconfirmed loses its button here, until the next change in `divers1_ss`
  // shows it again.
  divers1_c->Visible(false);
  // Combo 0 leads to combo 1, combo 1 to value field 2. The cast gives both branches one type, and
  // the `::` below reaches the free function that the member of the same name hides.
  platform::ui::Control& suivant = Index == 0 ? static_cast<platform::ui::Control&>(divers1_combo(1)) : divers1_ss(2);
  ::Focus_Donner(suivant);
}

void principale_hexolar::param_c_Click(std::int16_t Index) {
  if (Bib_Ouverte[0] == nullptr) return;
  // Whichever button is clicked, the row no longer counts as edited, so the next command does not
  // save it again.
  rangee_modifiee_ = false;
  // The cast is unchecked: `Fiche_Services` must hold a `Fiche_Hexolar`.
  static_cast<Fiche_Hexolar&>(*Fiche_Services).QCM_liste_gestion(Index, *Bib_Ouverte[0]);
}

// The mark is dropped before the other list is shown, so that values typed for the former one are
// not confirmed under it.
void principale_hexolar::param_Combo_Change(std::int16_t Index) {
  rangee_modifiee_ = false;
  principale::param_Combo_Change(Index);
}

void principale_hexolar::param_ss_Change(std::int16_t Index) {
  // Field 3 leaves the mark alone, field 4 sets it.
  if (Chargement_Fiche == 0 && Index >= kPremier_Champ_Rangee) rangee_modifiee_ = true;
}

// Saves an edited row before a command runs, by the same path as a click on the button. With the
// button hidden nothing is saved and the mark stays; the command is never held back.
bool principale_hexolar::Saisie_Programme_Valider() {
  if (rangee_modifiee_ && param_c(kConfirmer).Visible()) param_c_Click(kConfirmer);
  return true;
}

void principale_hexolar::Saisie_texte_LostFocus() {
  if (Check1.Enabled()) Check1.Value(0);
}
