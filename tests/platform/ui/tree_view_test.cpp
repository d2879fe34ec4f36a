// The tree view as the catalogue store and the windows drive it: node order, keys and
// indexes, relationships, removal, expansion that runs the expand handler at once, and
// label editing through the interaction service.

#include "platform/ui/counted_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/model_watch.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/error.h"
#include "test_support/expect_error.h"
#include "test_support/scripted_interaction.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// TreeView1 is a member with an initialiser, so it is built after the Form base and before the
// constructor body. That is why the body can already call Move on it.
struct Window : Form {
  Window() : Form("principale") { TreeView1.Move(0, 0, 5000, 5000); }
  TreeView TreeView1{*this, "TreeView1", 0};
};

// Follows Next() from the given node, so siblings placed before it are left out. Pass a parent's
// Child() to get the whole row; a null pointer gives an empty vector.
std::vector<std::string> Texts(const Node* first) {
  std::vector<std::string> texts;
  for (const Node* node = first; node != nullptr; node = node->Next()) texts.push_back(node->Text());
  return texts;
}

using test_support::ErrorNumberOf;

// The members depend on their order: the watch and the reference to the collection both take
// window.TreeView1, so window has to be declared first. It is also destroyed last, after the watch
// that observes its tree.
class Tree : public ::testing::Test {
 protected:
  Window window;
  ModelWatch watch{window.TreeView1};
  NodeCollection& nodes = window.TreeView1.Nodes();
};

TEST_F(Tree, NodesKeepKeyTextTagImageAndCreationOrder) {
  Node& root = nodes.Add("N0", "Catalogue", 1);
  Node& family = nodes.Add(&root, tvwChild, "N0F1", "Liste complète", 2);
  family.Tag("##1##");
  nodes.Add(&family, tvwChild, "N0F1D12", "Ain", 3).Tag("12");
  nodes.Add(&family, tvwChild, "N0F1D3", "Aisne", 3).Tag("3");
  ASSERT_EQ(nodes.Count(), 4);
  // Indexes start at 1 and count creations: N0 is 1, N0F1 is 2, so 3 is the first element added.
  // The 12 in its key has no part in the index.
  EXPECT_EQ(nodes(3).Key(), "N0F1D12");
  EXPECT_EQ(nodes(3).Text(), "Ain");
  EXPECT_EQ(nodes(3).Tag(), "12");
  EXPECT_EQ(nodes(3).Image(), 3);
  EXPECT_EQ(nodes("N0F1D3").Index(), 4);
  EXPECT_EQ(&nodes("N0F1D3").Tree(), &window.TreeView1);
  EXPECT_EQ(family.Parent(), &root);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(family.Children(), 2);
  EXPECT_EQ(Texts(family.Child()), (std::vector<std::string>{"Ain", "Aisne"}));
  // Root() climbs all the way up: from the fourth node, two levels deep, it passes the family and
  // ends at N0.
  EXPECT_EQ(nodes(4).Root(), &root);
}

// The first argument of Add is a parent for tvwChild but a sibling for the other four
// relationships. Here b is that sibling each time, and the new nodes all end up under root beside
// it.
TEST_F(Tree, RelationshipsPlaceTheNodeAmongItsSiblings) {
  Node& root = nodes.Add("N0", "racine");
  Node& b = nodes.Add(&root, tvwChild, "b", "b");
  nodes.Add(&b, tvwNext, "c", "c");
  nodes.Add(&b, tvwPrevious, "a0", "a");
  nodes.Add(&b, tvwFirst, "first", "first");
  nodes.Add(&b, tvwLast, "last", "last");
  // The row grows as b, then b c, then a b c, then first a b c, and last closes it. tvwFirst and
  // tvwLast go to the ends of the whole row, while tvwNext and tvwPrevious touch b itself.
  EXPECT_EQ(Texts(root.Child()), (std::vector<std::string>{"first", "a", "b", "c", "last"}));
  EXPECT_EQ(b.FirstSibling()->Key(), "first");
  EXPECT_EQ(b.LastSibling()->Key(), "last");
  EXPECT_EQ(b.Previous()->Key(), "a0");
  EXPECT_EQ(nodes("last").Next(), nullptr);
  // Indexes stay in order of creation, whatever the place.
  EXPECT_EQ(nodes("first").Index(), 5);
}

