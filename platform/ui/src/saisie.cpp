#include "platform/ui/saisie.h"

#include "colors.h"
#include "geometry.h"
#include "text.h"
#include "text_start.h"
#include "widget_handle.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace platform::ui {
namespace {

// The value field of a field reached by the keyboard (Tab, or Enter and the arrows, which
// the program turns into a focus move) has its text selected, so that typing replaces it, as
// the line edit does for Tab; a click places the caret where it falls.
class ValueField final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::OtherFocusReason) selectAll();
  }
};

// Caption on the left, value in the middle, unit on the right. With columns set, the
// caption and the unit have fixed widths, so that the values of controls of one width line
// up; otherwise the caption takes three parts of five and the unit its own width. A caption
// too long for its column is cut with an ellipsis; an empty one leaves its room to the value.
class SaisieWidget final : public QWidget {
 public:
  SaisieWidget() : caption(new QLabel(this)), value(new ValueField(this)), unit(new QLabel(this)) {
    unit->hide();
    setFocusProxy(value);
  }

  void SetCaption(const QString& text) {
    caption_text = text;
    Place();
  }
  // A hidden field is laid out when it is shown: a window builds its pages hidden and sets
  // each field's caption, unit, columns and size in turn, and the caption's cut is measured
  // once, for the size it is shown at.
  void Place() {
    if (!isVisible()) {
      placement_pending = true;
      return;
    }
    placement_pending = false;
    const int spacing = 4;
    const int w = width();
    const int h = height();
    const bool has_unit = !unit->text().isEmpty();
    unit->setVisible(has_unit);
    const int unit_width = !has_unit ? 0 : unit_column > 0 ? unit_column : unit->sizeHint().width();
    int caption_width = 0;
    if (!caption_text.isEmpty()) {
      const int shared = caption_column > 0 ? caption_column : (w - unit_width) * 3 / 5;
      caption_width = std::clamp(title ? w - (has_unit ? unit_width + spacing : 0) : shared, 0, w);
    }
    caption->setVisible(!caption_text.isEmpty());
    caption->setGeometry(0, 0, caption_width, h);
    caption->setText(caption->fontMetrics().elidedText(caption_text, Qt::ElideRight, caption_width));
    const int value_left = caption_width > 0 ? caption_width + spacing : 0;
    const int unit_left = has_unit ? std::max(value_left, w - unit_width) : w;
    value->setGeometry(value_left, 0, std::max(0, unit_left - value_left - (has_unit ? spacing : 0)), h);
    unit->setGeometry(unit_left, 0, std::max(0, w - unit_left), h);
  }

  QLabel* caption;
  QLineEdit* value;
  QLabel* unit;
  QString caption_text;
  int caption_column = 0;  // pixels, 0: shared out
  int unit_column = 0;
  bool title = false;
  bool placement_pending = false;

 protected:
  void resizeEvent(QResizeEvent*) override { Place(); }
  void showEvent(QShowEvent*) override {
    if (placement_pending) Place();
  }
};

}  // namespace

struct Saisie::Impl {
  SaisieWidget* widget;
};

Saisie::Saisie(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new SaisieWidget)),
      impl_(std::make_unique<Impl>(Impl{&detail::WidgetOf<SaisieWidget>(*this)})) {
  QObject::connect(impl_->widget->value, &QLineEdit::textChanged, &Handle().context, [this] {
    if (OnChange) OnChange();
  });
}

Saisie::~Saisie() = default;

std::string Saisie::Intitule() const { return detail::FromQt(impl_->widget->caption_text); }
void Saisie::Intitule(const std::string& caption) { impl_->widget->SetCaption(detail::ToQt(caption)); }

std::string Saisie::unite() const { return detail::FromQt(impl_->widget->unit->text()); }
void Saisie::unite(const std::string& unit) {
  impl_->widget->unit->setText(detail::ToQt(unit));
  impl_->widget->Place();
}

void Saisie::Columns(std::int32_t caption_twips, std::int32_t unit_twips) {
  impl_->widget->caption_column = caption_twips > 0 ? detail::PixelsX(caption_twips) : 0;
  impl_->widget->unit_column = unit_twips > 0 ? detail::PixelsX(unit_twips) : 0;
  impl_->widget->Place();
}

void Saisie::style_titre(bool title) {
  style_titre_ = title;
  impl_->widget->title = title;
  impl_->widget->value->setVisible(!title);
  QFont font = impl_->widget->caption->font();
  font.setBold(title);
  impl_->widget->caption->setFont(font);
  impl_->widget->Place();
}

void Saisie::MaxLength(std::int32_t characters) {
  max_length_ = characters;
  impl_->widget->value->setMaxLength(characters > 0 ? characters : 32767);
}

std::string Saisie::Text() const { return detail::FromQt(impl_->widget->value->text()); }

void Saisie::Text(const std::string& text) {
  const QString value = detail::ToQt(text);
  QLineEdit& field = *impl_->widget->value;
  if (value == field.text()) return;
  field.setText(value);
  detail::ShowTextFromItsStart(field);
}

std::int32_t Saisie::BackColor() const { return detail::ColorOf(*impl_->widget->value, QPalette::Base); }
void Saisie::BackColor(std::int32_t color) { detail::SetColor(*impl_->widget->value, QPalette::Base, color); }

std::int32_t Saisie::SelStart() const {
  const QLineEdit& value = *impl_->widget->value;
  return value.hasSelectedText() ? value.selectionStart() : value.cursorPosition();
}
void Saisie::SelStart(std::int32_t position) { impl_->widget->value->setCursorPosition(position); }
std::int32_t Saisie::SelLength() const {
  return static_cast<std::int32_t>(impl_->widget->value->selectedText().size());
}
void Saisie::SelLength(std::int32_t length) { impl_->widget->value->setSelection(SelStart(), length); }

}  // namespace platform::ui
