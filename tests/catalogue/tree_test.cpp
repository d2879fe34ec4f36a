// The store on real trees: the family tree with its built-in and user families, lazy
// filling on expansion, selection of a remembered element, elements moved and created.

#include "store_fixture.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "test_support/tree_outline.h"

namespace {

using platform::ui::Node;
using platform::vb::Variant;
using test_support::CatalogueBuilder;
using test_support::Outline;

// The main window's tree, with its expand handler: a family still holding its placeholder
// is filled by the store.
struct Window : platform::ui::Form {
  // The handler is set in the constructor body, once TreeView1 exists and before Fill can run, so
  // the expansions made by the fill itself go through it too. The store is held by reference and
  // must outlive the window.
  explicit Window(CLS_Bib_ouverture& store) : Form("principale"), store_(store) {
    TreeView1.OnExpand = [this](Node& node) {
      // Read before the store is called, so this is the flag as it stood when the event arrived. A
      // later expansion overwrites it.
      flag_seen = Chargement_Fiche;
      // The null test comes first because a family without elements has no child. Once a family is
      // filled, its first child carries an element code as tag, so expanding it again asks the
      // store for nothing. An element's folded detail lines use the same tag and take the same
      // path.
      if (node.Child() != nullptr && node.Child()->Tag() == "##...##") store_.Arbre_Chemise_MAJ(TreeView1, &node);
    };
  }
  void Fill() {
    bool at_once = false;
    std::string tag;
    store_.Arbre_Chemise_affiche(TreeView1, "", nullptr, 0, true, at_once, tag);
  }
  CLS_Bib_ouverture& store_;
  platform::ui::TreeView TreeView1{*this, "TreeView1", 0};
  // Zero until an expansion happens, so a test that finds -1 knows that the handler ran while the
  // flag was raised.
  std::int16_t flag_seen = 0;
};

// Each test opens a catalogue built in code, fills a Window from it and compares the keys, labels
// and tags of the tree. Tests that loop over several catalogues open a store of their own per pass
// and leave the shared one unused.
class StoreTree : public StoreTest {
 protected:
  // Départements with zones 0, 1, 2 ("H1", "H2", "H3") as automatic families.
  static CatalogueBuilder Zones() {
    CatalogueBuilder catalogue = Departements();
    // The third value is the zone: AIN and ALLIER fall under H1, HAUTES-ALPES under H3, and H2
    // stays empty. The record order 1, 5, 3 is not the order of the codes.
    catalogue.Record(1, {std::int16_t{1}, "AIN", std::int16_t{0}})
        .Record(1, {std::int16_t{5}, "HAUTES-ALPES", std::int16_t{2}})
        .Record(1, {std::int16_t{3}, "ALLIER", std::int16_t{0}})
        .Parameter(6, "2")
        .Parameter(7, "0");
    return catalogue;
  }
  // Départements with no "STANDARD" property and no record: the complete list alone. Their
  // codes are 16-bit integers unless another type is given.
  static CatalogueBuilder Sans_Standard(std::int32_t type_code = 1, std::int32_t largeur_code = 2) {
    // The records added by a test must hold codes of the type asked for: std::int16_t with the
    // defaults, std::int32_t when the test passes 9 and 4.
    CatalogueBuilder catalogue("DEPARTEMENTS");
    catalogue.Table(1, "DEPARTEMENT")
        .Property({.number = 1, .type = type_code, .width = largeur_code})
        .Property({.number = 2, .type = 8, .width = 10})
        .Parameter(16, "Département")
        .Parameter(6, "2");
    return catalogue;
  }
  CLS_Bib_ouverture store;
};

TEST_F(StoreTree, ACatalogueWithoutStandardShowsTheCompleteListFromOneElementOn) {
  struct Case {
    int records;
    std::string outline;
  };
  // Without a record the complete list has no child at all; one record is enough to give it the
  // placeholder. The placeholder's key takes the number 0, D0 under a family and T0 under an
  // element.
  const std::vector<Case> cases = {
      {0, "+N0C1 | Département | ##CAT DEPARTEMENTS##\n  N0C1F1 | Liste complète | ##1##\n"},
      {1, "+N0C1 | Département | ##CAT DEPARTEMENTS##\n  N0C1F1 | Liste complète | ##1##\n"
          "    N0C1F1D0 | ... | ##...##\n"},
  };
  for (const Case& c : cases) {
    CatalogueBuilder catalogue = Sans_Standard();
    for (int i = 1; i <= c.records; ++i) catalogue.Record(1, {std::int16_t(i), "UN"});
    CLS_Bib_ouverture one;
    // The record count goes into the name, C0.CAT then C1.CAT, so the two passes do not share a
    // file.
    Open(one, catalogue, "C" + std::to_string(c.records) + ".CAT");
    Window window(one);
    window.Fill();
    EXPECT_EQ(Outline(window.TreeView1), c.outline) << c.records << " records";
    // The flag must be down again once the fill returns. The next check shows that it was up at
    // the last expansion, so it is raised and lowered within the one call.
    EXPECT_EQ(Chargement_Fiche, 0);
    EXPECT_EQ(window.flag_seen, -1) << "the fill's own expansion is flagged";
  }
}

TEST_F(StoreTree, AutomaticAndUserFamiliesFillOnExpansion) {
  CatalogueBuilder catalogue = Zones();
  // The family has a name, a second text and its element codes under [DONNEES]. ALLIER is thus in
  // two families, H1 by its zone and Montagne by this list. The nodes follow the list, 5 before 3,
  // and not the order of the codes.
  catalogue.Families("\r\n[CHEMISE]\r\nMontagne\r\nDépartements de montagne\r\n1\r\n[DONNEES]\r\n5;3;\r\n");
  Open(store, catalogue);
  Window window(store);
  window.Fill();
  // Before anything is opened each family shows a placeholder, even H2, which has no element. The
  // user family takes the number after the three automatic ones, hence F3.
  EXPECT_EQ(Outline(window.TreeView1),
            "+N0C1 | Département | ##CAT DEPARTEMENTS##\n"
            "  N0C1F0 | H1 | ##F0##\n    N0C1F0D0 | ... | ##...##\n"
            "  N0C1F1 | H2 | ##F1##\n    N0C1F1D0 | ... | ##...##\n"
            "  N0C1F2 | H3 | ##F2##\n    N0C1F2D0 | ... | ##...##\n"
            "  N0C1F3 | Montagne | Montagne\n    N0C1F3D0 | ... | ##...##\n");
  auto& nodes = window.TreeView1.Nodes();
  // Setting Expanded raises OnExpand, and the window's handler then calls the store; the test
  // never asks for the filling itself.
  nodes("N0C1F0").Expanded(true);
  nodes("N0C1F3").Expanded(true);
  nodes("N0C1F0D1").Expanded(true);  // no detail lines: only the placeholder goes
  // ALLIER now has two nodes with the same tag, 3, whose keys differ only by the family: N0C1F0D3
  // and N0C1F3D3. H2 and H3 were not opened and keep their placeholders.
  EXPECT_EQ(Outline(window.TreeView1),
            "+N0C1 | Département | ##CAT DEPARTEMENTS##\n"
            "  +N0C1F0 | H1 | ##F0##\n"
            "    +N0C1F0D1 | AIN | 1\n"
            "    N0C1F0D3 | ALLIER | 3\n      N0C1F0D3T0 | ... | ##...##\n"
            "  N0C1F1 | H2 | ##F1##\n    N0C1F1D0 | ... | ##...##\n"
            "  N0C1F2 | H3 | ##F2##\n    N0C1F2D0 | ... | ##...##\n"
            "  +N0C1F3 | Montagne | Montagne\n"
            "    N0C1F3D5 | HAUTES-ALPES | 5\n      N0C1F3D5T0 | ... | ##...##\n"
            "    N0C1F3D3 | ALLIER | 3\n      N0C1F3D3T0 | ... | ##...##\n");
  EXPECT_EQ(Chargement_Fiche, 0);
}

TEST_F(StoreTree, AValueListPropertyShowsTheLabelOfItsCode) {
  // Codes 0 and 2: the label of code 2 is the second of the list.
  CatalogueBuilder zones("DEPARTEMENTS");
  // With code 1 left out, a code used as a zero-based position would work for 0 and run past the
  // end of the list for 2.
  zones.ValueList("CLIMAT", {{"0", "Doux"}, {"2", "Rude"}})
      .Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 20, .width = 2, .format = "CLIMAT"})
      .Record(1, {std::int16_t{1}, std::int16_t{2}})
      .Record(1, {std::int16_t{2}, std::int16_t{0}})
      .Parameter(16, "Département")
      .Parameter(6, "2");
  Open(store, zones);
  Window window(store);
  window.Fill();
  // Without a "STANDARD" property the complete list, F1, is the only family. Its elements get
  // their nodes when it is opened, so this must come before the lookups below.
  window.TreeView1.Nodes()("N0C1F1").Expanded(true);
  EXPECT_EQ(window.TreeView1.Nodes()("N0C1F1D1").Text(), "Rude");
  EXPECT_EQ(window.TreeView1.Nodes()("N0C1F1D2").Text(), "Doux");
}

