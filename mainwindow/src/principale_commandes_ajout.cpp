// The commands that add: a new element in the pane's family, a new family under the root.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"
#include "mainwindow/familles_commandes.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/noeuds_arbre.h"
#include "platform/app/interaction.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

}  // namespace

void principale::Element_Ajouter(std::int16_t pane, Button& bouton) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  platform::ui::TreeView& arbre = TreeView1(pane);
  std::string& famille = Famille_Courante[i];
  bouton.Enabled(false);
  Mode_Affichage_Change(pane, Affichage_Fiche);
  if (!Ajout_Famille_Choisir(pane)) {
    bouton.Enabled(true);
    return;
  }
  platform::ui::Node* noeud = Famille_Rederiver(pane);
  if (noeud == nullptr) {
    bouton.Enabled(true);
    return;
  }
  // The new element's node joins the family's nodes: a family not yet filled is filled
  // first, or its later filling would add that node a second time.
  if (!noeud->Expanded()) noeud->Expanded(true);
  Ajout_Memo_Prendre(pane);
  const platform::ui::Screen::HourglassPointer sablier;
  famille = noeud->Tag();
  std::int32_t enregistrement = 0;
  const auto code = static_cast<std::int16_t>(platform::vb::Val(platform::vb::CStr(
      magasin.Element_nouveau(Variant(std::int16_t{0}), &arbre, noeud, enregistrement))));
  // Without a new element there is nothing to put in the family.
  if (code > 0) {
    Element_Courant[i] = platform::vb::Str(Variant(code)) + ";";
    Element_Nouveau_Placer(pane, code, *noeud);
  }
  std::int16_t numero = Numero(Element_Courant[i]);
  magasin.Arbre_active_ligne(arbre, numero, famille);
  const std::string sans_separateur = platform::vb::Str(Variant(numero));
  Element_Courant[i] = sans_separateur;
  const Drapeau_Garde affichage(element_ajoute_affiche_);
  onglet->Tabs()(1).Selected(true);
  Affiche_donnee(pane);
  Element_Courant[i] = sans_separateur;
  if (code > 0) {
    if (Mode_Affichage_Lu(pane) == Affichage_Fiche) {
      onglet->Tabs()(1).Selected(true);
    } else {
      Focus_Donner(pane, ListView1(pane));
    }
  }
  bouton.Enabled(true);
}

void principale::Element_Nouveau_Placer(std::int16_t pane, std::int16_t, platform::ui::Node& famille) {
  const auto i = static_cast<std::size_t>(pane);
  if (Famille_Utilisateur(Famille_Courante[i])) Famille_Tete_Ajouter(pane, famille, Element_Courant[i]);
}

void principale::Famille_Tete_Ajouter(std::int16_t pane, platform::ui::Node& famille, const std::string& tete) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  magasin.Chemise_suivante(position, titre, liste, Famille_Courante[i], 1);
  magasin.Chemise_Modifie(Famille_Courante[i], "EXISTANT", 0, "EXISTANT", tete + liste, &TreeView1(pane), &famille);
}

// A table with no code left adds nothing (the store's box says why): a snapshot then would
// take the undo of the last change away and leave one that restores nothing.
void principale::Ajout_Memo_Prendre(std::int16_t pane) {
  if (Bib_Ouverte[static_cast<std::size_t>(pane)]->Codes_Libres() > 0) Memo_Prendre(pane, "Ajout d'un élément");
}

bool principale::Ajout_Famille_Choisir(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  std::string& famille = Famille_Courante[i];
  if (platform::ui::Node* choisi = TreeView1(pane).SelectedItem();
      choisi != nullptr && choisi->Key().find('F') != std::string::npos && !choisi->Expanded()) {
    choisi->Expanded(true);
  }
  if (famille.empty() || famille.rfind("##CAT", 0) == 0) famille = "##1##";
  // With automatic families an element always belongs to one of them.
  if (famille == "##1##" && Premiere_Propriete_Standard(*Bib_Ouverte[i]) > 0) famille.clear();
  if (!famille.empty()) return true;
  platform::app::MsgBox("Pour créer un nouveau élément, il est nécessaire de sélectionner une famille...",
                        platform::app::Buttons::OK, platform::app::Icon::Information,
                        Bibliotheque_Courante->titre() + " : Ajout d'un élément");
  return false;
}

void principale::Chemise_Creer(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  platform::ui::TreeView& arbre = TreeView1(pane);
  const platform::ui::Screen::HourglassPointer sablier;
  platform::ui::Node* racine = Premier_Noeud(arbre, [](const platform::ui::Node& n) { return n.Parent() == nullptr; });
  if (racine == nullptr || Bib_Ouverte[i] == nullptr) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Pour ajouter une nouvelle famille il est nécessaire de sélectionner la famille "
                                "existante qui la contiendra...");
    return;
  }
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  Memo_Prendre(pane, "Ajout d'une nouvelle famille");
  Famille_Courante[i] = magasin.Chemise_Nouvelle("", "", 1, "", &arbre, racine);
  std::int16_t aucun = 0;
  if (magasin.Arbre_active_ligne(arbre, aucun, Famille_Courante[i]) > 0 && ListView1(pane).Visible()) {
    Focus_Donner(pane, ListView1(pane));
  }
  Element_Courant[i].clear();
  TreeView1_Click(pane);
}
