/*
 * Plays the person at the window: it clicks, types, drags and answers dialogs, and reads back what
 * can be seen. Mouse and key input mostly goes as Qt events to the widget found at a point or
 * holding the focus; a few actions call the view or emit its signal directly. Most actions serve
 * the event loop before they return, so that posted work has its turn before the caller looks.
 * Points given as floats are in twips, and columns, rows and tabs count from 1, while Qt works in
 * pixels and counts from 0.
 */
#include "platform/ui/simulated_user.h"

#include "colors.h"
#include "form_window.h"
#include "geometry.h"
#include "grid_impl.h"
#include "key_codes.h"
#include "list_view_widget.h"
#include "toolbar_action.h"
#include "tree_widget.h"
#include "text.h"
#include "widget_handle.h"
#include "platform/ui/keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace platform::ui::simulated_user {
namespace {

// Any other code, the left button's included, gives the left button.
Qt::MouseButton QtButton(std::int16_t button) {
  switch (button) {
    case vbRightButton: return Qt::RightButton;
    case vbMiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

QPoint Pixels(float x, float y) { return {detail::PixelsX(x), detail::PixelsY(y)}; }

// The deepest widget of `root` at `at` (root coordinates), and the point in its own.
std::pair<QWidget*, QPoint> Target(QWidget& root, QPoint at) {
  QWidget* child = root.childAt(at);
  // No child at the point means that the root itself takes the event.
  if (child == nullptr) return {&root, at};
  // A mouse event carries a point in the receiving widget's own coordinates.
  return {child, child->mapFrom(&root, at)};
}

void ClickWidget(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
  const auto [target, local] = Target(widget, at);
  QTest::mouseClick(target, button, modifiers, local);
  ProcessEvents();
}

void DoubleClickWidget(QWidget& widget, QPoint at) {
  const auto [target, local] = Target(widget, at);
  // A double click begins with a plain click, so handlers of both get their events in the usual
  // order.
  QTest::mouseClick(target, Qt::LeftButton, {}, local);
  QTest::mouseDClick(target, Qt::LeftButton, {}, local);
  ProcessEvents();
}

// Where the keys typed into the control go.
QWidget& KeyTarget(Control& control) {
  ProcessEvents();  // the window's activation may still be on its way
  // Focus is asked for only where the control could take it; otherwise the keys go to its widget
  // without focus.
  if (control.Visible() && control.Enabled() && !control.HasFocus()) {
    control.SetFocus();
    ProcessEvents();
  }
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit on an inner widget, such as an editor the control has opened, and the keys
  // belong there.
  if (focus != nullptr && detail::ControlOf(focus) == &control) return *focus;
  // Without focus on the control, the chain of focus proxies is followed to its end, as Qt would
  // do when giving it focus.
  QWidget* widget = control.Handle().widget;
  while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
  return *widget;
}

QString TextOf(std::int16_t key_code, std::int16_t shift) {
  // With Ctrl or Alt a letter key carries no text. Otherwise Shift picks the case: vbKeyA + 2
  // gives "c", and "C" with Shift.
  if (key_code >= vbKeyA && key_code < vbKeyA + 26) {
    const QChar letter(static_cast<char16_t>((shift & vbShiftMask ? 'A' : 'a') + key_code - vbKeyA));
    return (shift & (vbCtrlMask | vbAltMask)) != 0 ? QString() : QString(letter);
  }
  // The shift state does not change a digit's text.
  if (key_code >= vbKey0 && key_code < vbKey0 + 10) return QString(QChar(static_cast<char16_t>('0' + key_code - vbKey0)));
  switch (key_code) {
    case vbKeySpace: return " ";
    case vbKeyReturn: return "\r";
    case vbKeyBack: return "\b";
    case vbKeyEscape: return "\x1b";
    case vbKeyTab: return "\t";
    default: return {};
  }
}

void SendKey(Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Each key goes where the focus is then: a key may open an editor.
  QWidget& target = KeyTarget(control);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &press);
  // The release goes to the widget that took the press, even if the press has moved the focus.
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&target, &release);
}

}  // namespace

void ProcessEvents() { QCoreApplication::processEvents(); }

