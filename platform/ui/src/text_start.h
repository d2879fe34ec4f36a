#pragma once
// A one-line field whose text the program writes while the person is elsewhere shows that
// text from its beginning. When the person comes into the field, the cursor goes to the end
// of the text, to type on, as it stood before.

class QLineEdit;

namespace platform::ui::detail {

void ShowTextFromItsStart(QLineEdit& field);

}  // namespace platform::ui::detail
