#pragma once
// The system printer the program prints on, shared with the printer set-up dialog.

class QPrinter;

namespace platform::ui::detail {

// nullptr when the system has no printer.
QPrinter* SharedPrinter();

}  // namespace platform::ui::detail
