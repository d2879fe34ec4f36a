#pragma once
// Which window of the program is active. Activation moves between the program's own
// windows only: message boxes, common dialogs and other applications do not count.

namespace platform::ui {
class Form;
}

namespace platform::ui::detail::activation {

Form* Active();
// Raises OnDeactivate of the window that was active, then OnActivate of this one.
void Activate(Form& form);
// A window shown; a modal one remembers the window it was shown over.
void Shown(Form& form, bool modal);
// A window hidden: when it was active, the window it was shown over (or else the
// latest window still shown) becomes active.
void Hidden(Form& form);
void Gone(Form& form);
bool ModalOpen();

}  // namespace platform::ui::detail::activation
