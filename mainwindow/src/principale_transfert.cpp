// The transfer in run mode TRANSFERT: the selected elements of one pane copied into the
// selected family of the other, c_transfert(0) from the library (pane 1) into the
// catalogue (pane 0), c_transfert(1) the other way.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/noeuds_arbre.h"
#include "mainwindow/familles_commandes.h"
#include "framework/numero_texte.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::ui::Node;

struct Sens_Transfert {
  std::int16_t source;
  std::int16_t destination;
  const char* libelle;
  const char* reussite;
};

const Sens_Transfert kSens[2] = {
    {1, 0, "Importation d'un élément",
     "Les éléments sélectionnés de la bibliothéque ont été copiés dans le catalogue de l'étude."},
    // An export goes into the library, and the message says so.
    {0, 1, "Exportation d'un élément", "Les éléments sélectionnés du catalogue ont été copiés dans la bibliothéque."},
};

std::string Titre(CLS_Bib_ouverture& magasin) { return platform::vb::CStr(magasin.Parametrage_get(Parametre_Titre, 0)); }

// The node of the pane's family; the root when no family is selected.
Node* Noeud_Famille(platform::ui::TreeView& arbre, const std::string& famille) {
  if (famille.empty()) return Premier_Noeud(arbre, [](const Node& n) { return n.Parent() == nullptr; });
  return Noeud_Etiquette(arbre, famille);
}

}  // namespace

void principale::c_transfert_Click(std::int16_t Index) {
  if (Index < 0 || Index > 1 || Bib_Ouverte[0] == nullptr || Bib_Ouverte[1] == nullptr) return;
  std::array<Node*, 2> familles{};
  for (std::int16_t p = 0; p < 2; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const std::string& autre_element = Element_Courant[1 - i];
    if (Famille_Courante[i].empty() && platform::vb::Val(autre_element) > 0) {
      const std::string automatique =
          Famille_Automatique_De(*Bib_Ouverte[i], *Bib_Ouverte[1 - i], Numero(autre_element));
      if (!automatique.empty()) Famille_Courante[i] = automatique;
    }
    familles[i] = Noeud_Famille(TreeView1(p), Famille_Courante[i]);
  }

  const Sens_Transfert& sens = kSens[Index];
  const auto s = static_cast<std::size_t>(sens.source);
  const auto d = static_cast<std::size_t>(sens.destination);
  // Without a family node there is no element node either: the family node decides.
  if (familles[s] == nullptr) {
    platform::app::MsgBox("Sélectionnez un élément de la liste '" + Titre(*Bib_Ouverte[s]) + "' et redemandez sa copie.",
                          platform::app::Buttons::OK, platform::app::Icon::Information, Titre(*Bib_Ouverte[0]));
    return;
  }

  // The snapshot waits for the first write: a copy that the questions stop before it
  // leaves the last change undoable. Only the receiving store changes, so it alone is
  // snapshotted: the other keeps the undo of its own last change (the catalogue's, once
  // TRANSFERT is left after an export).
  CLS_Bib_ouverture::Transfert_Suivi suivi{};
  std::int32_t copies = 0;
  std::int32_t refuses = 0;
  suivi.copies = &copies;
  suivi.refuses = &refuses;
  suivi.avant = [this, &sens] { Memo_Prendre(sens.destination, sens.libelle); };
  bool controle = true;
  bool questions = true;
  std::string valeur_unique;
  const bool copie = Bib_Ouverte[s]->Element_deplace(Famille_Courante[s], Element_Courant[s], *Bib_Ouverte[d],
                                                     Famille_Courante[d], &TreeView1(sens.source), familles[s],
                                                     &TreeView1(sens.destination), familles[d], controle, questions,
                                                     valeur_unique, suivi);
  std::int16_t destination = sens.destination;
  Affiche_donnee(destination);
  // The store has shown why a copy stopped or left an element out; the elements copied
  // until then stay.
  if (copies == 0) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Aucun élément n'a été copié.");
  } else if (copie && refuses == 0) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, sens.reussite);
  } else {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Les éléments sélectionnés n'ont pas tous été copiés.");
  }
}
