// The record-sheet buttons saisie_c: the second tab, the request to the catalogue chooser,
// and the next and previous element of the family.
#include "recordsheet/echange.h"

#include "framework/cls_programme.h"
#include "framework/commande_echange.h"
#include "platform/app/interaction.h"
#include "platform/vb/strings.h"

namespace Gestion_commune {

namespace {

constexpr std::int16_t Fenetre_Choix_Catalogue = 5;

void Choix_Demander(CLS_Bib_ouverture& bib, const std::string& famille) {
  CLS_Fenetre* choix = Programme().fenetre(Fenetre_Choix_Catalogue);
  if (choix == nullptr) return;
  choix->Commande(platform::vb::Variant(Commande_Echange::Demande_Fiche(bib.Code_bibliotheqUE(), famille)));
  choix->Ouvrir(false);
  choix->Ouverture_Modale(false);
}

// The sibling after (or before) the selected node, the first (or last) one past the end.
void Voisin_Montrer(Fenetre_Echange& fenetre, bool suivant) {
  platform::ui::Node* choisi = fenetre.arbre.SelectedItem();
  if (choisi == nullptr) return;
  platform::ui::Node* voisin = suivant ? choisi->Next() : choisi->Previous();
  if (voisin == nullptr) voisin = suivant ? choisi->FirstSibling() : choisi->LastSibling();
  if (voisin == nullptr) return;
  voisin->Selected(true);
  fenetre.arbre_clic();
}

}  // namespace

void fiche_saisie_c_Click(std::int16_t Index, CLS_Bib_ouverture& bib, const std::string& famille,
                          Fenetre_Echange& fenetre) {
  switch (Index) {
    case 0:
      if (fenetre.onglet.Tabs().Count() >= 2) fenetre.onglet.Tabs()(2).Selected(true);
      break;
    case 1:
      Choix_Demander(bib, famille);
      break;
    case 2:
    case 3:
      Voisin_Montrer(fenetre, Index == 2);
      break;
    default:
      platform::app::MsgBox("Err : Complement / fiche_saisie_c_Click / CP 01");
      break;
  }
}

}  // namespace Gestion_commune
