// The print dialog's controls as designed, and the wiring of their events.
#include "dialogs/feuil_impression.h"

#include "dialogs/boutons_dessin.h"
#include "dessin_fenetre.h"

namespace {

using platform::ui::Button;
using platform::ui::OptionButton;

// Builds the print dialog's controls from constant tables and connects their events to the form's
// methods. The constructor runs Controles_Creer before Evenements_Relier, because imprimante_c and
// Document_c exist only once Page_Remplir has made them. Within the creation, containers come
// before their contents and Controles_Placer comes last, when the controls named in kPlaces exist.
constexpr Bouton_Dessin kBoutons[] = {
    {"imprime", "Imprimer", "Impression  d'un ou plusieurs éléments (F7)"},
    {"visu", "Visualiser", "Visualise le document à l'écran"},
    {"exporte", "Exporter",
     "Enregistre le document au format RTF ou TXT afin de la manipuler sous des logiciels de traitement de texte "
     "ou tableur..."},
    {"", "", "", platform::ui::tbrSeparator},
    {"quitter", "Quitter", "Ferme la fenêtre d'impression (Ctrl+Entrée)"},
};

// The name, caption and tooltip of a tab or a button.
struct Dessin_Controle {
  // The key of a tab, or the control name of a button; a button's name must match its row in
  // kPlaces.
  const char* cle;
  const char* legende;
  const char* bulle;
};

// The order is that of the pages: onglet_Click shows Frame1(0) for the first tab, Frame1(1) for
// the second and Frame1(2) for the third.
constexpr Dessin_Controle kOnglets[] = {
    {"Selection", "Sélection", "Sélection des éléments à imprimer"},
    {"Imprimante", "Imprimante", "Configuration de l'imprimante"},
    {"Document", "Document", "Style et Mise en forme du document"},
};

// Twips inside each control's container: the window, a page of Frame1, Frame2.
constexpr std::int32_t kLargeur = 6600;
constexpr std::int32_t kHauteur = 5400;
// Each row gives a name, an array index (-1 for a control outside an array), then left, top, width
// and height. The three Frame1 pages share one rectangle because one shows at a time; it starts at
// 1980, where the tabs end (1560 + 420).
constexpr Place_Controle kPlaces[] = {
    {"Image1", -1, 120, 120, 480, 480},
    {"Lbl_titre", -1, 720, 210, 4500, 300},
    {"Toolbar_principale", -1, 120, 690, 6360, 780},
    {"onglet", -1, 120, 1560, 6360, 420},
    {"Frame1", 0, 120, 1980, 6360, 2700},
    {"Frame1", 1, 120, 1980, 6360, 2700},
    {"Frame1", 2, 120, 1980, 6360, 2700},
    // The page "Sélection".
    {"opt_select", 0, 240, 360, 5880, 330},
    {"opt_select", 1, 240, 750, 5880, 330},
    {"Frame2", -1, 240, 1230, 5880, 1200},
    {"opt_imp", 0, 240, 240, 5400, 330},
    {"opt_imp", 1, 240, 660, 5400, 330},
    // The pages "Imprimante" and "Document": what is chosen may take two lines.
    {"Label1", 1, 240, 360, 5880, 300},
    {"imprimante_lbl", -1, 480, 720, 5640, 600},
    {"imprimante_c", -1, 240, 1500, 2400, 600},
    {"Label1", 0, 240, 360, 5880, 300},
    {"document_lbl", -1, 480, 720, 5640, 600},
    {"Document_c", -1, 240, 1500, 2400, 600},
};

void Option_Legender(OptionButton& option, const char* legende, const char* bulle = "") {
  option.Caption(legende);
  option.ToolTipText(bulle);
}

// A page of the printer or the document: a caption, the label of what is chosen, and the
// button that changes it.
void Page_Remplir(platform::ui::Frame& page, platform::ui::Label& legende, const char* texte,
                  std::unique_ptr<platform::ui::Label>& choix, const char* nom_choix,
                  std::unique_ptr<platform::ui::CommandButton>& bouton, const Dessin_Controle& dessin) {
  legende.Caption(texte);
  // The label stays without text here; Form_Load writes the printer's name or the layout's title
  // into it.
  choix = std::make_unique<platform::ui::Label>(page, nom_choix);
  choix->WordWrap(true);
  bouton = std::make_unique<platform::ui::CommandButton>(page, dessin.cle);
  bouton->Caption(dessin.legende);
  bouton->ToolTipText(dessin.bulle);
}

}  // namespace

