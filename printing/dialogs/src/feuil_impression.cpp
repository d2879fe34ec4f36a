// The print dialog's controls as designed, and the wiring of their events.
#include "dialogs/feuil_impression.h"

#include "boutons_dessin.h"

namespace {

using platform::ui::Button;
using platform::ui::OptionButton;

// The row without texts is a separator that sets the last button apart from the others.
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
  const char* cle;
  const char* legende;
  const char* bulle;
};

// The rows stand in the order of the Frame1 pages filled below: 0 for the selection, 1 for the
// printer, 2 for the document. A change of order has to be made in both places.
constexpr Dessin_Controle kOnglets[] = {
    {"Selection", "Sélection", "Sélection des éléments à imprimer"},
    {"Imprimante", "Imprimante", "Configuration de l'imprimante"},
    {"Document", "Document", "Style et Mise en forme du document"},
};

// Options differ only in their top: at 300 high, tops of 300 and 660 leave a gap of 60.
void Option_Placer(OptionButton& option, std::int32_t top, const char* legende, const char* bulle = "") {
  option.Move(240, top, 4800, 300);
  option.Caption(legende);
  option.ToolTipText(bulle);
}

// A page of the printer or the document: a caption, the label of what is chosen, and the
// button that changes it.
void Page_Remplir(platform::ui::Frame& page, platform::ui::Label& legende, const char* texte,
                  std::unique_ptr<platform::ui::Label>& choix, const char* nom_choix,
                  std::unique_ptr<platform::ui::CommandButton>& bouton, const Dessin_Controle& dessin) {
  legende.Move(240, 300, 5520, 300);
  legende.Caption(texte);
  // The label and the button are made here because they need the page as their parent. The
  // caller's pointers own them, and the label gets no caption yet.
  choix = std::make_unique<platform::ui::Label>(page, nom_choix);
  choix->Move(480, 720, 5280, 300);
  bouton = std::make_unique<platform::ui::CommandButton>(page, dessin.cle);
  bouton->Move(240, 1260, 2000, 480);
  bouton->Caption(dessin.legende);
  bouton->ToolTipText(dessin.bulle);
}

}  // namespace

feuil_impression::feuil_impression() : Form("feuil_impression") {
  // This order is required: Evenements_Relier goes through imprimante_c and Document_c, which are
  // null until Controles_Creer has made them.
  Controles_Creer();
  Evenements_Relier();
}

void feuil_impression::Controles_Creer() {
  BorderStyle(platform::ui::vbFixedDialog);
  // Lets the form see keys before the focused control, so the key handlers work wherever the focus
  // is.
  KeyPreview(true);
  Move(0, 0, 6600, 5400);

  Image1.Move(120, 60, 480, 480);
  Lbl_titre.Move(720, 150, 5000, 300);
  Lbl_titre.Caption("Impression des données");
  Lbl_titre.FontBold(true);

  Toolbar_principale.Move(0, 600, 6600, 600);
  Boutons_Creer(Toolbar_principale, kBoutons);

  onglet.Move(120, 1320, 6240, 3480);
  for (const Dessin_Controle& o : kOnglets) onglet.Tabs().Add(-1, o.cle, o.legende).ToolTipText(o.bulle);
  // The three pages lie on one another, inside the area of `onglet`: they end at 1740 + 2940 =
  // 4680, above its lower edge at 1320 + 3480 = 4800. The pages are loaded before anything is
  // placed on them, as they are the parents of the controls below.
  for (std::int16_t k = 0; k < 3; ++k) Frame1.Load(k, *this).Move(240, 1740, 6000, 2940);
  Frame1(0).Caption("Eléments concernés");

  Option_Placer(opt_select.Load(0, Frame1(0)), 300, "L'élément sélectionné",
                "Impression de l'élément sélectionné uniquement");
  Option_Placer(opt_select.Load(1, Frame1(0)), 660, "La famille sélectionnée",
                "Impression d'une partie de la liste des éléments");
  // In VB, option buttons exclude one another within their container. A frame of their own lets
  // the opt_imp pair be chosen independently of the opt_select pair on the same page.
  Frame2 = std::make_unique<platform::ui::Frame>(Frame1(0), "Frame2");
  Frame2->Move(240, 1080, 5520, 1200);
  // Tops are relative to Frame2: the second option ends at 660 + 300 = 960, within the frame's
  // height of 1200.
  Option_Placer(opt_imp.Load(0, *Frame2), 300, "Impression en fiche");
  Option_Placer(opt_imp.Load(1, *Frame2), 660, "Impression en tableau");

  // The Label1 indices do not follow the pages: page 1 takes Label1(1), but page 2 takes
  // Label1(0). Code that reaches these labels by index has to keep to this.
  Page_Remplir(Frame1(1), Label1.Load(1, Frame1(1)), "L'imprimante sélectionnée se prénomme...", imprimante_lbl,
               "imprimante_lbl", imprimante_c, {"imprimante_c", "Paramètrage",
                                                "Sélection et configuration de l'imprimante"});
  Page_Remplir(Frame1(2), Label1.Load(0, Frame1(2)), "Le document sera imprimé avec la mise en page...", document_lbl,
               "document_lbl", Document_c, {"Document_c", "Mise en page", "Permet de modifier la pagination concernée"});
}

void feuil_impression::Evenements_Relier() {
  // The handlers hold a plain pointer to the form, which therefore must not move once they are
  // set.
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnDeactivate = [this] { Form_Deactivate(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
  // The key code is handed on by reference, so a change made by Form_KeyDown is seen by the
  // caller; OnKeyPress and OnUnload pass their arguments the same way.
  OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { Form_KeyDown(code, shift); };
  OnKeyPress = [this](std::int16_t& caractere) { Form_KeyPress(caractere); };
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
  onglet.OnClick = [this] { onglet_Click(); };
  // One handler serves the whole control array. The index tells which option was clicked, and its
  // value is read at the time of the click, not when the handler is wired.
  opt_select.On(&OptionButton::OnClick,
                [this](std::int16_t index) { opt_select_Click(index, opt_select(index).Value()); });
  // These two buttons are held by pointers that Page_Remplir filled; filling a page again would
  // replace the button and lose the handler set here.
  imprimante_c->OnClick = [this] { imprimante_c_Click(); };
  Document_c->OnClick = [this] { Document_c_Click(); };
}
