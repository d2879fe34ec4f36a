// Mistrel's detail-lines toolbar over its two-row grid: "ajout" gives the first row without
// a linked record one, "suppression" removes the record of the marked row after a question.
// The line's selection in a catalogue, which Mistrel has no chooser for, is disabled.
#include "stations/principale_mistrel.h"

#include "ligne_liee.h"
#include "platform/vb/events.h"

namespace {

constexpr std::int32_t Lignes_Liees = 2;

}  // namespace

void principale_mistrel::Toolbar_details_ButtonClick(Button& bouton) {
  if (Bib_Ouverte[0] == nullptr) return;
  vaSpread1_Change(Detail_Colonne, Detail_Ligne);
  if (bouton.Key() == "ajout") {
    Ligne_Liee_Ajouter();
  } else if (bouton.Key() == "suppression") {
    Ligne_Liee_Retirer();
  }
}

void principale_mistrel::Ligne_Liee_Ajouter() {
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  std::int16_t element = Element_Numero();
  std::int32_t ligne = 1;
  while (ligne <= Lignes_Liees &&
         (Lien_Ligne(*Fiche_Services, ligne) <= 0 || Code_Lie(bib, element, Lien_Ligne(*Fiche_Services, ligne)) > 0)) {
    ++ligne;
  }
  if (element <= 0 || ligne > Lignes_Liees) return;
  Memo_Prendre(0, "Ajout d'une ligne 'détail'");
  if (Details_Services->Detail_Ajoute(bib, element, static_cast<std::int16_t>(ligne), nullptr, nullptr) <= 0) return;
  Fiche_Services->Fiche_Affiche(0, element, Famille_Courante[0], Table_Courante[0], bib);
  Detail_Ligne = ligne;
  Detail_Colonne = 1;
  vaSpread1_GotFocus();
}

void principale_mistrel::Ligne_Liee_Retirer() {
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  std::int16_t element = Element_Numero();
  const platform::ui::Node* noeud = TreeView1(0).SelectedItem();
  const bool station = noeud != nullptr && noeud->Key().find('D') != std::string::npos;
  const auto ligne = static_cast<std::int16_t>(Detail_Ligne);
  if (!Detail_Suppression_Confirmee(station && Code_Lie(bib, element, Lien_Ligne(*Fiche_Services, ligne)) > 0)) return;
  Memo_Prendre(0, "Suppression d'une ligne 'détail'");
  Details_Services->Detail_Supprime(bib, ligne, element, &TreeView1(0), nullptr);
  Fiche_Services->Fiche_Affiche(0, element, Famille_Courante[0], Table_Courante[0], bib);
  platform::vb::DoEvents();
  vaSpread1_GotFocus();
}
