/*
 * Measures a window's widgets against the room they have and returns every misfit found as a line
 * of text. Problems serves pending events, then a Checker walks the widget tree once: controls are
 * checked for size and place and grouped by their parent control, and captions, headers and cells
 * are measured as they are met. Overlaps and half-covered captions wait until the walk ends, since
 * they need the finished groups. Widgets are compared with each other in the root's coordinates.
 * RowsShown and SaveWindowPicture work on their own and keep no state.
 */
#include "platform/ui/layout_check.h"

#include "form_window.h"
#include "grid_impl.h"
#include "widget_handle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::ui::layout {
namespace {

using detail::ControlOf;

// A pixel of rounding between twips and pixels is no fault.
constexpr int kSlack = 1;

// True only for the widget the control's own handle points at. An inner widget for which ControlOf
// also yields that control is refused, so one control is not measured twice.
bool IsControlWidget(QWidget* widget) {
  Control* control = ControlOf(widget);
  return control != nullptr && control->Handle().widget.data() == widget;
}

// An index of 0 or more is appended, so "Cmd" with index 2 reads "Cmd(2)"; a negative index leaves
// the bare name.
std::string NameOf(const Control& control) {
  std::string name = control.Name();
  if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
  return name;
}

// A widget without a control is reported under its Qt class name, such as "QLabel".
std::string NameOf(QWidget* widget) {
  Control* control = ControlOf(widget);
  return control != nullptr ? NameOf(*control) : widget->metaObject()->className();
}

// mapTo needs root to be the widget itself or one of its ancestors, which holds for whatever
// findChildren and the parent walk deliver.
QRect RectIn(QWidget* widget, QWidget* root) {
  return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// The nearest control above the widget, or the window's inner area.
QWidget* ParentControlWidget(QWidget* widget, QWidget* root) {
  // Starting above the widget keeps a control from being taken for its own parent. Inner widgets
  // on the way up, such as viewports, are passed over.
  for (QWidget* w = widget->parentWidget(); w != nullptr && w != root; w = w->parentWidget()) {
    if (IsControlWidget(w)) return w;
  }
  return root;
}

// A text the program itself shortened ends with three dots; one that ends with an ellipsis
// was cut by the control that draws it.
bool ShortenedByTheProgram(const QString& text) { return text.endsWith("..."); }
bool CutByItsControl(const QString& text) { return text.endsWith(QChar(0x2026)); }

// Qt's own inner widgets (scroll bars, item views' viewports, tab scrollers) are not ours.
bool QtInternal(QWidget* widget, QWidget* root) {
  for (QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
    if (w->objectName().startsWith("qt_")) return true;
    // The item view itself is kept and what lies inside it is dropped, its headers included; their
    // texts are reached through the view in CheckItemTexts.
    if (w != widget && qobject_cast<QAbstractItemView*>(w) != nullptr) return true;
  }
  return false;
}

// One object serves one Run: problems_ grows during the checks and is not cleared, so a second Run
// would repeat the earlier lines. The root and the rules are borrowed and must outlive the object.
class Checker {
 public:
  Checker(QWidget* root, const Rules& rules) : root_(root), rules_(rules) {}

  std::vector<std::string> Run() {
    // Ordered by pointer value, so the order in which the groups report their overlaps can change
    // from run to run.
    std::map<QWidget*, std::vector<QWidget*>> children;
    std::vector<QLabel*> drawn_captions;
    for (QWidget* widget : root_->findChildren<QWidget*>()) {
      // isVisibleTo asks whether the widget would show if the root did, so the window need not be
      // on screen, while controls on a hidden page are skipped.
      if (!widget->isVisibleTo(root_) || QtInternal(widget, root_)) continue;
      if (IsControlWidget(widget)) {
        CheckSizeAndPlace(widget);
        children[ParentControlWidget(widget, root_)].push_back(widget);
      } else if (auto* caption = qobject_cast<QLabel*>(widget)) {
        // A label that is no control of its own is taken for a caption its control draws. It waits
        // here because the controls that may cover it can come later in the walk.
        drawn_captions.push_back(caption);
      }
      // A control without a size has been reported already; measuring its text too would add a
      // second line for the same cause.
      if (!widget->size().isEmpty()) CheckCaption(widget);
      // A list inside another control is not taken here; the one a combo box opens goes through
      // CheckOpenComboList.
      if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && IsControlWidget(widget)) {
        CheckItemTexts(view);
      }
    }
    for (const auto& [parent, siblings] : children) CheckOverlaps(siblings);
    // The lookup adds an empty group when the caption's parent holds no controls; the check then
    // has nothing to compare and passes.
    for (QLabel* caption : drawn_captions) CheckCaptionUncovered(caption, children[ParentControlWidget(caption, root_)]);
    return problems_;
  }

 private:
  void Report(QWidget* widget, const std::string& what) { problems_.push_back(NameOf(widget) + ": " + what); }

  void CheckSizeAndPlace(QWidget* widget) {
    if (widget->width() <= 0 || widget->height() <= 0) {
      Report(widget, "has no size");
      // Without an area there is no sensible place to test, so one line is enough.
      return;
    }
    QWidget* parent = ParentControlWidget(widget, root_);
    // The parent is grown by the slack on each side: if it spans x 0 to 99, a child from -1 to 100
    // passes and one reaching 101 is reported.
    const QRect inner = RectIn(parent, root_).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (!inner.contains(RectIn(widget, root_))) Report(widget, "lies outside " + NameOf(parent));
  }

  // Pairs match by name in either order and without the index, so controls that share a name share
  // the rule. Both widgets must have a control, which the grouping in Run ensures.
  bool Stacked(QWidget* a, QWidget* b) const {
    const std::string& na = ControlOf(a)->Name();
    const std::string& nb = ControlOf(b)->Name();
    return std::any_of(rules_.stacked.begin(), rules_.stacked.end(), [&](const auto& pair) {
      return (pair.first == na && pair.second == nb) || (pair.first == nb && pair.second == na);
    });
  }

  void CheckOverlaps(const std::vector<QWidget*>& siblings) {
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      for (std::size_t j = i + 1; j < siblings.size(); ++j) {
        // Both rectangles shrink, so two shared pixels pass. With one control from x 0 to 99 and
        // its neighbour starting at 98, the spans 1 to 98 and 99 onward do not meet; a neighbour
        // starting at 97 does.
        const QRect a = RectIn(siblings[i], root_).adjusted(kSlack, kSlack, -kSlack, -kSlack);
        const QRect b = RectIn(siblings[j], root_).adjusted(kSlack, kSlack, -kSlack, -kSlack);
        if (!a.intersects(b)) continue;
        if (!Stacked(siblings[i], siblings[j])) {
          Report(siblings[i], "overlaps " + NameOf(siblings[j]));
        } else {
          CheckCovers(siblings[i], siblings[j]);
        }
      }
    }
  }

