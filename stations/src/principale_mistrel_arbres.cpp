// Mistrel's family-tree clicks: the template's (whose display refills the station page on
// show, principale_mistrel_onglets.cpp), and the detail-line nodes, which show their
// station's frequency page.
#include "stations/principale_mistrel.h"

#include "framework/numero_texte.h"
#include "framework/cls_programme.h"
#include "framework/noeuds_arbre.h"
#include "platform/vb/conversion.h"

void principale_mistrel::TreeView1_Click(std::int16_t Index) {
  const auto i = static_cast<std::size_t>(Index);
  platform::ui::Node* noeud = TreeView1(Index).SelectedItem();
  if (noeud == nullptr || Bib_Ouverte[i] == nullptr) return;
  const std::string cle = noeud->Key();
  if (Cle_Contient(cle, 'T')) {
    Ligne_Detail_Click(Index, *noeud);
    return;
  }
  principale::TreeView1_Click(Index);
}

void principale_mistrel::Ligne_Detail_Click(std::int16_t Index, platform::ui::Node& noeud) {
  const auto i = static_cast<std::size_t>(Index);
  // Unticking the box commits the pending in-place edit, which closes the panel.
  if (fond_saisie.Visible()) Check1.Value(0);
  const std::int16_t ligne = Numero(noeud.Tag());
  vaSpread1->Col(0);
  for (std::int32_t rang = 1; rang <= vaSpread1->MaxRows(); ++rang) {
    vaSpread1->Row(rang);
    if (Numero(vaSpread1->Text()) == ligne) {
      Detail_Ligne = rang;
      break;
    }
  }
  if (platform::ui::Node* station = noeud.Parent(); station != nullptr) {
    const std::int16_t code = Numero(station->Tag());
    if (code != Numero(Element_Courant[i])) {
      Element_Courant[i] = platform::vb::Str(platform::vb::Variant(code)) + ";";
      if (station->Parent() != nullptr && station->Parent()->Tag() != Famille_Courante[i]) {
        Famille_Courante[i] = station->Parent()->Tag();
      }
      if (Mode_Affichage_Lu(Index) == Affichage_Fiche) Affiche_donnee(Index);
      if (Bib_Ouverte[i]->Tableau_active_ligne(ListView1(Index), Element_Courant[i]) > 0 &&
          ListView1(Index).Visible()) {
        ::Focus_Donner(ListView1(Index));
      }
    }
  }
  Selection_Memoriser(Index);
  if (Mode_Courant == Mode_Transfert) c_transfert(Index == 0 ? 1 : 0).Enabled(true);
  if (Index == 0 && Numero(Programme().Parametre_Get(1)) != 0) Onglet_Cle_Choisir("FREQUENCE");
}

// On a detail line the frequency page is the one to show; elsewhere the template's.
void principale_mistrel::TreeView1_DblClick(std::int16_t Index) {
  const platform::ui::Node* noeud = TreeView1(Index).SelectedItem();
  if (noeud == nullptr || !Cle_Contient(noeud->Key(), 'T')) {
    principale::TreeView1_DblClick(Index);
    return;
  }
  TreeView1_Click(Index);
  if (Mode_Affichage_Lu(Index) != Affichage_Fiche) return;
  Onglet_Cle_Choisir(Numero(Element_Courant[static_cast<std::size_t>(Index)]) > 0 ? "FREQUENCE" : "Techniques");
}
