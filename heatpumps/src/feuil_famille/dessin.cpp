// The family dialog as designed: the title and the toolbar over the frame "Nature", which
// holds the family's fields (caption and value in columns), the next and previous buttons
// beside the code, and the picture panel with its toolbar on the right; the status bar at
// the foot. Twips inside the window or the frame.
#include "heatpumps/feuil_famille.h"

#include "dialogs/boutons_dessin.h"
#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"
#include "recordsheet/champs_fiche_relier.h"

namespace {

using platform::ui::Saisie;

// The window's size is fixed here in twips, and the frame and status bar are placed from these two
// values.
constexpr std::int32_t kLargeur = 9600;
constexpr std::int32_t kHauteur = 5600;

// The fields' grid inside the frame.
constexpr std::int32_t kGauche = 150;
constexpr std::int32_t kPremier = 330;
constexpr std::int32_t kPas = 400;
constexpr std::int32_t kHauteur_Champ = 330;
constexpr std::int32_t kIntitule = 1500;
constexpr std::int32_t kUnite = 300;
constexpr std::int32_t kLargeur_Champ = 5600;
// Values start at 150 + 1500 + 60 = 1710. The picker and the combos use this abscissa to stand
// after their captions, which are separate fields.
constexpr std::int32_t kValeur = kGauche + kIntitule + 60;
constexpr std::int32_t kBouton = 420;
// The picture column starts at 150 + 5600 + 200 = 5950, clear of the fields' right edge at 5750.
constexpr std::int32_t kDessin = kGauche + kLargeur_Champ + 200;

// Rows count from 0: row 4 lies at 330 + 4 * 400 = 1930. A field is 330 high, which leaves 70
// between rows.
constexpr std::int32_t Rangee(int rang) { return kPremier + rang * kPas; }

// The tag is the property's number as text, and it links a control to its data in loading, saving
// and focus moves. A field marked titre is a caption only: it is narrower, has no unit column, and
// is passed over when the fields are emptied or searched for a focus target.
struct Champ_Dessin {
  std::int16_t index;
  const char* tag;
  int rang;
  bool titre;
  bool visible = true;
};

// Saisie1(3) and (5) are the captions of the date picker and of the combo beside them.
constexpr Champ_Dessin kChamps[] = {
    {0, "", 6, false, false}, {1, "2", 0, false}, {2, "3", 1, false}, {3, "4", 2, true},
    {4, "6", 3, false},       {5, "5", 4, true},  {6, "7", 5, false},
};

// The keys must match the strings compared in Toolbar_principale_ButtonClick; one that it does not
// know ends in its error box.
constexpr Bouton_Dessin kCommandes[] = {
    {"ajouter", "Ajouter", "Création d'une nouvelle famille"},
    {"supprimer", "Supprimer", "Supprime définitivement la famille affichée"},
    {"", "", "", platform::ui::tbrSeparator},
    {"annuler", "Annuler", "Annule les modifications"},
    {"ok", "OK", "Confirme les modifications"},
};

// The keys are those tested in Toolbar_dessin_ButtonClick. The "stretch" button is a check button
// because its handler reads whether it is pressed to choose the display.
constexpr Bouton_Dessin kDessin_Boutons[] = {
    {"selection", "", "Permet la sélection d'une autre image "},
    {"editeur", "", "Permet de modifier le dessin"},
    {"", "", "", platform::ui::tbrSeparator},
    {"stretch", "", "Affiche le dessin sur toute la surface disponible ou en conservant les proportions",
     platform::ui::tbrCheck},
    {"efface", "", "Supprime l'association de l'image avec l'élément en cours"},
};

}  // namespace

// The controls come first: Evenements_Relier dereferences DTPicker1 and Toolbar_dessin, which are
// null until Controles_Creer has made them.
Feuil_Famille::Feuil_Famille() : Form("Feuil_Famille") {
  Controles_Creer();
  Evenements_Relier();
}

Feuil_Famille::~Feuil_Famille() = default;

