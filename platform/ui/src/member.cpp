/*
 * Registers each member with its form on construction and unregisters it on destruction, so the
 * form must outlive its members.
 */
#include "platform/ui/member.h"

#include "platform/ui/form.h"

#include <utility>

namespace platform::ui {

Member::Member(Form& form, std::string name, std::int16_t index)
    : form_(form), name_(std::move(name)), index_(index) {
  form_.Register(this);
}

Member::~Member() { form_.Unregister(this); }

}  // namespace platform::ui
