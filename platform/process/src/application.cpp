#include "application.h"

#include "platform/app/application_maker.h"
#include "platform/vb/events.h"

#include <QCoreApplication>

namespace platform::process {

void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (app::MakeApplication()) return;
  static int argc = 1;
  static char name[] = "catalogue";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* const application = new QCoreApplication(argc, argv);
  (void)application;
  // A program without windows lets its links work from DoEvents.
  platform::vb::SetDoEventsHandler([] { QCoreApplication::processEvents(); });
}

}  // namespace platform::process
