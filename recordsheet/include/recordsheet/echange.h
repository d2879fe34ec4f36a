#pragma once
// The exchange of the displayed element with an element chosen in the catalogue chooser
// (window 5), and the record-sheet buttons `saisie_c` that ask for it or move to the next
// or previous element of the family.
//
// The chooser's reply waits in window 1's Commande: "<code>; <element>;..." names the
// catalogue and the element of its standard library that replaces the displayed one.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/tree_view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Gestion_commune {

// What the exchange and the buttons use of the window that shows the record sheet.
struct Fenetre_Echange {
  platform::ui::TreeView& arbre;  // the family tree of pane 0
  platform::ui::TabStrip& onglet;
  // The window's click on that tree: it shows the selected node.
  std::function<void()> arbre_clic;
  // The undo snapshot of the displayed catalogue, on the window's undo and redo buttons.
  std::function<void(const std::string& libelle)> memo;
  // A store of the window's variant, for the standard library.
  std::function<std::unique_ptr<CLS_Bib_ouverture>()> magasin_nouveau;
  // Redraws the tree and the displayed element after the catalogue was put back.
  std::function<void()> reafficher;
};

// Index 0 shows the second tab, 1 asks the chooser, 2 and 3 show the next and the previous
// element of the family, wrapping round.
void fiche_saisie_c_Click(std::int16_t Index, CLS_Bib_ouverture& bib, const std::string& famille,
                          Fenetre_Echange& fenetre);

// What a program's exchange asks and keeps of the displayed element.
struct Variante_Echange {
  // The question for the chosen element's name, and the box's title after the program title;
  // without a question the element is replaced at once.
  std::function<std::string(const std::string& nom)> question;
  std::string titre;
  // The property whose value the copy takes from the displayed element, 0 for none, for the
  // displayed element's and the chosen element's records and the family shown.
  std::function<std::int16_t(CLS_Bib_ouverture& bib, std::int32_t affiche, CLS_Bib_ouverture& standard,
                             std::int32_t choisi, const std::string& famille)>
      propriete_gardee;
};

// Consumes the reply in window 1's Commande: the chosen element is
// copied into the family and takes the displayed element's property 2, then the displayed
// element leaves the family (or the catalogue, for a built-in family). When a step fails the
// catalogue is put back as it was. A reply while no element is shown is discarded.
void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                     Fenetre_Echange& fenetre);
// The same exchange with the question and the kept property of another program.
void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                     Fenetre_Echange& fenetre, const Variante_Echange& variante);

}  // namespace Gestion_commune