void ProcessEventsUntilPainted() {
  // Events served in one turn may post others, as layout does with painting, so one turn may not
  // reach the paint. The fixed number keeps a window that goes on posting events from holding the
  // caller.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

void Click(Control& control, std::int16_t button) {
  // Near the left edge, on the box of a check box or option without a caption too.
  QWidget& widget = *control.Handle().widget;
  // A control 100 wide is clicked at x 8, one only 10 wide at its middle, x 5.
  ClickWidget(widget, QPoint(std::min(8, widget.width() / 2), widget.height() / 2), QtButton(button));
}

void ClickAt(Control& control, float x, float y, std::int16_t button, std::int16_t shift) {
  ClickWidget(*control.Handle().widget, Pixels(x, y), QtButton(button), detail::ModifiersOf(shift));
}

void DoubleClickAt(Control& control, float x, float y) { DoubleClickWidget(*control.Handle().widget, Pixels(x, y)); }

void MoveMouse(Control& control, float x, float y, std::int16_t buttons) {
  const auto [target, local] = Target(*control.Handle().widget, Pixels(x, y));
  // Qt names no button for a move and passes the held ones separately. Of those, only the left is
  // passed on.
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                   buttons & vbLeftButton ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  ProcessEvents();
}

void PressKey(Control& control, std::int16_t key_code, std::int16_t shift) {
  SendKey(control, detail::QtKeyOf(key_code), detail::ModifiersOf(shift), TextOf(key_code, shift));
  ProcessEvents();
}

void Type(Control& control, const std::string& text) {
  for (const QChar character : QString::fromStdString(text)) {
    // Printable ASCII characters have their upper-case code as key; others none.
    const char16_t code = character.toUpper().unicode();
    // "a" becomes 0x41, which is Qt::Key_A, while "é" becomes 0xC9 and is sent as an unknown key
    // that still carries its text. A space lies outside the range and is handled in the call
    // below.
    const Qt::Key key = code > 0x20 && code < 0x7F ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
    const bool upper = character.isUpper();
    SendKey(control, character == ' ' ? Qt::Key_Space : key, upper ? Qt::ShiftModifier : Qt::NoModifier,
            QString(character));
  }
  ProcessEvents();
}

void PressKeyInWindow(Form& form, std::int16_t key_code, std::int16_t shift) {
  ProcessEvents();
  // The key goes to the window, so Qt can match shortcuts before a widget gets it; PressKey sends
  // straight to the widget and passes them by. Without a native window nothing is sent.
  QWindow* window = form.Native().widget().windowHandle();
  if (window == nullptr) return;
  QTest::keyClick(window, detail::QtKeyOf(key_code), detail::ModifiersOf(shift));
  ProcessEvents();
}

void ClickNode(TreeView& tree, Node& node, std::int16_t button) {
  auto& widget = detail::WidgetOf<TreeWidget>(tree);
  // Scrolling comes before visualRect, which counts from the viewport's corner: the rectangle of a
  // node out of view would lead the click astray.
  widget.scrollTo(detail::ShownIndex(node));
  const QRect area = widget.visualRect(detail::ShownIndex(node));
  QTest::mouseClick(widget.viewport(), QtButton(button), {}, area.center());
  ProcessEvents();
}

void DoubleClickNode(TreeView& tree, Node& node) {
  auto& widget = detail::WidgetOf<TreeWidget>(tree);
  widget.scrollTo(detail::ShownIndex(node));
  // The point is taken once, so both clicks fall on the same spot, as with a mouse held still,
  // even if the first one changes the view.
  const QPoint at = widget.visualRect(detail::ShownIndex(node)).center();
  QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget.viewport(), Qt::LeftButton, {}, at);
  ProcessEvents();
}

void ExpandNode(TreeView& tree, Node& node) {
  // Opens the node through the view, without needing a branch mark to click.
  detail::WidgetOf<TreeWidget>(tree).expand(detail::ShownIndex(node));
  ProcessEvents();
}

void CollapseNode(TreeView& tree, Node& node) {
  detail::WidgetOf<TreeWidget>(tree).collapse(detail::ShownIndex(node));
  ProcessEvents();
}

