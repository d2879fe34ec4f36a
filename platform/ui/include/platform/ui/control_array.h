#pragma once
// A control array: controls (or menus) of one name told apart by an index. Elements are
// created with Load, each in the container given; the array's handlers receive the index
// first and apply to every element, also to the ones loaded later:
//
//   ControlArray<TreeView> TreeView1{"TreeView1"};
//   TreeView1.Load(0, fond(0));
//   TreeView1.On(&TreeView::OnExpand, [this](std::int16_t i, Node& n) { ... });

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

namespace detail {
[[noreturn]] void RaiseNoSuchArrayElement(const std::string& name, std::int16_t index);
[[noreturn]] void RaiseArrayElementExists(const std::string& name, std::int16_t index);
}  // namespace detail

template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}

  // Creates element `index` inside `parent` (any further arguments go to the element's
  // constructor). Error 360 when the element exists.
  template <class Parent, class... Args>
  T& Load(std::int16_t index, Parent& parent, Args&&... args) {
    if (elements_.count(index) != 0) detail::RaiseArrayElementExists(name_, index);
    auto element = std::make_unique<T>(parent, name_, index, std::forward<Args>(args)...);
    for (const auto& wire : wiring_) wire(*element);
    T& result = *element;
    elements_.emplace(index, std::move(element));
    return result;
  }
  void Unload(std::int16_t index) { elements_.erase(index); }

  // Error 340 when there is no element of that index.
  T& operator()(std::int16_t index) const {
    const auto found = elements_.find(index);
    if (found == elements_.end()) detail::RaiseNoSuchArrayElement(name_, index);
    return *found->second;
  }
  bool Exists(std::int16_t index) const { return elements_.count(index) != 0; }
  std::int16_t LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  std::int16_t UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  std::int16_t Count() const { return static_cast<std::int16_t>(elements_.size()); }
  const std::string& Name() const { return name_; }

  // Every element, in index order.
  std::vector<T*> Elements() const {
    std::vector<T*> all;
    for (const auto& [index, element] : elements_) all.push_back(element.get());
    return all;
  }

  // Sets event `event` of every element to call `handler` with the element's index
  // first, then the event's own arguments.
  template <class Owner, class... Args, class Handler>
  void On(std::function<void(Args...)> Owner::*event, Handler handler) {
    static_assert(std::is_base_of_v<Owner, T>, "the event belongs to another kind");
    auto wire = [event, handler](T& element) {
      const std::int16_t index = element.Index();
      element.*event = [handler, index](Args... args) { handler(index, args...); };
    };
    for (const auto& [index, element] : elements_) wire(*element);
    wiring_.push_back(std::move(wire));
  }

 private:
  std::string name_;
  std::map<std::int16_t, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(T&)>> wiring_;
};

}  // namespace platform::ui
