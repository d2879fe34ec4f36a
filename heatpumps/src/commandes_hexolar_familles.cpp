// Hexolar's family dialog (window 9) works on pane 0's store and leaves it on its family
// table; the window then takes the element table back, rebuilds its record sheet and refills
// pane 0's tree.
#include "heatpumps/principale_hexolar.h"

#include "framework/cls_programme.h"
#include "platform/vb/events.h"

void principale_hexolar::Famille_Dialogue_Ouvrir(const std::string& demande) {
  if (CLS_Fenetre* familles = Programme().fenetre(9)) {
    familles->Ouverture_Modale(true);
    familles->Commande(platform::vb::Variant(demande));
    familles->Ouvrir(false);
    familles->Ouverture_Modale(false);
  }
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  std::int16_t table = 0;
  magasin.Fichier_Propriete_charge("", table);
  Fiche_Services->Fiche_init(magasin);
  std::int16_t pane = 0;
  affiche_bibli(pane);
}

// The first node is selected as a click selects it: the focus goes to the tree, not back to
// a family's name box that now shows the catalogue's.
void principale_hexolar::Famille_Dialogue_Ouvrir_Depuis_Racine(const std::string& demande) {
  Famille_Dialogue_Ouvrir(demande);
  if (TreeView1(0).Nodes().Count() >= 1) TreeView1(0).Nodes()(1).Selected(true);
  TreeView1_Click(0);
  Focus_Donner(0, TreeView1(0));
  platform::vb::DoEvents();
}