void ClickColumnHeader(ListView& view, std::int16_t column) {
  QHeaderView& header = *detail::WidgetOf<QTreeView>(view).header();
  const int section = column - 1;
  // The middle of the heading: a section at 100 that is 60 wide is clicked at 130.
  const QPoint at(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
  ProcessEvents();
}

void DragColumnBorder(ListView& view, std::int16_t column, int pixels) {
  QHeaderView& header = *detail::WidgetOf<QTreeView>(view).header();
  QWidget* area = header.viewport();
  const int section = column - 1;
  // The last pixel of the section, near enough to the border for the header to begin a resize: at
  // 100 and 60 wide, that is 159.
  const QPoint from(header.sectionViewportPosition(section) + header.sectionSize(section) - 1, header.height() / 2);
  const QPoint to = from + QPoint(pixels, 0);
  // button is the one that caused the event and held are those down after it, so a move names none
  // as its cause and the release lists none as held.
  const auto send = [area](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  };
  // The header chooses between resizing and pressing by where the mouse is, so the drag starts
  // with a move onto the border.
  send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  ProcessEvents();
}

void ClickListItem(ListView& view, ListItem& item, std::int16_t button) {
  auto& widget = detail::WidgetOf<QTreeView>(view);
  const QModelIndex index = view.Model().ShownIndex(item);
  widget.scrollTo(index);
  const QRect area = widget.visualRect(index);
  // Close to the item's left edge, so a first column wider than the viewport is still hit in its
  // visible part.
  QTest::mouseClick(widget.viewport(), QtButton(button), {}, QPoint(area.left() + 4, area.center().y()));
  ProcessEvents();
}

// The result is in twips from the view's corner, the form ClickAt takes.
std::pair<float, float> CellPoint(ListView& view, ListItem& item, std::int16_t column) {
  auto& widget = detail::WidgetOf<QTreeView>(view);
  const QModelIndex index = view.Model().ShownIndex(item);
  // The row comes into view; the columns stay where the person has scrolled them.
  const int sideways = widget.horizontalScrollBar()->value();
  widget.scrollTo(index);
  widget.horizontalScrollBar()->setValue(sideways);
  const QHeaderView& header = *widget.header();
  const int section = column - 1;
  // The heading gives x and the row gives y, so the point is right for columns other than the one
  // the index names.
  const QPoint in_viewport(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                           widget.visualRect(index).center().y());
  // The viewport begins below the header: under a header 24 high, y 30 in the viewport is 54 in
  // the view.
  const QPoint in_view = widget.viewport()->mapTo(&widget, in_viewport);
  return {static_cast<float>(in_view.x() * detail::TwipsPerPixelX()),
          static_cast<float>(in_view.y() * detail::TwipsPerPixelY())};
}

ListItem* TopItem(ListView& view) {
  auto& widget = detail::WidgetOf<QTreeView>(view);
  // Publish and a round of events come first, so that the view is asked about its state after
  // both.
  view.Model().Publish();
  ProcessEvents();
  const QModelIndex top = widget.indexAt(QPoint(1, 1));
  // Items count from 1, so row 0 is item 1. Where no row lies in the view's upper left corner, the
  // result is null.
  return top.isValid() ? &view.ListItems()(top.row() + 1) : nullptr;
}

ListItem* CurrentItem(ListView& view) {
  auto& widget = detail::WidgetOf<QTreeView>(view);
  view.Model().Publish();
  const QModelIndex current = widget.currentIndex();
  // No current row gives null.
  return current.isValid() ? &view.ListItems()(current.row() + 1) : nullptr;
}

void ClickButton(Toolbar& toolbar, Button& button) {
  QWidget* tool = detail::WidgetOf<QToolBar>(toolbar).widgetForAction(button.Action().action);
  // An action without a widget in the toolbar has nothing to click, and the call then does nothing
  // but serve events.
  if (tool != nullptr) QTest::mouseClick(tool, Qt::LeftButton);
  ProcessEvents();
}

void ClickTab(TabStrip& strip, Tab& tab) {
  auto& bar = detail::WidgetOf<QTabBar>(strip);
  // A tab with index 1 is Qt's tab 0.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab.Index() - 1).center());
  ProcessEvents();
}

void ChooseItem(ComboBox& combo, std::int16_t position) {
  auto& box = detail::WidgetOf<QComboBox>(combo);
  box.setCurrentIndex(position);
  // setCurrentIndex does not emit activated, which Qt keeps for a person's choice, so it is
  // emitted here. It comes after the change, so handlers read the new choice.
  Q_EMIT box.activated(position);
  ProcessEvents();
}

bool ListOpen(ComboBox& combo) {
  ProcessEvents();
  return detail::WidgetOf<QComboBox>(combo).view()->isVisible();
}

void ClickCell(Grid& grid, std::int32_t col, std::int32_t row) {
  auto& table = detail::WidgetOf<GridWidget>(grid);
  // Column 2 of row 3 is index(2, 1). The grid is not scrolled, so the cell must be in view
  // already.
  const QRect area = table.visualRect(table.model()->index(row - 1, col - 1));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, area.center());
  ProcessEvents();
}

