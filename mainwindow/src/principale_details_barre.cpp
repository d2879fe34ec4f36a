// The toolbar of the detail-line grid: add a line, delete the selected one, choose a line's
// content in the catalogue chooser.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/cls_programme.h"
#include "framework/commande_echange.h"
#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"

namespace {

using platform::ui::Node;

// The line code that a detail-line node's key ends with, 0 for another node.
std::int16_t Ligne_Du_Noeud(const Node* noeud) {
  if (noeud == nullptr) return 0;
  const std::size_t t = noeud->Key().find('T');
  return t == std::string::npos ? std::int16_t{0} : Numero(noeud->Key().substr(t + 1));
}

bool Noeud_Element_Ou_Ligne(const Node* noeud) {
  return noeud != nullptr && noeud->Key().find('D') != std::string::npos;
}

}  // namespace

void principale::Toolbar_details_ButtonClick(Button& bouton) {
  if (Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return;
  vaSpread1_Change(Detail_Colonne, Detail_Ligne);
  const std::string& cle = bouton.Key();
  if (cle == "ajout") {
    if (Detail_Ajouter() && Detail_Ajout_Choisi()) Toolbar_details_ButtonClick(Toolbar_details->Buttons()("selection"));
  } else if (cle == "suppression") {
    Detail_Supprimer();
  } else if (cle == "selection") {
    Details_Selection_Demander();
  }
}

bool principale::Detail_Ajouter() {
  platform::ui::Screen::MousePointer(platform::ui::vbHourglass);
  Memo_Prendre(0, "Ajout d'une ligne 'détail'");
  Node* noeud = TreeView1(0).SelectedItem();
  // A line is added under its element's node; another node leaves the tree alone.
  Node* parent = Ligne_Du_Noeud(noeud) < 1 ? noeud : noeud->Parent();
  if (!Noeud_Element_Ou_Ligne(parent)) parent = nullptr;
  std::int16_t element = Element_Numero();
  const auto position = static_cast<std::int16_t>(vaSpread1->MaxRows() + 1);
  const bool ajoutee = Details_Services->Detail_Ajoute(*Bib_Ouverte[0], element, position, &TreeView1(0), parent) > 0;
  if (ajoutee) {
    Fiche_Services->Details_Affiche(*Bib_Ouverte[0], element);
    Detail_Ligne = vaSpread1->MaxRows();
    Detail_Colonne = 1;
    if (vaSpread1->Visible()) vaSpread1_GotFocus();
  }
  platform::ui::Screen::MousePointer(platform::ui::vbDefault);
  return ajoutee;
}

// The line deleted is the selected detail-line node's, else the grid's marked row's; the
// user confirms first.
void principale::Detail_Supprimer() {
  Node* noeud = TreeView1(0).SelectedItem();
  std::int16_t ligne = Ligne_Du_Noeud(noeud);
  std::int16_t element = ligne > 0 && noeud->Parent() != nullptr ? Numero(noeud->Parent()->Tag()) : Element_Numero();
  if (ligne <= 0 && Detail_Ligne >= 1 && Detail_Ligne <= vaSpread1->MaxRows()) {
    vaSpread1->Col(0);
    vaSpread1->Row(Detail_Ligne);
    ligne = Numero(vaSpread1->Text());
  }
  if (!Detail_Suppression_Confirmee(Noeud_Element_Ou_Ligne(noeud) && ligne > 0)) return;
  Memo_Prendre(0, "Suppression d'une ligne 'détail'");
  Details_Services->Detail_Supprime(*Bib_Ouverte[0], ligne, element, &TreeView1(0), noeud);
  element = Element_Numero();
  Fiche_Services->Fiche_Affiche(0, element, Famille_Courante[0], Table_Courante[0], *Bib_Ouverte[0]);
  platform::vb::DoEvents();
  --Detail_Ligne;
  vaSpread1_GotFocus();
}

bool principale::Detail_Suppression_Confirmee(bool ligne_choisie) {
  const std::string titre = platform::app::Identity().title + " : Suppression d'une ligne détail";
  if (!ligne_choisie) {
    platform::app::MsgBox("Sélectionnez la ligne détail de l'élément à supprimer et redemandez sa suppression...",
                          platform::app::Buttons::OK, platform::app::Icon::Information, titre);
    vaSpread1_GotFocus();
    return false;
  }
  return platform::app::MsgBox("Voulez-vous supprimer définitivement la ligne détail sélectionnée ?",
                               platform::app::Buttons::YesNo, platform::app::Icon::Stop,
                               titre) == platform::app::Answer::Yes;
}

// The reply comes at the next activation; it never replaces the element. A chooser that
// does not open leaves no request waiting.
void principale::Details_Selection_Demander() {
  CLS_Fenetre* choix = Programme().fenetre(5);
  if (choix == nullptr) return;
  const std::int32_t ligne = vaSpread1->ActiveRow() > 0 ? vaSpread1->ActiveRow() : 1;
  choix->Ouverture_Modale(true);
  choix->Commande(platform::vb::Variant(Commande_Echange::Demande_Details(Details_Catalogue(), ligne)));
  Echange_Attendu = Demande_Echange::Details;
  const bool ouverte = platform::app::Procedure(false, [&] { return choix->Ouvrir(false); });
  choix->Ouverture_Modale(false);
  if (!ouverte) Echange_Attendu = Demande_Echange::Aucune;
}
