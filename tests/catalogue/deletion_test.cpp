// Deletion out of a user family and definitive deletion with its cascade; insertion, and the
// move of a record to another place in its table.

#include "store_fixture.h"
#include "write_fault.h"

#include "platform/files/fault_point.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "test_support/tree_outline.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ui::Node;
using platform::vb::Variant;
using test_support::CatalogueBuilder;

// Table 1 "PAROI" owns layers in table 2 "COUCHE" through property 3 (type 200) whose
// link property is `link`.
CatalogueBuilder Walls(const std::string& code, std::int16_t link) {
  CatalogueBuilder catalogue(code);
  catalogue.Table(1, "PAROI")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 10})
      .Property({.number = 3, .type = 200, .width = 2, .format = "COUCHE", .unit = link})
      .Record(1, {std::int16_t{1}, "MUR"})
      .Record(1, {std::int16_t{2}, "TOIT"})
      .Table(2, "COUCHE")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 1, .width = 2})
      .Record(2, {std::int16_t{1}, std::int16_t{1}})
      .Record(2, {std::int16_t{2}, std::int16_t{2}})
      .Record(2, {std::int16_t{3}, std::int16_t{1}})
      .Parameter(6, "2")
      .Parameter(16, "Paroi")
      .Families("\r\n[CHEMISE]\r\nA\r\n\r\n1\r\n[DONNEES]\r\n1;2;\r\n");
  return catalogue;
}

class StoreDeletion : public StoreTest {
 protected:
  std::size_t Records(CLS_Bib_ouverture& store, std::int16_t table) {
    return ReadWorking(store, "DON" + std::to_string(table) + ".CNC").size() /
           (table == 1 ? 14u : 4u);
  }
  void Fill(CLS_Bib_ouverture& store) {
    bool at_once = true;
    std::string tag;
    store.Arbre_Chemise_affiche(tree, "", nullptr, 0, true, at_once, tag);
  }
  platform::ui::Form window{"principale"};
  platform::ui::TreeView tree{window, "TreeView1", 0};
  std::int16_t no_filter = 0;
};

TEST_F(StoreDeletion, FromAUserFamilyTheElementStaysInTheCatalogue) {
  CLS_Bib_ouverture store;
  Open(store, Walls("PAROIS", 2));
  Fill(store);
  ASSERT_TRUE(store.Element_supprime("1;", &tree.Nodes()("N0C1F2"), &tree, "", no_filter));
  EXPECT_EQ(Records(store, 1), 2u);
  std::int16_t position = 0;
  std::string title;
  std::string list;
  store.Chemise_suivante(position, title, list, "A", 0);
  EXPECT_EQ(list, "2;");
  EXPECT_EQ(test_support::Outline(tree),
            "+N0C1 | Paroi | ##CAT PAROIS##\n"
            "  N0C1F1 | Liste complète | ##1##\n    N0C1F1D1 | MUR | 1\n      N0C1F1D1T0 | ... | ##...##\n"
            "    N0C1F1D2 | TOIT | 2\n      N0C1F1D2T0 | ... | ##...##\n"
            "  N0C1F2 | A | A\n    N0C1F2D2 | TOIT | 2\n      N0C1F2D2T0 | ... | ##...##\n");  // as the fill makes it
}

// A user family lists elements of the catalogue's first table: a record of another table
// (a detail line, a station link, a heat-pump family) shares its code with an element, not
// its place in the families.
TEST_F(StoreDeletion, OnlyAnElementOfTheFirstTableLeavesTheUserFamilies) {
  struct Case {
    const char* what;
    const char* table;
    const char* family_after;
  };
  const std::vector<Case> cases = {
      {"a record of another table", "COUCHE", "1;2;"},
      {"an element of the first table", "PAROI", "2;"},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store(Dialecte_Hexolar());
    Open(store, Walls("PAROIS", 0), std::string(c.table) + ".CAT");
    std::int16_t table = 0;
    ASSERT_TRUE(store.Fichier_Propriete_charge(c.table, table)) << c.what;
    ASSERT_TRUE(store.Element_supprime("1;", nullptr, nullptr, "", no_filter)) << c.what;
    std::int16_t position = 0;
    std::string title;
    std::string list;
    store.Chemise_suivante(position, title, list, "A", 0);
    EXPECT_EQ(list, c.family_after) << c.what;
  }
}

