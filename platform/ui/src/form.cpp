/*
 * Runs a form's window through its life: loading, showing, waiting while modal, hiding and
 * unloading. Show loads the form if needed, and a modal Show returns only when the window has been
 * hidden, because RunModal waits in a nested event loop that Hide ends. Unload lets its handler
 * refuse, then hides the window. Positions and sizes are given in twips for the window with its
 * frame, and Move, WindowState and the first Show after a load finish by checking whether OnResize
 * is due.
 */
#include "platform/ui/form.h"

#include "activation.h"
#include "event_router.h"
#include "idle_calls.h"
#include "pending_hides.h"
#include "form_window.h"
#include "geometry.h"
#include "picture_data.h"
#include "text.h"
#include "ui_errors.h"
#include "platform/app/interaction.h"
#include "platform/dde/source.h"
#include "platform/ui/application.h"
#include "platform/ui/menu.h"
#include "platform/vb/error.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#include <algorithm>
#include <cctype>

namespace platform::ui {
namespace {

using detail::TwipsGeometry;

bool SameName(const std::string& a, const std::string& b) {
  // Names of different lengths never match. The casts are needed because tolower is undefined for
  // negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

void ApplyOuterGeometry(QWidget& widget, const QRect& outer) {
  const QRect frame = widget.frameGeometry();
  const QRect inner = widget.geometry();
  widget.move(outer.topLeft());
  // Qt's resize leaves the frame out, so the frame's share is taken off: for an outer width of 400
  // and a frame 16 pixels wider than the inside, the inside becomes 384. Before the window has a
  // frame the difference is 0.
  widget.resize(std::max(0, outer.width() - (frame.width() - inner.width())),
                std::max(0, outer.height() - (frame.height() - inner.height())));
}

Form::Form(std::string name) : name_(std::move(name)) {
  EnsureApplication();
  window_ = std::make_unique<Window>(*this);
  window_->widget().setWindowTitle(detail::ToQt(name_));
}

Form::~Form() {
  detail::activation::Gone(*this);
  if (window_->modal_loop != nullptr) window_->modal_loop->quit();
}

detail::WidgetHandle& Form::ClientArea() { return window_->client; }

// The form keeps the bare pointer and does not delete it, so a member has to unregister before it
// goes away.
void Form::Register(Member* member) { members_.push_back(member); }

void Form::Unregister(Member* member) {
  members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
}

Member* Form::Find(const std::string& name, std::int16_t index) const {
  for (Member* member : members_) {
    // Name and index must both match, so members sharing a name are told apart by index. If two
    // match, the one registered first is returned.
    if (member->Index() == index && SameName(member->Name(), name)) return member;
  }
  return nullptr;
}

void Form::Load() {
  if (loaded_) return;
  // Set before OnLoad, so that a handler using something that loads the form, such as Caption,
  // does not start the load again.
  loaded_ = true;
  if (OnLoad) OnLoad();
  // The load handler may have unloaded the form.
  if (loaded_) LinkServe();
}

void Form::Unload() {
  if (!loaded_) return;
  std::int16_t cancel = 0;
  if (OnUnload) OnUnload(cancel);
  // A handler that sets cancel to anything but 0 leaves the form loaded and the window as it was.
  if (cancel != 0) return;
  loaded_ = false;
  LinkServe();
  shown_since_load_ = false;
  // No real size or state equals -1, so the next load reports its size even if it is the same as
  // before.
  reported_width_ = reported_height_ = -1;
  reported_state_ = -1;
  Hide();
}

void Form::Close() { Unload(); }

void Form::Show(ShowMode mode) {
  if (!loaded_) {
    Load();
    if (!loaded_) return;  // the load handler unloaded it
  }
  QWidget& widget = window_->widget();
  const bool modal = mode == vbModal;
  // Refused before anything is changed on the window, though the form may already have been loaded
  // above. A modeless Show of a visible form is allowed.
  if (modal && (modal_ || widget.isVisible())) {
    throw vb::Error(400, "Feuille déjà affichée ; affichage modal impossible");
  }
  if (modal) {
    modal_ = true;
    // Qt applies modality when the window is shown, so this has to come before show.
    widget.setWindowModality(Qt::ApplicationModal);
  }
  widget.show();
  window_->ApplyOuterOnceFramed();
  if (QGuiApplication::platformName() != "offscreen") widget.raise();  // offscreen windows have no order
  widget.activateWindow();
  if (!shown_since_load_) {
    shown_since_load_ = true;
    // Stays silent when a Move in the load handler has already reported this size and state.
    ReportResizeIfChanged();
  }
  detail::activation::Shown(*this, modal);
  if (!modal) return;
  // Lives until Show returns, so it covers the whole wait in RunModal.
  const detail::ModalScope scope;
  RunModal();
  // Put back so that a later modeless Show does not block the other windows.
  widget.setWindowModality(Qt::NonModal);
  modal_ = false;
}

void Form::RunModal() {
  const bool person_uses_it = app::CurrentInteraction().ModalWindowShown(name_);
  // The call above may have hidden the form already. Starting the loop then would wait for a Hide
  // that has already happened.
  if (!Visible()) return;
  if (!person_uses_it) {
    Unload();
    // The unload handler may have cancelled. The window is hidden all the same, and the form stays
    // loaded.
    if (Visible()) Hide();
    return;
  }
  QEventLoop loop;
  window_->modal_loop = &loop;
  loop.exec();
  window_->modal_loop = nullptr;
}

void Form::Hide() {
  QWidget& widget = window_->widget();
  const bool was_visible = widget.isVisible();
  widget.hide();
  if (window_->modal_loop != nullptr) window_->modal_loop->quit();
  // Hiding a window that was not visible reports nothing to the activation code, though a modal
  // loop is still ended above.
  if (was_visible) detail::activation::Hidden(*this);
}

bool Form::Visible() const { return window_->widget().isVisible(); }

void Form::HoldOffScreen(bool held) {
  QWidget& widget = window_->widget();
  if (widget.testAttribute(Qt::WA_DontShowOnScreen) == held) return;
  // The attribute counts when the window is shown, so a visible window that is no longer held has
  // to be hidden and shown again below.
  widget.setAttribute(Qt::WA_DontShowOnScreen, held);
  if (held || !widget.isVisible()) return;
  // Shown again, which the window system now maps, placed frame included as before a first
  // showing: the window manager frames it there, and the move that follows applies the
  // outer geometry asked for.
  widget.hide();
  if (QWindow* native = widget.windowHandle()) native->setFramePosition(widget.pos());
  widget.show();
  window_->ApplyOuterOnceFramed();
  if (QGuiApplication::platformName() != "offscreen") widget.raise();
  widget.activateWindow();
}

void Form::Visible(bool visible) {
  if (visible) {
    Show(vbModeless);
  } else {
    Hide();
  }
}

std::string Form::Caption() const { return detail::FromQt(window_->widget().windowTitle()); }

void Form::Caption(const std::string& text) {
  // Loading comes first, so a title set by the load handler is replaced by this one and not the
  // other way round.
  Load();
  window_->widget().setWindowTitle(detail::ToQt(text));
}

void Form::Icon(const Picture& picture) {
  window_->widget().setWindowIcon(picture.Empty() ? QIcon() : QIcon(picture.Data()->pixmap));
}

std::int32_t Form::Left() const { return window_->outer.Read(TwipsGeometry::kLeft, window_->OuterNow()); }
std::int32_t Form::Top() const { return window_->outer.Read(TwipsGeometry::kTop, window_->OuterNow()); }
std::int32_t Form::Width() const { return window_->outer.Read(TwipsGeometry::kWidth, window_->OuterNow()); }
std::int32_t Form::Height() const { return window_->outer.Read(TwipsGeometry::kHeight, window_->OuterNow()); }

void Form::Left(std::int32_t twips) { Move(twips, Top(), Width(), Height()); }
void Form::Top(std::int32_t twips) { Move(Left(), twips, Width(), Height()); }
void Form::Width(std::int32_t twips) { Move(Left(), Top(), twips, Height()); }
void Form::Height(std::int32_t twips) { Move(Left(), Top(), Width(), twips); }

void Form::Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  QWidget& widget = window_->widget();
  // Each Write starts from the rectangle the previous one returned, so the four values add up and
  // the window is changed once, with at most one OnResize check.
  QRect wanted = window_->outer.Write(TwipsGeometry::kLeft, left, window_->OuterNow());
  wanted = window_->outer.Write(TwipsGeometry::kTop, top, wanted);
  wanted = window_->outer.Write(TwipsGeometry::kWidth, width, wanted);
  wanted = window_->outer.Write(TwipsGeometry::kHeight, height, wanted);
  // Until the window has its frame (a window manager frames it once it is shown), the outer
  // geometry waits for it.
  if (widget.isVisible() && window_->Framed()) {
    window_->outer_before_frame.reset();
  } else {
    window_->outer_before_frame = wanted;
  }
  ApplyOuterGeometry(widget, wanted);
  ReportResizeIfChanged();
}

std::int32_t Form::ScaleWidth() const { return detail::TwipsX(window_->widget().width()); }
std::int32_t Form::ScaleHeight() const { return detail::TwipsY(window_->widget().height()); }

std::int16_t Form::WindowState() const {
  const Qt::WindowStates state = window_->widget().windowState();
  // Qt can flag a window as minimized and maximized at once; such a window counts as minimized.
  if (state & Qt::WindowMinimized) return vbMinimized;
  if (state & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::WindowState(std::int16_t state) {
  // A value other than vbMinimized and vbMaximized gives a normal window.
  Qt::WindowStates qt_state = Qt::WindowNoState;
  if (state == vbMinimized) qt_state = Qt::WindowMinimized;
  if (state == vbMaximized) qt_state = Qt::WindowMaximized;
  window_->widget().setWindowState(qt_state);
  ReportResizeIfChanged();
}

void Form::BorderStyle(std::int16_t style) {
  border_style_ = style;
  window_->widget().setWindowFlag(Qt::FramelessWindowHint, style == vbBSNone);
}

bool Form::Enabled() const { return window_->widget().isEnabled(); }
void Form::Enabled(bool enabled) { window_->widget().setEnabled(enabled); }

void Form::SetFocus() {
  // A hidden form cannot take the focus, so this raises an error and does not show it.
  if (!Visible()) detail::RaiseInvalidCall();
  window_->widget().activateWindow();
  detail::activation::Activate(*this);
}

std::string Form::FontName() const { return detail::FromQt(window_->widget().font().family()); }
void Form::FontName(const std::string& name) {
  QFont font = window_->widget().font();
  font.setFamily(detail::ToQt(name));
  window_->widget().setFont(font);
}
float Form::FontSize() const { return static_cast<float>(window_->widget().font().pointSizeF()); }
void Form::FontSize(float points) {
  if (points <= 0) detail::RaiseInvalidPropertyValue();
  QFont font = window_->widget().font();
  font.setPointSizeF(points);
  window_->widget().setFont(font);
}
bool Form::FontBold() const { return window_->widget().font().bold(); }
void Form::FontBold(bool bold) {
  QFont font = window_->widget().font();
  font.setBold(bold);
  window_->widget().setFont(font);
}

std::int32_t Form::TextWidth(const std::string& text) const {
  const QFontMetrics metrics(window_->widget().font());
  int widest = 0;
  // The width is that of the widest line: "ab\nabcd" measures as "abcd".
  for (const QString& line : detail::ToQt(text).split('\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return detail::TwipsX(widest);
}

std::int32_t Form::TextHeight(const std::string& text) const {
  const QFontMetrics metrics(window_->widget().font());
  // Lines are line breaks plus one, so an empty text is one line high, and "a\nb" in a font 16
  // pixels high gives 32 pixels.
  const auto lines = detail::ToQt(text).count('\n') + 1;
  return detail::TwipsY(static_cast<double>(metrics.height()) * static_cast<double>(lines));
}

void Form::MousePointer(std::int16_t style) {
  mouse_pointer_ = style;
  if (style == vbDefault) {
    window_->widget().unsetCursor();
  } else {
    // The hourglass has its own cursor; other styles are stored as given but shown as an arrow.
    window_->widget().setCursor(style == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
  }
}

void Form::PopupMenu(Menu& menu, float x, float y) {
  std::vector<Menu*> shown;
  std::vector<app::MenuEntry> entries;
  for (Menu* item : menu.Items()) {
    if (!item->Visible()) continue;
    // shown and entries grow together, so the answer is a position among the visible items. With
    // Open, a hidden Save and Quit, answer 1 means Quit.
    shown.push_back(item);
    entries.push_back({item->Caption(), item->Enabled(), item->Checked(), item->Separator()});
  }
  if (entries.empty()) return;
  const QPoint global = window_->widget().mapToGlobal(QPoint(detail::PixelsX(x), detail::PixelsY(y)));
  const app::ScreenArea where{detail::TwipsX(global.x()), detail::TwipsY(global.y()), 0, 0};
  // Counted so that RouteMouse, which compares the count around OnMouseDown, knows that a menu
  // took the press. A menu without visible items returned above and is not counted.
  detail::NoteMenuShown();
  const int chosen = app::CurrentInteraction().PopupMenuChoice(entries, where);
  // An answer outside the list, such as -1, chooses nothing.
  if (chosen < 0 || chosen >= static_cast<int>(shown.size())) return;
  Menu& item = *shown[static_cast<std::size_t>(chosen)];
  if (item.Enabled() && !item.Separator() && item.OnClick) item.OnClick();
}

void Form::Refresh() {
  // Hides still waiting are applied first, or the repaint would draw those controls once more.
  detail::ApplyPendingHides();
  window_->widget().repaint();
}

void Form::ReportResizeIfChanged() {
  if (!loaded_) return;
  const std::int32_t width = Width();
  const std::int32_t height = Height();
  const std::int16_t state = WindowState();
  if (width == reported_width_ && height == reported_height_ && state == reported_state_) return;
  // Stored before OnResize, so a handler that resizes the form causes one nested report for the
  // new size, and setting that same size again ends the chain.
  reported_width_ = width;
  reported_height_ = height;
  reported_state_ = state;
  if (OnResize) OnResize();
}

Form* Form::ActiveForm() { return detail::activation::Active(); }

}  // namespace platform::ui
