#pragma once
// The nodes of a tree view: their storage, in blocks whose places are reused as nodes come
// and go, and their order of creation. A removed node leaves a hole in that order until
// holes outnumber nodes and the order is compacted; the number of nodes up to each place
// is kept in a Fenwick tree, so that a node's index and the node at an index are found in
// logarithmic time and a removal costs only the removed nodes.
//
// A list of children takes one place in that order, worth as many nodes as it holds: each
// item and, after it, the item's child. Its nodes are made one by one when asked for.

#include "object_pool.h"
#include "platform/ui/tree_view.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::ui::detail {

// The children given as a list to one parent. Member 2i is item i and member 2i + 1 its
// child when the items have one; member i is item i otherwise.
struct ListRun {
  std::shared_ptr<const NodeList> list;
  Node* parent = nullptr;
  std::int16_t image = 0;
  std::optional<NodeListChild> child;
  std::int32_t members = 0;
  std::int32_t live = 0;
  std::vector<Node*> made;              // by member, from the first node made
  std::vector<bool> gone;               // by member, from the first removal
  std::vector<std::int32_t> live_sums;  // Fenwick tree of the members still here, likewise
  std::size_t place = 0;                // in the store's order
  int first_row = 0;                    // row of item 0 among the parent's children, when added

  int PerItem() const { return child ? 2 : 1; }
  std::int32_t Item(std::int32_t member) const { return member / PerItem(); }
  bool IsChild(std::int32_t member) const { return child && member % 2 == 1; }
  Node* Made(std::int32_t member) const { return made.empty() ? nullptr : made[static_cast<std::size_t>(member)]; }
  bool Gone(std::int32_t member) const { return !gone.empty() && gone[static_cast<std::size_t>(member)]; }
  std::string Key(std::int32_t member) const;
  std::string Text(std::int32_t member) const;
  std::string Tag(std::int32_t member) const;
  std::int16_t Image(std::int32_t member) const { return IsChild(member) ? std::int16_t{0} : image; }
  // The member of that key, -1 when none is.
  std::int32_t Find(std::string_view key) const;
};

class NodeStore {
 public:
  NodeStore() = default;
  ~NodeStore();
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;

  // A node placed last in the order.
  Node& Make(TreeView& tree, const std::string& key, const std::string& text, std::int16_t image);
  // A list placed last in the order.
  ListRun& Add(std::unique_ptr<ListRun> run);
  // The node of a member not made yet.
  Node& Make(TreeView& tree, ListRun& run, std::int32_t member);
  void Destroy(Node& node);
  // A member whose node was never made.
  void Remove(ListRun& run, std::int32_t member);
  void Clear();

  std::int32_t Count() const { return live_; }
  // From 1, in order of creation.
  std::int32_t IndexOf(const Node& node) const;
  // The node at an index, or the list member there when its node is not made.
  struct Place {
    Node* node = nullptr;
    ListRun* run = nullptr;
    std::int32_t member = 0;
  };
  Place At(std::int32_t index) const;
  // The node's index, 0 when `node` is no live node of this store; never dereferences it.
  std::int32_t Find(const Node* node) const;
  // The live member of that key in a list, {nullptr} when none.
  Place Find(std::string_view key) const;
  // The lists whose keys begin with `prefix`.
  std::vector<ListRun*> Lists(const std::string& prefix) const;

  // Every node and list in order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Entry& entry : order_) {
      if (entry.node != nullptr || entry.run != nullptr) visit(entry.node, entry.run);
    }
  }

 private:
  struct Entry {
    Node* node = nullptr;
    ListRun* run = nullptr;  // both nullptr where a node or list was removed
  };
  std::int32_t Prefix(std::size_t places) const;
  void Add(std::size_t place, std::int32_t delta);
  void Push(Entry entry, std::int32_t weight);
  void Compact();
  void Drop(ListRun& run);
  // Every place holds one node.
  bool Uniform() const { return holes_ == 0 && runs_.empty(); }

  std::vector<Entry> order_;
  std::vector<std::int32_t> sums_;  // Fenwick tree: live nodes in (p - lowbit(p), p], p from 1
  std::int32_t live_ = 0;
  std::size_t holes_ = 0;
  ObjectPool<Node> pool_;
  std::vector<std::unique_ptr<ListRun>> runs_;
  std::unordered_map<std::string, std::vector<ListRun*>> by_prefix_;
  std::map<std::size_t, int> prefix_lengths_;  // lengths of the prefixes, with their lists
};

}  // namespace platform::ui::detail