TEST_F(StoreTree, AutomaticFamiliesComeFromALinkOfEitherKind) {
  // Both link types must give the same tree, so one expected outline serves for the two. The type
  // goes into the file name and the message to tell the passes apart.
  for (const std::int32_t type : {200, 210}) {
    CatalogueBuilder catalogue("STATIONS");
    catalogue.Table(1, "STATION")
        .Property({.number = 1, .type = 1, .width = 2})
        .Property({.number = 2, .type = 8, .width = 10})
        .Property({.number = 3, .type = type, .width = 4, .formula = "STANDARD", .format = "REGION"})
        .Record(1, {std::int16_t{1}, "BREST", std::int32_t{29}})
        .Table(2, "REGION")
        .Property({.number = 1, .type = 1, .width = 2})
        .Property({.number = 2, .type = 8, .width = 10})
        .Record(2, {std::int16_t{29}, "FINISTERE"})
        .Record(2, {std::int16_t{22}, "ARMOR"})
        .Parameter(16, "Station")
        .Parameter(6, "2");
    CLS_Bib_ouverture stations;
    Open(stations, catalogue, "S" + std::to_string(type) + ".CAT");
    Window window(stations);
    window.Fill();
    // The family number is the code of the linked REGION record: BREST holds 29 and goes under
    // F29. The families follow the record order of REGION, 29 then 22, and ARMOR is shown although
    // no station points to it.
    window.TreeView1.Nodes()("N0C1F29").Expanded(true);
    EXPECT_EQ(Outline(window.TreeView1),
              "+N0C1 | Station | ##CAT STATIONS##\n"
              "  +N0C1F29 | FINISTERE | ##F29##\n    N0C1F29D1 | BREST | 1\n      N0C1F29D1T0 | ... | ##...##\n"
              "  N0C1F22 | ARMOR | ##F22##\n    N0C1F22D0 | ... | ##...##\n")
        << "type " << type;
  }
}

