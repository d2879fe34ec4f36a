#pragma once
// Items found by their own keys (Item::Key()): each item with its key's hash, in one flat
// table probed in order, so that a look-up touches one place of memory in the common case
// and reads an item's key only when the hashes agree. An item's key must not change while
// it is held.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform::ui::detail {

template <typename Item>
class KeyIndex {
 public:
  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  Item* Find(std::string_view key) const { return Find(key, Hash(key)); }
  Item* Find(std::string_view key, std::size_t hash) const {
    if (entries_.empty()) return nullptr;
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Entry& entry = entries_[at];
      if (entry.item == nullptr) return nullptr;
      if (entry.hash == hash && entry.item->Key() == key) return entry.item;
    }
  }

  // Asks for the first place a key of that hash is looked for, ahead of Find or Insert.
  void Prefetch(std::size_t hash) const {
    if (!entries_.empty()) __builtin_prefetch(&entries_[hash & Mask()]);
  }

  // An item whose key is not held yet, with the hash Hash() gave that key.
  void Insert(Item* item, std::size_t hash) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    Place({hash, item});
    ++count_;
  }

  void Erase(std::string_view key) {
    if (entries_.empty()) return;
    const std::size_t hash = Hash(key);
    std::size_t at = hash & Mask();
    while (entries_[at].item != nullptr && !(entries_[at].hash == hash && entries_[at].item->Key() == key)) {
      at = (at + 1) & Mask();
    }
    if (entries_[at].item == nullptr) return;
    // The entries after the hole that would no longer be reached move back into it.
    for (std::size_t next = (at + 1) & Mask(); entries_[next].item != nullptr; next = (next + 1) & Mask()) {
      const std::size_t home = entries_[next].hash & Mask();
      if (((next - home) & Mask()) >= ((next - at) & Mask())) {
        entries_[at] = entries_[next];
        at = next;
      }
    }
    entries_[at] = {};
    --count_;
  }

  // The table keeps its size: a view emptied is usually filled again as much.
  void Clear() {
    if (count_ == 0) return;
    entries_.assign(entries_.size(), {});
    count_ = 0;
  }

  std::size_t Count() const { return count_; }

  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Entry& entry : entries_) {
      if (entry.item != nullptr) visit(*entry.item);
    }
  }

 private:
  struct Entry {
    std::size_t hash = 0;
    Item* item = nullptr;  // nullptr: a free place
  };

  std::size_t Mask() const { return entries_.size() - 1; }

  void Place(const Entry& entry) {
    std::size_t at = entry.hash & Mask();
    while (entries_[at].item != nullptr) at = (at + 1) & Mask();
    entries_[at] = entry;
  }

  void Grow() {
    std::vector<Entry> old(entries_.empty() ? 16 : 2 * entries_.size());
    old.swap(entries_);
    for (const Entry& entry : old) {
      if (entry.item != nullptr) Place(entry);
    }
  }

  std::vector<Entry> entries_;  // a power of two of places, at most half of them used
  std::size_t count_ = 0;
};

}  // namespace platform::ui::detail
