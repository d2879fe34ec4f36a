// The catalogue chooser's tabs, its load and activation on the request, its keys and the
// tab click.
#include "dialogs/feuil_catalogue_select.h"
#include "feuil_catalogue_select_outils.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/drapeaux_programme.h"
#include "framework/focus_controle.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

namespace {

using catalogue_select::Champ;
using catalogue_select::Entree;
using platform::ui::Node;

// Function keys have consecutive codes: F1 is 112, so F4 is 115.
constexpr std::int16_t kTouche_F4 = platform::ui::vbKeyF1 + 3;

}  // namespace

// The list holds four fields per tab: code, caption, file and tooltip. "A;Pompes;a.bib;Aide;"
// gives a tab "Pompes" with the Tag "A;a.bib;", and the next round starts at field 5. An empty
// list leaves no tab, which Form_Activate refuses.
void feuil_catalogue_select::Fenetre_init(const std::string& liste) {
  onglet.Tabs().Clear();
  Selection_Onglet.assign(1, {});
  std::int16_t n = 0;
  for (std::string reste = liste; !reste.empty(); reste = GESTDDE::Champ_Suite(reste, 5, ";")) {
    ++n;
    // Slot 0 belongs to no tab, so picks are indexed by the tab number from 1. The slot is made
    // before the tab, so a click raised by Add would find it.
    Selection_Onglet.assign(static_cast<std::size_t>(n) + 1, {});
    platform::ui::Tab& tab = onglet.Tabs().Add(n, "", Champ(reste, 2));
    tab.Tag(Champ(reste, 1) + ";" + Champ(reste, 3) + ";");
    tab.ToolTipText(Champ(reste, 4));
  }
}

// The tab number must exist. The code and file come from the Tag that Fenetre_init composed; the
// caller owns the store, and one that fails to open is destroyed here.
std::unique_ptr<CLS_Bib_ouverture> feuil_catalogue_select::Catalogue_Ouvrir(std::int16_t onglet_numero) const {
  const std::string& tag = onglet.Tabs()(onglet_numero).Tag();
  auto magasin = std::make_unique<CLS_Bib_ouverture>(dialecte_);
  std::string fichier = Champ(tag, 2);
  if (!magasin->Fichier_base_ouvre(fichier, Champ(tag, 1), true)) return nullptr;
  return magasin;
}

void feuil_catalogue_select::Base_ouvre(std::int16_t onglet_numero) {
  // Recorded before any check, so the number changes even when the catalogue does not open; users
  // of Bib_Catalogue must therefore test it for null.
  Onglet_Courant = onglet_numero;
  if (onglet_numero < 1 || onglet_numero > onglet.Tabs().Count()) return;
  // Tabs have no Key: the catalogue is opened again.
  if (Bib_Catalogue == nullptr || Bib_Catalogue->Code_bibliotheqUE() != onglet.Tabs()(onglet_numero).Key()) {
    Bib_Catalogue = Catalogue_Ouvrir(onglet_numero);
  }
  if (Bib_Catalogue == nullptr) return;
  // Each tab has five consecutive image numbers: tab 1 takes 1 to 5, tab 2 takes 6 to 10. They are
  // given out in the order of kGenres, so on tab 2 kind 2 gets 6, kind 3 gets 7 and kind 1 gets 8.
  const auto premiere = static_cast<std::int16_t>(5 * onglet_numero - 4);
  constexpr std::int32_t kGenres[] = {2, 3, 1, 4, 5};
  for (std::int16_t k = 0; k < 5; ++k) Bib_Catalogue->Icone_Num_image(kGenres[k], static_cast<std::int16_t>(premiere + k));
}

void feuil_catalogue_select::Form_Load() {
  const platform::ui::Screen::HourglassPointer sablier;
  // The designed width, before marking the entry loaded puts the window at its remembered
  // size, whose resize stretches the tree alone across the window.
  TreeView1.Tag(platform::vb::CStr(platform::vb::Variant(TreeView1.Width())));
  Entree().chargee(true);
  Icon(platform::ui::LoadResPicture(1000, platform::ui::vbResIcon));
  ListView1.Visible(false);
  Affiche_icone();
}

// Closing the entry from here would unload the form a second time.
void feuil_catalogue_select::Form_Unload(std::int16_t&) {
  Bib_Catalogue.reset();
  Entree().chargee(false);
}

// The store is held only while the window is active; Form_Activate gets it back through
// onglet_Click. Onglet_Courant is kept, so coming back to the same tab shows its last pick again.
void feuil_catalogue_select::Form_Deactivate() {
  Bib_Catalogue.reset();
  Entree().Fermer(false);
}