TEST_F(StoreTree, ActiveLineSelectsTheRememberedElementAndStoresIt) {
  Open(store, Zones());
  Window window(store);
  window.Fill();
  // H3 is still folded after the fill, so the call has to fill F2 itself before it can find the
  // node of element 5.
  std::int16_t code = 5;
  std::string family = "##F2##";
  const std::int16_t index = store.Arbre_active_ligne(window.TreeView1, code, family);
  ASSERT_GT(index, 0);
  EXPECT_EQ(window.TreeView1.Nodes()(index).Key(), "N0C1F2D5");
  EXPECT_EQ(window.TreeView1.SelectedItem()->Key(), "N0C1F2D5");
  // The selection is also kept in the parameters: 17 holds the family's tag and 23 the code, which
  // comes back as a 32-bit integer although it was passed as a 16-bit one.
  EXPECT_EQ(store.Parametrage_get(17, 0), Variant("##F2##"));
  EXPECT_EQ(store.Parametrage_get(23, 0), Variant(std::int32_t{5}));
  // With an empty family name the element is looked for among the nodes already there. Code 3
  // belongs to H1, never opened, so the result is 0; code 5 is found because the first call filled
  // H3.
  family.clear();
  code = 3;
  EXPECT_EQ(store.Arbre_active_ligne(window.TreeView1, code, family), 0) << "a family not yet filled has no node of it";
  code = 5;
  EXPECT_EQ(window.TreeView1.Nodes()(store.Arbre_active_ligne(window.TreeView1, code, family)).Key(), "N0C1F2D5");
  EXPECT_EQ(store.Parametrage_get(17, 0), Variant(""));
}