// Three numbers tell the failures apart: 35602 for a key already taken, 35601 for a key nobody
// has, 35600 for an index outside 1 to Count().
TEST_F(Tree, KeysAreUniqueAndLookupsReportTheLanguagesErrors) {
  nodes.Add("N0", "racine");
  EXPECT_EQ(ErrorNumberOf([&] { nodes.Add("N0", "encore"); }), 35602);
  EXPECT_EQ(ErrorNumberOf([&] { nodes("N9"); }), 35601);
  // One node exists, so 2 is just past the end and 0 just below the start; both bounds are
  // checked.
  EXPECT_EQ(ErrorNumberOf([&] { nodes(2); }), 35600);
  EXPECT_EQ(ErrorNumberOf([&] { nodes(0); }), 35600);
  nodes.Add("", "sans clé");
  nodes.Add("", "sans clé non plus");
  EXPECT_EQ(nodes.Count(), 3);
  // The refused node left no place in the numbering.
  EXPECT_EQ(nodes(2).Text(), "sans clé");
}

TEST_F(Tree, RemovingANodeTakesItsChildrenAndRenumbersTheLaterNodes) {
  Node& root = nodes.Add("N0", "racine");
  Node& family = nodes.Add(&root, tvwChild, "F1", "famille");
  nodes.Add(&family, tvwChild, "F1D1", "élément");
  nodes.Add(&root, tvwChild, "F2", "autre famille");
  // Index 2 is F1, and its child F1D1 goes with it. Four nodes become two, and F2 moves from index
  // 4 to index 2. The reference family must not be used after this line.
  nodes.Remove(2);
  EXPECT_EQ(nodes.Count(), 2);
  EXPECT_EQ(nodes(2).Key(), "F2");
  EXPECT_EQ(ErrorNumberOf([&] { nodes("F1D1"); }), 35601);
  nodes.Add(&root, tvwChild, "F1", "famille de nouveau");  // the key is free again
  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
  EXPECT_EQ(window.TreeView1.SelectedItem(), nullptr);
}