void feuil_catalogue_select::Form_Activate() {
  CLS_Fenetre& entree = Entree();
  if (entree.Ouvrir(false)) Affiche_icone_catalogue();
  // Fenetre_init must have filled the tabs before the window is activated.
  if (onglet.Tabs().Count() == 0) {
    platform::app::MsgBox(
        "Err : Form_Activate / Feuil_catalogue_select / CP 01 : init des onglets non-demandé dans Fenetre_ouverture "
        "avec Fenetre_init");
    entree.Fermer(true);
    return;
  }
  // The untrimmed text is kept for the rest that goes back to the opener; the trimmed one serves
  // to read the code and the element.
  const std::string recue = platform::vb::CStr(entree.Commande());
  const std::string demande = platform::vb::Trim(recue);
  // Emptied once read, so that a later activation without a new request does not answer this one
  // again.
  entree.Commande(platform::vb::Variant(""));

  {
    // The guard keeps onglet_Click from acting while the tab is selected; the explicit call after
    // the block then runs it once, even if that tab was selected already. When no tab has the
    // requested code, the selection stays as it was.
    const Chargement_Fiche_Garde chargement;
    for (std::int16_t t = 1; t <= onglet.Tabs().Count(); ++t) {
      if (Champ(onglet.Tabs()(t).Tag(), 1) != Champ(demande, 1)) continue;
      onglet.Tabs()(t).Selected(true);
      break;
    }
  }
  onglet_Click();
  // Form_Unload clears this flag: if the window was unloaded during the tab click, nothing more
  // may be done on it.
  if (!entree.chargee()) return;

  const std::int16_t element = Numero(Champ(demande, 2));
  if (element > 0) Element_Active(element);

  demande_en_cours_ = !demande.empty();
  platform::ui::ButtonCollection& boutons = Toolbar_principale.Buttons();
  boutons("annuler").Visible(demande_en_cours_);
  boutons("selection").Visible(demande_en_cours_);
  boutons("quitter").Visible(!demande_en_cours_);
  if (demande_en_cours_) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Sélectionnez un élément parmi la liste de ceux existants et confirmez votre sélection "
                                "par la commande 'SELECTION'. ");
  } else {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "La fenêtre destination n'est pas prête...");
  }
  // The rest goes back as it came, so that the opener can tie the reply to its request.
  Commande_Reste = GESTDDE::Champ_Suite(recue, 3, ";");

  // Pending events run before the focus moves, and visibility is tested after them, since a hidden
  // control cannot take the focus.
  platform::vb::DoEvents();
  if (TreeView1.Visible()) Focus_Donner(TreeView1);
}

void feuil_catalogue_select::Form_KeyDown(std::int16_t& KeyCode, std::int16_t) {
  // Kept for Form_KeyPress, which drops the character of a key that was handled here and set to 0.
  Touche_Acceptee = KeyCode;
  // While the search panel is open, Enter and Escape are left to it.
  if (fond_saisie.Visible()) return;
  platform::ui::ButtonCollection& boutons = Toolbar_principale.Buttons();
  platform::ui::Button* bouton = nullptr;
  // Enter confirms the pick when a request is pending, which the visible "selection" button shows;
  // otherwise it acts as Escape does.
  if (KeyCode == platform::ui::vbKeyReturn) bouton = &boutons(boutons("selection").Visible() ? "selection" : "annuler");
  if (KeyCode == platform::ui::vbKeyEscape) bouton = &boutons("annuler");
  if (KeyCode == kTouche_F4) bouton = &boutons("CATALOGUE");
  if (bouton == nullptr) return;
  KeyCode = 0;
  Touche_Acceptee = 0;
  Toolbar_principale_ButtonClick(*bouton);
}

// Clearing KeyCode does not stop the character that follows the key, so it is cancelled here.
void feuil_catalogue_select::Form_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

