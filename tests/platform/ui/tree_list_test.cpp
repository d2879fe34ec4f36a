// Children given to the tree view as one list: the view paints their rows from the list, a
// node is made only for a row that code asks for, and the collection (indexes, keys, tags,
// removal, relationships) answers as if every node had been added one by one.

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/model_watch.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tree_view.h"
#include "test_support/expect_error.h"

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using test_support::ErrorNumberOf;

// Items numbered from `first` by `step`: key prefix + number, tag the number, texts counted.
struct Numbered : NodeList {
  // Items are counted from 0 and numbered first + step * item: with the defaults, item 4 has tag
  // "5" and, under the prefix "N0C1F1D", key "N0C1F1D5". The step must not be zero, since FindTag
  // divides by it.
  Numbered(std::string prefix, int count, int first = 1, int step = 1)
      : prefix(std::move(prefix)), count(count), first(first), step(step) {}
  std::int32_t Count() const override { return count; }
  const std::string& Prefix() const override { return prefix; }
  std::string Key(std::int32_t item) const override { return prefix + Tag(item); }
  std::string Text(std::int32_t item) const override {
    // Counts the texts asked for, so a test can tell how many rows were really needed; the counter
    // is mutable because this method is const.
    ++texts;
    return "élément " + Tag(item);
  }
  std::string Tag(std::int32_t item) const override { return std::to_string(first + step * item); }
  // Cuts off the prefix and leaves the rest to FindTag. A placeholder's key such as "N0C1F1D3T0"
  // leaves "3T0", which is not a plain number and gives -1.
  std::int32_t FindKey(std::string_view key) const override {
    return key.starts_with(prefix) ? FindTag(key.substr(prefix.size())) : -1;
  }
  std::int32_t FindTag(std::string_view tag) const override {
    int number = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    // Refuses text that is no number or overflows, text with something after the number, and forms
    // Tag would not write: "007" parses as 7 but is not equal to "7".
    if (error != std::errc() || end != tag.data() + tag.size() || std::to_string(number) != tag) return -1;
    const int item = (number - first) / step;
    // The division drops any remainder, so the number is rebuilt and compared. With first 1 and
    // step 2, number 4 gives item 1, whose number is 3, hence -1.
    return item >= 0 && item < count && first + step * item == number ? item : -1;
  }
  std::string prefix;
  int count;
  int first;
  int step;
  mutable int texts = 0;
};

// Each element of a list gets one child made from this; its key is added to the element's own, as
// in "N0C1F1D5T0".
const NodeListChild kPlaceholder{"T0", "...", "##...##"};

struct Window : Form {
  Window() : Form("principale") { TreeView1.Move(0, 0, 5000, 5000); }
  TreeView TreeView1{*this, "TreeView1", 0};
};

class TreeList : public ::testing::Test {
 protected:
  TreeList() {
    window.Show();
    family.Tag("##1##");
  }
  // Hands a numbered list to the family and returns it as well, so that a test can go on reading
  // its counter while the tree uses it.
  std::shared_ptr<Numbered> Fill(int count) {
    auto list = std::make_shared<Numbered>("N0C1F1D", count);
    nodes.Add(family, list, 3, kPlaceholder);
    return list;
  }
  // The order of these members matters: nodes refers to the window's tree, and the root and the
  // family are added through nodes. They take indexes 1 and 2, on which the index sums in the
  // tests rest.
  Window window;
  NodeCollection& nodes = window.TreeView1.Nodes();
  Node& root = nodes.Add("N0C1", "catalogue");
  Node& family = nodes.Add(&root, tvwChild, "N0C1F1", "Liste complète", 5);
};