// A family is handed to the tree as one list: selecting its last element makes that node
// alone, and a code held twice is reported as the key already used, the rest shown.
TEST_F(StoreTree, SelectingTheLastElementOfABigFamilyMakesOnlyItsNode) {
  CatalogueBuilder catalogue = Sans_Standard();
  for (int i = 1; i <= 3000; ++i) catalogue.Record(1, {std::int16_t(i), "N" + std::to_string(i)});
  // A second holder of code 7, placed last, so the fill meets the used key after 3000 distinct
  // ones.
  catalogue.Record(1, {std::int16_t{7}, "DOUBLE"});
  Open(store, catalogue);
  Window window(store);
  window.Fill();
  test_support::ScriptedInteraction script;
  // The box is announced before the selection because the family is filled, and the double key
  // met, inside that call.
  script.ExpectBox("La clé n'est pas unique dans la collection");
  std::int16_t code = 3000;
  std::string family = "##1##";
  const std::int16_t index = store.Arbre_active_ligne(window.TreeView1, code, family);
  auto& nodes = window.TreeView1.Nodes();
  ASSERT_GT(index, 0);
  EXPECT_EQ(nodes(index).Key(), "N0C1F1D3000");
  EXPECT_EQ(nodes(index).Text(), "N3000");
  EXPECT_EQ(window.TreeView1.SelectedItem(), &nodes(index));
  // Two nodes for the catalogue and the family, then two per distinct code, the element and its
  // placeholder. The 3001 records less the double give 2 + 2 * 3000 = 6002.
  EXPECT_EQ(nodes.Count(), 2 + 2 * 3000);
  // The catalogue, the family, its first child (looked at for a placeholder) and the element.
  EXPECT_EQ(nodes.Made().size(), 4u);
  // The first holder of a code keeps it, so the label is N7 and not DOUBLE. This lookup stays
  // after the check on Made(), so that reaching another node cannot change the number compared
  // there.
  EXPECT_EQ(nodes("N0C1F1D7").Text(), "N7");
  EXPECT_EQ(store.Parametrage_get(23, 0), Variant(std::int32_t{3000}));
}

