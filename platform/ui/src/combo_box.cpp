/*
 * Puts the language's combo box over a Qt one, which holds the items, their numbers, the field and
 * the current item, -1 for none. Changes from code are made with the widget's signals blocked, and
 * the ListIndex and Text setters then raise OnClick or OnChange themselves. What the user does
 * comes through the two connections made in the constructor. Positions given by callers go through
 * the item_list helpers, except in the List getter, which answers an empty text outside the list.
 */
#include "platform/ui/combo_box.h"

#include "clicks.h"
#include "colors.h"
#include "item_list.h"
#include "text.h"
#include "widget_handle.h"
#include "platform/vb/error.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform::ui {
namespace {

// A locked combo shows its value and lets nobody change it.
class ComboWidget final : public QComboBox {
 public:
  bool locked = false;
  void showPopup() override {
    if (!locked) QComboBox::showPopup();
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!locked) QComboBox::wheelEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // These keys step through the items without opening the list, so blocking showPopup alone
    // would not stop them.
    const bool moves = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (!(locked && moves)) QComboBox::keyPressEvent(event);
  }
};

}  // namespace

struct ComboBox::Impl {
  ComboWidget* widget;
  // Makes `position` the current item without any signal, keeping `text` in the field of
  // an editable combo.
  void SetCurrentQuietly(int position) const {
    const QSignalBlocker blocker(widget);
    // Qt rewrites the field from the current item, and empties it at -1, so the text is saved
    // first and put back afterwards.
    const QString text = widget->currentText();
    widget->setCurrentIndex(position);
    if (widget->isEditable() && position < 0) widget->setEditText(text);
  }
};

ComboBox::ComboBox(Container& parent, std::string name, std::int16_t index, ComboStyle style)
    : Control(parent, std::move(name), index, detail::Adopt(new ComboWidget)),
      impl_(std::make_unique<Impl>(Impl{&detail::WidgetOf<ComboWidget>(*this)})),
      style_(style) {
  ComboWidget& widget = *impl_->widget;
  widget.setEditable(style != vbComboDropdownList);
  widget.setInsertPolicy(QComboBox::NoInsert);
  if (widget.isEditable()) widget.setCompleter(nullptr);  // the text is the one typed
  widget.setCurrentIndex(-1);
  // activated comes from the user's choice only, even when the item chosen is the current one;
  // setting the index from code does not emit it.
  QObject::connect(&widget, qOverload<int>(&QComboBox::activated), &Handle().context, [this] {
    if (OnClick) OnClick();
  });
  // A vbComboDropdownList has no line edit, and so never raises OnChange.
  if (QLineEdit* edit = widget.lineEdit()) {
    QObject::connect(edit, &QLineEdit::textEdited, &Handle().context, [this](const QString& text) {
      // Text that differs from the chosen item ends the choice: with "Paris" chosen, typing down
      // to "Pari" makes ListIndex -1 and keeps "Pari" in the field. This comes before OnChange, so
      // that the handler reads the final state.
      if (impl_->widget->currentIndex() >= 0 && impl_->widget->itemText(impl_->widget->currentIndex()) != text) {
        impl_->SetCurrentQuietly(-1);
      }
      if (OnChange) OnChange();
    });
  }
}

ComboBox::~ComboBox() = default;

void ComboBox::AddItem(const std::string& text, std::int16_t position) {
  const QSignalBlocker blocker(impl_->widget);
  const int at = detail::InsertPosition(position, impl_->widget->count());
  const QString edit_text = impl_->widget->currentText();
  const int current = impl_->widget->currentIndex();
  impl_->widget->insertItem(at, detail::ToQt(text));
  // Qt makes the first item put into an empty list current by itself. When nothing was chosen
  // before, the choice goes back to none and the typed text returns to the field.
  if (current < 0) {
    impl_->widget->setCurrentIndex(-1);
    if (impl_->widget->isEditable()) impl_->widget->setEditText(edit_text);
  }
}