  // A control stacked over a list, tree or grid must paint its face, or the rows show
  // through it; none may lie over the tabs of a tab strip. Of two children of one widget,
  // the later is drawn over the earlier.
  void CheckCovers(QWidget* a, QWidget* b) {
    // Either of the two may be the strip, so the test runs both ways; it returns at once where the
    // second argument is no tab bar.
    CheckTabsFree(a, b);
    CheckTabsFree(b, a);
    QWidget* parent = a->parentWidget();
    // With different parents no single child list tells which one is drawn on top, so the pair
    // passes.
    if (parent == nullptr || parent != b->parentWidget()) return;
    // raise() moves a child to the end of this list, so the positions give the present drawing
    // order and not just that of creation.
    const bool a_on_top = parent->children().indexOf(a) > parent->children().indexOf(b);
    QWidget* top = a_on_top ? a : b;
    QWidget* below = a_on_top ? b : a;
    if (qobject_cast<QAbstractItemView*>(below) == nullptr) return;
    // Filling its own background, or being a scroll area, is taken as proof that the upper control
    // hides the rows beneath.
    if (top->autoFillBackground() || qobject_cast<QAbstractScrollArea*>(top) != nullptr) return;
    Report(top, "lets " + NameOf(below) + " show through");
  }

  void CheckTabsFree(QWidget* widget, QWidget* strip) {
    auto* tabs = qobject_cast<QTabBar*>(strip);
    if (tabs == nullptr) return;
    const QRect area = RectIn(widget, root_).adjusted(kSlack, kSlack, -kSlack, -kSlack);
    for (int k = 0; k < tabs->count(); ++k) {
      // tabRect counts from the bar's own corner, so it is moved to the root's coordinates before
      // it can be compared with the other control.
      const QRect tab(tabs->mapTo(root_, tabs->tabRect(k).topLeft()), tabs->tabRect(k).size());
      if (tabs->isTabVisible(k) && area.intersects(tab)) {
        Report(widget, "covers the tab \"" + tabs->tabText(k).toStdString() + "\" of " + NameOf(strip));
        // One covered tab is enough: a wide control gives one line, not one for each tab beneath
        // it. The bar's empty room beside the tabs may be covered.
        return;
      }
    }
  }

