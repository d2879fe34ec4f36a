#pragma once
// Hexolar's window driven as a person does: clicks on the buttons of its shown toolbars.

#include "hexolar_fixture.h"

#include "platform/ui/simulated_user.h"

#include <cstdint>
#include <string>

class HexolarClicsTest : public HexolarTest {
 protected:
  void Cliquer_Principal(const std::string& cle) {
    platform::ui::simulated_user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  void Cliquer_Reseau(std::int16_t pane, const std::string& cle) {
    platform::ui::simulated_user::ClickButton(fenetre->Toolbar_reseau(pane), fenetre->Toolbar_reseau(pane).Buttons()(cle));
  }
  // Clicks the first node of that text in the pane's tree, its family expanded first when
  // `premier_enfant` asks for the family's first element instead.
  void Cliquer_Noeud(const std::string& texte, std::int16_t pane = 0, bool premier_enfant = false) {
    platform::ui::TreeView& arbre = fenetre->TreeView1(pane);
    for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
      platform::ui::Node& noeud = arbre.Nodes()(k);
      if (noeud.Text() != texte) continue;
      if (!premier_enfant) return platform::ui::simulated_user::ClickNode(arbre, noeud);
      platform::ui::simulated_user::ExpandNode(arbre, noeud);
      ASSERT_NE(noeud.Child(), nullptr) << texte;
      return platform::ui::simulated_user::ClickNode(arbre, *noeud.Child());
    }
    ADD_FAILURE() << "no node " << texte << " in pane " << pane;
  }
};
