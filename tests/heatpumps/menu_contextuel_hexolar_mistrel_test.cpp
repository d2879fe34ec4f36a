// The family tree's context menu of Hexolar and Mistrel on the demo heat pumps: the items a
// pane offers for the node selected, the file item's caption and the pane the items act on.
#include "hexolar_fixture.h"


#include <map>

namespace {

enum class Selection { Aucune, Famille, Element, Detail };

struct Menu_Cas {
  std::string nom;
  bool transfert;
  std::int16_t pane;
  Selection selection;
  bool page_famille;  // the family page of the record sheet shows
  bool detail_avant;  // "Ajouter un détail" enabled before the call
  std::map<std::string, bool> actifs;  // caption: enabled
};

const std::string kAjouter = "Ajouter un élément";
const std::string kSupprimer = "Supprimer un élément";
const std::string kAjouterDetail = "Ajouter un détail";
const std::string kSupprimerDetail = "Supprimer un détail";
const std::string kCopier = "Copier la sélection";
const std::string kCouper = "Couper la sélection";
const std::string kColler = "Coller la sélection mémorisée";
const std::string kNouvelle = "Nouvelle Famille";
const std::string kRenommer = "Renommer la Famille";
const std::string kSupprimerFamille = "Supprimer la Famille";

std::map<std::string, bool> Etats(bool ajouter, bool supprimer, bool ajouter_detail, bool supprimer_detail,
                                  bool copier, bool familles, bool renommer) {
  return {{kAjouter, ajouter},
          {kSupprimer, supprimer},
          {kAjouterDetail, ajouter_detail},
          {kSupprimerDetail, supprimer_detail},
          {kCopier, copier},
          {kCouper, copier},
          {kColler, true},  // never changed here
          {kNouvelle, familles},
          {kRenommer, renommer},
          {kSupprimerFamille, familles}};
}

class MenuHexolarTest : public HexolarTest, public testing::WithParamInterface<Menu_Cas> {
 protected:
  // A node of the pane's tree of that kind, the first one found.
  platform::ui::Node* Noeud_De(Selection selection, std::int16_t pane) {
    if (selection == Selection::Aucune) return nullptr;
    if (selection == Selection::Famille) return &Noeud("Résidentiel", pane);
    platform::ui::Node& element = Noeud_Element("Résidentiel", 11, pane);
    if (selection == Selection::Element) return &element;
    // The demo heat pumps have no detail lines: one is hung under the element as the tree
    // keys them.
    return &Arbre(pane).Nodes().Add(&element, platform::ui::tvwChild, element.Key() + "T1", "Ligne 1");
  }
};

TEST_P(MenuHexolarTest, TheItemsFollowThePaneAndTheSelection) {
  const Menu_Cas& cas = GetParam();
  Demarrer_Hexolar(cas.transfert ? Etude() + ";;DEMO;;TRANSFERT" : "RIEN");
  ASSERT_EQ(fenetre->Mode_Courant, cas.transfert ? Mode_Transfert : Mode_Saisie);
  platform::ui::Node* noeud = Noeud_De(cas.selection, cas.pane);
  if (noeud != nullptr) {
    Choisir(*noeud, cas.pane);
  } else {
    Arbre(cas.pane).SelectedItem(nullptr);
  }
  fenetre->Fiche_intro->Visible(cas.page_famille);
  fenetre->Menu_ajouter_detail.Enabled(cas.detail_avant);
  boxes.ExpectMenuChoice("");
  fenetre->TreeView1_MouseDown(cas.pane, platform::ui::vbRightButton, 0, 200, 200);

  auto [actifs, enregistrer] = Dernier_Menu(cas.actifs);
  // Hexolar's sheet hides the detail-line items: their states are read on the items.
  for (const platform::ui::Menu* detail : {&fenetre->Menu_ajouter_detail, &fenetre->Menu_supprimer_detail}) {
    EXPECT_EQ(actifs.count(detail->Caption()), 0u) << detail->Caption();
    if (cas.actifs.count(detail->Caption()) != 0) actifs[detail->Caption()] = detail->Enabled();
  }
  EXPECT_EQ(actifs, cas.actifs);
  EXPECT_EQ(enregistrer, cas.pane == 0 ? "Copie du fichier Liste des pompes à chaleur"
                                       : "Importer une nouvelle liste d'éléments");
  EXPECT_EQ(fenetre->Menu_rien0.Tag(), cas.pane == 0 ? " 0" : " 1");
}

INSTANTIATE_TEST_SUITE_P(
    Panes, MenuHexolarTest,
    testing::Values(
        Menu_Cas{"NothingSelected", false, 0, Selection::Aucune, true, true,
                 Etats(true, false, false, false, false, false, false)},
        Menu_Cas{"FamilyOnItsPage", false, 0, Selection::Famille, true, false,
                 Etats(true, true, true, false, true, true, true)},
        Menu_Cas{"ElementOnTheSheet", false, 0, Selection::Element, false, false,
                 Etats(true, true, true, false, true, true, false)},
        Menu_Cas{"DetailLine", false, 0, Selection::Detail, false, false,
                 Etats(true, true, true, true, true, true, false)},
        Menu_Cas{"TransferLeavesTheDetailItemDisabled", true, 0, Selection::Famille, true, false,
                 Etats(true, true, false, false, true, true, true)},
        Menu_Cas{"TransferLeavesTheDetailItemEnabled", true, 0, Selection::Famille, true, true,
                 Etats(true, true, true, false, true, true, true)},
        Menu_Cas{"SecondLibrary", true, 1, Selection::Famille, true, true,
                 Etats(false, false, false, false, true, false, false)},
        Menu_Cas{"SecondLibraryNothingSelected", true, 1, Selection::Aucune, true, true,
                 Etats(false, false, false, false, false, false, false)}),
    [](const testing::TestParamInfo<Menu_Cas>& cas) { return cas.param.nom; });

}  // namespace
