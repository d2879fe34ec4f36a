// The value-list page of Hexolar's record sheet: the rows of the catalogue's choice lists
// deleted, edited and added.
#include "heatpumps/fiche_hexolar.h"

#include "catalogue/operateur_liste.h"
#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

constexpr std::int16_t Type_Liste = 20;
// The value fields of a row: columns 1 to 3 from the field of index 4 on.
constexpr std::int16_t Premier_Champ_Valeur = 4;
constexpr std::int16_t Bouton_Confirmer = 3;

}  // namespace

// Actions 0 to 3 delete, edit, add and confirm a row of the list named by the tag of combo 0; any
// other number does nothing.
void Fiche_Hexolar::QCM_liste_gestion(std::int16_t action, CLS_Bib_ouverture& bib) {
  const std::string liste = c_.param_Combo(0).Tag();
  switch (action) {
    case 0:
      Rangee_Supprimer(bib, liste, Rangee_Choisie(bib));
      return;
    case 1:
      Rangee_Editer();
      return;
    case 2: {
      // The row is created in the catalogue before its values are typed. The empty entry is then
      // added last and selected, because the confirmation finds the row's code by its position in
      // the combo, which must match the position in the catalogue's list.
      bib.QCM_Ajout_Propriete(liste);
      platform::ui::ComboBox& rangees = c_.param_Combo(1);
      rangees.AddItem("");
      rangees.ListIndex(static_cast<std::int16_t>(rangees.ListCount() - 1));
      Rangee_Editer();
      return;
    }
    case 3:
      Rangee_Confirmer(bib, liste, Rangee_Choisie(bib));
      return;
    default:
      return;
  }
}

// The combo counts from 0 and the code list from 1: with codes "3;7;9;", ListIndex 1 gives rank 2
// and so "7". No selection is -1, hence rank 0 and an empty code, on which deletion and
// confirmation do nothing.
std::string Fiche_Hexolar::Rangee_Choisie(CLS_Bib_ouverture& bib) {
  const auto rang = static_cast<std::int16_t>(c_.param_Combo(1).ListIndex() + 1);
  if (rang < 1) return "";
  return GESTDDE::Champ_Extrait(bib.QCM_Liste(0, c_.param_Combo(0).Tag(), ";"), rang, ";");
}

// Searches each property that draws on this list for elements holding the code. The result is a
// list of element codes, and Val reads the first one: "12;40;" gives 12, so the row is in use,
// while an empty list gives 0.
bool Fiche_Hexolar::Rangee_Utilisee(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code) {
  const Variant valeur(Numero(code));
  for (std::int16_t p = 1; p <= bib.Propriete_Nombre(); ++p) {
    if (bib.Propriete_type(p) != Type_Liste || bib.Propriete_affichage_format(p) != liste) continue;
    const std::string elements = bib.Element_Liste_Retourne(1, ";", p, valeur, Operateur_Egal, 0, Variant(), 0);
    if (platform::vb::Val(elements) > 0) return true;
  }
  return false;
}

void Fiche_Hexolar::Rangee_Supprimer(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code) {
  using platform::app::Buttons;
  using platform::app::Icon;
  if (code.empty()) return;
  const std::string titre = platform::app::Identity().title;
  // Checked before the user is asked, since deleting a code in use would leave elements pointing
  // to no row.
  if (Rangee_Utilisee(bib, liste, code)) {
    platform::app::MsgBox("Des éléments existant de la base utilisent cette propriété...\rSa suppression est interdite !",
                          Buttons::OK, Icon::Question, titre);
    return;
  }
  if (platform::app::MsgBox("Voulez-vous réellement supprimer cette propriété de la base ?", Buttons::YesNo,
                            Icon::Question, titre) != platform::app::Answer::Yes) {
    return;
  }
  bib.QCM_Supprime_Propriete(liste, Numero(code));
  c_.param_Combo(0).ListIndex(0);
}

// Writes no value: it shows the enabled value fields and the confirm button. That visibility
// matters later, as Rangee_Confirmer saves the visible fields and skips the hidden ones.
void Fiche_Hexolar::Rangee_Editer() {
  for (platform::ui::Saisie* champ : c_.param_ss.Elements()) {
    if (champ->Index() >= Premier_Champ_Valeur && champ->Enabled()) champ->Visible(true);
  }
  c_.param_c(Bouton_Confirmer).Visible(true);
}

void Fiche_Hexolar::Rangee_Confirmer(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code) {
  if (code.empty()) return;
  for (platform::ui::Saisie* champ : c_.param_ss.Elements()) {
    if (champ->Index() < Premier_Champ_Valeur || !champ->Visible()) continue;
    // The field index gives the column: 4 is column 1, 6 is column 3.
    bib.QCM_Sauve(liste, Numero(code), static_cast<std::int16_t>(champ->Index() - Premier_Champ_Valeur + 1),
                  champ->Text());
  }
  Fiche_init(bib);
}