// Removed nodes leave holes that later lookups must step over: indexes, the node at an
// index and the keys stay those of a plain list of the nodes in creation order.
TEST_F(Tree, IndexesStayInCreationOrderThroughManyRemovalsAndAdditions) {
  // The plain list that the collection is compared with. It has to follow each addition and
  // removal in the same order as the nodes.
  std::vector<std::string> expected;  // keys in creation order
  const auto add = [&](Node* parent, const std::string& key) {
    // Without a parent the node is appended at the top level. The key doubles as the text, and in
    // both cases the new node takes the highest index, which matches push_back.
    nodes.Add(parent, parent != nullptr ? tvwChild : tvwLast, key, key);
    expected.push_back(key);
  };
  for (int f = 0; f < 60; ++f) {
    const std::string family = "F" + std::to_string(f);
    add(nullptr, family);
    // Each of the 60 families gets 4 elements, so the removals start from 60 * 5 = 300 nodes. The
    // parent is looked up by key on each call, which exercises that lookup during the fill too.
    for (int e = 0; e < 4; ++e) add(&nodes(family), family + "E" + std::to_string(e));
  }
  unsigned seed = 7;
  // A small generator with a fixed seed, so a failing step can be reproduced. The unsigned product
  // wraps by definition, and the shift drops the low bits, which vary least in such a generator.
  // The result runs from 1 to below, the range of valid indexes; below must not be 0, which the
  // loop's test on Count() ensures.
  const auto next = [&](std::size_t below) {
    seed = seed * 1103515245U + 12345U;
    return static_cast<std::int32_t>((seed >> 8) % below) + 1;
  };
  for (int step = 0; step < 200 && nodes.Count() > 0; ++step) {
    Node& removed = nodes(next(static_cast<std::size_t>(nodes.Count())));
    // The keys are copied before Remove, because the node and its children cannot be read
    // afterwards. One level of children is enough: nothing in this test is added below an element.
    std::vector<std::string> gone{removed.Key()};
    for (const Node* child = removed.Child(); child != nullptr; child = child->Next()) gone.push_back(child->Key());
    nodes.Remove(removed.Index());
    std::erase_if(expected, [&](const std::string& key) { return std::find(gone.begin(), gone.end(), key) != gone.end(); });
    // An addition on every third step mixes new nodes with the holes. Removing a family takes up
    // to 5 nodes and an addition brings one, so the collection shrinks overall.
    if (step % 3 == 0) add(nullptr, "A" + std::to_string(step));
    ASSERT_EQ(nodes.Count(), static_cast<std::int32_t>(expected.size())) << "step " << step;
    for (const std::string& key : gone) ASSERT_EQ(ErrorNumberOf([&] { nodes(key); }), 35601) << key;
    // Both directions are checked after each step, index to key and key to index, since one could
    // be right while the other is stale. The list counts from 0 and the collection from 1, hence i
    // - 1.
    for (std::int32_t i = 1; i <= nodes.Count(); ++i) {
      ASSERT_EQ(nodes(i).Key(), expected[static_cast<std::size_t>(i - 1)]) << "step " << step;
      ASSERT_EQ(nodes(expected[static_cast<std::size_t>(i - 1)]).Index(), i) << "step " << step;
    }
  }
  // 0 is below the first valid index, so it can stand for "not in the collection".
  EXPECT_EQ(nodes.IndexOf(nullptr), 0);
}

TEST_F(Tree, SettingExpandedRunsTheExpandHandlerBeforeReturning) {
  Node& family = nodes.Add("F1", "famille");
  nodes.Add(&family, tvwChild, "F1D", "...").Tag("##...##");
  std::vector<std::string> expanded;
  window.TreeView1.OnExpand = [&](Node& node) {
    expanded.push_back(node.Key());
    // The window's handler replaces the placeholder by the family's elements.
    if (node.Child() != nullptr && node.Child()->Tag() == "##...##") {
      // The handler changes the children of the very node being expanded. Removing the placeholder
      // first leaves F1D7 as the only child, so the expansion has to go on with a child list that
      // changed under it.
      nodes.Remove(node.Child()->Index());
      nodes.Add(&node, tvwChild, "F1D7", "élément 7");
    }
  };
  family.Expanded(true);
  // Checked straight after the setter, with no events processed in between: the handler must
  // already have run, and once only.
  EXPECT_EQ(expanded, std::vector<std::string>{"F1"});
  EXPECT_TRUE(family.Expanded());
  EXPECT_EQ(family.Child()->Key(), "F1D7");
  family.Expanded(true);  // already expanded: no event
  EXPECT_EQ(expanded.size(), 1u);
  int collapsed = 0;
  window.TreeView1.OnCollapse = [&](Node&) { ++collapsed; };
  family.Expanded(false);
  EXPECT_EQ(collapsed, 1);
}

TEST_F(Tree, EnsureVisibleExpandsTheParentsThroughTheHandler) {
  Node& root = nodes.Add("N0", "racine");
  Node& family = nodes.Add(&root, tvwChild, "F1", "famille");
  Node& element = nodes.Add(&family, tvwChild, "F1D1", "élément");
  std::vector<std::string> expanded;
  window.TreeView1.OnExpand = [&](Node& node) { expanded.push_back(node.Key()); };
  element.EnsureVisible();
  // The parents open from the outermost inwards, each raising its event. F1D1 is missing from the
  // list because making a node visible opens what is above it, not the node itself.
  EXPECT_EQ(expanded, (std::vector<std::string>{"N0", "F1"}));
}

