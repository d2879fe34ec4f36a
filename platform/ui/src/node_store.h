#pragma once
// The nodes of a tree view: their storage, in blocks whose places are reused as nodes come
// and go, and their order of creation. A removed node leaves a hole in that order until
// holes outnumber nodes and the order is compacted; the number of nodes up to each place
// is kept in a Fenwick tree, so that a node's index and the node at an index are found in
// logarithmic time and a removal costs only the removed nodes.

#include "object_pool.h"
#include "platform/ui/tree_view.h"

#include <cstddef>
#include <vector>

namespace platform::ui::detail {

class NodeStore {
 public:
  NodeStore() = default;
  ~NodeStore();
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;

  // A node placed last in the order.
  Node& Make(TreeView& tree, const std::string& key, const std::string& text, std::int16_t image);
  void Destroy(Node& node);
  void Clear();

  std::int32_t Count() const { return live_; }
  // From 1, in order of creation.
  std::int32_t IndexOf(const Node& node) const;
  Node& At(std::int32_t index) const;
  // The node's index, 0 when `node` is no live node of this store; never dereferences it.
  std::int32_t Find(const Node* node) const;

 private:
  std::int32_t Prefix(std::size_t places) const;
  void Compact();

  std::vector<Node*> order_;        // nullptr where a node was removed
  std::vector<std::int32_t> sums_;  // Fenwick tree: live nodes in (p - lowbit(p), p], p from 1
  std::int32_t live_ = 0;
  ObjectPool<Node> pool_;
};

}  // namespace platform::ui::detail
