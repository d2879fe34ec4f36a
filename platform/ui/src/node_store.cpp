/*
 * Stores nodes and lists of children in creation order and converts between indexes, nodes and
 * keys. A place weighs 1 for a node, the count of live members for a list and 0 for a hole;
 * Fenwick sums over these weights answer both index questions. Places stay fixed until Compact
 * renumbers them, which only Destroy starts. A list gets sums of its own at its first removal, and
 * its members become nodes only through Make.
 */
#include "node_store.h"

#include <algorithm>
#include <bit>

namespace platform::ui::detail {
namespace {

// The lowest set bit, 4 for 12, is how many places the Fenwick entry at `place` covers. For 0 it
// is 0, and a loop stepping upward by it would never end, so such loops start from 1.
std::size_t LowBit(std::size_t place) { return place & (~place + 1); }

std::int32_t Sum(const std::vector<std::int32_t>& sums, std::size_t places) {
  std::int32_t sum = 0;
  // For 6 places this adds the entry for places 5 to 6, then the one for 1 to 4.
  for (std::size_t p = places; p > 0; p -= LowBit(p)) sum += sums[p - 1];
  return sum;
}

// The place p, from 0, that holds the index-th counted one: Sum(p) < index <= Sum(p + 1).
// `remaining` becomes index - Sum(p).
std::size_t Descend(const std::vector<std::int32_t>& sums, std::int32_t index, std::int32_t& remaining) {
  // With weights 1, 3, 1 the sums are 1, 4, 1, and index 4 ends at place 1 with 3 remaining: the
  // third member of that list. The strict comparison steps over holes. An index above the total
  // would give a place past the end, so callers must stay within the count.
  std::size_t p = 0;
  remaining = index;
  for (std::size_t step = std::bit_floor(sums.size()); step > 0; step >>= 1) {
    if (p + step <= sums.size() && sums[p + step - 1] < remaining) {
      p += step;
      remaining -= sums[p - 1];
    }
  }
  return p;
}

// The member's rank among the list's live members, from 1.
std::int32_t Rank(const ListRun& run, std::int32_t member) {
  if (run.gone.empty()) return member + 1;
  return Sum(run.live_sums, static_cast<std::size_t>(member) + 1);
}

}  // namespace

std::string ListRun::Key(std::int32_t member) const {
  std::string key = list->Key(Item(member));
  if (IsChild(member)) key += child->suffix;
  return key;
}

std::string ListRun::Text(std::int32_t member) const { return IsChild(member) ? child->text : list->Text(Item(member)); }

std::string ListRun::Tag(std::int32_t member) const { return IsChild(member) ? child->tag : list->Tag(Item(member)); }

std::int32_t ListRun::Find(std::string_view key) const {
  // A whole key is tried before the suffix is cut off, so an item wins over a child with the same
  // key. With children, item 3 is member 6 and its child is member 7.
  if (const std::int32_t item = list->FindKey(key); item >= 0) return item * PerItem();
  if (!child || key.size() < child->suffix.size() || !key.ends_with(child->suffix)) return -1;
  const std::int32_t item = list->FindKey(key.substr(0, key.size() - child->suffix.size()));
  return item < 0 ? -1 : item * 2 + 1;
}

NodeStore::~NodeStore() { Clear(); }

void NodeStore::Push(Entry entry, std::int32_t weight) {
  const std::size_t at = order_.size() + 1;
  // The live nodes of (at - lowbit, at - 1], and these.
  sums_.push_back(weight + Prefix(at - 1) - Prefix(at - LowBit(at)));
  order_.push_back(entry);
  live_ += weight;
}

Node& NodeStore::Make(TreeView& tree, const std::string& key, const std::string& text, std::int16_t image) {
  Node* node = &pool_.Make(tree, key, text, image);
  node->slot_ = static_cast<int>(order_.size());
  Push({node, nullptr}, 1);
  return *node;
}

ListRun& NodeStore::Add(std::unique_ptr<ListRun> run) {
  ListRun& added = *runs_.emplace_back(std::move(run));
  added.live = added.members;
  added.place = order_.size();
  // All members count from now on, though none has a node yet.
  Push({nullptr, &added}, added.members);
  const std::string& prefix = added.list->Prefix();
  by_prefix_[prefix].push_back(&added);
  // Counts lists by prefix length, so that Find cuts a key only at lengths in use.
  ++prefix_lengths_[prefix.size()];
  return added;
}

Node& NodeStore::Make(TreeView& tree, ListRun& run, std::int32_t member) {
  Node* node = &pool_.Make(tree, run.Key(member), run.Text(member), run.Image(member));
  node->Tag(run.Tag(member));
  node->run_ = &run;
  node->member_ = member;
  // Neither order nor count changes here, as the list's weight already includes this member.
  if (run.made.empty()) run.made.assign(static_cast<std::size_t>(run.members), nullptr);
  run.made[static_cast<std::size_t>(member)] = node;
  return *node;
}

void NodeStore::Add(std::size_t place, std::int32_t delta) {
  // With 8 places, a change at place 4 updates entries 5, 6 and 8, the ones that cover it.
  for (std::size_t p = place + 1; p <= sums_.size(); p += LowBit(p)) sums_[p - 1] += delta;
  live_ += delta;
}

void NodeStore::Remove(ListRun& run, std::int32_t member) {
  if (run.gone.empty()) {
    run.gone.assign(static_cast<std::size_t>(run.members), false);
    run.live_sums.resize(static_cast<std::size_t>(run.members));
    // While all members are live, an entry's sum is simply the number of members it covers.
    for (std::size_t p = 1; p <= run.live_sums.size(); ++p) run.live_sums[p - 1] = static_cast<std::int32_t>(LowBit(p));
  }
  run.gone[static_cast<std::size_t>(member)] = true;
  if (!run.made.empty()) run.made[static_cast<std::size_t>(member)] = nullptr;
  for (std::size_t p = static_cast<std::size_t>(member) + 1; p <= run.live_sums.size(); p += LowBit(p)) --run.live_sums[p - 1];
  --run.live;
  Add(run.place, -1);
  // Drop frees the run, so neither this method nor its caller may use `run` afterwards.
  if (run.live == 0) Drop(run);
}

void NodeStore::Drop(ListRun& run) {
  order_[run.place].run = nullptr;
  ++holes_;
  const std::string& prefix = run.list->Prefix();
  std::vector<ListRun*>& same = by_prefix_[prefix];
  std::erase(same, &run);
  if (same.empty()) by_prefix_.erase(prefix);
  if (--prefix_lengths_[prefix.size()] == 0) prefix_lengths_.erase(prefix.size());
  // Comes last because `prefix` may refer into the list that the run holds.
  std::erase_if(runs_, [&](const std::unique_ptr<ListRun>& held) { return held.get() == &run; });
}

void NodeStore::Destroy(Node& node) {
  if (ListRun* run = node.run_) {
    // Read before the node is destroyed, as Remove still needs it.
    const std::int32_t member = node.member_;
    pool_.Destroy(node);
    Remove(*run, member);
  } else {
    const auto slot = static_cast<std::size_t>(node.slot_);
    order_[slot].node = nullptr;
    ++holes_;
    Add(slot, -1);
    pool_.Destroy(node);
  }
  // Of 10 places, 5 holes are left alone and a sixth starts compaction.
  if (2 * holes_ > order_.size()) Compact();
}

void NodeStore::Compact() {
  std::size_t kept = 0;
  for (const Entry& entry : order_) {
    if (entry.node != nullptr) {
      entry.node->slot_ = static_cast<int>(kept);
    } else if (entry.run != nullptr) {
      entry.run->place = kept;
    } else {
      continue;
    }
    // `kept` never passes the entry being read, so entries can slide down in place.
    order_[kept++] = entry;
  }
  order_.resize(kept);
  holes_ = 0;
  sums_.assign(kept, 0);
  for (std::size_t p = 1; p <= kept; ++p) {
    const Entry& entry = order_[p - 1];
    sums_[p - 1] += entry.node != nullptr ? 1 : entry.run->live;
    // Each entry hands its finished sum to the next one covering it, 1 to 2 and 2 to 4, which
    // rebuilds the tree in a single pass.
    if (const std::size_t up = p + LowBit(p); up <= kept) sums_[up - 1] += sums_[p - 1];
  }
}

void NodeStore::Clear() {
  // Destructors are called directly because the pool takes back all its places at once below.
  // Nodes made from lists are not in the order and are reached through their runs, before those
  // are cleared.
  for (const Entry& entry : order_) {
    if (entry.node != nullptr) entry.node->~Node();
  }
  for (const auto& run : runs_) {
    for (Node* node : run->made) {
      if (node != nullptr) node->~Node();
    }
  }
  pool_.Reset();
  order_.clear();
  sums_.clear();
  runs_.clear();
  by_prefix_.clear();
  prefix_lengths_.clear();
  live_ = 0;
  holes_ = 0;
}

std::int32_t NodeStore::Prefix(std::size_t places) const { return Sum(sums_, places); }

std::int32_t NodeStore::IndexOf(const Node& node) const {
  if (const ListRun* run = node.run_) return Prefix(run->place) + Rank(*run, node.member_);
  const auto slot = static_cast<std::size_t>(node.slot_);
  // Without holes or lists, slot 4 is index 5 and no sums are needed.
  if (Uniform()) return static_cast<std::int32_t>(slot + 1);
  return Prefix(slot + 1);
}

NodeStore::Place NodeStore::At(std::int32_t index) const {
  if (Uniform()) {
    return {order_[static_cast<std::size_t>(index - 1)].node};
  }
  std::int32_t remaining = 0;
  const Entry& entry = order_[Descend(sums_, index, remaining)];
  if (entry.node != nullptr) return {entry.node};
  ListRun& run = *entry.run;
  std::int32_t member = remaining - 1;
  if (!run.gone.empty()) {
    std::int32_t rest = 0;
    // `remaining` counts live members only: if member 0 is gone, a remaining of 1 leads to member
    // 1.
    member = static_cast<std::int32_t>(Descend(run.live_sums, remaining, rest));
  }
  return {run.Made(member), &run, member};
}

std::int32_t NodeStore::Find(const Node* node) const {
  if (node == nullptr) return 0;
  // Compares addresses place by place; the node is read by IndexOf only after a match shows it is
  // live.
  for (const Entry& entry : order_) {
    if (entry.node == node) return IndexOf(*node);
    if (entry.run != nullptr && std::find(entry.run->made.begin(), entry.run->made.end(), node) != entry.run->made.end()) {
      return IndexOf(*node);
    }
  }
  return 0;
}

NodeStore::Place NodeStore::Find(std::string_view key) const {
  for (const auto& [length, lists] : prefix_lengths_) {
    // The lengths come in ascending order, so the rest are too long as well.
    if (length > key.size()) break;
    const auto found = by_prefix_.find(std::string(key.substr(0, length)));
    if (found == by_prefix_.end()) continue;
    for (ListRun* run : found->second) {
      const std::int32_t member = run->Find(key);
      if (member >= 0 && !run->Gone(member)) return {run->Made(member), run, member};
    }
  }
  return {};
}

std::vector<ListRun*> NodeStore::Lists(const std::string& prefix) const {
  std::vector<ListRun*> lists;
  for (const auto& run : runs_) {
    // For "ab", a list with prefix "abc" qualifies, and so does one with "a", whose keys may go on
    // with "b".
    if (run->list->Prefix().starts_with(prefix) || prefix.starts_with(run->list->Prefix())) lists.push_back(run.get());
  }
  return lists;
}

}  // namespace platform::ui::detail
