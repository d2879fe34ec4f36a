#pragma once
// Storage for many objects of one kind that come and go: blocks of places handed out in
// order, a freed place reused first. Addresses stay put; the pool knows nothing of which
// places are in use, so its owner destroys every live object before Reset or destruction.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform::ui::detail {

template <typename T, std::size_t kBlock = 512>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  template <typename... Args>
  T& Make(Args&&... args) {
    void* place = Place();
    try {
      return *new (place) T(std::forward<Args>(args)...);
    } catch (...) {
      free_.push_back(static_cast<T*>(place));
      throw;
    }
  }

  void Destroy(T& object) {
    object.~T();
    free_.push_back(&object);
  }

  // Every object is destroyed: the places are handed out again from the first.
  void Reset() {
    used_ = 0;
    free_.clear();
  }

 private:
  struct Block_Free {
    void operator()(T* block) const { ::operator delete(static_cast<void*>(block), std::align_val_t{alignof(T)}); }
  };

  void* Place() {
    if (!free_.empty()) {
      T* place = free_.back();
      free_.pop_back();
      return place;
    }
    if (used_ == blocks_.size() * kBlock) {
      blocks_.emplace_back(static_cast<T*>(::operator new(sizeof(T) * kBlock, std::align_val_t{alignof(T)})));
    }
    T* place = blocks_[used_ / kBlock].get() + used_ % kBlock;
    ++used_;
    return place;
  }

  std::vector<std::unique_ptr<T, Block_Free>> blocks_;
  std::size_t used_ = 0;
  std::vector<T*> free_;
};

}  // namespace platform::ui::detail