std::int32_t CellColorSeen(Grid& grid, std::int32_t col, std::int32_t row) {
  ProcessEvents();
  auto& table = detail::WidgetOf<GridWidget>(grid);
  const QPoint at = table.visualRect(table.model()->index(row - 1, col - 1)).center();
  // This is the pixel drawn at the cell's centre, so text crossing that point gives the text's
  // colour and not the background's.
  return detail::FromQColor(table.viewport()->grab().toImage().pixelColor(at));
}

std::int32_t ColorSeenAt(Control& control, float x, float y) {
  ProcessEvents();
  QWidget& widget = *control.Handle().widget;
  // grab draws the widget with its children, so the colour may come from a control inside it.
  return detail::FromQColor(widget.grab().toImage().pixelColor(detail::PixelsX(x), detail::PixelsY(y)));
}

int CornerInkSeen(Grid& grid) {
  ProcessEvents();
  auto* corner = detail::WidgetOf<GridWidget>(grid).findChild<QAbstractButton*>();
  if (corner == nullptr) return 0;
  const QImage picture = corner->grab().toImage();
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Lightness runs from 0 for black to 255 for white; below 96 a pixel counts as ink.
      if (picture.pixelColor(x, y).lightness() < 96) ++ink;
    }
  }
  return ink;
}

void DoubleClickCell(Grid& grid, std::int32_t col, std::int32_t row) {
  auto& table = detail::WidgetOf<GridWidget>(grid);
  const QPoint at = table.visualRect(table.model()->index(row - 1, col - 1)).center();
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
  ProcessEvents();
}

void DoubleClickFolder(DirListBox& folders, std::int16_t position) {
  auto& list = detail::WidgetOf<QListWidget>(folders);
  // Position 0 is the entry after the current one: with row 2 current it is row 3. Past the end
  // item gives null, and no signal is sent.
  QListWidgetItem* item = list.item(list.currentRow() + 1 + position);
  if (item != nullptr) Q_EMIT list.itemDoubleClicked(item);
  ProcessEvents();
}

void ClickFile(FileListBox& files, std::int16_t position) {
  auto& list = detail::WidgetOf<QListWidget>(files);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(position)).center());
  ProcessEvents();
}

void CloseWindow(Form& form) {
  // close() asks first, so the window may refuse and stay open.
  form.Native().widget().close();
  ProcessEvents();
}

std::vector<std::string> WindowsSeen() {
  std::vector<std::string> titles;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    // A window with this attribute is visible to Qt but not to a person. Popups and tooltips fail
    // the type test and are left out too.
    if (window->isVisible() && !window->testAttribute(Qt::WA_DontShowOnScreen) &&
        (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)) {
      titles.push_back(detail::FromQt(window->windowTitle()));
    }
  }
  return titles;
}

void DragWindowFrame(Form& form, int left, int top, int width, int height) {
  ApplyOuterGeometry(form.Native().widget(), QRect(left, top, width, height));
  ProcessEvents();
}

void MaximiseWindow(Form& form) {
  QWidget& window = form.Native().widget();
  // Adding the bit keeps the window's other states.
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  ProcessEvents();
}

