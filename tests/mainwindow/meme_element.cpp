/*
 * Checks that the parts of the window showing pane 0 agree on one current element, and returns its
 * number. The number read from Element_Courant is the reference; the tree, the record sheet, the
 * table and the status bar are each compared with it, the last three through what they display.
 * Hidden views are skipped. Failures are recorded without stopping, so one call can report several
 * views that disagree, each tagged with the step given by the caller.
 */
#include "meme_element.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <gtest/gtest.h>

namespace {

using platform::vb::Variant;

// The key tells the kinds of node apart: an element's has a 'D' and no 'T'.
bool Noeud_Element(const platform::ui::Node& noeud) {
  return noeud.Key().find('T') == std::string::npos && noeud.Key().find('D') != std::string::npos;
}

// The trimmed value of the code property (2) of the element.
std::string Code_Stocke(CLS_Bib_ouverture& magasin, std::int16_t element) {
  // Read from the library rather than from the window, so that the sheet is compared with an
  // independent value.
  std::int32_t enregistrement = 0;
  return platform::vb::Trim(platform::vb::CStr(magasin.Element_Charge(2, Variant(element), enregistrement)));
}

}  // namespace

// Pane 0 must have an open library, since its pointer is dereferenced at once. A result of 0 means
// that no element is current.
std::int16_t Meme_Element(principale& fenetre, const std::string& etape) {
  SCOPED_TRACE("after " + etape);
  CLS_Bib_ouverture& magasin = *fenetre.Bib_Ouverte[0];
  const std::int16_t element = Numero(fenetre.Element_Courant[0]);
  // The tree: the element's node, or the family's when none is current.
  const platform::ui::Node* choisi = fenetre.TreeView1(0).SelectedItem();
  if (choisi == nullptr) {
    // ADD_FAILURE is used because GoogleTest's ASSERT macros cannot leave a function that returns
    // a value.
    ADD_FAILURE() << "no node is selected while the window acts on" << fenetre.Element_Courant[0] << " of "
                  << fenetre.Famille_Courante[0];
  } else if (element > 0) {
    EXPECT_TRUE(Noeud_Element(*choisi)) << "selected: " << choisi->Text();
    EXPECT_EQ(Numero(choisi->Tag()), element) << "selected: " << choisi->Text();
  } else if (!fenetre.Famille_Courante[0].empty()) {
    EXPECT_EQ(choisi->Tag(), fenetre.Famille_Courante[0]) << "selected: " << choisi->Text();
  }
  // The record sheet: its code field shows the element, or the family page shows none.
  if (fenetre.onglet->Visible()) {
    if (element > 0) {
      EXPECT_FALSE(fenetre.Fiche_intro->Visible()) << "the family page is shown for element " << element;
      for (const platform::ui::Saisie* champ : fenetre.Saisie1.Elements()) {
        // Only visible input fields of property 2 count; a title bearing the same number shows a
        // label, not the code.
        if (Numero(champ->Tag()) != 2 || champ->style_titre() || !champ->Visible()) continue;
        EXPECT_EQ(platform::vb::Trim(champ->Text()), Code_Stocke(magasin, element)) << "the sheet's code field";
      }
    } else {
      EXPECT_TRUE(fenetre.Fiche_intro->Visible()) << "an element's page is shown without a current element";
    }
  }
  // The table: the highlighted row is the element's.
  platform::ui::ListView& vue = fenetre.ListView1(0);
  if (vue.Visible() && element > 0) {
    const platform::ui::ListItem* rangee = vue.SelectedItem();
    if (rangee == nullptr) {
      ADD_FAILURE() << "no row is highlighted while the window acts on element " << element;
    } else {
      EXPECT_EQ(Numero(rangee->Tag()), element) << "highlighted: " << rangee->Text();
    }
  }
  // The status bar names no other element of the tree between quotes.
  const std::string etat = fenetre.StatusBar1.Panels()(3).Text();
  platform::ui::NodeCollection& noeuds = fenetre.TreeView1(0).Nodes();
  // Nodes are numbered from 1. The quotes keep a short code from matching inside a longer one: '2'
  // is not found in '22'.
  for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
    const platform::ui::Node& noeud = noeuds(k);
    if (!Noeud_Element(noeud) || Numero(noeud.Tag()) == element) continue;
    EXPECT_EQ(etat.find("'" + noeud.Text() + "'"), std::string::npos) << "the status bar: " << etat;
    EXPECT_EQ(etat.find("'" + Code_Stocke(magasin, Numero(noeud.Tag())) + "'"), std::string::npos)
        << "the status bar: " << etat;
  }
  return element;
}