feuil_impression::feuil_impression() : Form("feuil_impression") {
  Controles_Creer();
  Evenements_Relier();
}

void feuil_impression::Controles_Creer() {
  BorderStyle(platform::ui::vbFixedDialog);
  // The form receives keys before the control that has the focus, so F7 and Escape work wherever
  // the focus is.
  KeyPreview(true);
  Move(0, 0, kLargeur, kHauteur);

  Lbl_titre.Caption("Impression des données");
  Lbl_titre.FontBold(true);
  // Buttons are later reached by position, counted from 1 with the separator included, so
  // "quitter" is number 5. Changing the order of kBoutons means changing Form_Load's icons and
  // Form_KeyDown too.
  Boutons_Creer(Toolbar_principale, kBoutons);

  for (const Dessin_Controle& o : kOnglets) onglet.Tabs().Add(-1, o.cle, o.legende).ToolTipText(o.bulle);
  // The pages come first because the options, labels and buttons below take them as containers.
  for (std::int16_t k = 0; k < 3; ++k) Frame1.Load(k, *this);
  Frame1(0).Caption("Eléments concernés");

  Option_Legender(opt_select.Load(0, Frame1(0)), "L'élément sélectionné",
                  "Impression de l'élément sélectionné uniquement");
  Option_Legender(opt_select.Load(1, Frame1(0)), "La famille sélectionnée",
                  "Impression d'une partie de la liste des éléments");
  // Option buttons exclude each other within one container. A frame of their own keeps the choice
  // between card and table independent of the choice between element and family.
  Frame2 = std::make_unique<platform::ui::Frame>(Frame1(0), "Frame2");
  Option_Legender(opt_imp.Load(0, *Frame2), "Impression en fiche");
  Option_Legender(opt_imp.Load(1, *Frame2), "Impression en tableau");

  // Label1's indexes run against the page order: 1 is on the printer page and 0 on the document
  // page, as in kPlaces.
  Page_Remplir(Frame1(1), Label1.Load(1, Frame1(1)), "L'imprimante sélectionnée se prénomme...", imprimante_lbl,
               "imprimante_lbl", imprimante_c, {"imprimante_c", "Paramètrage",
                                                "Sélection et configuration de l'imprimante"});
  Page_Remplir(Frame1(2), Label1.Load(0, Frame1(2)), "Le document sera imprimé avec la mise en page...", document_lbl,
               "document_lbl", Document_c, {"Document_c", "Mise en page", "Permet de modifier la pagination concernée"});
  Controles_Placer(*this, kPlaces);
}

void feuil_impression::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnDeactivate = [this] { Form_Deactivate(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
  OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { Form_KeyDown(code, shift); };
  OnKeyPress = [this](std::int16_t& caractere) { Form_KeyPress(caractere); };
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
  onglet.OnClick = [this] { onglet_Click(); };
  // The array's event passes just the index, so the value is read at the click. opt_imp needs no
  // handler, as its state is read when a toolbar button is clicked.
  opt_select.On(&OptionButton::OnClick,
                [this](std::int16_t index) { opt_select_Click(index, opt_select(index).Value()); });
  imprimante_c->OnClick = [this] { imprimante_c_Click(); };
  Document_c->OnClick = [this] { Document_c_Click(); };
}
