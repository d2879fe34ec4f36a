// What the main window shows of its catalogue: the family tree with its lazy families, the
// remembered family and element, the catalogue's own icons and the table of a family.
#include "principale_fixture.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "test_support/tree_outline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Rows are read by index from 1 to Count, in the order the list holds them, so comparing the
// result checks the order of the rows as well as their content.
std::vector<std::string> Etiquettes_Lignes(platform::ui::ListView& vue) {
  std::vector<std::string> etiquettes;
  for (std::int32_t i = 1; i <= vue.ListItems().Count(); ++i) etiquettes.push_back(vue.ListItems()(i).Tag());
  return etiquettes;
}

// Follows Child and then Next, so only direct children are returned, in tree order; a node without
// children gives an empty vector.
std::vector<std::string> Cles_Enfants(const platform::ui::Node& noeud) {
  std::vector<std::string> cles;
  for (const platform::ui::Node* enfant = noeud.Child(); enfant != nullptr; enfant = enfant->Next()) {
    cles.push_back(enfant->Key());
  }
  return cles;
}

// A family is filled lazily: before it is opened, N0C1F1 holds a single placeholder child whose
// key ends in D0. Expanding it puts one node per record in its place, keyed by the family's key,
// "D" and the element code, so code 12 becomes N0C1F1D12.
TEST_F(PrincipaleTest, StartUpFillsTheTreeAndAnExpandedFamilyGetsItsElements) {
  catalogue.Parameter(6, "2");  // element nodes show their name
  Demarrer();
  platform::ui::TreeView& arbre = fenetre->TreeView1(0);
  ASSERT_GT(arbre.Nodes().Count(), 0);
  const platform::ui::Node& catalogue_noeud = arbre.Nodes()(1);
  EXPECT_EQ(catalogue_noeud.Tag(), "##CAT DEPARTEMENTS##");
  EXPECT_TRUE(catalogue_noeud.Expanded());
  platform::ui::Node& complete = arbre.Nodes()("N0C1F1");
  EXPECT_EQ(complete.Text(), "Liste complète");
  EXPECT_EQ(Cles_Enfants(complete), std::vector<std::string>{"N0C1F1D0"});

  complete.Expanded(true);
  EXPECT_EQ(Cles_Enfants(complete), (std::vector<std::string>{"N0C1F1D1", "N0C1F1D12"}));
  EXPECT_EQ(arbre.Nodes()("N0C1F1D12").Text(), "AVEYRON");
  EXPECT_EQ(Chargement_Fiche, 0);
}

TEST_F(PrincipaleTest, TheRememberedFamilyAndElementAreSelectedAtStartUp) {
  // Both parameters must be set before Demarrer, which writes the catalogue to disk. The test
  // never expands the family, yet N0C1F1D12 is expected as the selection, so start-up itself has
  // to fill the remembered family before it can select the element.
  catalogue.Parameter(17, "##1##").Parameter(23, " 12;");
  Demarrer();
  EXPECT_EQ(fenetre->Famille_Courante[0], "##1##");
  platform::ui::Node* choisi = fenetre->TreeView1(0).SelectedItem();
  ASSERT_NE(choisi, nullptr);
  EXPECT_EQ(choisi->Key(), "N0C1F1D12");
  EXPECT_EQ(Chargement_Fiche, 0);
}

TEST_F(PrincipaleTest, TheFiveKindsOfNodeGetTheirImagesInTheirOrder) {
  Demarrer();
  CLS_Bib_ouverture& magasin = *fenetre->Bib_Ouverte[0];
  // The kinds are asked for in the order 2, 3, 1, 4, 5 and must answer positions 1 to 5, so kind 2
  // has the first image and kind 1 the third. Changing the order of these calls changes what the
  // test demands.
  const std::vector<std::int16_t> positions = {magasin.Icone_Num_image(2), magasin.Icone_Num_image(3),
                                               magasin.Icone_Num_image(1), magasin.Icone_Num_image(4),
                                               magasin.Icone_Num_image(5)};
  EXPECT_EQ(positions, (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
  platform::ui::ListImageCollection& images = fenetre->ImageList1(0).ListImages();
  EXPECT_EQ(images.Count(), 5);
  EXPECT_EQ(fenetre->TreeView1(0).ImageList(), &fenetre->ImageList1(0));
}

struct Tableau_Cas {
  std::string nom;
  std::string famille;
  std::vector<std::string> lignes;  // the row Tags, the element codes
};

class TableauTest : public PrincipaleTest, public testing::WithParamInterface<Tableau_Cas> {};

TEST_P(TableauTest, TheTableListsTheCurrentFamily) {
  Demarrer();
  // The family is set directly, without clicking a node, and before the switch to the table,
  // because the rows are expected to follow this value.
  fenetre->Famille_Courante[0] = GetParam().famille;
  std::int16_t pane = 0;
  fenetre->Mode_Affichage_Change(pane, Affichage_Tableau);
  EXPECT_EQ(Etiquettes_Lignes(fenetre->ListView1(0)), GetParam().lignes);
}

// "##1##" lists both records that Demarrer writes, codes 1 and 12. An empty family must give an
// empty table, not the whole catalogue.
INSTANTIATE_TEST_SUITE_P(Familles, TableauTest,
                         testing::Values(Tableau_Cas{"ListeComplete", "##1##", {"1", "12"}},
                                         Tableau_Cas{"SansFamille", "", {}}),
                         [](const testing::TestParamInfo<Tableau_Cas>& cas) { return cas.param.nom; });

}  // namespace
