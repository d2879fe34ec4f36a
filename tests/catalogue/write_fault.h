#pragma once
// A full disk at one chosen write, rename or fsync of the file layer, for as long as the
// guard lives: the first call at which the condition holds fails as the file layer fails it
// (the fsync of a folder after a rename, whose failure loses nothing, is skipped), and none
// after it.
//
//   const WriteFault fault = WriteFault::AtCall(2);  // the second call from here
//   const WriteFault fault([&] { return fs::exists(copy); });

#include "platform/files/fault_point.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class WriteFault {
 public:
  explicit WriteFault(std::function<bool()> when) : failed_(std::make_shared<bool>(false)) {
    platform::files::SetFaultPointAction([when = std::move(when), failed = failed_](std::int64_t call) {
      if (*failed || !when()) return;
      *failed = true;
      platform::files::SetFaultPointFailure(call);
    });
  }
  static WriteFault AtCall(std::int64_t n) {
    const std::int64_t at = platform::files::FaultPointCalls() + n;
    return WriteFault([at] { return platform::files::FaultPointCalls() == at; });
  }
  WriteFault(WriteFault&&) = default;
  ~WriteFault() {
    if (!failed_) return;
    platform::files::SetFaultPointAction(nullptr);
    platform::files::SetFaultPointFailure(0);
  }
  // Whether the call it waited for came.
  bool Happened() const { return *failed_; }

 private:
  std::shared_ptr<bool> failed_;
};

// The number of writes, renames and fsyncs that the operation makes.
inline std::int64_t WritePoints(const std::function<void()>& operation) {
  const std::int64_t before = platform::files::FaultPointCalls();
  operation();
  return platform::files::FaultPointCalls() - before;
}
