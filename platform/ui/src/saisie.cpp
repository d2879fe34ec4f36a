#include "platform/ui/saisie.h"

#include "colors.h"
#include "text.h"
#include "widget_handle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace platform::ui {
namespace {

// Caption on the left, value in the middle, unit on the right.
class SaisieWidget final : public QWidget {
 public:
  SaisieWidget() : caption(new QLabel(this)), value(new QLineEdit(this)), unit(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(caption, 3);
    layout->addWidget(value, 2);
    layout->addWidget(unit, 0);
    unit->hide();
    setFocusProxy(value);
  }
  QLabel* caption;
  QLineEdit* value;
  QLabel* unit;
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

std::string Saisie::Intitule() const { return detail::FromQt(impl_->widget->caption->text()); }
void Saisie::Intitule(const std::string& caption) { impl_->widget->caption->setText(detail::ToQt(caption)); }

std::string Saisie::unite() const { return detail::FromQt(impl_->widget->unit->text()); }
void Saisie::unite(const std::string& unit) {
  impl_->widget->unit->setText(detail::ToQt(unit));
  impl_->widget->unit->setVisible(!unit.empty());
}

void Saisie::style_titre(bool title) {
  style_titre_ = title;
  impl_->widget->value->setVisible(!title);
  QFont font = impl_->widget->caption->font();
  font.setBold(title);
  impl_->widget->caption->setFont(font);
}

void Saisie::MaxLength(std::int32_t characters) {
  max_length_ = characters;
  impl_->widget->value->setMaxLength(characters > 0 ? characters : 32767);
}

std::string Saisie::Text() const { return detail::FromQt(impl_->widget->value->text()); }

void Saisie::Text(const std::string& text) {
  const QString value = detail::ToQt(text);
  if (value != impl_->widget->value->text()) impl_->widget->value->setText(value);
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
