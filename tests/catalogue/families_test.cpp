// The families file: reading by position and by name, new families with unique names,
// renaming, deletion, and the names that could not be read back.

#include "store_fixture.h"

#include "platform/files/fault_point.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "test_support/tree_outline.h"

namespace {

using test_support::CatalogueBuilder;

class StoreFamilies : public StoreTest {
 protected:
  std::string File() { return ReadTemp(store.Fichier_Nom_temporaire() + "CHE.CNC"); }
  CLS_Bib_ouverture store;
};

TEST_F(StoreFamilies, IterationByPositionStopsAtTheFirstBlockOfAnotherLevel) {
  CatalogueBuilder catalogue = Departements();
  catalogue.Families(
      "\r\n[CHEMISE]\r\nA\r\nTitre A\r\n1\r\n[DONNEES]\r\n1;2;\r\n3;\r\n"
      "[CHEMISE]\r\nB\r\nTitre B\r\n 1 \r\n"
      "[CHEMISE]\r\nC\r\nTitre C\r\n2\r\n[DONNEES]\r\n4;\r\n"
      "[CHEMISE]\r\nD\r\nTitre D\r\n1\r\n[DONNEES]\r\n5;\r\n");
  Open(store, catalogue);
  std::int16_t position = 0;
  std::string title;
  std::string list;
  std::vector<std::string> read;
  for (std::string name = store.Chemise_suivante(position, title, list, "", 1); !name.empty();
       name = store.Chemise_suivante(position, title, list, "", 1)) {
    read.push_back(name + "|" + title + "|" + list);
  }
  EXPECT_EQ(read, (std::vector<std::string>{"A|Titre A|1;2;3;", "B|Titre B|"}));
  position = 0;
  EXPECT_EQ(store.Chemise_suivante(position, title, list, "D", 0), "D");
  EXPECT_EQ(position, 4);
  EXPECT_EQ(list, "5;");
  EXPECT_EQ(store.Chemise_suivante(position, title, list, "d", 0), "");
  EXPECT_EQ(store.Chemise_suivante(position, title, list, "##1##", 0), "Liste complète");
  EXPECT_EQ(title, "Liste exhaustive des éléments présents");
}

TEST_F(StoreFamilies, NewAndRenamedFamiliesGetUniqueNamesThatReadBack) {
  Open(store, Departements());
  EXPECT_EQ(store.Chemise_Nouvelle("", "", 1, "", nullptr, nullptr), "Nouvelle chemise");
  EXPECT_EQ(store.Chemise_Nouvelle("", "", 1, "", nullptr, nullptr), "Nouvelle chemise (1)");
  EXPECT_EQ(store.Chemise_Nouvelle("Murs", "", 1, "", nullptr, nullptr), "Murs");
  EXPECT_EQ(store.Chemise_Nouvelle("[CHEMISE]\r\nFaux", "ligne\r\ncoupée", 1, "1;\r\n2;", nullptr, nullptr),
            "CHEMISE]Faux");
  EXPECT_EQ(store.Chemise_Nouvelle("##1##", "", 1, "", nullptr, nullptr), "1##");
  EXPECT_TRUE(store.Chemise_Modifie("Murs", "Nouvelle chemise", 0, "EXISTANT", "EXISTANT", nullptr, nullptr));
  EXPECT_EQ(File(),
            "\r\n[CHEMISE]\r\nNouvelle chemise\r\n\r\n 1 \r\n[DONNEES]\r\n\r\n"
            "\r\n[CHEMISE]\r\nNouvelle chemise (1)\r\n\r\n 1 \r\n[DONNEES]\r\n\r\n"
            "\r\n[CHEMISE]\r\nNouvelle chemise (2)\r\n\r\n 1 \r\n[DONNEES]\r\n\r\n"
            "\r\n[CHEMISE]\r\nCHEMISE]Faux\r\nlignecoup\xE9" "e\r\n 1 \r\n[DONNEES]\r\n1;2;\r\n"
            "\r\n[CHEMISE]\r\n1##\r\n\r\n 1 \r\n[DONNEES]\r\n\r\n");
  EXPECT_TRUE(store.Fichier_modifie());
}

TEST_F(StoreFamilies, DeletingAFamilyDropsItsBlockAndItsNodes) {
  CatalogueBuilder catalogue = Departements();
  catalogue.Record(1, {std::int16_t{1}, "AIN", std::int16_t{0}})
      .Parameter(6, "2")
      .Families("\r\n[CHEMISE]\r\nA\r\n\r\n1\r\n[DONNEES]\r\n1;\r\n\r\n[CHEMISE]\r\nB\r\n\r\n1\r\n[DONNEES]\r\n1;\r\n");
  Open(store, catalogue);
  platform::ui::Form window("principale");
  platform::ui::TreeView tree(window, "TreeView1", 0);
  bool at_once = true;
  std::string tag;
  store.Arbre_Chemise_affiche(tree, "", nullptr, 0, true, at_once, tag);
  std::string name = " B ";
  ASSERT_TRUE(store.Chemise_Supprime(name, 1, &tree, &tree.Nodes()("N0C1F4")));
  EXPECT_EQ(name, "B");
  EXPECT_EQ(File(), "\r\n[CHEMISE]\r\nA\r\n\r\n1\r\n[DONNEES]\r\n1;\r\n\r\n");
  EXPECT_EQ(test_support::Outline(tree).find("N0C1F4"), std::string::npos);
  EXPECT_NE(test_support::Outline(tree).find("N0C1F3D1 | AIN"), std::string::npos);
}

// The elements 3, 12 and 13 of zone 0, and 4 of zone 1, all listed in "A" across two lines
// ("3;12;1" then "3;4;") and in "B" beside a sub-family's name.
CatalogueBuilder Listed() {
  CatalogueBuilder catalogue = Departements();
  catalogue.Record(1, {std::int16_t{3}, "AIN", std::int16_t{0}})
      .Record(1, {std::int16_t{12}, "AISNE", std::int16_t{0}})
      .Record(1, {std::int16_t{13}, "ALLIER", std::int16_t{0}})
      .Record(1, {std::int16_t{4}, "ARDECHE", std::int16_t{1}})
      .Families("\r\n[CHEMISE]\r\nA\r\n\r\n1\r\n[DONNEES]\r\n3;12;1\r\n3;4;\r\n"
                "\r\n[CHEMISE]\r\nB\r\n\r\n1\r\n[DONNEES]\r\n4;\tSous\t;3;\r\n");
  return catalogue;
}

std::string List(CLS_Bib_ouverture& store, const std::string& name) {
  std::int16_t position = 0;
  std::string title;
  std::string list;
  store.Chemise_suivante(position, title, list, name, 0);
  return list;
}

// A list split over lines is one list: a deletion takes out the codes it deletes, and only those.
TEST_F(StoreFamilies, ADeletionEditsAListSplitOverTwoLinesAsTheListItReads) {
  struct Case {
    const char* deleted;
    const char* left;
  };
  for (const Case& c : {Case{"3;", "12;13;4;"}, Case{"13;", "3;12;4;"}}) {
    CLS_Bib_ouverture deleting;
    Open(deleting, Listed(), std::string("D") + std::to_string(std::atoi(c.deleted)) + ".CAT");
    std::int16_t no_filter = 0;
    ASSERT_TRUE(deleting.Element_supprime(c.deleted, nullptr, nullptr, "", no_filter)) << c.deleted;
    EXPECT_EQ(List(deleting, "A"), c.left) << c.deleted;
  }
}

// The elements a built-in family's deletion takes from the catalogue leave the user families,
// whose sub-families stay.
TEST_F(StoreFamilies, TheElementsOfADeletedBuiltInFamilyLeaveTheUserFamilies) {
  struct Case {
    const char* family;
    const char* a_left;
    const char* b_left;
  };
  for (const Case& c : {Case{"##F0##", "4;", "4;\tSous\t;"}, Case{"##1##", "", "\tSous\t;"}}) {
    CLS_Bib_ouverture deleting;
    Open(deleting, Listed(), std::string(c.family).substr(2, 2) + ".CAT");
    std::string name = c.family;
    ASSERT_TRUE(deleting.Chemise_Supprime(name, 1, nullptr, nullptr)) << c.family;
    EXPECT_EQ(List(deleting, "A"), c.a_left) << c.family;
    EXPECT_EQ(List(deleting, "B"), c.b_left) << c.family;
  }
}

// A change that leaves every family as it was writes nothing: the file keeps its bytes, even
// lines that a rewrite would end differently.
TEST_F(StoreFamilies, AChangeThatLeavesTheFamiliesAsTheyWereWritesNothing) {
  struct Case {
    const char* name;
    const char* new_name;
    const char* list;
    bool found;
  };
  const std::string file = "\r\n[CHEMISE]\r\nA\r\nTitre\r\n1\r\n[DONNEES]\r\n1;2;\n";
  for (const Case& c : {Case{"A", "EXISTANT", "1;2;", true}, Case{"A", "A", "EXISTANT", true},
                        Case{"##CAT ZZZ##", "Catalogue", "EXISTANT", true}, Case{"Z", "Y", "1;", false}}) {
    CLS_Bib_ouverture changing;
    CatalogueBuilder catalogue = Departements();
    catalogue.Families(file);
    Open(changing, catalogue);
    const std::int64_t before = platform::files::FaultPointCalls();
    EXPECT_EQ(changing.Chemise_Modifie(c.name, c.new_name, 0, "EXISTANT", c.list, nullptr, nullptr), c.found) << c.name;
    EXPECT_EQ(platform::files::FaultPointCalls(), before) << c.name;
    EXPECT_EQ(ReadTemp(changing.Fichier_Nom_temporaire() + "CHE.CNC"), file) << c.name;
  }
}

// The store keeps what it writes as the file's reading: a title with a character the file
// cannot hold reads back as the file holds it, as it will after the catalogue is reopened.
TEST_F(StoreFamilies, ATitleReadsBackAsTheFileHoldsIt) {
  Open(store, Departements());
  ASSERT_EQ(store.Chemise_Nouvelle("Murs", "Mur \u03A9 est", 1, "1;", nullptr, nullptr), "Murs");
  std::int16_t position = 0;
  std::string title, list;
  const std::string name = store.Chemise_suivante(position, title, list, "Murs", 0);
  EXPECT_EQ(name + "|" + title + "|" + list, "Murs|Mur ? est|1;");
}

// A family's list sorted by one property of its elements, read from each element's own record
// (records in another order than their codes), codes of 0 or less set aside at the end.
TEST_F(StoreFamilies, ASortedFamilyListsItsElementsByThePropertyAndKeepsTheOthersAtTheEnd) {
  struct Case {
    const char* name;
    std::int16_t property;
    const char* sorted;
  };
  for (const Case& c : {Case{"by name, ascending", 2, " 12; 4; 13; 3; 0;"},
                        Case{"by name, descending", -2, " 3; 13; 4; 12; 0;"},
                        Case{"by zone, equal keys kept in order", 3, " 13; 4; 3; 12; 0;"}}) {
    SCOPED_TRACE(c.name);
    CLS_Bib_ouverture sorting;
    CatalogueBuilder catalogue = Departements();
    catalogue.Record(1, {std::int16_t{3}, "RHONE", std::int16_t{2}})
        .Record(1, {std::int16_t{12}, "AIN", std::int16_t{2}})
        .Record(1, {std::int16_t{13}, "MARNE", std::int16_t{1}})
        .Record(1, {std::int16_t{4}, "CHER", std::int16_t{1}})
        .Families("\r\n[CHEMISE]\r\nA\r\nTitre A\r\n1\r\n[DONNEES]\r\n0;13;3;4;12;\r\n");
    Open(sorting, catalogue, std::string("T") + std::to_string(c.property + 5) + ".CAT");
    std::int16_t property = c.property;
    sorting.Chemise_Tri("A", property);
    std::int16_t position = 0;
    std::string title, list;
    EXPECT_EQ(sorting.Chemise_suivante(position, title, list, "A", 0), "A");
    EXPECT_EQ(title + "|" + list, std::string("Titre A|") + c.sorted);
  }
}

}  // namespace