TEST_F(Tree, TheUsersExpansionRaisesTheSameEvent) {
  window.Show();
  Node& family = nodes.Add("F1", "famille");
  nodes.Add(&family, tvwChild, "F1D", "...");
  int expanded = 0;
  window.TreeView1.OnExpand = [&](Node&) { ++expanded; };
  simulated_user::ExpandNode(window.TreeView1, family);
  EXPECT_EQ(expanded, 1);
  EXPECT_TRUE(family.Expanded());
  // No OnCollapse handler is set here, so the collapse also has to work without one.
  simulated_user::CollapseNode(window.TreeView1, family);
  EXPECT_FALSE(family.Expanded());
}

TEST_F(Tree, SelectingFromCodeRaisesNoClickAndARightClickLeavesTheSelection) {
  window.Show();
  Node& first = nodes.Add("F1", "première");
  Node& second = nodes.Add("F2", "seconde");
  int clicks = 0;
  std::vector<std::int16_t> buttons;
  window.TreeView1.OnClick = [&] { ++clicks; };
  window.TreeView1.OnMouseDown = [&](std::int16_t button, std::int16_t, float, float) { buttons.push_back(button); };
  first.Selected(true);
  EXPECT_EQ(window.TreeView1.SelectedItem(), &first);
  EXPECT_EQ(clicks, 0);
  simulated_user::ClickNode(window.TreeView1, second, vbRightButton);
  EXPECT_EQ(window.TreeView1.SelectedItem(), &first);
  // Compared before the left click below, so that the list holds the right button alone.
  EXPECT_EQ(buttons, std::vector<std::int16_t>{vbRightButton});
  simulated_user::ClickNode(window.TreeView1, second);
  EXPECT_EQ(window.TreeView1.SelectedItem(), &second);
  // The count is still 1 after both clicks, so the right click raised OnMouseDown but no OnClick.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Tree, ALabelEditRenamesTheNodeUnlessTheHandlerCancels) {
  window.Show();
  Node& family = nodes.Add("F1", "Nouvelle chemise");
  family.Selected(true);
  std::vector<std::string> edits;
  // Captured by reference: setting it to -1 later makes the same handler refuse the second edit.
  std::int16_t refuse = 0;
  // Both arguments are references. The handler receives the proposed text before the node takes
  // it, and a non-zero cancel leaves the node with its old text.
  window.TreeView1.OnAfterLabelEdit = [&](std::int16_t& cancel, std::string& text) {
    edits.push_back(text);
    cancel = refuse;
  };
  test_support::ScriptedInteraction script;
  // The answers are used in order, one for each StartLabelEdit: Murs is accepted, Toits is refused
  // by the handler, and the third edit is given up before the handler is reached.
  script.ExpectLabelEdit("Murs").ExpectLabelEdit("Toits").ExpectLabelEditAbandoned();
  window.TreeView1.StartLabelEdit();
  EXPECT_EQ(family.Text(), "Murs");
  refuse = -1;
  window.TreeView1.StartLabelEdit();
  EXPECT_EQ(family.Text(), "Murs");
  window.TreeView1.StartLabelEdit();  // abandoned: no event
  // Toits is listed although the node never took it, since the handler records the text before it
  // refuses.
  EXPECT_EQ(edits, (std::vector<std::string>{"Murs", "Toits"}));
}

