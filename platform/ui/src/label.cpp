/*
 * Presents a QLabel as a caption control. Text, alignment, wrapping, colors and font are read back
 * from the widget, which holds them; the auto-size flag is kept in the object. With that flag on,
 * the label is fitted to its content when the caption is set, and also at the moment the flag is
 * switched on.
 */
#include "platform/ui/label.h"

#include "clicks.h"
#include "colors.h"
#include "text.h"
#include "widget_handle.h"

#include <QLabel>

namespace platform::ui {
namespace {

QLabel& LabelOf(const Label& label) { return detail::WidgetOf<QLabel>(label); }

}  // namespace

Label::Label(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QLabel)) {
  // A QLabel centers its text vertically by default; here it starts at the top, and the Alignment
  // setter keeps it there.
  LabelOf(*this).setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string Label::Caption() const { return detail::FromQt(LabelOf(*this).text()); }

void Label::Caption(const std::string& text) {
  LabelOf(*this).setText(detail::ToQt(text));
  // Comes after setText, because adjustSize measures the text the label holds now.
  if (auto_size_) LabelOf(*this).adjustSize();
}

std::int16_t Label::Alignment() const {
  const Qt::Alignment alignment = LabelOf(*this).alignment();
  // Tested as bits, because the value also carries the vertical alignment.
  if (alignment & Qt::AlignRight) return vbRightJustify;
  if (alignment & Qt::AlignHCenter) return vbCenter;
  return vbLeftJustify;
}

void Label::Alignment(std::int16_t alignment) {
  // Stays in force for a value that is neither right nor center, so an unknown one means left.
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == vbRightJustify) horizontal = Qt::AlignRight;
  if (alignment == vbCenter) horizontal = Qt::AlignHCenter;
  LabelOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

bool Label::WordWrap() const { return LabelOf(*this).wordWrap(); }
void Label::WordWrap(bool wrap) { LabelOf(*this).setWordWrap(wrap); }

void Label::AutoSize(bool auto_size) {
  auto_size_ = auto_size;
  // Switching the flag off leaves the label at its current size.
  if (auto_size) LabelOf(*this).adjustSize();
}

std::int32_t Label::BackColor() const { return detail::ColorOf(LabelOf(*this), QPalette::Window); }
void Label::BackColor(std::int32_t color) { detail::SetColor(LabelOf(*this), QPalette::Window, color); }
std::int32_t Label::ForeColor() const { return detail::ColorOf(LabelOf(*this), QPalette::WindowText); }
void Label::ForeColor(std::int32_t color) { detail::SetColor(LabelOf(*this), QPalette::WindowText, color); }

bool Label::FontBold() const { return LabelOf(*this).font().bold(); }
void Label::FontBold(bool bold) {
  // font() gives a copy, so the changed font must be set back; family and size carry over.
  QFont font = LabelOf(*this).font();
  font.setBold(bold);
  LabelOf(*this).setFont(font);
}

void Label::MouseAction(int kind, std::int16_t button, float, float) {
  detail::RaiseClicks(kind, button, OnClick, OnDblClick);
}

}  // namespace platform::ui