void RestoreWindow(Form& form) {
  QWidget& window = form.Native().widget();
  // Both bits go, so a window minimised while maximised also returns to its normal size.
  window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  ProcessEvents();
}

void ClickWindow(Form& form) {
  QWidget& window = form.Native().widget();
  // Sent straight to the window, so a control lying in that corner does not take the click.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(1, 1));
  ProcessEvents();
}

namespace {

// The window's inner area and the point of the control that Click clicks, in it.
std::pair<QWidget*, QPoint> ClickPointInWindow(Control& control) {
  QWidget& widget = *control.Handle().widget;
  QWidget* window = &control.ParentContainer().ContainerForm().Native().widget();
  return {window, widget.mapTo(window, QPoint(std::min(8, widget.width() / 2), widget.height() / 2))};
}

}  // namespace

Control* ControlSeenAt(Control& control) {
  ProcessEvents();
  const auto [window, at] = ClickPointInWindow(control);
  // childAt gives the topmost child, so the result is the control itself only where nothing covers
  // its click point; on the bare window it is null.
  QWidget* seen = window->childAt(at);
  return seen != nullptr ? detail::ControlOf(seen) : nullptr;
}

void ClickWhereSeen(Control& control) {
  ProcessEvents();
  const auto [window, at] = ClickPointInWindow(control);
  // The click starts from the window and goes to whatever lies on top, whereas Click starts from
  // the control and ignores what covers it.
  ClickWidget(*window, at, Qt::LeftButton);
}

std::pair<float, float> WindowPoint(Control& control, float x, float y) {
  QWidget& widget = *control.Handle().widget;
  // Counted from the corner of the top-level window, whatever containers lie between.
  const QPoint in_window = widget.mapTo(widget.window(), Pixels(x, y));
  return {static_cast<float>(in_window.x() * detail::TwipsPerPixelX()),
          static_cast<float>(in_window.y() * detail::TwipsPerPixelY())};
}

Control* ControlAt(Form& form, float x, float y) {
  QWidget* widget = form.Native().widget().childAt(Pixels(x, y));
  return widget != nullptr ? detail::ControlOf(widget) : nullptr;
}

std::string TextAt(Form& form, float x, float y) {
  QWidget* widget = form.Native().widget().childAt(Pixels(x, y));
  // A cast of null gives null, so a point without a widget ends in the empty text, as does a
  // widget of another kind.
  if (const auto* label = qobject_cast<QLabel*>(widget)) return detail::FromQt(label->text());
  if (const auto* field = qobject_cast<QLineEdit*>(widget)) return detail::FromQt(field->text());
  return "";
}

// open is expected to stay inside a modal dialog until it is answered. The timer fires in the
// dialog's own event loop and answers from there.
std::vector<std::string> AnswerDialog(const std::function<void()>& open, const std::string& answer,
                                      std::int16_t key_first) {
  std::vector<std::string> captions;
  QTimer watch;
  watch.setInterval(10);
  // A key of 0 means none is to be pressed, so the first look at the dialog answers it.
  bool key_pressed = key_first == 0;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // The dialog may not be up yet; the next tick looks again.
    if (dialog == nullptr || !dialog->isVisible()) return;
    if (!key_pressed) {
      // The key as the window system delivers it; the answer waits for the next look.
      key_pressed = true;
      if (QWindow* window = dialog->windowHandle()) QTest::keyClick(window, detail::QtKeyOf(key_first));
      return;
    }
    // Stopped before the answer, because the click may open another dialog, which a later tick
    // would answer too. One call answers one dialog.
    watch.stop();
    QPushButton* chosen = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      // The mnemonic mark is removed, so the answer "Yes" finds the button "&Yes".
      const std::string caption = detail::FromQt(QString(button->text()).remove('&'));
      captions.push_back(caption);
      if (caption == answer && chosen == nullptr) chosen = button;
    }
    if (chosen != nullptr) {
      QTest::mouseClick(chosen, Qt::LeftButton);
    } else {
      // Without a matching button the dialog is asked to close, so that open can return.
      dialog->close();
    }
  });
  watch.start();
  open();
  // Empty if open returned before a dialog was seen, or if the dialog showed no push buttons.
  return captions;
}

}  // namespace platform::ui::simulated_user
