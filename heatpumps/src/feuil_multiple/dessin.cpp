// The multiple-edit dialog as designed: the picture and the title over the frame `fond`,
// the toolbar on the right; in the frame, the property, the operation and the value on three
// rows, captions in one column and the choices in the next. Twips inside the window or the
// frame.
#include "heatpumps/feuil_multiple.h"

#include "dialogs/boutons_dessin.h"
#include "framework/drapeaux_programme.h"

namespace {

using platform::ui::Saisie;

constexpr std::int32_t kLargeur = 8400;
constexpr std::int32_t kHauteur = 5000;

constexpr std::int32_t kGauche = 150;
// The caption column holds its longest caption, in bold; the choices take the rest of the
// row, so that the longest operation is read whole.
constexpr std::int32_t kIntitule = 3400;
constexpr std::int32_t kChoix = kGauche + kIntitule + 100;
constexpr std::int32_t kLargeur_Choix = 4200;
constexpr std::int32_t kHauteur_Champ = 330;
constexpr std::int32_t kPremier = 600;
constexpr std::int32_t kPas = 700;

constexpr std::int32_t Rangee(int rang) { return kPremier + rang * kPas; }

constexpr Bouton_Dessin kBoutons[] = {
    {"appliquer", "Appliquer", "Applique les modifications sans sortir"},
    {"", "", "", platform::ui::tbrSeparator},
    {"annuler", "Annuler", "Annule les modifications"},
    {"ok", "OK", "Confirme les modifications"},
};

}  // namespace

CLS_Bib_ouverture* Bib_Multiple = nullptr;

Feuil_multiple::Feuil_multiple() : Form("Feuil_multiple") {
  Controles_Creer();
  Evenements_Relier();
}

Feuil_multiple::~Feuil_multiple() = default;

void Feuil_multiple::Controles_Creer() {
  Move(0, 0, kLargeur, kHauteur);
  Image1.Move(240, 150, 480, 480);
  Lbl_titre.Move(840, 240, 3300, 345);
  Lbl_titre.Caption("Modification multiple");
  Lbl_titre.FontBold(true);
  Boutons_Creer(Toolbar_principale, kBoutons);
  Toolbar_principale.Move(4400, 30, 3800, 660);
  Toolbar_principale.FitToButtons(true);

  fond.Move(120, 1000, kLargeur - 320, Rangee(2) + kHauteur_Champ + 400);
  const char* intitules[] = {"Effectuer la modification sur le champ", "avec pour opération", "de le valeur"};
  for (std::int16_t k = 0; k <= 2; ++k) {
    Saisie& champ = rech_ss.Load(k, fond);
    const bool titre = k < 2;
    champ.Move(kGauche, Rangee(k), titre ? kIntitule : kChoix - kGauche + kLargeur_Choix, kHauteur_Champ);
    champ.style_titre(titre);
    champ.Columns(titre ? kIntitule : kChoix - kGauche, 0);
    champ.Intitule(intitules[k]);
  }
  for (std::int16_t k = 0; k <= 1; ++k) {
    rech_Combo.Load(k, fond, platform::ui::vbComboDropdownList).Move(kChoix, Rangee(k), kLargeur_Choix, kHauteur_Champ + 15);
  }
}

void Feuil_multiple::Evenements_Relier() {
  using platform::ui::ComboBox;
  using platform::ui::Control;
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };

  rech_Combo.On(&ComboBox::OnClick, [this](std::int16_t i) { rech_Combo_Click(i); });
  rech_Combo.On(&Control::OnKeyDown,
                [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { rech_Combo_KeyDown(i, code, shift); });
  rech_Combo.On(&Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { rech_Combo_KeyPress(i, c); });
  rech_ss.On(&Control::OnKeyDown,
             [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { rech_ss_KeyDown(i, code, shift); });
  rech_ss.On(&Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { rech_ss_KeyPress(i, c); });
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
}
