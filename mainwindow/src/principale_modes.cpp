// Run modes (SAISIE, SELECTION, TRANSFERT) and the display mode of each pane.
#include "mainwindow/principale.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

namespace {

std::string Texte(std::int16_t nombre) { return std::to_string(nombre); }

// Each key must exist in the toolbar given, since the button is looked up by it.
void Boutons_Montrer(platform::ui::Toolbar& barre, std::initializer_list<std::string> cles, bool visible) {
  for (const std::string& cle : cles) barre.Buttons()(cle).Visible(visible);
}

}  // namespace

// The focus goes to a control only where it can take it: the window and the pane shown.
void principale::Focus_Donner(std::int16_t pane, platform::ui::Control& controle) {
  if (Visible() && fond(pane).Visible() && controle.Visible() && controle.Enabled()) controle.SetFocus();
}

// Leaves the current mode, then enters the new one. Callers often pass Mode_Courant itself as
// resultat, so both names may be the same variable. An unknown mode still leaves the old one but
// does not write resultat.
void principale::Mode_Change(std::int32_t mode, std::int32_t& resultat) {
  switch (Mode_Courant) {
    case Mode_Transfert:
      // Leaving TRANSFERT can be refused, and this is tested before Mode_Courant changes, so a
      // refusal keeps the window in its mode.
      if (!Transfert_Quitter()) {
        resultat = Mode_Courant;
        return;
      }
      break;
    case Mode_Selection:
      Boutons_Montrer(Toolbar_principale, {"annuler", "selection"}, false);
      break;
    case Mode_Saisie:
      Saisie_Quitter();
      break;
    default:
      break;
  }
  // Set before the new mode is entered, because Mode_Affichage_Change refuses the card display
  // while Mode_Courant is TRANSFERT: coming back to SAISIE could not show it otherwise.
  Mode_Courant = mode;
  std::int16_t pane = 0;
  switch (mode) {
    case Mode_Saisie:
      Boutons_Montrer(Toolbar_principale, {"maj", "quitter"}, true);
      Boutons_Montrer(Toolbar_reseau(0), {Cle_Nouvelle_Famille(), "ajout"}, true);
      Bouton_Suivant(Toolbar_reseau(0), Cle_Nouvelle_Famille()).Visible(true);
      // Nodes count from 1, so this is the first node of the tree; an empty tree leaves the
      // current family as it was.
      if (TreeView1(0).Nodes().Count() > 0) Famille_Courante[0] = TreeView1(0).Nodes()(1).Tag();
      // Asking for the mode already kept hides and shows the display again, which redraws it for
      // the new run mode.
      Mode_Affichage_Change(pane, Mode_Affichage_Lu(0));
      resultat = Mode_Saisie;
      break;
    case Mode_Selection:
      Boutons_Montrer(Toolbar_principale, {"annuler", "selection"}, true);
      Mode_Affichage_Change(pane, Mode_Affichage_Lu(0));
      resultat = Mode_Selection;
      break;
    case Mode_Transfert:
      Transfert_Entrer(resultat);
      break;
    default:
      break;
  }
}

bool principale::Transfert_Quitter() {
  // Comes first because it is the only step that can fail: on false, no button or pane has been
  // touched yet.
  if (!Seconde_Enregistrer_Liberer()) return false;
  Annulation_Pane_Seule();
  // The display of the transfer goes before pane 0's display of before comes back.
  for (std::int16_t pane = 0; pane < 2; ++pane) Affichage_Cacher(pane, Mode_Affichage_Lu(pane));
  // Puts back pane 0's display mode, which Transfert_Entrer stored in this button's Tag.
  // Mode_Change then shows it when it enters the next mode.
  Programme().Parametre_Set(1, Toolbar_principale.Buttons()("saisie").Tag());
  Boutons_Montrer(Toolbar_principale, {"quitter", "saisie"}, false);
  Toolbar_reseau(0).Buttons()("suppression").Visible(true);
  Toolbar_reseau(1).Buttons()(2).Visible(true);
  Boutons_Montrer(Toolbar_reseau(0), {"copie", "couper", "coller"}, false);
  transfert_fond.Visible(false);
  fond(1).Visible(false);
  Form_Resize();
  return true;
}