TEST_F(StoreDeletion, DefinitiveDeletionCascadesAsEachProgramDoes) {
  struct Case {
    const char* what;
    Dialecte_Catalogue dialect;
    std::string code;
    std::int16_t link;
    std::size_t layers_left;
  };
  const std::vector<Case> cases = {
      {"Dovrane, another catalogue", Dialecte_Dovrane(), "PAROIS", 2, 3},
      {"Dovrane, VITRAFES2", Dialecte_Dovrane(), "VITRAFES2", 2, 1},
      {"Hexolar, any catalogue", Dialecte_Hexolar(), "PAROIS", 2, 1},
      {"link property 0", Dialecte_Hexolar(), "PAROIS", 0, 3},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store(c.dialect);
    Open(store, Walls(c.code, c.link), std::string(c.what).substr(0, 3) + std::to_string(c.link) + c.code + ".CAT");
    Fill(store);
    ASSERT_TRUE(store.Element_supprime("1;", &tree.Nodes()("N0C1F1"), &tree, "", no_filter)) << c.what;
    EXPECT_EQ(Records(store, 1), 1u) << c.what;
    EXPECT_EQ(Records(store, 2), c.layers_left) << c.what;
    EXPECT_THROW(tree.Nodes()("N0C1F1D1"), std::exception) << c.what;
    EXPECT_TRUE(store.Fichier_modifie()) << c.what;
  }
}

// The dependent lines' own code need not be theirs alone: Mistrel's station lines hold their
// data type there, each type once per station. The cascade takes the deleted element's lines,
// whatever their code, and leaves every other element's lines where they were.
TEST_F(StoreDeletion, TheCascadeTakesTheElementsOwnLinesWhateverTheirCode) {
  struct Case {
    const char* what;
    Dialecte_Catalogue dialect;
    const char* deleted;
    const char* layers_left;  // "code|owner;" in record order
  };
  const std::vector<Case> cases = {
      {"Mistrel, the first element", Dialecte_Mistrel(), "1;", "2|2;1|2;2|2;"},
      {"Mistrel, the second element", Dialecte_Mistrel(), "2;", "1|1;3|1;2|1;"},
      {"Hexolar, the first element", Dialecte_Hexolar(), "1;", "2|2;1|2;2|2;"},
      {"Mistrel, both elements", Dialecte_Mistrel(), "1;2;", ""},
  };
  for (const Case& c : cases) {
    CatalogueBuilder catalogue = Walls("PAROIS", 2);
    // Each wall's lines hold codes the other wall's lines hold too, as a station's lines
    // hold their data types.
    catalogue.Record(2, {std::int16_t{1}, std::int16_t{2}})
        .Record(2, {std::int16_t{2}, std::int16_t{2}})
        .Record(2, {std::int16_t{2}, std::int16_t{1}});
    CLS_Bib_ouverture store(c.dialect);
    Open(store, catalogue, std::string("S") + std::to_string(&c - cases.data()) + ".CAT");
    ASSERT_EQ(Records(store, 2), 6u) << c.what;
    Fill(store);
    ASSERT_TRUE(store.Element_supprime(c.deleted, &tree.Nodes()("N0C1F1"), &tree, "", no_filter)) << c.what;
    const std::string layers = ReadWorking(store, "DON2.CNC");
    std::string left;
    for (std::size_t at = 0; at + 4 <= layers.size(); at += 4) {
      const auto entier = [&](std::size_t i) {
        return static_cast<int>(static_cast<unsigned char>(layers[at + i])) |
               static_cast<int>(static_cast<unsigned char>(layers[at + i + 1])) << 8;
      };
      left += std::to_string(entier(0)) + "|" + std::to_string(entier(2)) + ";";
    }
    EXPECT_EQ(left, c.layers_left) << c.what;
  }
}

TEST_F(StoreDeletion, AFailedRewriteLeavesTheCatalogueAsItWas) {
  CLS_Bib_ouverture store;
  Open(store, Walls("PAROIS", 2));
  Fill(store);
  std::filesystem::create_directory(folder.host() / "TMP" / (store.Fichier_Nom_temporaire() + "000.CNC"));
  boxes.ExpectBoxStartingWith("");
  EXPECT_FALSE(store.Element_supprime("1;", &tree.Nodes()("N0C1F1"), &tree, "", no_filter));
  EXPECT_EQ(Records(store, 1), 2u);
  EXPECT_FALSE(store.Fichier_modifie());
  EXPECT_NO_THROW(tree.Nodes()("N0C1F1D1"));
}

