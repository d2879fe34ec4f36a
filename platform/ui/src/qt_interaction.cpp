/*
 * Serves the program's requests for user interaction with modal Qt dialogs. Most methods follow
 * the same path: open a ModalScope, convert texts, host paths and twips to what Qt expects, run
 * the dialog, and convert the outcome back. Giving up is reported in the form each result allows:
 * an empty string, false or -1. The file dialogs also hold a DialogSettingsAside while they run.
 */
#include "qt_interaction.h"

#include "geometry.h"
#include "idle_calls.h"
#include "label_editor.h"
#include "printer_device.h"
#include "text.h"
#include "platform/files/paths.h"
#include "platform/process/suite_windows.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform::ui::detail {
namespace {

using app::Answer;
using app::Buttons;
using app::Icon;

QMessageBox::StandardButtons StandardButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::OK: break;
  }
  return QMessageBox::Ok;
}

// The button that Enter chooses. It must be one that StandardButtonsOf puts in the box for the
// same value, so the two switches change together.
QMessageBox::StandardButton FirstButtonOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return QMessageBox::Yes;
    case Buttons::RetryCancel: return QMessageBox::Retry;
    case Buttons::OK:
    case Buttons::OKCancel: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Icon icon) {
  switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Ok reaches the default branch, as does closing a box whose single button is Ok, since Qt then
// takes that button as the escape button.
Answer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::OK;
  }
}

// "Bibliothèques (*.cat)|*.CAT|Tous|*.*" as the file dialog writes it.
QStringList FiltersOf(const std::string& filter) {
  QStringList filters;
  const QStringList parts = ToQt(filter).split('|');
  // The parts are read in pairs of description and patterns, and a last part without a partner is
  // dropped. "Images|*.bmp;*.ico" becomes "Images (*.bmp *.ico)", because Qt separates patterns by
  // spaces. An empty filter gives an empty list.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << QString("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

// A folder and a name are joined with a slash; either one alone is used by itself, and with
// neither the path is empty, which leaves the starting folder to Qt. Only the folder goes through
// HostPath.
QString StartPath(const app::FileRequest& request) {
  QString start;
  if (!request.initial_folder.empty()) start = QString::fromStdString(files::HostPath(request.initial_folder).string());
  if (!request.file_name.empty()) {
    const QString name = ToQt(request.file_name);
    start = start.isEmpty() ? name : start + '/' + name;
  }
  return start;
}

std::string ChosenPath(const QString& host) {
  return host.isEmpty() ? "" : files::WindowsPath(host.toStdString());
}

// A question of Yes and No has no answer of its own for Escape: only a choice decides.
class EscapeIgnored final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true stops the key before the box handles it. A focused button ignores Escape, and
    // Qt then offers the key to its parent, the box, where this filter sits.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    return QObject::eventFilter(watched, event);
  }
};

// A box is a window of the program that the suite's programs find by its title: brought
// forward, or closed as its close box would.
platform::process::WindowRegistration Registered(QMessageBox& box, const std::string& title) {
  // The action holds a QPointer, which turns null when the box is destroyed, so an action that
  // comes late does nothing.
  QPointer<QMessageBox> shown(&box);
  return platform::process::WindowRegistration(title, [shown](platform::process::WindowAction action) {
    if (shown == nullptr) return;
    if (action == platform::process::WindowAction::kClose) {
      shown->close();
    } else {
      shown->raise();
      shown->activateWindow();
    }
  });
}