TEST_F(StoreTree, AnElementOfAFilledFamilyIsFoundByItsKeyAndTagWhateverItsCode) {
  // Type 9 with width 4 goes with the 32-bit codes recorded below; 200000 would not fit the 16-bit
  // default.
  CatalogueBuilder catalogue = Sans_Standard(9, 4);
  // Codes out of record order, and one beyond the usual codes of a catalogue.
  for (std::int32_t code : {40, 7, 200000, 3}) catalogue.Record(1, {code, "N" + std::to_string(code)});
  Open(store, catalogue);
  Window window(store);
  window.Fill();
  auto& nodes = window.TreeView1.Nodes();
  nodes("N0C1F1").Expanded(true);
  struct Case {
    std::string key;
    std::string text;  // "" when no node has that key
  };
  // A key must match character for character: 007, +7 and 7 followed by a space can all be read as
  // the number 7, yet name no node. The codes 5, 131072 and -7 are well formed but no record holds
  // them.
  const std::vector<Case> cases = {
      {"N0C1F1D7", "N7"},   {"N0C1F1D40", "N40"}, {"N0C1F1D200000", "N200000"}, {"N0C1F1D3", "N3"},
      {"N0C1F1D007", ""},   {"N0C1F1D+7", ""},    {"N0C1F1D7 ", ""},            {"N0C1F1D5", ""},
      {"N0C1F1D131072", ""}, {"N0C1F1D-7", ""},
  };
  for (const Case& c : cases) {
    const Node* node = nodes.Find(c.key);
    EXPECT_EQ(node != nullptr ? node->Text() : "", c.text) << c.key;
    // What follows the prefix is also the tag, so N0C1F1D40 gives 40. A badly written key gives a
    // tag such as 007, which must find nothing either.
    const std::string tag = c.key.substr(std::string("N0C1F1D").size());
    const std::vector<Node*> tagged = nodes.Tagged(tag);
    EXPECT_EQ(tagged.size(), c.text.empty() ? 0u : 1u) << tag;
  }
  std::string order;
  // Walking the siblings checks the order shown, which the lookups by key above say nothing about.
  for (const Node* node = nodes("N0C1F1").Child(); node != nullptr; node = node->Next()) order += node->Tag() + " ";
  EXPECT_EQ(order, "40 7 200000 3 ") << "the record order";
}

TEST_F(StoreTree, EveryElementOfAFamilyOfThousandsShowsItsOwnLabel) {
  CatalogueBuilder catalogue = Sans_Standard();
  constexpr int kElements = 9000;
  for (int i = 1; i <= kElements; ++i) catalogue.Record(1, {std::int16_t(i), "N" + std::to_string(i)});
  Open(store, catalogue);
  Window window(store);
  window.Fill();
  auto& nodes = window.TreeView1.Nodes();
  nodes("N0C1F1").Expanded(true);
  // Codes on both sides of 4096 and of 8192 are probed with the first and the last, so a label
  // shifted at one of these places would show.
  for (int code : {1, 4096, 4097, 8192, 8193, kElements}) {
    EXPECT_EQ(nodes("N0C1F1D" + std::to_string(code)).Text(), "N" + std::to_string(code));
  }
}

TEST_F(StoreTree, AChangedStandardValueMovesTheElementToItsNewFamily) {
  Open(store, Zones());
  Window window(store);
  window.Fill();
  auto& nodes = window.TreeView1.Nodes();
  // Both families are opened first, so the first move is between two filled lists.
  nodes("N0C1F0").Expanded(true);
  nodes("N0C1F2").Expanded(true);
  Variant zone = std::int16_t{2};
  // Property 3 is the zone. Going from 0 to 2 takes ALLIER out of H1 and puts it in H3 after
  // HAUTES-ALPES. Its key contains the family, so it changes from N0C1F0D3 to N0C1F2D3.
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{3}, 3, zone, &window.TreeView1, 0));
  EXPECT_EQ(Outline(window.TreeView1),
            "+N0C1 | Département | ##CAT DEPARTEMENTS##\n"
            "  +N0C1F0 | H1 | ##F0##\n    N0C1F0D1 | AIN | 1\n      N0C1F0D1T0 | ... | ##...##\n"
            "  N0C1F1 | H2 | ##F1##\n    N0C1F1D0 | ... | ##...##\n"
            "  +N0C1F2 | H3 | ##F2##\n    N0C1F2D5 | HAUTES-ALPES | 5\n      N0C1F2D5T0 | ... | ##...##\n"
            "    N0C1F2D3 | ALLIER | 3\n      N0C1F2D3T0 | ... | ##...##\n");
  // Into a family still holding its placeholder: the family is expanded, which fills it.
  zone = std::int16_t{1};
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 3, zone, &window.TreeView1, 0));
  EXPECT_TRUE(nodes("N0C1F1").Expanded());
  EXPECT_EQ(nodes("N0C1F1").Child()->Key(), "N0C1F1D1");
  // A single child means that the placeholder is gone and that AIN appears once, although the fill
  // and the move could each have added it.
  EXPECT_EQ(nodes("N0C1F1").Children(), 1);
  Variant name = "AIN-NOUVEAU";
  // Property 2 is the label and has no part in the choice of family: the node keeps its place and
  // key, and its text changes.
  store.Element_Sauve(std::int16_t{1}, 2, name, &window.TreeView1, 0);
  EXPECT_EQ(nodes("N0C1F1D1").Text(), "AIN-NOUVEAU");
  EXPECT_EQ(Chargement_Fiche, 0);
}

