/*
 * Keeps track of the program's active window in three file-wide variables: the active form, the
 * forms shown in order, and each modal form with the window under it. Shown and Hidden update the
 * lists first and then go through Activate, so the handlers raised there see the new state. Gone
 * drops every pointer to a form and raises no event.
 */
#include "activation.h"

#include "form_window.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui::detail::activation {
namespace {

Form* active = nullptr;
std::vector<Form*> shown_order;                 // latest last
std::vector<std::pair<Form*, Form*>> modals;    // modal window, the window under it

void Erase(Form& form) {
  shown_order.erase(std::remove(shown_order.begin(), shown_order.end(), &form), shown_order.end());
}

}  // namespace

Form* Active() { return active; }

void Activate(Form& form) {
  if (active == &form) return;
  Form* previous = active;
  active = &form;
  if (form.Visible()) form.Native().widget().activateWindow();
  if (previous != nullptr && previous->OnDeactivate) previous->OnDeactivate();
  // The OnDeactivate handler may itself have activated another window, and then this one is no
  // longer active.
  if (active == &form && form.OnActivate) form.OnActivate();
}

void Shown(Form& form, bool modal) {
  Erase(form);
  shown_order.push_back(&form);
  // Read before Activate below replaces it: this is still the window underneath.
  if (modal) modals.emplace_back(&form, active);
  Activate(form);
}

void Hidden(Form& form) {
  Erase(form);
  Form* owner = nullptr;
  const auto found = std::find_if(modals.begin(), modals.end(),
                                  [&](const auto& modal) { return modal.first == &form; });
  if (found != modals.end()) {
    owner = found->second;
    modals.erase(found);
  }
  if (active != &form) return;
  active = nullptr;
  Form* next = owner != nullptr && owner->Visible() ? owner : nullptr;
  // Latest first: with A, B and C shown in turn and C hidden, B is tried before A.
  for (auto it = shown_order.rbegin(); next == nullptr && it != shown_order.rend(); ++it) {
    if ((*it)->Visible()) next = *it;
  }
  if (next != nullptr) Activate(*next);
}

void Gone(Form& form) {
  Erase(form);
  modals.erase(std::remove_if(modals.begin(), modals.end(),
                              [&](const auto& modal) { return modal.first == &form; }),
               modals.end());
  // The entry stays with no window under it, so ModalOpen still counts it.
  for (auto& modal : modals) {
    if (modal.second == &form) modal.second = nullptr;
  }
  if (active == &form) active = nullptr;
}

bool ModalOpen() { return !modals.empty(); }

}  // namespace platform::ui::detail::activation