// Returns true with pane 1's store released, or false with it still open. False needs three things
// in turn: the user wants the changes kept, the save fails, and the user chooses to stay.
// Answering No drops the changes.
bool principale::Seconde_Enregistrer_Liberer() {
  std::unique_ptr<CLS_Bib_ouverture>& seconde = Bib_Ouverte[1];
  if (seconde != nullptr && seconde->Fichier_modifie()) {
    const std::string titre = platform::vb::CStr(seconde->Parametrage_get(Parametre_Titre, 0));
    const platform::app::Answer reponse =
        platform::app::MsgBox("Voulez-vous conserver les modifications apportées au fichier '" + titre + "' ?",
                              platform::app::Buttons::YesNo, platform::app::Icon::Question,
                              platform::app::Identity().title + " : Mise à jour");
    // Its store holds the only copy of the changes: it stays while the user wants them.
    if (reponse == platform::app::Answer::Yes && !seconde->Fichier_base_enregistre("") &&
        Enregistrement_Echoue_Garder(*seconde,
                                     "L'enregistrement de la bibliothèque '" + titre +
                                         "' a échoué : ses modifications ne sont pas enregistrées.",
                                     "Voulez-vous rester en mode transfert afin de les conserver ?",
                                     platform::app::Identity().title + " : Mise à jour")) {
      return false;
    }
  }
  seconde.reset();
  return true;
}

// Hides the buttons and card frames of data entry; the kept display mode is not changed, so a
// later return to SAISIE finds it.
void principale::Saisie_Quitter() {
  Boutons_Montrer(Toolbar_principale, {"maj", "quitter"}, false);
  Boutons_Montrer(Toolbar_reseau(0), {Cle_Nouvelle_Famille(), "ajout"}, false);
  Bouton_Suivant(Toolbar_reseau(0), Cle_Nouvelle_Famille()).Visible(false);
  Pages_Cadres_Cacher();
  onglet->Visible(false);
  Fiche_intro->Visible(false);
}

void principale::Transfert_Entrer(std::int32_t& resultat) {
  Boutons_Montrer(Toolbar_principale, {"quitter", "saisie"}, true);
  // Kept before the loop below can turn pane 0 from cards to tree, or the user's choice would be
  // lost when the transfer ends.
  Toolbar_principale.Buttons()("saisie").Tag(Programme().Parametre_Get(1));
  transfert_fond.Visible(true);
  fond(1).Visible(true);
  Toolbar_reseau(0).Buttons()("suppression").Visible(false);
  Toolbar_reseau(1).Buttons()(2).Visible(false);
  for (std::int16_t pane = 0; pane < 2; ++pane) {
    // Cards are not shown during a transfer, so a pane on cards goes to its tree; the other
    // display modes stay.
    if (Mode_Affichage_Lu(pane) == Affichage_Fiche) Mode_Affichage_Change(pane, Affichage_Arbre);
  }
  Boutons_Montrer(Toolbar_reseau(0), {"copie", "couper", "coller"}, true);
  Bouton_Suivant(Toolbar_reseau(0), "coller").Visible(true);
  Form_Resize();
  bool montree = false;
  // Opens pane 1's library only once both panes are visible and sized.
  if (!Bibliotheque_Seconde_Ouvrir(montree)) {
    // A pick that failed has gone back to SAISIE already.
    if (Mode_Courant == Mode_Transfert) Mode_Change(Mode_Saisie, Mode_Courant);
    resultat = Mode_Courant;
    return;
  }
  // Pane 1 is filled when the import module has ended.
  if (Tache_Importation != 0 && Bib_Ouverte[1]->fichier_stockage().empty()) {
    resultat = Mode_Transfert;
    return;
  }
  // Mode_Affichage_Change takes the pane by reference, so it needs a variable rather than a
  // literal 0.
  std::int16_t premiere = 0;
  Mode_Affichage_Change(premiere, Mode_Affichage_Lu(0));
  // A library picked by the user is on screen already; one opened directly, or kept from before,
  // still has to be shown.
  if (!montree) Seconde_Afficher();
  resultat = Mode_Transfert;
}

// The standard library beside a study's catalogue. Another catalogue has its second
// library picked by the user (the Tag of Menu_rien0 names pane 1 for that choice).
bool principale::Bibliotheque_Seconde_Ouvrir(bool& montree) {
  // The result says whether pane 1 has a store, and montree whether the pick has already displayed
  // it. Comparing the store's pointer before and after the pick tells a new library from one left
  // in place.
  montree = false;
  if (platform::vb::CStr(Bib_Ouverte[0]->Parametrage_get(Parametre_Etude, 0)).empty()) {
    const CLS_Bib_ouverture* avant = Bib_Ouverte[1].get();
    Menu_rien0.Tag(" 1");
    Menu_enregistrer_Click();
    // A library the user picked has been shown in pane 1 by the pick.
    montree = Bib_Ouverte[1] != nullptr && Bib_Ouverte[1].get() != avant;
    return Bib_Ouverte[1] != nullptr;
  }
  const std::shared_ptr<CLS_Fichier> etude = Bibliotheque_Courante->Fichier_Etude(1);
  std::string standard = etude->Chemin_Standard() + etude->Nom_Standard();
  Bib_Ouverte[1] = Magasin_Nouveau();
  if (Bib_Ouverte[1]->Fichier_base_ouvre(standard, Bibliotheque_Courante->Code_bibli(), true)) return true;
  // A store that failed to open is released, since other code takes a non-null Bib_Ouverte[1] for
  // a library open or awaited.
  Bib_Ouverte[1].reset();
  return false;
}