// Opens the selected tab's catalogue, then shows its node in the tree and the family of the tab's
// last pick. The first click on another tab stops at the family; a click on the tab already
// current also selects the picked element.
void feuil_catalogue_select::onglet_Click() {
  if (Chargement_Fiche) return;
  const platform::ui::Tab* choisi = onglet.SelectedItem();
  if (choisi == nullptr) return;
  const std::int16_t t = choisi->Index();
  // Compared before Base_ouvre, which overwrites Onglet_Courant.
  const bool meme = t == Onglet_Courant;
  Base_ouvre(t);

  if (Node* catalogue = Noeud_Catalogue(t)) {
    catalogue->Expanded(true);
    catalogue->EnsureVisible();
    catalogue->Selected(true);
  }
  const Choix_Onglet choix = Selection_Onglet[static_cast<std::size_t>(t)];
  const std::string famille_tag = Champ(choix.texte, 1);
  // A matching Tag is not enough: the family must also lie under this tab's catalogue. A pick
  // "12;7;" looks for family 12, then element 7.
  Node* famille = famille_tag.empty() ? nullptr : Premier_Noeud(TreeView1, [&](const Node& n) {
    return n.Tag() == famille_tag && Onglet_Du_Noeud(n.Key()) == t;
  });
  const std::string fichier =
      Bib_Catalogue != nullptr ? platform::vb::CStr(Bib_Catalogue->Parametrage_get(Parametre_Genre, 0)) : "";
  if (!meme) {
    if (famille != nullptr) {
      famille->Selected(true);
      famille->Expanded(true);
      famille->EnsureVisible();
    }
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Ouverture du fichier '" + fichier + "'. Un deuxième clic affichera la dernière sélection.");
  } else {
    if (famille != nullptr) {
      famille->Selected(true);
      famille->Expanded(true);
      famille->EnsureVisible();
      const std::int16_t element = Numero(Champ(choix.texte, 2));
      for (Node* fils = famille->Child(); fils != nullptr; fils = fils->Next()) {
        if (Numero(fils->Tag()) != element) continue;
        fils->Selected(true);
        fils->EnsureVisible();
        break;
      }
    }
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, "La dernère sélection du fichier '" + fichier + "' est affichée.");
  }
  Liste_Actualise(Mode_Liste);
}

// Expands every family of the current tab that lists the element, and selects the element in the
// last of them. When none lists it, the selection stays as it is.
void feuil_catalogue_select::Element_Active(std::int16_t element) {
  if (Bib_Catalogue == nullptr) return;
  // Only the families of the current tab's catalogue can be read from its store.
  std::vector<std::string> familles;
  // Keys are gathered first, because expanding families inside this loop could change the node
  // collection it walks.
  for (std::int32_t k = 1; k <= TreeView1.Nodes().Count(); ++k) {
    const Node& n = TreeView1.Nodes()(k);
    if (catalogue_select::Contient(n.Key(), 'F') && !catalogue_select::Contient(n.Key(), 'D') &&
        n.Tag() != "##1##" && Onglet_Du_Noeud(n.Key()) == Onglet_Courant) {
      familles.push_back(n.Key());
    }
  }
  Node* derniere = nullptr;
  for (const std::string& cle : familles) {
    Node* famille = Noeud_Cle(TreeView1, cle);
    if (famille == nullptr) continue;
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    Bib_Catalogue->Chemise_suivante(position, titre, liste, famille->Tag(), 1);
    // Position 0 means that the family's list lacks the element.
    if (GESTDDE::Champ_Position(liste, catalogue_select::Nombre_Texte(element), ";") == 0) continue;
    famille->Expanded(true);
    // Looked up again by key, so that the pointer does not depend on the node surviving the
    // expansion.
    derniere = Noeud_Cle(TreeView1, cle);
  }
  if (derniere == nullptr) return;
  for (Node* fils = derniere->Child(); fils != nullptr; fils = fils->Next()) {
    if (Numero(fils->Tag()) != element) continue;
    fils->Selected(true);
    fils->EnsureVisible();
    // The element shown selected is the tab's pick, as if it had been clicked.
    Choix_Noter(*fils);
    return;
  }
}

void feuil_catalogue_select::Onglet_Choisir(std::int16_t numero) {
  platform::ui::Tab& tab = onglet.Tabs()(numero);
  // A tab already shown selected raises no click.
  if (tab.Selected()) {
    onglet_Click();
  } else {
    // This raises OnClick, which runs onglet_Click; calling it here as well would make the second
    // run take the path of a repeated click.
    tab.Selected(true);
  }
}

std::string feuil_catalogue_select::Onglet_Champ(std::int16_t champ) const {
  const platform::ui::Tab* choisi = onglet.SelectedItem();
  return choisi != nullptr ? Champ(choisi->Tag(), champ) : "";
}

// The reference is good only until Selection_Onglet is next resized or reassigned.
feuil_catalogue_select::Choix_Onglet& feuil_catalogue_select::Choix_Courant() {
  if (Onglet_Courant < 1 || static_cast<std::size_t>(Onglet_Courant) >= Selection_Onglet.size()) {
    // A tab number past the end makes room for itself: tab 3 with two slots gives a size of 4.
    Selection_Onglet.resize(static_cast<std::size_t>(std::max<std::int16_t>(Onglet_Courant, 0)) + 1);
  }
  return Selection_Onglet[static_cast<std::size_t>(std::max<std::int16_t>(Onglet_Courant, 0))];
}
