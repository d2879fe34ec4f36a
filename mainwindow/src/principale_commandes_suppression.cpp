// The delete command of pane 0: the current element, or the whole family when no element
// is current, after a question; elements the study uses are never deleted.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::vb::Trim;

// True only for an explicit Yes. Closing the box or answering No counts as a refusal, so both
// callers leave the catalogue untouched.
bool Demander(const std::string& texte, const std::string& titre) {
  return platform::app::MsgBox(texte, Buttons::YesNo, Icon::Stop, titre) == Answer::Yes;
}

}  // namespace

principale::Textes_Suppression principale::Suppression_Textes() const {
  return {.note_famille_utilisateur = "(Cet élément ne sera pas effacé, s'il est présent, dans les autres familles. )",
          .famille_supprimee = "La chemise sélectionné a été totalement supprimé."};
}

// Settles the family first, then hands over to Famille_Supprimer or Element_Retirer. Both return
// false only when the study blocks the deletion. A declined question returns true, so the pane is
// still redrawn.
void principale::Element_Supprimer(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  // A catalogue tag is no family to delete from; the command falls back on the complete list,
  // "##1##".
  if (Famille_Courante[i].rfind("##CAT", 0) == 0) Famille_Courante[i] = "##1##";
  // This may also rewrite Famille_Courante: when the tag was an element's, it becomes the tag of
  // the family above it. Both helpers rely on that corrected tag.
  platform::ui::Node* famille = Famille_Rederiver(pane);
  if (famille == nullptr) return;
  // The leading number decides: "12;" gives 12 and removes that element, while an empty string
  // gives 0 and targets the family.
  const bool acheve = platform::vb::Val(Element_Courant[i]) <= 0 ? Famille_Supprimer(pane, *famille)
                                                                  : Element_Retirer(pane, *famille);
  if (!acheve) return;
  // The table drops the rows of what went; the click below keeps a table it thinks current.
  Affiche_donnee(pane);
  // Read again here because the deletion may have put a neighbour in Element_Courant or emptied
  // it.
  std::int16_t element = Numero(Element_Courant[i]);
  Bib_Ouverte[i]->Arbre_active_ligne(TreeView1(pane), element, Famille_Courante[i]);
  TreeView1_Click(0);
  // The helpers switch to the hourglass and never switch back. Each path that does so returns
  // true, hence ends here.
  platform::ui::Screen::MousePointer(platform::ui::vbArrow);
}

// False when the family holds an element the study uses: the command ends at its box.
bool principale::Famille_Supprimer(std::int16_t pane, platform::ui::Node& famille) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  // A reference into Famille_Courante: clearing it further down leaves the pane without a family.
  std::string& etiquette = Famille_Courante[i];
  if (etiquette.empty()) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Pour supprimer un élément il est nécessaire qu'il soit Sélectionné...");
    return true;
  }
  const std::string titre = Bibliotheque_Courante->titre() + " : Suppression d'une famille";
  std::int16_t position = 0;
  std::string titre_famille;
  std::string liste;
  if (!magasin.Chemise_suivante(position, titre_famille, liste, etiquette, 0).empty()) {
    // Fields count from 1: "12;15" is checked as 12, then 15. The first element in use ends the
    // command before the question and the snapshot, so nothing has changed yet.
    for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, ";"); ++k) {
      if (!Bibliotheque_Courante->Element_Proteger(
              platform::vb::Variant(platform::vb::Val(GESTDDE::Champ_Extrait(liste, k, ";"))))) continue;
      platform::app::MsgBox("Cette famille contient un ou plusieurs éléments utilisés par l'étude, la suppression de la "
                            "famille est donc impossible !",
                            Buttons::OK, Icon::Information, titre);
      return false;
    }
  }
  const std::string texte = famille.Text();
  std::string question;
  // The tag picks only the wording: the complete list and the "##F" families lose their elements
  // from the file, other families are announced as losing the family alone. The same store call
  // follows in each case.
  if (etiquette == "##1##") {
    question = "La suppression de la famille 'Liste Complète effacera TOTALEMENT le fichier, voulez-vous réellement "
               "supprimer la totalité des éléments ?";
  } else if (etiquette.rfind("##F", 0) == 0) {
    question = "La suppression de la famille '" + texte +
               "' effacera TOTALEMENT ses éléments du fichier, voulez-vous réellement supprimer la totalité des "
               "éléments ?";
  } else {
    question = "Voulez-vous supprimer définitivement la famille '" + Trim(texte) + "' ?";
  }
  // Declining comes before the snapshot, so the previous undo step survives.
  if (!Demander(question, titre)) return true;
  platform::ui::Screen::MousePointer(platform::ui::vbHourglass);
  // The snapshot must precede Chemise_Supprime, or undo would restore a catalogue already without
  // the family.
  Memo_Prendre(pane, "Suppression de la famille '" + Trim(texte) + "'");
  // The store gets a copy, so the pane's own tag and element are emptied only once it reports
  // success.
  std::string nom = etiquette;
  if (magasin.Chemise_Supprime(nom, 1, &TreeView1(pane), &famille)) {
    etiquette.clear();
    Element_Courant[i].clear();
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, Suppression_Textes().famille_supprimee);
  }
  return true;
}

