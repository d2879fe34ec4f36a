#pragma once
// The run-time errors of the controls, with their numbers and French descriptions.

#include <string>

namespace platform::ui::detail {

[[noreturn]] void RaiseInvalidCall();                 // 5
[[noreturn]] void RaiseInvalidPropertyValue();        // 380
[[noreturn]] void RaiseIndexOutOfBounds();            // 35600
[[noreturn]] void RaiseElementNotFound();             // 35601
[[noreturn]] void RaiseKeyNotUnique();                // 35602
[[noreturn]] void RaiseImageListNotEmpty();           // 35611

}  // namespace platform::ui::detail
