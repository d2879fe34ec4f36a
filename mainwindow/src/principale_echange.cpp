// The record sheet's buttons saisie_c and the catalogue chooser's reply, handed to the
// element exchange when the record sheet's request is the one waiting for it, or, in the
// programs that refuse it, when it comes from another catalogue.
#include "mainwindow/principale.h"

#include "framework/cls_programme.h"
#include "framework/commande_echange.h"
#include "platform/vb/conversion.h"

Gestion_commune::Fenetre_Echange principale::Echange_Fenetre() {
  return {.arbre = TreeView1(0),
          .onglet = *onglet,
          .arbre_clic = [this] { TreeView1_Click(0); },
          .memo = [this](const std::string& libelle) { Memo_Prendre(0, libelle); },
          .magasin_nouveau = [this] { return Magasin_Nouveau(); },
          .reafficher =
              [this] {
                std::int16_t pane = 0;
                affiche_bibli(pane);
                std::int16_t element = Element_Numero();
                Bib_Ouverte[0]->Arbre_active_ligne(TreeView1(0), element, Famille_Courante[0]);
                Affiche_donnee(pane);
              }};
}

void principale::Echange_Relier() {
  saisie_c.On(&platform::ui::Button3D::OnClick, [this](std::int16_t i) { saisie_c_Click(i); });
}

void principale::saisie_c_Click(std::int16_t Index) {
  if (Bib_Ouverte[0] == nullptr) return;
  if (Index == 1) Echange_Attendu = Demande_Echange::Fiche;
  Gestion_commune::Fenetre_Echange fenetre = Echange_Fenetre();
  Gestion_commune::fiche_saisie_c_Click(Index, *Bib_Ouverte[0], Famille_Courante[0], fenetre);
}

void principale::Echange_Executer(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                                  Gestion_commune::Fenetre_Echange& fenetre) {
  Gestion_commune::Gestion_Echange(bib, element, famille, fenetre);
}

void principale::Echange_Recevoir() {
  CLS_Fenetre* entree = Programme().fenetre(1);
  if (entree == nullptr || Bib_Ouverte[0] == nullptr) return;
  const std::string reponse = platform::vb::CStr(entree->Commande());
  const std::string code = Commande_Echange::Lire(reponse).code;
  const bool refusee = Reponse_Etrangere_Refusee();
  // An element of the climatic sites stays for whoever asked for it.
  if (!refusee && code == "SITES") return;
  const bool etrangere = !code.empty() && code != Bib_Ouverte[0]->Code_bibliotheqUE();
  if (Echange_Attendu == Demande_Echange::Fiche || (refusee && etrangere)) {
    Gestion_commune::Fenetre_Echange fenetre = Echange_Fenetre();
    Echange_Executer(*Bib_Ouverte[0], Element_Numero(), Famille_Courante[0], fenetre);
  }
  // A reply to another request, or to none, replaces nothing and is not kept.
  entree->Commande(platform::vb::Variant(""));
  if (!reponse.empty()) Echange_Attendu = Demande_Echange::Aucune;
}
