// What opens Hexolar's dialogs from the main window: the main toolbar's "Familles" (no heat
// pump to give a family to, family 1 shown first), the family page's button of a new family
// (an empty request), and the record sheet's family button (the heat pump shown and its
// family) open the family dialog; the family page's multiple-edit button opens the
// multiple-edit dialog on the family selected in pane 0. The other keys and buttons are the
// template's.
#include "heatpumps/principale_hexolar.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/numero_texte.h"
#include "heatpumps/commande_multiple.h"
#include "heatpumps/feuil_multiple.h"
#include "heatpumps/propriete_famille.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

#include <cmath>

namespace {

using platform::vb::Variant;

constexpr std::int16_t kFamille_Limite = 32000;
constexpr std::int16_t kChamp_Temperature = 10;
constexpr std::int16_t kFenetre_Multiple = 8;

}  // namespace

void principale_hexolar::Toolbar_principale_ButtonClick(Button& bouton) {
  if (bouton.Key() == "Familles") {
    Famille_Dialogue_Ouvrir_Depuis_Racine(Commande_Multiple::Demande({.element = 0, .famille = 1}));
    return;
  }
  principale::Toolbar_principale_ButtonClick(bouton);
}

void principale_hexolar::c_aide_Click(std::int16_t Index) {
  switch (Index) {
    case 0: {
      principale::c_aide_Click(Index);
      platform::ui::Saisie& champ = Saisie1(kChamp_Temperature);
      const double valeur = GESTWIN::Valeur_Numerique(Variant(champ.Text())).NumberValue();
      if (valeur < 0) {
        champ.Text(platform::vb::CStr(Variant(std::fabs(valeur))));
        Saisie1_Valider(kChamp_Temperature);
      }
      break;
    }
    case 1:
      Famille_Dialogue_Ouvrir_Depuis_Racine("");
      break;
    case 2:
      Multiple_Dialogue_Ouvrir();
      break;
    default:
      platform::app::MsgBox("Err : Principale \\ C_aide_click \\ CP 01");
      break;
  }
}

void principale_hexolar::saisie_c1_Click() {
  const std::string& ligne = Element_Courant[0];
  const std::int16_t element =
      Numero(ligne.ends_with(";") ? GESTDDE::Champ_Extrait(ligne, 1, ";") : ligne);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  std::int32_t enregistrement = 0;
  const double famille = platform::vb::Val(platform::vb::CStr(magasin.Element_Charge(kPropriete_Famille, Variant(element), enregistrement)));
  const bool connue = element > 0 && famille > 0 && famille < kFamille_Limite;
  Famille_Dialogue_Ouvrir(Commande_Multiple::Demande(
      {.element = element, .famille = connue ? static_cast<std::int16_t>(famille) : std::int16_t{1}}));
  platform::vb::DoEvents();
  std::int16_t numero = Numero(Element_Courant[0]);
  magasin.Arbre_active_ligne(TreeView1(0), numero, Famille_Courante[0]);
  std::int16_t affiche = element;
  Fiche_Services->Element_Affiche(0, affiche, Famille_Courante[0], 0, magasin);
}

void principale_hexolar::Multiple_Dialogue_Ouvrir() {
  const platform::ui::Node* choisi = TreeView1(0).SelectedItem();
  if (choisi == nullptr) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Pour effectuer une modification multiple, il est nécessaire de sélectionner une chemise.");
    return;
  }
  CLS_Fenetre* multiple = Programme().fenetre(kFenetre_Multiple);
  if (multiple == nullptr) return;
  const Bib_Multiple_Garde garde(*Bib_Ouverte[0]);
  multiple->Commande(Variant(Commande_Multiple::Demande({.famille = Famille_Courante[0], .titre = choisi->Text()})));
  multiple->Ouvrir(true);
}
