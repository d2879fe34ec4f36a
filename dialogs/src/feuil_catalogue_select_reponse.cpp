// The catalogue chooser's main toolbar: the reply to the window that asked, the catalogue's
// own editor, and the closing.
#include "dialogs/feuil_catalogue_select.h"
#include "feuil_catalogue_select_outils.h"

#include "framework/cls_ventelia.h"
#include "framework/commande_echange.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"

namespace {

using catalogue_select::Champ;
using catalogue_select::Entree;

}  // namespace

// Turns the current tab's pick into the text sent to the window that asked, together with the
// tab's first two fields and Commande_Reste.
std::string feuil_catalogue_select::Reponse() const {
  const Choix_Onglet& choix = Selection_Onglet[static_cast<std::size_t>(Onglet_Courant)];
  const std::string code = Onglet_Champ(1);
  const std::string fichier = Onglet_Champ(2);
  const std::int16_t element = Numero(Champ(choix.texte, choix.ligne_detail ? 1 : 2));
  const std::optional<std::int16_t> ligne =
      choix.ligne_detail ? std::optional<std::int16_t>(Numero(Champ(choix.texte, 2))) : std::nullopt;
  return Commande_Echange::Reponse(code, element, ligne, Commande_Reste, fichier);
}

void feuil_catalogue_select::Reponse_Envoyer() {
  platform::ui::Node* noeud = TreeView1.SelectedItem();
  if (noeud == nullptr) return;
  // The node opens even when no reply follows.
  noeud->Expanded(true);
  // Only the request of this activation is answered, and only once something is picked.
  if (!demande_en_cours_) return;
  if (Numero(Champ(Choix_Courant().texte, 2)) <= 0) return;
  CLS_Fenetre& entree = Entree();
  CLS_Fenetre* cible = Programme().fenetre(entree.Fenetre_Precedente());
  // The reply needs a window other than the chooser itself to receive it.
  if (cible == nullptr || cible == &entree) return;
  // The command is handed over before the chooser closes or the other window is opened.
  cible->Commande(platform::vb::Variant(Reponse()));
  // A modal chooser closes once it has replied; otherwise it stays open, brings up the other
  // window and reports the outcome in its own status bar.
  if (entree.Ouverture_Modale()) {
    entree.Fermer(true);
    return;
  }
  if (cible->Ouvrir(true)) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, "L'élément sélectionné a été copié...");
  } else {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Le report de l'élément sélectionné n'a pas pu s'effectuer !");
  }
}

void feuil_catalogue_select::Toolbar_principale_ButtonClick(platform::ui::Button& Button) {
  CLS_Fenetre& entree = Entree();
  const std::string& cle = Button.Key();
  if (cle == "selection") {
    Reponse_Envoyer();
  } else if (cle == "CATALOGUE") {
    std::int32_t action = 1;
    Ventelia().Appel_bibliotheque(0, "", "", true, action, Onglet_Champ(1), "");
    entree.Fermer(true);
  } else if (cle == "annuler") {
    CLS_Fenetre* precedente = Programme().fenetre(entree.Fenetre_Precedente());
    // Cancelling a chooser that is not modal returns to the previous window and leaves this one
    // open. It closes when it is modal or has no other window to go back to.
    if (!entree.Ouverture_Modale() && precedente != nullptr && precedente != &entree) {
      precedente->Ouvrir(true);
    } else {
      entree.Fermer(true);
    }
  } else if (cle == "quitter") {
    entree.Fermer(true);
  } else {
    platform::app::MsgBox("Err : Toolbar_principale / CP1");
  }
}