  // The caption a control draws under the controls it holds (a panel's, in its middle) is
  // either hidden whole by one of them or seen whole: never half covered.
  void CheckCaptionUncovered(QLabel* caption, const std::vector<QWidget*>& held) {
    const QString text = caption->text();
    // Rich text holds markup, so the width of the string would not be the width drawn.
    if (text.isEmpty() || caption->textFormat() == Qt::RichText) return;
    const QFontMetrics metrics = caption->fontMetrics();
    // The place of the text itself, not of the whole label: a text 40 wide, centred in contents
    // 100 wide, starts at 30.
    const QRect drawn = QStyle::alignedRect(caption->layoutDirection(), caption->alignment(),
                                            QSize(metrics.horizontalAdvance(text), metrics.height()),
                                            caption->contentsRect());
    const QRect seen(caption->mapTo(root_, drawn.topLeft()), drawn.size());
    for (QWidget* control : held) {
      const QRect over = RectIn(control, root_);
      // With the text from x 30 to 69 and enough height, a control from 0 to 30 only touches it
      // and passes, one from 0 to 50 is reported, and one from 0 to 99 hides it whole and passes.
      if (over.intersects(seen.adjusted(kSlack, kSlack, -kSlack, -kSlack)) && !over.contains(seen)) {
        Report(ParentControlWidget(caption, root_),
               "caption \"" + text.toStdString() + "\" half covered by " + NameOf(control));
        return;
      }
    }
  }

  void CaptionClipped(QWidget* widget, const QString& text) {
    Report(widget, "caption \"" + text.toStdString() + "\" clipped");
  }

  // The first matching kind decides how the text is measured; widgets of other kinds pass. Inner
  // widgets come here as well as controls, so the field of an editable combo box is checked as a
  // line edit.
  void CheckCaption(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      const QString text = label->text();
      if (text.isEmpty() || ShortenedByTheProgram(text) || label->textFormat() == Qt::RichText) return;
      // This must come before the measuring: the shortened text fits its room, so its width would
      // not show the loss.
      if (CutByItsControl(text)) {
        CaptionClipped(widget, text);
        return;
      }
      const QRect room = label->contentsRect();
      // Wrapped text takes the width as given and is judged by the height it then needs. A single
      // line must fit both ways: in a room 60 wide, 61 passes and 62 does not.
      const bool fits = label->wordWrap()
                            ? label->heightForWidth(room.width()) <= room.height() + kSlack
                            : metrics.horizontalAdvance(text) <= room.width() + kSlack &&
                                  metrics.height() <= room.height() + kSlack;
      if (!fits) CaptionClipped(widget, text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      const QString title = group->title();
      // No slack is granted: a title 90 wide needs a box of at least 106.
      if (!title.isEmpty() && !ShortenedByTheProgram(title) && metrics.horizontalAdvance(title) + 16 > group->width()) {
        CaptionClipped(widget, title);
      }
    } else if (auto* toolbar = qobject_cast<QToolBar*>(widget)) {
      // Qt gives the overflow button this object name and shows it when the tools do not fit.
      // isVisible is true only while the window is really shown.
      auto* extension = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
      if (extension != nullptr && extension->isVisible()) Report(widget, "buttons pushed into the overflow");
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int k = 0; k < tabs->count(); ++k) {
        // A tab reaching past the bar's edge counts as clipped, even where its text would still
        // fit in the visible part.
        if (tabs->isTabVisible(k) && !tabs->rect().contains(tabs->tabRect(k))) CaptionClipped(widget, tabs->tabText(k));
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      CheckButtonCaption(button, metrics);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      CheckComboChoice(combo, metrics);
      CheckOpenComboList(combo);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      CheckTextStart(edit, metrics);
    }
  }

  // The choice a closed combo box shows is read whole.
  void CheckComboChoice(QComboBox* combo, const QFontMetrics& metrics) {
    const QString text = combo->currentText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox option;
    // initFrom fills in just the general widget state, so the editable flag is set by hand before
    // the style is asked where the text field lies.
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    if (metrics.horizontalAdvance(text) > field.width() + kSlack) Report(combo, "choice \"" + text.toStdString() + "\" clipped");
  }