void Feuil_Famille::Controles_Creer() {
  Move(0, 0, kLargeur, kHauteur);
  Lbl_titre.Move(240, 150, 3900, 345);
  Lbl_titre.Caption("Consultation des familles");
  Lbl_titre.FontBold(true);
  Boutons_Creer(Toolbar_principale, kCommandes);
  Toolbar_principale.Move(4400, 30, 3800, 660);
  Toolbar_principale.FitToButtons(true);
  platform::ui::Label& descriptif = Label1.Load(2, *this);
  descriptif.Move(240, 780, 4500, 270);
  descriptif.Caption("Descriptif de l'élément sélectionné :");

  platform::ui::Frame& nature = fiche.Load(0, *this);
  // The frame is 9600 - 320 = 9280 wide. It must be sized before the picture panel, whose width is
  // computed from it.
  nature.Move(120, 1080, kLargeur - 320, 3900);
  nature.Caption("Nature");
  for (const Champ_Dessin& c : kChamps) {
    Saisie& champ = Saisie1.Load(c.index, nature);
    champ.Move(kGauche, Rangee(c.rang), c.titre ? kIntitule : kLargeur_Champ, kHauteur_Champ);
    champ.Tag(c.tag);
    champ.style_titre(c.titre);
    champ.Columns(kIntitule, c.titre ? 0 : kUnite);
    champ.Visible(c.visible);
  }
  DTPicker1 = std::make_unique<platform::ui::DatePicker>(nature, "DTPicker1");
  DTPicker1->Move(kValeur, Rangee(2), 1500, kHauteur_Champ);
  // The tag, not the name, is what lets SaisieTexte_Keydown2 find the picker as the target for
  // property 4.
  DTPicker1->Tag("4");
  DTPicker1->CustomFormat("dd/MM/yyyy");
  // Combo 0 is hidden and is given no tag, so Famille_Affiche passes over it.
  platform::ui::ComboBox& cachee = fiche_combo.Load(0, nature);
  cachee.Move(kValeur, Rangee(7), 2000, kHauteur_Champ + 15);
  cachee.Visible(false);
  platform::ui::ComboBox& liste = fiche_combo.Load(1, nature);
  // The width, 150 + 5600 - 1710 = 4040, brings the combo's right edge to 5750, level with the
  // text fields.
  liste.Move(kValeur, Rangee(4), kGauche + kLargeur_Champ - kValeur, kHauteur_Champ + 15);
  liste.Tag("5");
  platform::ui::CheckBox& case_ = Fiche_Check.Load(0, nature);
  case_.Move(kGauche, Rangee(8), 2000, kHauteur_Champ);
  case_.Visible(false);

  // The code's field leaves the end of its row to the previous and next buttons; the two
  // buttons of the standard library's element have nothing to do here and stay hidden.
  Saisie1(1).Width(kLargeur_Champ - 2 * (kBouton + 30));
  const char* initialiser = "Initialiser l'élément avec un de la bibliothèque standard";
  for (std::int16_t k = 0; k <= 3; ++k) {
    platform::ui::Button3D& bouton = saisie_c.Load(k, nature);
    // Button 2 starts at 5750 - 435 = 5315 and button 3 at 5750 - 870 = 4880, so previous stands
    // to the left of next. The shortened code field ends at 4850, just before them.
    bouton.Move(kGauche + kLargeur_Champ - (k == 3 ? 2 : 1) * (kBouton + 15), Rangee(k < 2 ? 6 : 0), kBouton,
                kHauteur_Champ + 15);
    bouton.ToolTipText(initialiser);
    bouton.Visible(k >= 2);
  }
  // These replace the tooltip that the loop gave to all four buttons.
  saisie_c(2).ToolTipText("Affichage de l'élément suivant");
  saisie_c(3).ToolTipText("Affichage de l'élément précédent");

  Toolbar_dessin = std::make_unique<platform::ui::Toolbar>(nature, "Toolbar_dessin");
  Boutons_Creer(*Toolbar_dessin, kDessin_Boutons);
  Toolbar_dessin->Move(kDessin, 250, 1900, 420);
  Toolbar_dessin->FitToButtons(true);
  fiche_dessin_fond = std::make_unique<platform::ui::PictureBox>(nature, "fiche_dessin_fond");
  // The panel takes what the frame has left: 9280 - 5950 - 100 = 3230. It is created before the
  // image because the image is placed inside it.
  fiche_dessin_fond->Move(kDessin, 720, nature.Width() - kDessin - 100, 2900);
  fiche_dessin = std::make_unique<platform::ui::Image>(*fiche_dessin_fond, "fiche_dessin");
  fiche_dessin->Move(0, 0, 1500, 1500);

  for (int k = 0; k < 3; ++k) StatusBar1.Panels().Add();
  // Two of the three panels are hidden, leaving a single one in view.
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
  StatusBar1.Move(0, kHauteur - 345, kLargeur, 345);
}

void Feuil_Famille::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };

  Champs_Fiche_Relier(*this);

  DTPicker1->OnChange = [this] { DTPicker1_Change(); };
  DTPicker1->OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { DTPicker1_KeyDown(code, shift); };
  DTPicker1->OnKeyPress = [this](std::int16_t& caractere) { DTPicker1_KeyPress(caractere); };

  // The array's handler receives the index of the button clicked, which saisie_c_Click compares
  // with kSuivant and kPrecedent.
  saisie_c.On(&platform::ui::Button3D::OnClick, [this](std::int16_t i) { saisie_c_Click(i); });
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
  Toolbar_dessin->OnButtonClick = [this](Button& bouton) { Toolbar_dessin_ButtonClick(bouton); };
}
