#pragma once
// The input control `Saisie`: a caption (`Intitule`), a value field and a unit label
// (`unite`) on one line, the caption cut with an ellipsis when it does not fit its column.
// A title-style control (`style_titre`) shows its caption and unit only. `Format` (the entry-mode code) and `Format_affichage` (the display format) are
// kept for the program, which filters the keys itself. OnChange is raised when the value
// changes, typed or set by Text.

#include "platform/ui/control.h"

namespace platform::ui {

class Saisie : public Control {
 public:
  Saisie(Container& parent, std::string name, std::int16_t index = -1);
  ~Saisie() override;

  std::string Intitule() const;
  void Intitule(const std::string& caption);
  std::string unite() const;
  void unite(const std::string& unit);
  bool style_titre() const { return style_titre_; }
  void style_titre(bool title);
  std::int16_t Format() const { return format_; }
  void Format(std::int16_t entry_mode) { format_ = entry_mode; }
  const std::string& Format_affichage() const { return format_affichage_; }
  void Format_affichage(const std::string& display_format) { format_affichage_ = display_format; }
  // The widths of the caption and unit columns (twips); 0 lets the control share its width.
  void Columns(std::int32_t caption_twips, std::int32_t unit_twips);
  std::int32_t MaxLength() const { return max_length_; }
  void MaxLength(std::int32_t characters);  // 0: no limit

  std::string Text() const;
  void Text(const std::string& text);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  // Selection in the value field, characters from 0.
  std::int32_t SelStart() const;
  void SelStart(std::int32_t position);
  std::int32_t SelLength() const;
  void SelLength(std::int32_t length);

  std::function<void()> OnChange;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool style_titre_ = false;
  std::int16_t format_ = 0;
  std::string format_affichage_;
  std::int32_t max_length_ = 0;
};

}  // namespace platform::ui