  // The list of an open combo box shows each of its choices whole.
  void CheckOpenComboList(QComboBox* combo) {
    QAbstractItemView* list = combo->view();
    // A closed list has no rows on screen to measure.
    if (list == nullptr || !list->isVisible() || list->model() == nullptr) return;
    const QFontMetrics metrics = list->fontMetrics();
    // One more than the focus frame margin on either side of the text: a margin of 2 gives 2 * (2
    // + 1) = 6.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int row = 0; row < combo->count(); ++row) {
      const QModelIndex choice = list->model()->index(row, combo->modelColumn(), list->rootIndex());
      // A row can be wider than the list, so just the part inside the viewport counts: a row of
      // 200 in a viewport of 120 offers 120.
      const QRect seen = list->visualRect(choice).intersected(list->viewport()->rect());
      if (!ReadWhole(combo->itemText(row), metrics.horizontalAdvance(combo->itemText(row)) + margins, seen.width())) {
        Report(combo, "list choice \"" + combo->itemText(row).toStdString() + "\" clipped");
      }
    }
  }

  // A text field that the person is not typing in shows its text from its beginning.
  void CheckTextStart(QLineEdit* edit, const QFontMetrics& metrics) {
    // A focused field may rightly be scrolled to its cursor, and with another echo mode the width
    // of the text is not the width drawn.
    if (edit->hasFocus() || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
    // Unscrolled, the cursor stands at least as far right as the text before it is wide.
    const int before = metrics.horizontalAdvance(edit->text().left(edit->cursorPosition()));
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // If the text before the cursor is 200 wide and the cursor stands at 110, the field has
    // scrolled and its beginning is out of sight.
    if (cursor.center().x() + kSlack < before) {
      Report(ParentControlOrSelf(edit), "text \"" + edit->text().toStdString() + "\" shown without its beginning");
    }
  }

  // Lets the edit field inside a combo box be reported under the name of the control that holds
  // it.
  QWidget* ParentControlOrSelf(QWidget* widget) const {
    return IsControlWidget(widget) ? widget : ParentControlWidget(widget, root_);
  }

  // A text wider than its cell or header section is drawn cut, tooltip or not.
  static bool ReadWhole(const QString& text, int needed, int room) { return text.isEmpty() || needed <= room + kSlack; }

  // The tables of the main window still give a cut cell whole as its tooltip; a grid's
  // cells are drawn whole.
  static bool ToolTipExcuses(QAbstractItemView* view, const QString& text, const QVariant& tooltip) {
    // The tooltip must equal the text exactly; another hint is no excuse.
    return qobject_cast<QTableView*>(view) == nullptr && tooltip.toString() == text;
  }

  // Every heading is drawn whole, tooltip or not.
  void CheckHeader(QAbstractItemView* view, QHeaderView* header) {
    if (header == nullptr || !header->isVisibleTo(root_) || view->model() == nullptr) return;
    const QAbstractItemModel& model = *view->model();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics = header->fontMetrics();
    for (int section = 0; section < header->count(); ++section) {
      const int size = header->sectionSize(section);
      if (header->isSectionHidden(section) || size <= 0) continue;
      const int extent = header->orientation() == Qt::Horizontal ? header->viewport()->width() : header->viewport()->height();
      // Skips on instead of stopping, because sections can be moved and the logical order need not
      // be the order on screen.
      if (header->sectionViewportPosition(section) >= extent) continue;
      const QString text = model.headerData(section, header->orientation(), Qt::DisplayRole).toString();
      // In a vertical header the section size is a height, so the text has the header's own width
      // as its room.
      const int room = header->orientation() == Qt::Horizontal ? size : header->width();
      if (!ReadWhole(text, metrics.horizontalAdvance(text) + margins, room)) {
        Report(view, "header \"" + text.toStdString() + "\" clipped");
      }
    }
  }

  // The heading of a grid's corner, above its row headings, is drawn whole.
  void CheckCorner(GridWidget* grid) {
    // QTableView makes its corner a QAbstractButton, which is how it is found here.
    auto* corner = grid->findChild<QAbstractButton*>();
    const QString& text = grid->CornerText();
    if (corner == nullptr || text.isEmpty() || !corner->isVisibleTo(root_)) return;
    const int margins = 2 * corner->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, corner);
    if (!ReadWhole(text, corner->fontMetrics().horizontalAdvance(text) + margins, corner->width())) {
      Report(grid, "corner \"" + text.toStdString() + "\" clipped");
    }
  }

  void CheckItemTexts(QAbstractItemView* view) {
    QHeaderView* columns = nullptr;
    // The corner and the row headings are checked before the early return below, so a grid whose
    // column headings are hidden still has them measured.
    if (auto* grid = dynamic_cast<GridWidget*>(view)) CheckCorner(grid);
    if (auto* table = qobject_cast<QTableView*>(view)) {
      columns = table->horizontalHeader();
      CheckHeader(view, table->verticalHeader());
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
      columns = tree->header();
    }
    // A view without column headers (a tree) sizes its column to its texts.
    if (columns == nullptr || !columns->isVisibleTo(root_) || view->model() == nullptr) return;
    CheckHeader(view, columns);
    const QAbstractItemModel& model = *view->model();
    const QFontMetricsF metrics(view->font());
    // A table's cell gives a pixel up to its grid line.
    const auto* table = qobject_cast<QTableView*>(view);
    // With a focus frame margin of 2, a cell needs 2 * (2 + 1) = 6 pixels beside its text, or 7 in
    // a table that shows its grid.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) +
                        (table != nullptr && table->showGrid() ? 1 : 0);
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QRect first = view->visualRect(model.index(row, 0));
      // Rows run downward, so the first one below the viewport ends the walk, while rows above it
      // are passed over. Just the top-level rows are visited.
      if (first.top() > shown.bottom()) break;
      if (first.bottom() < shown.top()) continue;
      for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(row, column);
        const QRect rect = view->visualRect(cell);
        if (rect.width() <= 0 || rect.left() > shown.right()) continue;
        // kSlack is added to the need below to cancel the one ReadWhole grants. A text 50.2 wide
        // with margins of 7 needs 51 + 7 = 58 pixels, and 57 is reported.
        const QString text = model.data(cell, Qt::DisplayRole).toString();
        // A cell's text is elided at the first pixel it lacks: no rounding slack here.
        if (!ReadWhole(text, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + margins + kSlack,
                       rect.width()) &&
            !ToolTipExcuses(view, text, model.data(cell, Qt::ToolTipRole))) {
          Report(view, "cell \"" + text.toStdString() + "\" clipped");
        }
      }
    }
  }

  void CheckButtonCaption(QAbstractButton* button, const QFontMetrics& metrics) {
    // The mnemonic mark is not drawn: "&Save" is measured as "Save".
    const QString text = button->text().remove('&');
    // Only push buttons must show something; a check box or tool button may go without a caption.
    if (text.isEmpty() && button->icon().isNull() && qobject_cast<QPushButton*>(button) != nullptr) {
      Report(button, "shows neither caption nor picture");
      return;
    }
    if (text.isEmpty() || ShortenedByTheProgram(text)) return;
    const QStyle* style = button->style();
    int needed = metrics.horizontalAdvance(text);
    if (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
      // The box and its gap share the button's width with the text: with 13 and 6 pixels for them,
      // a caption 40 wide needs 59.
      needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    } else if (qobject_cast<QPushButton*>(button) != nullptr) {
      needed += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
      // In this style the text is not drawn, so its width does not matter.
      if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
      if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) needed += tool->iconSize().width() + 4;
    }
    if (needed > button->width() + kSlack || metrics.height() > button->height() + kSlack) {
      CaptionClipped(button, text);
    }
  }

  QWidget* root_;
  const Rules& rules_;
  std::vector<std::string> problems_;
};

}  // namespace

// Pending events run first so that delayed layout and resizing are done before the measuring. An
// empty result means no check found a fault.
std::vector<std::string> Problems(Form& form, const Rules& rules) {
  QApplication::processEvents();
  return Checker(&form.Native().widget(), rules).Run();
}

// Counts the top-level rows whose first cell lies wholly inside the viewport, so a row cut at the
// edge is left out. A control that is no item view, or has no model, gives 0.
int RowsShown(Control& view) {
  QApplication::processEvents();
  auto* items = qobject_cast<QAbstractItemView*>(view.Handle().widget.data());
  if (items == nullptr || items->model() == nullptr) return 0;
  const QRect shown = items->viewport()->rect();
  int rows = 0;
  for (int row = 0; row < items->model()->rowCount(); ++row) {
    if (shown.contains(items->visualRect(items->model()->index(row, 0)))) ++rows;
  }
  return rows;
}

// grab renders the window itself and does not copy the screen, so windows lying over it leave no
// trace. The format is PNG whatever the path's ending, and false means the file could not be
// saved.
bool SaveWindowPicture(Form& form, const std::string& host_path) {
  QApplication::processEvents();
  return form.Native().widget().grab().save(QString::fromStdString(host_path), "PNG");
}

}  // namespace platform::ui::layout
