#include "node_store.h"

#include <bit>

namespace platform::ui::detail {
namespace {

std::size_t LowBit(std::size_t place) { return place & (~place + 1); }

}  // namespace

NodeStore::~NodeStore() { Clear(); }

Node& NodeStore::Make(TreeView& tree, const std::string& key, const std::string& text, std::int16_t image) {
  Node* node = &pool_.Make(tree, key, text, image);
  const std::size_t at = order_.size() + 1;
  const bool holes = static_cast<std::size_t>(live_) != order_.size();
  // The live nodes of (at - lowbit, at - 1], and this one.
  sums_.push_back(holes ? 1 + Prefix(at - 1) - Prefix(at - LowBit(at)) : static_cast<std::int32_t>(LowBit(at)));
  order_.push_back(node);
  node->slot_ = static_cast<int>(at - 1);
  ++live_;
  return *node;
}

void NodeStore::Destroy(Node& node) {
  const auto slot = static_cast<std::size_t>(node.slot_);
  order_[slot] = nullptr;
  for (std::size_t p = slot + 1; p <= sums_.size(); p += LowBit(p)) --sums_[p - 1];
  --live_;
  pool_.Destroy(node);
  if (order_.size() - static_cast<std::size_t>(live_) > static_cast<std::size_t>(live_)) Compact();
}

void NodeStore::Compact() {
  std::size_t kept = 0;
  for (Node* node : order_) {
    if (node == nullptr) continue;
    node->slot_ = static_cast<int>(kept);
    order_[kept++] = node;
  }
  order_.resize(kept);
  sums_.resize(kept);
  for (std::size_t p = 1; p <= kept; ++p) sums_[p - 1] = static_cast<std::int32_t>(LowBit(p));
}

void NodeStore::Clear() {
  for (Node* node : order_) {
    if (node != nullptr) node->~Node();
  }
  pool_.Reset();
  order_.clear();
  sums_.clear();
  live_ = 0;
}

std::int32_t NodeStore::Prefix(std::size_t places) const {
  std::int32_t sum = 0;
  for (std::size_t p = places; p > 0; p -= LowBit(p)) sum += sums_[p - 1];
  return sum;
}

std::int32_t NodeStore::IndexOf(const Node& node) const {
  const auto slot = static_cast<std::size_t>(node.slot_);
  if (static_cast<std::size_t>(live_) == order_.size()) return static_cast<std::int32_t>(slot + 1);
  return Prefix(slot + 1);
}

Node& NodeStore::At(std::int32_t index) const {
  if (static_cast<std::size_t>(live_) == order_.size()) return *order_[static_cast<std::size_t>(index - 1)];
  // The place p with Prefix(p) == index whose node is live: the smallest such p.
  std::size_t p = 0;
  std::int32_t remaining = index;
  for (std::size_t step = std::bit_floor(order_.size()); step > 0; step >>= 1) {
    if (p + step <= order_.size() && sums_[p + step - 1] < remaining) {
      p += step;
      remaining -= sums_[p - 1];
    }
  }
  return *order_[p];
}

std::int32_t NodeStore::Find(const Node* node) const {
  if (node == nullptr) return 0;
  for (const Node* live : order_) {
    if (live == node) return IndexOf(*live);
  }
  return 0;
}

}  // namespace platform::ui::detail