TEST_F(Tree, AFillOfManyNodesReachesTheViewInOneInsertion) {
  window.Show();
  Node& family = nodes.Add("N0C1F1", "Liste complète");
  // Lets the view receive the family node first, so that its own insertion is part of before and
  // not counted with the fill.
  simulated_user::ProcessEvents();
  const int before = watch.Insertions();
  family.Expanded(true);
  for (int code = 1; code <= 32000; ++code) {
    const std::string key = "N0C1F1D" + std::to_string(code);
    Node& element = nodes.Add(&family, tvwChild, key, "élément " + std::to_string(code), 3);
    element.Tag(std::to_string(code));
    nodes.Add(&element, tvwChild, key + "T0", "...").Tag("##...##");
  }
  // No event has been processed since the loop began, so the 64000 additions are still waiting and
  // nothing has been announced.
  EXPECT_EQ(watch.Insertions(), before);
  simulated_user::ProcessEvents();
  EXPECT_EQ(watch.Insertions(), before + 1);
  // The family's row plus one row for each element. The 32000 placeholders sit under collapsed
  // elements and are not among the rows inserted.
  EXPECT_EQ(watch.RowsInserted(), 1 + 32000);
  // Whatever reaches the view afterwards is announced at once.
  nodes.Remove(nodes("N0C1F1D7").Index());
  // tvwPrevious puts the node back just before D8, where the removed one stood, under the key that
  // the removal freed.
  nodes.Add(&nodes("N0C1F1D8"), tvwPrevious, "N0C1F1D7", "de retour");
  EXPECT_EQ(nodes("N0C1F1D8").Previous()->Text(), "de retour");
  EXPECT_EQ(watch.Insertions(), before + 2);
  // The family and 32000 pairs make 64001 nodes. The removal took D7 and its placeholder, and one
  // node came back without a child: 64001 - 2 + 1 = 64000.
  EXPECT_EQ(nodes.Count(), 1 + 2 * 32000 - 1);
  EXPECT_TRUE(family.Expanded());
}

// The store hides the tree while it fills a family and shows it again before any event is
// served: the person sees the filled family in a tree that kept the keyboard.
TEST(HiddenWhileFilled, TheTreeShowsTheFilledFamilyAndKeepsTheFocus) {
  struct FillWindow : Form {
    FillWindow() : Form("principale") {
      TreeView1.Move(0, 0, 5000, 5000);
      Text1.Move(5200, 0, 2000, 400);
    }
    TreeView TreeView1{*this, "TreeView1", 0};
    // A second control that could receive the focus when the tree hides; without it a lost focus
    // might go unnoticed.
    TextBox Text1{*this, "Text1", 0};
  } window;
  TreeView& tree = window.TreeView1;
  NodeCollection& nodes = tree.Nodes();
  Node& family = nodes.Add("F1", "famille");
  nodes.Add(&family, tvwChild, "F1D0", "...").Tag("##...##");
  // The handler hides, fills and shows again within one key press. Inside it the tree must already
  // answer that it is hidden and cannot take the focus, even though it has the focus again once
  // the key press is over.
  tree.OnExpand = [&](Node& node) {
    tree.Visible(false);
    EXPECT_FALSE(tree.Visible());
    EXPECT_FALSE(tree.CanTakeFocus());
    nodes.Remove(node.Child()->Index());
    nodes.Add(&node, tvwChild, "F1D7", "élément 7");
    tree.Visible(true);
  };
  window.Show();
  // The click selects the family and gives the tree the focus. Both are needed for the next key:
  // it is sent to the window, and the right arrow opens the selected node.
  simulated_user::ClickNode(tree, family);
  ASSERT_TRUE(tree.HasFocus());
  simulated_user::PressKeyInWindow(window, vbKeyRight);
  EXPECT_TRUE(family.Expanded());
  EXPECT_EQ(Texts(family.Child()), std::vector<std::string>{"élément 7"});
  EXPECT_TRUE(tree.Visible());
  // Visible() reports the property, while this asks which control is found on the window at the
  // tree's place.
  EXPECT_EQ(simulated_user::ControlSeenAt(tree), &tree);
  EXPECT_TRUE(tree.HasFocus());
  // The next key still reaches the tree.
  simulated_user::PressKeyInWindow(window, vbKeyDown);
  EXPECT_EQ(tree.SelectedItem(), family.Child());
  test_support::CheckWindow(window, "tree_filled_while_hidden");
}