// A write refused at any point of a deletion (the table, the dependent table of the cascade,
// the families) leaves no part of it done, and the result says so.
TEST_F(StoreDeletion, AWriteRefusedAtAnyPointLeavesNoPartOfTheDeletion) {
  const auto deletion = [&](CLS_Bib_ouverture& store) {
    return store.Element_supprime("1;", &tree.Nodes()("N0C1F1"), &tree, "", no_filter);
  };
  std::int64_t points = 0;
  {
    CLS_Bib_ouverture store(Dialecte_Hexolar());
    Open(store, Walls("PAROIS", 2), "WHOLE.CAT");
    Fill(store);
    const std::int64_t before = platform::files::FaultPointCalls();
    ASSERT_TRUE(deletion(store));
    points = platform::files::FaultPointCalls() - before;
    ASSERT_EQ(Records(store, 2), 1u);
  }
  ASSERT_GT(points, 0);
  for (std::int64_t k = 1; k <= points; ++k) {
    CLS_Bib_ouverture store(Dialecte_Hexolar());
    Open(store, Walls("PAROIS", 2), "REFUSED" + std::to_string(k) + ".CAT");
    Fill(store);
    boxes.ExpectBoxStartingWith("");
    bool deleted = true;
    {
      const WriteFault refus = WriteFault::AtCall(k);
      deleted = deletion(store);
    }
    boxes.VerifyAndClear();
    EXPECT_FALSE(deleted) << "write " << k;
    EXPECT_EQ(Records(store, 1), 2u) << "write " << k;
    EXPECT_EQ(Records(store, 2), 3u) << "write " << k;
    std::int16_t position = 0;
    std::string title;
    std::string list;
    store.Chemise_suivante(position, title, list, "A", 0);
    EXPECT_EQ(list, "1;2;") << "write " << k;
    EXPECT_FALSE(store.Fichier_modifie()) << "write " << k;
    EXPECT_NO_THROW(tree.Nodes()("N0C1F1D1")) << "write " << k;
  }
}

TEST_F(StoreDeletion, AnEmptyListDeletesNothingAndInsertionMakesRoom) {
  CLS_Bib_ouverture store;
  Open(store, Walls("PAROIS", 2));
  EXPECT_FALSE(store.Element_supprime(" ", nullptr, nullptr, "", no_filter));
  std::int32_t code = 2;
  ASSERT_TRUE(store.Element_insere(code));
  EXPECT_EQ(Records(store, 1), 3u);
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(0, std::int16_t{2}, n), Variant(std::int32_t{3}));
}

// A record moved before another of table 2 (codes 1, 2, 3 in that order): the codes in record
// order afterwards, each still found by its code.
struct Placement {
  std::string name;
  std::int16_t code, before;
  bool moved;
  std::vector<std::int16_t> order;
};

void PrintTo(const Placement& placement, std::ostream* os) { *os << placement.name; }

class StorePlacement : public StoreDeletion, public testing::WithParamInterface<Placement> {};

TEST_P(StorePlacement, TheRecordsAreInTheNewOrderAndFoundByTheirCodes) {
  CLS_Bib_ouverture store;
  Open(store, Walls("PAROIS", 2));
  std::int16_t table = 0;
  ASSERT_TRUE(store.Fichier_Propriete_charge("COUCHE", table));
  EXPECT_EQ(store.Element_Place_Avant(GetParam().code, GetParam().before), GetParam().moved);
  std::vector<std::int16_t> order;
  for (std::int32_t n = 1; n <= 3; ++n) order.push_back(platform::vb::CInt(store.Element_Charge(1, Variant(), n)));
  EXPECT_EQ(order, GetParam().order);
  for (std::size_t k = 0; k < order.size(); ++k) {
    std::int32_t n = 0;
    EXPECT_EQ(store.Element_Charge(0, order[k], n), Variant(static_cast<std::int32_t>(k + 1))) << "code " << order[k];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, StorePlacement,
    testing::Values(Placement{"Earlier", 3, 1, true, {3, 1, 2}}, Placement{"Later", 1, 3, true, {2, 1, 3}},
                    Placement{"AlreadyThere", 1, 2, true, {1, 2, 3}}, Placement{"UnknownCode", 4, 1, false, {1, 2, 3}}),
    [](const testing::TestParamInfo<Placement>& placement) { return placement.param.name; });

}  // namespace