void ComboBox::RemoveItem(std::int16_t position) {
  const int at = detail::ItemPosition(position, impl_->widget->count());
  // Read before the removal, while the numbers still agree. Qt would pass the choice on to a
  // neighbour; here it becomes none.
  const bool was_current = at == impl_->widget->currentIndex();
  const QSignalBlocker blocker(impl_->widget);
  impl_->widget->removeItem(at);
  if (was_current) impl_->widget->setCurrentIndex(-1);
}

void ComboBox::Clear() {
  const QSignalBlocker blocker(impl_->widget);
  impl_->widget->clear();
  if (impl_->widget->isEditable()) impl_->widget->setEditText("");
}

std::int16_t ComboBox::ListCount() const { return static_cast<std::int16_t>(impl_->widget->count()); }

std::string ComboBox::List(std::int16_t position) const {
  if (position < 0 || position >= impl_->widget->count()) return "";
  return detail::FromQt(impl_->widget->itemText(position));
}

void ComboBox::List(std::int16_t position, const std::string& text) {
  const int at = detail::ItemPosition(position, impl_->widget->count());
  const QSignalBlocker blocker(impl_->widget);
  impl_->widget->setItemText(at, detail::ToQt(text));
}

std::int32_t ComboBox::ItemData(std::int16_t position) const {
  const int at = detail::ItemPosition(position, impl_->widget->count());
  // An item that was given no number holds an empty variant, which reads as 0.
  return impl_->widget->itemData(at).toInt();
}

void ComboBox::ItemData(std::int16_t position, std::int32_t value) {
  const int at = detail::ItemPosition(position, impl_->widget->count());
  impl_->widget->setItemData(at, value);
}

std::int16_t ComboBox::ListIndex() const { return static_cast<std::int16_t>(impl_->widget->currentIndex()); }

void ComboBox::ListIndex(std::int16_t position) {
  const int at = detail::ChosenPosition(position, impl_->widget->count());
  // Choosing the current item again raises no OnClick.
  if (at == impl_->widget->currentIndex()) return;
  {
    // The braces end the blocking before OnClick, so the handler runs with the widget's signals
    // working.
    const QSignalBlocker blocker(impl_->widget);
    impl_->widget->setCurrentIndex(at);
  }
  if (OnClick) OnClick();
}

std::string ComboBox::Text() const { return detail::FromQt(impl_->widget->currentText()); }

void ComboBox::Text(const std::string& text) {
  const QString wanted = detail::ToQt(text);
  int match = impl_->widget->findText(wanted, Qt::MatchExactly);
  if (style_ == vbComboDropdownList) {
    // A dropdown list accepts only a text it contains: the exact one first, then one that differs
    // in case, so "paris" can find "Paris".
    if (match < 0) match = impl_->widget->findText(wanted, Qt::MatchFixedString);
    if (match < 0) throw vb::Error(383, "Propriété 'Text' en lecture seule");
    // Going through ListIndex raises OnClick rather than OnChange, and only when the item changes.
    ListIndex(static_cast<std::int16_t>(match));
    return;
  }
  if (impl_->widget->currentText() == wanted) return;
  {
    const QSignalBlocker blocker(impl_->widget);
    // The item goes first: setCurrentIndex rewrites the field, to nothing when match is -1, and
    // the wanted text must be what remains.
    impl_->widget->setCurrentIndex(match);
    impl_->widget->setEditText(wanted);
  }
  if (OnChange) OnChange();
}

std::int32_t ComboBox::BackColor() const { return detail::ColorOf(*impl_->widget, QPalette::Base); }
void ComboBox::BackColor(std::int32_t color) {
  detail::SetColor(*impl_->widget, QPalette::Base, color);
  detail::SetColor(*impl_->widget, QPalette::Button, color);
}

void ComboBox::Locked(bool locked) {
  locked_ = locked;
  impl_->widget->locked = locked;
  // The line edit receives typing itself, so the overrides of ComboWidget are not enough to lock
  // it.
  if (QLineEdit* edit = impl_->widget->lineEdit()) edit->setReadOnly(locked);
}

void ComboBox::MouseAction(int kind, std::int16_t button, float, float) {
  // No click handler is passed, because OnClick here means an item chosen and not a press of the
  // mouse.
  detail::RaiseClicks(kind, button, nullptr, OnDblClick);
}

}  // namespace platform::ui