TEST(HiddenWhileFilled, AHideThatIsNotUndoneIsSeenAtTheNextTurn) {
  Window window;
  TreeView& tree = window.TreeView1;
  window.Show();
  tree.Visible(false);
  EXPECT_FALSE(tree.Visible());
  // With no second Visible(true) to undo it, the hide reaches the window and the tree is no longer
  // found at its place.
  EXPECT_EQ(simulated_user::ControlSeenAt(tree), nullptr);
  tree.Visible(true);
  EXPECT_TRUE(tree.Visible());
  EXPECT_EQ(simulated_user::ControlSeenAt(tree), &tree);
}

TEST(TreeTexts, TextsGivenLaterAreMadeForThePaintedNodesAndWhenRead) {
  Window window;
  window.Show();
  NodeCollection& nodes = window.TreeView1.Nodes();
  Node& family = nodes.Add("N0C1F1", "Liste complète");
  family.Expanded(true);
  // One source is shared by all the elements. Its made counter goes up when a text is produced,
  // which shows how many were really needed.
  const auto texts = std::make_shared<Counted_Texts>("élément ");
  for (int item = 0; item < 32000; ++item) {
    Node& element = nodes.Add(&family, tvwChild, "N0C1F1D" + std::to_string(item), "");
    // The node gets the source and an item number in place of a string; the text is produced from
    // them later.
    element.Text(texts, item);
  }
  simulated_user::ProcessEvents();
  window.TreeView1.Refresh();
  simulated_user::ProcessEvents();
  EXPECT_GT(texts->made, 0);
  // A few painted rows out of 32000 may ask for their text. A count near 32000 would mean that
  // filling or painting builds the text of hidden rows.
  EXPECT_LT(texts->made, 500);
  EXPECT_EQ(nodes("N0C1F1D31999").Text(), "élément 31999");
  // Taken after the first read, which may itself have produced the text; the second read must
  // leave it unchanged.
  const int made = texts->made;
  EXPECT_EQ(nodes("N0C1F1D31999").Text(), "élément 31999");  // made once
  EXPECT_EQ(texts->made, made);
  // A plain string set later takes the place of the text from the source.
  nodes("N0C1F1D5").Text("renommé");
  EXPECT_EQ(nodes("N0C1F1D5").Text(), "renommé");
}

// The window is not shown and no events are processed, so selection and removal act on nodes whose
// insertion is still waiting.
TEST_F(Tree, NodesAddedBeforeTheViewKnowsThemCanBeSelectedAndRemoved) {
  Node& family = nodes.Add("F1", "famille");
  Node& element = nodes.Add(&family, tvwChild, "F1D1", "élément");
  element.Selected(true);
  EXPECT_EQ(window.TreeView1.SelectedItem(), &element);
  nodes.Add(&family, tvwChild, "F1D2", "second");
  nodes.Remove(element.Index());
  EXPECT_EQ(family.Child()->Key(), "F1D2");
  // Removing the selected node may leave no selection or move it elsewhere, and both are accepted.
  // What matters is that the pointer does not lead to the removed node: IndexOf must find it,
  // hence not 0.
  const Node* selected = window.TreeView1.SelectedItem();
  if (selected != nullptr) {
    EXPECT_NE(nodes.IndexOf(selected), 0);
  }
}

TEST_F(Tree, AnImageListThatGoesAwayIsDroppedByTheTree) {
  {
    // The inner block ends the list's life while the tree and its node still exist. The tree has
    // to forget its pointer by then, or ImageList() would return a dangling one.
    ImageList images(window, "ImageList1", 0);
    images.ListImages().Add(LoadResPicture(1000, vbResIcon));
    window.TreeView1.ImageList(&images);
    nodes.Add("N0", "racine", 1);
  }
  EXPECT_EQ(window.TreeView1.ImageList(), nullptr);
  // The node can still be given an image number when the tree has no list to look it up in.
  nodes("N0").Image(1);
}

}  // namespace
