// The table view: columns from the definition, rows of a list with value-list labels,
// selection by code, and the column widths saved.

#include "store_fixture.h"

#include "platform/ui/form.h"
#include "platform/ui/list_view.h"

namespace {

using platform::ui::ListView;

// The codes differ from the record numbers: 2, 3 and 12 stand in records 1, 2 and 3, so mixing up
// the two would show.
class StoreTable : public StoreTest {
 protected:
  StoreTable() {
    test_support::CatalogueBuilder catalogue = Departements();
    catalogue.Record(1, {std::int16_t{2}, "AISNE", std::int16_t{0}})
        .Record(1, {std::int16_t{3}, "ALLIER", std::int16_t{2}})
        .Record(1, {std::int16_t{12}, "AVEYRON", std::int16_t{1}});
    Open(store, catalogue);
  }
  // A row gives its key, name, zone label and tag: ALLIER with zone 2 reads "3; ALLIER H3 3".
  // Items count from 1.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    auto& items = ListView1.ListItems();
    for (std::int32_t i = 1; i <= items.Count(); ++i) {
      rows.push_back(items(i).Key() + " " + items(i).Text() + " " + items(i).SubItems(1) + " " + items(i).Tag());
    }
    return rows;
  }
  CLS_Bib_ouverture store;
  // Declared before the list view, which is built on it and so must be destroyed first.
  platform::ui::Form window{"principale"};
  ListView ListView1{window, "ListView1", 0};
};

TEST_F(StoreTable, ColumnsAndRowsFollowTheDefinitionAndTheList) {
  store.Tableau_Affiche(ListView1, "3;2;");
  auto& columns = ListView1.ColumnHeaders();
  ASSERT_EQ(columns.Count(), 5);
  EXPECT_EQ(columns(1).Key(), "C1");
  // Column n shows property n + 1, so column 2 has property 3 in its tag.
  EXPECT_EQ(columns(2).Text(), "Zone");
  EXPECT_EQ(columns(2).Tag(), "3");
  EXPECT_EQ(columns(2).Width(), 1000);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"3; ALLIER H3 3", "2; AISNE H1 2"}));
  // Rows keep the order of the list. The tab is ignored, the unknown 999 gives no row, and the
  // second 3 adds none.
  store.Tableau_Affiche(ListView1, "12;\t3;999;3;");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"12; AVEYRON H2 12", "3; ALLIER H3 3"}));
  store.Tableau_Affiche(ListView1, "TOUS");
  EXPECT_EQ(ListView1.ListItems().Count(), 3);
  EXPECT_EQ(store.num_fichier(), 0);
}

TEST_F(StoreTable, CellsShowTheRecordsAsTheFillReadThem) {
  store.Tableau_Affiche(ListView1, "TOUS");
  platform::vb::Variant zone = std::int16_t{0};
  // Code 3, property 3: ALLIER's zone goes from 2 to 0 in the store, but the rows already filled
  // do not follow until the next fill.
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{3}, 3, zone, nullptr, 0));
  const platform::ui::ListItem& allier = ListView1.ListItems()("3;");
  std::vector<std::string> cells;
  for (std::int16_t c = 1; c <= allier.ListSubItems().Count(); ++c) cells.push_back(allier.SubItems(c));
  // Zone, altitude, population and the map picture, as they stood when the table was shown.
  EXPECT_EQ(cells, (std::vector<std::string>{"H3", "0", "0", ""}));
  store.Tableau_Affiche(ListView1, "TOUS");
  EXPECT_EQ(ListView1.ListItems()("3;").SubItems(1), "H1");
}

TEST_F(StoreTable, ActiveLineSelectsTheListedRows) {
  store.Tableau_Affiche(ListView1, "TOUS");
  // The result is the row's number, 3 for code 12; an empty list gives 0 and clears the selection.
  EXPECT_EQ(store.Tableau_active_ligne(ListView1, "12;"), 3);
  EXPECT_TRUE(ListView1.ListItems()(3).Selected());
  EXPECT_EQ(store.Tableau_active_ligne(ListView1, ""), 0);
  EXPECT_EQ(ListView1.SelectedItem(), nullptr);
}

TEST_F(StoreTable, SavedWidthsHideAColumnDraggedToZero) {
  store.Tableau_Creation(ListView1);
  ListView1.ColumnHeaders()(2).Width(0);
  ListView1.ColumnHeaders()(3).Width(1500);
  store.Tableau_Parametrage_Sauve(ListView1);
  // The 0 is saved as the former 1000 made negative, which marks the column hidden; the next
  // creation turns it back into a width of 0.
  EXPECT_EQ(store.Propriete_affichage_largeur(3), -1000);
  EXPECT_EQ(store.Propriete_affichage_largeur(4), 1500);
  EXPECT_TRUE(store.Fichier_modifie());
  store.Tableau_Creation(ListView1);
  EXPECT_EQ(ListView1.ColumnHeaders()(2).Width(), 0);
}

}  // namespace