// Qt's file dialog keeps its history and its layout in the user's configuration folder, where
// the programs write nothing: while it is shown, the user's settings of Qt lie in a folder of
// its own, gone with it.
class DialogSettingsAside {
 public:
  DialogSettingsAside() {
    // If the temporary folder could not be created, the settings path is left as it is and the
    // dialog still opens.
    if (folder_.isValid()) Point(folder_.path());
  }
  // This body runs before folder_ is destroyed, so Qt's settings point elsewhere by the time the
  // folder is removed. The path set is the standard configuration folder, not one remembered from
  // the constructor.
  ~DialogSettingsAside() { Point(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }
  DialogSettingsAside(const DialogSettingsAside&) = delete;
  DialogSettingsAside& operator=(const DialogSettingsAside&) = delete;

 private:
  static void Point(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  }
  QTemporaryDir folder_;
};

// Every dialog runs inside a modal scope: the calls queued for idle time wait until it has
// closed, so none of them opens a second dialog inside the first.
class QtInteraction final : public app::Interaction {
 public:
  Answer MessageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override {
    QString lines = ToQt(text);
    // The pairs must go first: replacing single '\r' before them would turn "\r\n" into two line
    // breaks. "a\r\nb\rc" ends as three lines.
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    QMessageBox box(IconOf(icon), ToQt(title), lines, StandardButtonsOf(buttons), QApplication::activeWindow());
    box.setDefaultButton(FirstButtonOf(buttons));
    EscapeIgnored escape_ignored;
    if (buttons == Buttons::YesNo) box.installEventFilter(&escape_ignored);
    const detail::ModalScope scope;
    // Declared after the box, so it is destroyed before it.
    const platform::process::WindowRegistration window = Registered(box, title);
    return AnswerOf(box.exec());
  }

  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) override {
    const detail::ModalScope scope;
    bool confirmed = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), ToQt(title), ToQt(prompt),
                                               QLineEdit::Normal, ToQt(default_text), &confirmed);
    // An empty text that was confirmed and a cancelled box both come back as "", so the caller
    // cannot tell them apart.
    return confirmed ? FromQt(text) : "";
  }

  std::string OpenFileName(const app::FileRequest& request) override {
    const detail::ModalScope scope;
    const DialogSettingsAside aside;
    const QStringList filters = FiltersOf(request.filter);
    // filter_index counts from 1: 2 picks filters[1]. An index outside the list gives an empty
    // string, so no filter is preselected. The filter the user ends on is not handed back.
    QString selected = filters.value(request.filter_index - 1);
    return ChosenPath(QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQt(request.title),
                                                   StartPath(request), filters.join(";;"), &selected));
  }

  std::string SaveFileName(const app::FileRequest& request) override {
    const detail::ModalScope scope;
    const DialogSettingsAside aside;
    const QStringList filters = FiltersOf(request.filter);
    QString selected = filters.value(request.filter_index - 1);
    QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), ToQt(request.title),
                                                  StartPath(request), filters.join(";;"), &selected);
    QString extension = ToQt(request.default_extension);
    // Accepts "*.cat", ".cat" and "cat" alike.
    extension.remove('*').remove('.');
    // Only the part after the last slash is searched for a dot, so "/a.b/data" becomes
    // "/a.b/data.cat", while "/a.b/data.v2" keeps its name.
    if (!chosen.isEmpty() && !extension.isEmpty() && !chosen.section('/', -1).contains('.')) {
      chosen += '.' + extension;
    }
    return ChosenPath(chosen);
  }

  bool PrinterSetup() override {
    const detail::ModalScope scope;
    // Gives the dialog a printer to work on when the system has none; its settings are lost on
    // return. Settings accepted on the shared printer stay there for later use.
    QPrinter fallback;
    QPrinter* printer = SharedPrinter();
    QPrintDialog dialog(printer != nullptr ? printer : &fallback, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  int PopupMenuChoice(const std::vector<app::MenuEntry>& entries, const app::ScreenArea& where) override {
    const detail::ModalScope scope;
    QMenu menu(QApplication::activeWindow());
    std::vector<QAction*> actions;
    for (const auto& entry : entries) {
      // Separators take a place in actions too, so that a position in it equals the position in
      // entries.
      QAction* action = entry.separator ? menu.addSeparator() : menu.addAction(ToQt(entry.caption));
      action->setEnabled(entry.enabled);
      if (entry.checked) {
        // Qt only checks an action that is checkable. The other entries stay plain.
        action->setCheckable(true);
        action->setChecked(true);
      }
      actions.push_back(action);
    }
    // exec returns nullptr when the menu is dismissed; that matches no action, so the result is
    // -1.
    const QAction* chosen = menu.exec(QPoint(PixelsX(where.left), PixelsY(where.top)));
    for (std::size_t i = 0; i < actions.size(); ++i) {
      if (actions[i] == chosen) return static_cast<int>(i);
    }
    return -1;
  }

  std::optional<std::string> EditLabel(const std::string& text, const app::ScreenArea& where) override {
    const detail::ModalScope scope;
    const QRect place(PixelsX(where.left), PixelsY(where.top), PixelsX(where.width), PixelsY(where.height));
    const std::optional<QString> edited = EditInPlace(ToQt(text), place);
    // nullopt stays distinct from an empty text, which is a valid result.
    if (!edited) return std::nullopt;
    return FromQt(*edited);
  }

  // Answers true for any name, without opening or looking up a window.
  bool ModalWindowShown(const std::string&) override { return true; }
};

}  // namespace

std::shared_ptr<app::Interaction> MakeQtInteraction() { return std::make_shared<QtInteraction>(); }

}  // namespace platform::ui::detail