TEST_F(StoreTree, ANewElementInAUserFamilyAlsoShowsUnderItsAutomaticFamily) {
  CatalogueBuilder catalogue = Zones();
  catalogue.Families("\r\n[CHEMISE]\r\nMontagne\r\n\r\n1\r\n[DONNEES]\r\n5;\r\n");
  Open(store, catalogue);
  Window window(store);
  window.Fill();
  auto& nodes = window.TreeView1.Nodes();
  // H1 is opened while Montagne stays folded, so the new element has to appear both in a filled
  // family and in one that still holds its placeholder.
  nodes("N0C1F0").Expanded(true);
  Node* family = &nodes("N0C1F3");
  std::int32_t record = 0;
  const Variant code = store.Element_nouveau(std::int16_t{0}, &window.TreeView1, family, record);
  // Codes 1, 5 and 3 are taken and the new one is 4: neither the lowest free code, 2, nor one
  // above the highest, 6.
  ASSERT_EQ(code, Variant(std::int16_t{4}));
  EXPECT_EQ(nodes("N0C1F3D4").Text(), "01");  // the label the fill gives: no second property here
  EXPECT_EQ(nodes("N0C1F3D4").Children(), 1);  // and its expand arrow
  EXPECT_EQ(nodes("N0C1F0D4").Tag(), "4");
  Node* none = nullptr;
  // The family pointer is passed by reference. Given as null, it comes back set to the node of the
  // automatic family that received the element, here H1.
  store.Element_nouveau(std::int16_t{0}, &window.TreeView1, none, record);
  EXPECT_EQ(none, &nodes("N0C1F0"));
}

