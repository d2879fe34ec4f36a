#pragma once
// What a form finds by name: its controls and its menus. A member of a control array
// carries its index; any other member has the index -1.

#include <cstdint>
#include <string>

namespace platform::ui {

class Form;

class Member {
 public:
  Member(const Member&) = delete;
  Member& operator=(const Member&) = delete;
  virtual ~Member();

  const std::string& Name() const { return name_; }
  std::int16_t Index() const { return index_; }
  Form& ParentForm() const { return form_; }

  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }

 protected:
  Member(Form& form, std::string name, std::int16_t index);

 private:
  Form& form_;
  std::string name_;
  std::int16_t index_;
  std::string tag_;
};

}  // namespace platform::ui
