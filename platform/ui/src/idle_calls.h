#pragma once
// The modal loops of the program, as the idle calls must know them.

namespace platform::ui::detail {

// Lives while a modal window runs its loop; the idle calls held back meanwhile run once
// the last one has ended.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace platform::ui::detail