// The tree of a fresh fill shows an element's detail lines; a line added under the folded
// node of the element, or of its copy in another family, leaves the others in place.
TEST_F(StoreTree, ADetailLineAddedUnderAFoldedElementKeepsItsOtherLines) {
  // The second property of RELEVE holds the code of an appliance, so both readings belong to the
  // pump. The pump has two nodes, N0C1F1D1 in the complete list and N0C1F2D1 in the user family
  // Pompes.
  CatalogueBuilder catalogue("APPAREILS");
  catalogue.Table(1, "APPAREIL")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 10})
      .Property({.number = 3, .type = 200, .width = 2, .format = "RELEVE", .unit = 2})
      .Table(2, "RELEVE")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 1, .width = 2})
      .Property({.number = 3, .type = 8, .width = 10})
      .Record(1, {std::int16_t{1}, "POMPE"})
      .Record(2, {std::int16_t{1}, std::int16_t{1}, "JANVIER"})
      .Record(2, {std::int16_t{2}, std::int16_t{1}, "FEVRIER"})
      .Families("\r\n[CHEMISE]\r\nPompes\r\n\r\n1\r\n[DONNEES]\r\n1;\r\n")
      .Parameter(16, "Appareil")
      .Parameter(6, "2")
      .Parameter(8, "3");
  // The keys of an element's lines, once the element is unfolded.
  const auto lines = [](Window& window, const std::string& element) {
    Node& node = window.TreeView1.Nodes()(element);
    // This must precede the walk, since a folded element may hold nothing but its T0 placeholder.
    node.Expanded(true);
    std::string keys;
    for (const Node* line = node.Child(); line != nullptr; line = line->Next()) keys += line->Key() + " ";
    return keys;
  };
  struct Case {
    const char* under;
    const char* copy;
  };
  for (const Case& c : {Case{"N0C1F2D1", "N0C1F1D1"}, Case{"N0C1F1D1", nullptr}}) {
    CLS_Bib_ouverture appliances;
    Open(appliances, catalogue, "APPAREILS.CAT");
    Window window(appliances);
    window.Fill();
    // Opening the two families makes both nodes of the pump but leaves the pump itself folded in
    // each, which is the state under test.
    window.TreeView1.Nodes()("N0C1F1").Expanded(true);
    window.TreeView1.Nodes()("N0C1F2").Expanded(true);
    // With -1 as number the table is chosen by its name. Element_nouveau works on the table loaded
    // last, so it adds a reading here and not an appliance.
    std::int16_t table = -1;
    ASSERT_TRUE(appliances.Fichier_Propriete_charge("RELEVE", table));
    Node* element = &window.TreeView1.Nodes()(c.under);
    std::int32_t record = 0;
    const Variant code = appliances.Element_nouveau(std::int16_t{0}, &window.TreeView1, element, record);
    ASSERT_EQ(code, Variant(std::int16_t{3})) << c.under;
    // The tree is not passed, as the line was added to it by the call above. This links reading 3
    // to appliance 1, so that a later fill finds it there.
    Variant owner = std::int16_t{1};
    ASSERT_TRUE(appliances.Element_Sauve(code, 2, owner, nullptr, record));
    EXPECT_EQ(appliances.quel_numero_table(), 2) << c.under;
    const auto all_three = [](const std::string& key) { return key + "T1 " + key + "T2 " + key + "T3 "; };
    EXPECT_EQ(lines(window, c.under), all_three(c.under));
    if (c.copy != nullptr) {
      EXPECT_EQ(lines(window, c.copy), all_three(c.copy));
    }

    // An empty name with number 1 loads the appliances again, which the second window needs. Its
    // fresh fill is the reference that the edited tree must equal.
    table = 1;
    ASSERT_TRUE(appliances.Fichier_Propriete_charge("", table));
    Window fresh(appliances);
    fresh.Fill();
    fresh.TreeView1.Nodes()("N0C1F1").Expanded(true);
    fresh.TreeView1.Nodes()("N0C1F2").Expanded(true);
    EXPECT_EQ(lines(fresh, c.under), lines(window, c.under)) << c.under;
  }
}

// A new element's node shows its kind's image, as the nodes the fill made beside it do, in
// the older lineage's tree too.
class StoreTreeImages : public StoreTree, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreTreeImages, ANewElementsNodeShowsTheImageOfTheNodesBesideIt) {
  const std::string dialect = GetParam();
  CLS_Bib_ouverture store_of(dialect == "Hexolar" ? Dialecte_Hexolar() : Dialecte_Dovrane());
  Open(store_of, Zones());
  // Kind g gets image 10 + g, so the five images, 11 to 15, all differ and the 13 expected below
  // can only be that of kind 3. They are set before the fill, which makes nodes with them.
  for (std::int16_t genre = 1; genre <= 5; ++genre) store_of.Icone_Num_image(genre, static_cast<std::int16_t>(10 + genre));
  Window window(store_of);
  window.Fill();
  auto& nodes = window.TreeView1.Nodes();
  nodes("N0C1F0").Expanded(true);
  Node* family = &nodes("N0C1F0");
  std::int32_t record = 0;
  const Variant code = store_of.Element_nouveau(std::int16_t{0}, &window.TreeView1, family, record);
  ASSERT_GT(code.NumberValue(), 0);
  // The cast gives a whole number, so that code 4 makes the key N0C1F0D4 without decimals.
  const Node& made = nodes("N0C1F0D" + std::to_string(static_cast<int>(code.NumberValue())));
  EXPECT_EQ(nodes("N0C1F0D1").Image(), 13);
  EXPECT_EQ(made.Image(), 13);
}

// The last argument names each run after its dialect, so a failure tells which of the two trees is
// wrong.
INSTANTIATE_TEST_SUITE_P(Dialects, StoreTreeImages, ::testing::Values("Dovrane", "Hexolar"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
