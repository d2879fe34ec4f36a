#include "platform/ui/application.h"

#include "event_router.h"
#include "qt_interaction.h"
#include "signal_pipe.h"
#include "platform/app/application_maker.h"
#include "platform/app/interaction.h"
#include "platform/ui/screen_font.h"
#include "platform/vb/events.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

// Outside any namespace, as the resource system asks.
static void InitPictures() { Q_INIT_RESOURCE(platform_ui_pictures); }

// The font library keeps its caches until the process ends; the leak checker of the
// sanitizer builds is told so, for every program and test that shows a window.
#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_UI_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_UI_LEAK_CHECK 1
#endif
#endif
#ifdef PLATFORM_UI_LEAK_CHECK
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform::ui {
namespace {

// Every event passes here first, so that the keys, the mouse and the focus reach the
// program's handlers once, before the widget that receives them.
class CatalogueApplication final : public QApplication {
 public:
  CatalogueApplication(int& argc, char** argv) : QApplication(argc, argv) {
    connect(this, &QApplication::focusChanged,
            [](QWidget* old, QWidget* now) { detail::RouteFocusChange(old, now); });
  }

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      if (detail::RouteEvent(receiver, event)) return true;
      // A window hands its key events on to its focus widget as they are: that widget is
      // their first one, and they are routed there.
      if (!receiver->isWidgetType()) return QApplication::notify(receiver, event);
      const detail::Delivery delivery(event);
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      // A handler of the user's action failed: say so, and go on with the next event.
      app::MsgBox(error.what(), app::Buttons::OK, app::Icon::Stop);
      return true;
    }
  }
};

int default_argc = 1;
char default_name[] = "catalogue";
char* default_argv[] = {default_name, nullptr};

// The standard buttons and dialogs of Qt speak French, as the program does.
void InstallFrenchTranslations() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::French, QLocale::France), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void Create(int& argc, char** argv) {
  new CatalogueApplication(argc, argv);  // lives until the process ends
  QFont font(screen_font::kFamily);
  font.setPointSizeF(screen_font::kPoints);
  QApplication::setFont(font);
  InitPictures();
  vb::SetDoEventsHandler([] { QCoreApplication::processEvents(); });
  detail::WatchSignals();
}

// Installed before main, so that a layer that needs an event loop before the first window
// makes this application and not one that cannot show windows.
[[maybe_unused]] const bool maker_installed = (app::SetApplicationMaker([] { EnsureApplication(); }), true);

}  // namespace

void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) Create(default_argc, default_argv);
}

void StartApplication(int& argc, char** argv) {
  if (QCoreApplication::instance() == nullptr) Create(argc, argv);
  InstallFrenchTranslations();
  app::InstallInteraction(detail::MakeQtInteraction());
}

int RunEventLoop() {
  EnsureApplication();
  return QCoreApplication::exec();
}

void QuitEventLoop(int exit_code) { QCoreApplication::exit(exit_code); }

}  // namespace platform::ui