void principale::Mode_Affichage_Change(std::int16_t& pane, std::int16_t mode) {
  // Read before Parametre_Set overwrites it, because Affichage_Cacher must know which display to
  // take down.
  const std::int16_t ancien = Mode_Affichage_Lu(pane);
  // Refused before anything is hidden, so the pane keeps its present display.
  if (Mode_Courant == Mode_Transfert && mode == Affichage_Fiche) return;
  Affichage_Cacher(pane, ancien);
  // Parameter 1 keeps pane 0's display mode and parameter 2 pane 1's.
  Programme().Parametre_Set(pane == 0 ? 1 : 2, Texte(mode));
  Affichage_Montrer(pane, mode);
}

// Takes down only what the old mode had added. The tree has nothing to hide, and cards exist for
// pane 0 alone.
void principale::Affichage_Cacher(std::int16_t pane, std::int16_t ancien) {
  if (ancien == Affichage_Fiche && pane == 0) {
    Pages_Cadres_Cacher();
    onglet->Visible(false);
    Fiche_intro->Visible(false);
  } else if (ancien == Affichage_Tableau) {
    if (fond_saisie.Visible()) Check1.Value(0);
    ListView1(pane).Visible(false);
    Toolbar_reseau(pane).Buttons()("plus2").Visible(false);
  }
}

void principale::Affichage_Montrer(std::int16_t pane, std::int16_t mode) {
  platform::ui::ButtonCollection& boutons = Toolbar_reseau(pane).Buttons();
  platform::ui::Button& tableau = boutons("tableau");
  // The "fiche" button of pane 1 has no key: it stands after "tableau" there as in pane 0.
  platform::ui::Button& fiche_bouton = Bouton_Suivant(Toolbar_reseau(pane), "tableau");
  // A width never kept leaves the tree the width it has.
  const auto arbres_depuis_parametres = [this] {
    // Parameters 6 and 7 hold the tree widths of panes 0 and 1, carried to each tree's Tag.
    for (std::int16_t k = 0; k < 2; ++k) {
      const std::string largeur = Programme().Parametre_Get(6 + k);
      if (!largeur.empty()) TreeView1(k).Tag(largeur);
    }
  };
  switch (mode) {
    case Affichage_Tableau:
      arbres_depuis_parametres();
      ListView1(pane).Top(TreeView1(pane).Top());
      // The list must be visible before Focus_Donner is called, which gives no focus to a hidden
      // control.
      ListView1(pane).Visible(true);
      Form_Resize();
      boutons("plus2").Visible(true);
      tableau.Value(platform::ui::tbrPressed);
      fiche_bouton.Value(platform::ui::tbrUnpressed);
      Focus_Donner(pane, ListView1(pane));
      Affiche_donnee(pane);
      break;
    case Affichage_Fiche:
      arbres_depuis_parametres();
      // Pane 1 has no cards: for it this case only moves the focus to the tree.
      if (pane == 0) {
        Pages_Cadres_Cacher();
        onglet->Visible(true);
        {
          // The guard lives just for the selection of the first tab; its scope ends before
          // Affiche_donnee fills the card.
          const Chargement_Fiche_Garde chargement;
          onglet->Tabs()(1).Selected(true);
        }
        Affiche_donnee(pane);
        Form_Resize();
        fiche_bouton.Value(platform::ui::tbrPressed);
        tableau.Value(platform::ui::tbrUnpressed);
      }
      Focus_Donner(pane, TreeView1(pane));
      break;
    case Affichage_Arbre:
      // The tree needs no showing of its own: once the other displays are hidden, resizing and
      // releasing both buttons is enough.
      Form_Resize();
      tableau.Value(platform::ui::tbrUnpressed);
      fiche_bouton.Value(platform::ui::tbrUnpressed);
      Focus_Donner(pane, TreeView1(pane));
      break;
    default:
      break;
  }
}