TEST_F(TreeList, AFamilyOfManyElementsShowsAndSelectsItsLastElementWithoutMakingTheOthers) {
  const auto list = Fill(32000);
  root.Expanded(true);
  family.Expanded(true);
  simulated_user::ProcessEvents();
  window.TreeView1.Refresh();
  simulated_user::ProcessEvents();
  // The root and the family, then two nodes for each element, itself and its placeholder: 64002 in
  // all, although few of them are made.
  EXPECT_EQ(nodes.Count(), 2 + 2 * 32000);
  EXPECT_EQ(family.Children(), 32000);
  EXPECT_GT(list->texts, 0);
  // Painting asks for the texts of rows near the view, so the count must stay far below 32000.
  EXPECT_LT(list->texts, 500);
  // Expanding and painting have made nothing beyond the root and the family.
  EXPECT_EQ(nodes.Made().size(), 2u);

  // Asking by key is what makes this node.
  Node& last = nodes("N0C1F1D32000");
  last.Selected(true);
  last.EnsureVisible();
  simulated_user::ProcessEvents();
  EXPECT_EQ(window.TreeView1.SelectedItem(), &last);
  EXPECT_EQ(last.Text(), "élément 32000");
  EXPECT_EQ(last.Tag(), "32000");
  EXPECT_EQ(last.Image(), 3);
  EXPECT_EQ(last.Parent(), &family);
  // The 31999 elements before it take two indexes each after the first two nodes, so it stands at
  // 64001 and its placeholder at 64002, the last index.
  EXPECT_EQ(last.Index(), 2 + 2 * 31999 + 1);
  EXPECT_EQ(&nodes(last.Index()), &last);
  EXPECT_LT(list->texts, 1000);
  // The element, its placeholder once asked for, and nothing else.
  EXPECT_EQ(nodes.Made().size(), 3u);
  // Child makes the placeholder's node, which is why the number of nodes made rises from 3 to 4
  // below.
  ASSERT_NE(last.Child(), nullptr);
  EXPECT_EQ(last.Child()->Key(), "N0C1F1D32000T0");
  EXPECT_EQ(last.Child()->Tag(), "##...##");
  EXPECT_EQ(last.Child()->Text(), "...");
  EXPECT_EQ(last.Child()->Image(), 0);
  EXPECT_EQ(last.Child()->Index(), nodes.Count());
  EXPECT_EQ(nodes.Made().size(), 4u);
}

