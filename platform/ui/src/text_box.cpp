/*
 * Offers one text box over two Qt editors, a QLineEdit for one line and a QPlainTextEdit for
 * several. The constructor chooses the editor, and the methods tell them apart by whether the
 * Impl's line pointer is set. Text passes through a conversion of line ends in both directions,
 * and a change in either editor ends in OnChange.
 */
#include "platform/ui/text_box.h"

#include "clicks.h"
#include "colors.h"
#include "text.h"
#include "text_start.h"
#include "widget_handle.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace platform::ui {
namespace {

// Lines are joined by CR LF in the program, by LF in the widget.
QString ToWidgetLines(const std::string& text) {
  QString lines = detail::ToQt(text);
  // The pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the lone CR first would turn
  // one line end into two.
  lines.replace("\r\n", "\n");
  lines.replace('\r', '\n');
  return lines;
}

std::string FromWidgetLines(QString lines) {
  lines.replace('\n', "\r\n");
  return detail::FromQt(lines);
}

QWidget* MakeEditor(bool multi_line) {
  if (multi_line) return new QPlainTextEdit;
  return new QLineEdit;
}

}  // namespace

// One of the two pointers is set by the constructor and the other stays null; Cursor() may be
// called for the multi-line editor alone.
struct TextBox::Impl {
  QLineEdit* line = nullptr;
  QPlainTextEdit* lines = nullptr;

  QString Value() const { return line != nullptr ? line->text() : lines->toPlainText(); }
  QTextCursor Cursor() const { return lines->textCursor(); }
};

TextBox::TextBox(Container& parent, std::string name, std::int16_t index, bool multi_line)
    : Control(parent, std::move(name), index, detail::Adopt(MakeEditor(multi_line))),
      impl_(std::make_unique<Impl>()),
      multi_line_(multi_line) {
  if (multi_line) {
    impl_->lines = &detail::WidgetOf<QPlainTextEdit>(*this);
    QObject::connect(impl_->lines, &QPlainTextEdit::textChanged, &Handle().context, [this] {
      // QPlainTextEdit has no length limit of its own, so the text is cut after the change: with a
      // limit of 5, "abcdefg" becomes "abcde". The blocker keeps the cut from entering this
      // handler again, so OnChange runs once and sees the shortened text.
      if (max_length_ > 0 && impl_->lines->toPlainText().size() > max_length_) {
        const QSignalBlocker blocker(impl_->lines);
        impl_->lines->setPlainText(impl_->lines->toPlainText().left(max_length_));
        // setPlainText() leaves the cursor at the start, where further typing would go in front of
        // the text.
        impl_->lines->moveCursor(QTextCursor::End);
      }
      if (OnChange) OnChange();
    });
  } else {
    impl_->line = &detail::WidgetOf<QLineEdit>(*this);
    QObject::connect(impl_->line, &QLineEdit::textChanged, &Handle().context, [this] {
      if (OnChange) OnChange();
    });
  }
}

TextBox::~TextBox() = default;

std::string TextBox::Text() const { return FromWidgetLines(impl_->Value()); }

void TextBox::Text(const std::string& text) {
  const QString value = ToWidgetLines(text);
  // Writing the text already there raises no OnChange and leaves cursor and selection alone.
  if (value == impl_->Value()) return;
  if (impl_->line != nullptr) {
    impl_->line->setText(value);
    detail::ShowTextFromItsStart(*impl_->line);
  } else {
    impl_->lines->setPlainText(value);
  }
}

void TextBox::MaxLength(std::int32_t characters) {
  max_length_ = characters;
  // Zero or less gives back QLineEdit's default limit of 32767. The multi-line editor applies a
  // new limit at its next change.
  if (impl_->line != nullptr) impl_->line->setMaxLength(characters > 0 ? characters : 32767);
}

bool TextBox::Locked() const {
  return impl_->line != nullptr ? impl_->line->isReadOnly() : impl_->lines->isReadOnly();
}

void TextBox::Locked(bool locked) {
  if (impl_->line != nullptr) {
    impl_->line->setReadOnly(locked);
  } else {
    impl_->lines->setReadOnly(locked);
  }
}

std::int32_t TextBox::BackColor() const { return detail::ColorOf(*Handle().widget, QPalette::Base); }
void TextBox::BackColor(std::int32_t color) { detail::SetColor(*Handle().widget, QPalette::Base, color); }

std::int32_t TextBox::SelStart() const {
  if (impl_->line != nullptr) {
    // QLineEdit answers -1 for the selection's start when nothing is selected, so the cursor
    // stands in for it.
    return impl_->line->hasSelectedText() ? impl_->line->selectionStart() : impl_->line->cursorPosition();
  }
  return impl_->Cursor().selectionStart();
}

void TextBox::SelStart(std::int32_t position) {
  if (impl_->line != nullptr) {
    impl_->line->setCursorPosition(position);
    return;
  }
  QTextCursor cursor = impl_->Cursor();
  cursor.setPosition(position);
  impl_->lines->setTextCursor(cursor);
}

std::int32_t TextBox::SelLength() const {
  if (impl_->line != nullptr) return static_cast<std::int32_t>(impl_->line->selectedText().size());
  return impl_->Cursor().selectionEnd() - impl_->Cursor().selectionStart();
}

void TextBox::SelLength(std::int32_t length) {
  const std::int32_t start = SelStart();
  if (impl_->line != nullptr) {
    impl_->line->setSelection(start, length);
    return;
  }
  QTextCursor cursor = impl_->Cursor();
  cursor.setPosition(start);
  // The first call sets anchor and cursor together, this one moves the cursor alone: start 3 and
  // length 4 select from 3 to 7.
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  impl_->lines->setTextCursor(cursor);
}

std::string TextBox::SelText() const {
  if (impl_->line != nullptr) return detail::FromQt(impl_->line->selectedText());
  // A QTextCursor separates the lines of its selected text by the Unicode paragraph separator, not
  // by LF.
  return FromWidgetLines(impl_->Cursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

void TextBox::MouseAction(int kind, std::int16_t button, float, float) {
  detail::RaiseClicks(kind, button, OnClick, OnDblClick);
}

}  // namespace platform::ui