// False when the study uses the element: the command ends at its box.
bool principale::Element_Retirer(std::int16_t pane, platform::ui::Node& famille) {
  const auto i = static_cast<std::size_t>(pane);
  const std::string& etiquette = Famille_Courante[i];
  const auto code = Numero(Element_Courant[i]);
  // Read while the record still exists; the question, the refusal box and the undo label all use
  // it.
  const std::string nom = Trim(Element_Nom(pane, code));
  const std::string titre = Bibliotheque_Courante->titre() + " : Suppression d'un élément";
  if (Bibliotheque_Courante->Element_Proteger(platform::vb::Variant(code))) {
    platform::app::MsgBox("L'élément '" + nom + "' est utilisé par l'étude, sa suppression est impossible !", Buttons::OK,
                          Icon::Information, titre);
    return false;
  }
  // In the complete list or a "##F" family the question speaks of a final deletion; elsewhere it
  // adds that the element stays in the other families.
  const bool definitive = etiquette == "##1##" || etiquette.rfind("##F", 0) == 0;
  const std::string question =
      definitive ? "Voulez-vous supprimer définitivement l'élément '" + nom + "' ?"
                 : "Voulez-vous supprimer l'élément '" + nom + "' de la famille en cours ?" + "\r" +
                       Suppression_Textes().note_famille_utilisateur;
  if (!Demander(question, titre)) return true;
  platform::ui::Screen::MousePointer(platform::ui::vbHourglass);
  Memo_Prendre(pane, "Suppression de l'élément '" + nom + "'");
  std::int16_t filtre = 0;
  platform::ui::TreeView& arbre = TreeView1(pane);
  // Found before the deletion, while the element still has a row or node to count from.
  const std::string voisin = Element_Voisin(pane, famille, code);
  if (!Bib_Ouverte[i]->Element_supprime(Element_Courant[i], &famille, &arbre, "", filtre)) return true;
  // The ";" gives the form Element_Ajouter also stores: a neighbour tagged 15 becomes "15;".
  if (!voisin.empty()) Element_Courant[i] = voisin + ";";
  return true;
}

// The element that takes a deleted one's place: the one after it, or before it when it was the
// last, in the order the table shows when it is shown, else in the family's nodes; "" when it
// was alone.
std::string principale::Element_Voisin(std::int16_t pane, const platform::ui::Node& famille, std::int16_t code) {
  platform::ui::ListView& vue = ListView1(pane);
  const platform::ui::ListItem* rangee = vue.SelectedItem();
  // The table's order counts only if its selected row is the element being deleted; otherwise the
  // tree decides.
  if (vue.Visible() && rangee != nullptr && Numero(rangee->Tag()) == code) {
    const std::int32_t k = rangee->Index();
    // Rows count from 1. Of three rows, deleting row 2 picks row 3, deleting row 3 picks row 2; a
    // single row gives "".
    if (k < vue.ListItems().Count()) return vue.ListItems()(k + 1).Tag();
    return k > 1 ? vue.ListItems()(k - 1).Tag() : "";
  }
  // An element's node key is its family's key, "D" and the code, so code 12 ends in "D12".
  // Famille_Rederiver cuts the key at that same "D".
  const platform::ui::Node* noeud = TreeView1(pane).Nodes().Find(famille.Key() + "D" + std::to_string(code));
  if (noeud == nullptr || noeud->Parent() != &famille) return "";
  const platform::ui::Node* voisin = noeud->Next() != nullptr ? noeud->Next() : noeud->Previous();
  return voisin != nullptr ? voisin->Tag() : "";
}