TEST_F(TreeList, TheCollectionAnswersAsForNodesAddedOneByOne) {
  Fill(5);
  // Key 9 is outside the list's 1 to 5, so it is free. Element n stands at index 2n + 1 and the
  // last placeholder at 12, which leaves 13 for this node.
  nodes.Add(&family, tvwChild, "N0C1F1D9", "ajouté");
  struct Case {
    const char* name;
    std::int32_t index;
    const char* key;
  };
  const Case cases[] = {
      {"the first element follows its family", 3, "N0C1F1D1"},
      {"its placeholder comes next", 4, "N0C1F1D1T0"},
      {"the last element of the list", 11, "N0C1F1D5"},
      {"a node added after the list", 13, "N0C1F1D9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nodes(c.index).Key(), c.key) << c.name;
    EXPECT_EQ(nodes(c.key).Index(), c.index) << c.name;
  }
  EXPECT_EQ(family.Child()->Next()->Key(), "N0C1F1D2");
  EXPECT_EQ(nodes("N0C1F1D9").Previous()->Key(), "N0C1F1D5");
  EXPECT_EQ(nodes("N0C1F1D3").LastSibling()->Key(), "N0C1F1D9");
  EXPECT_EQ(nodes.Tagged("4").size(), 1u);
  EXPECT_EQ(nodes.Tagged("4").front()->Key(), "N0C1F1D4");
  // One placeholder for each of the five elements; the node added by hand has none.
  EXPECT_EQ(nodes.Tagged("##...##").size(), 5u);
  EXPECT_EQ(nodes.Find("N0C1F1D6"), nullptr);
  // Find answers null for an unknown key, whereas the call operator raises 35601.
  EXPECT_EQ(ErrorNumberOf([&] { nodes("N0C1F1D6"); }), 35601);
  // The placeholder of element 2 has not been asked for yet, but its key already counts as taken.
  EXPECT_EQ(ErrorNumberOf([&] { nodes.Add(&family, tvwChild, "N0C1F1D2T0", "double"); }), 35602);
  // A list meeting a key already used adds nothing.
  const std::int32_t count = nodes.Count();
  // This list would hold 8, 9 and 10. Only 9 meets an existing key, yet 8 must not be added
  // either.
  EXPECT_EQ(ErrorNumberOf([&] { nodes.Add(family, std::make_shared<Numbered>("N0C1F1D", 3, 8), 3, kPlaceholder); }), 35602);
  EXPECT_EQ(nodes.Count(), count);
}

TEST_F(TreeList, RemovingElementsOfAListRenumbersAsForOtherNodes) {
  Fill(6);
  Node& after = nodes.Add(&root, tvwChild, "N0C1F2", "famille");
  nodes.Remove(nodes("N0C1F1D2").Index());
  nodes.Remove(nodes("N0C1F1D5T0").Index());
  // Twelve nodes came from the list; removing element 2 takes its placeholder too, and one more
  // placeholder goes, so three are gone. With the later family the count is 12.
  EXPECT_EQ(nodes.Count(), 2 + 12 - 3 + 1);
  EXPECT_EQ(nodes(5).Key(), "N0C1F1D3");
  EXPECT_EQ(nodes("N0C1F1D5").Children(), 0);
  // Element 6 stood at 13, and three nodes before it have been removed.
  EXPECT_EQ(nodes("N0C1F1D6").Index(), 10);
  EXPECT_EQ(after.Index(), nodes.Count());
  EXPECT_EQ(nodes.Find("N0C1F1D2"), nullptr);
  EXPECT_EQ(nodes.Find("N0C1F1D2T0"), nullptr);
  EXPECT_EQ(family.Children(), 5);
  // The key of a removed element is free again.
  nodes.Add(&family, tvwChild, "N0C1F1D2", "de retour");
  // Removing the family takes all its descendants, the returned node included; only the root and
  // the second family remain. The member family must not be used after this.
  nodes.Remove(family.Index());
  EXPECT_EQ(nodes.Count(), 2);
  EXPECT_EQ(nodes.Find("N0C1F1D4"), nullptr);
  EXPECT_EQ(after.Index(), 2);
}

TEST_F(TreeList, TheUserMovesToAnElementAndExpandsItWithTheKeys) {
  Fill(300);
  std::vector<std::string> expanded;
  window.TreeView1.OnExpand = [&](Node& node) { expanded.push_back(node.Key()); };
  family.Expanded(true);
  family.Selected(true);
  simulated_user::ProcessEvents();
  // The family is the last branch of the tree, so End lands on its last element, a row for which
  // no node had been asked.
  simulated_user::PressKey(window.TreeView1, vbKeyEnd);
  ASSERT_NE(window.TreeView1.SelectedItem(), nullptr);
  EXPECT_EQ(window.TreeView1.SelectedItem()->Key(), "N0C1F1D300");
  simulated_user::PressKey(window.TreeView1, vbKeyRight);
  // Expanding from code raises the event as the key does, so the family comes first in the list.
  EXPECT_EQ(expanded, (std::vector<std::string>{"N0C1F1", "N0C1F1D300"}));
  EXPECT_TRUE(nodes("N0C1F1D300").Expanded());
}

TEST_F(TreeList, TheItemModelStaysConsistentThroughTheListsChanges) {
  // The watch is created before the list is added, so that it sees every change that follows.
  ModelWatch watch(window.TreeView1, true);
  Fill(40);
  family.Expanded(true);
  simulated_user::ProcessEvents();
  nodes("N0C1F1D7").Expanded(true);
  nodes.Remove(nodes("N0C1F1D7T0").Index());
  // A real child takes the place of the placeholder while the element is expanded.
  nodes.Add(&nodes("N0C1F1D7"), tvwChild, "N0C1F1D7T3", "ligne");
  nodes.Remove(nodes("N0C1F1D12").Index());
  // This inserts a node in the middle of the list's own elements, so 20 and 21 must both find it
  // as their neighbour.
  nodes.Add(&nodes("N0C1F1D20"), tvwNext, "N0C1F1D99", "inséré");
  simulated_user::ProcessEvents();
  EXPECT_EQ(nodes("N0C1F1D99").Previous()->Key(), "N0C1F1D20");
  EXPECT_EQ(nodes("N0C1F1D99").Next()->Key(), "N0C1F1D21");
  // Clear removes the root and the family as well, so the fixture's references to them must not be
  // used afterwards.
  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
}

}  // namespace
