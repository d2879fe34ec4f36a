/*
 * Turns Unix signals into ordinary calls on the event loop. The handler writes the signal's number
 * to a pipe, a socket notifier wakes the loop, and ReadSignals finds the registered call and hands
 * it to CallWhenIdle. Calls may be registered before the application exists: the bytes wait in the
 * pipe until WatchSignals.
 */
#include "platform/ui/signals.h"

#include "signal_pipe.h"
#include "platform/ui/form.h"
#include "platform/ui/idle.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <utility>

namespace platform::ui {
namespace {

int pipe_ends[2] = {-1, -1};
QSocketNotifier* notifier = nullptr;

std::map<int, std::function<void()>>& Calls() {
  static std::map<int, std::function<void()>> calls;
  return calls;
}

// The signal handler: one write, which is safe there.
void Note(int signal) {
  const int saved = errno;
  const auto number = static_cast<unsigned char>(signal);
  // The pipe does not block, so when it is full the byte is dropped rather than the program
  // halted.
  [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &number, 1);
  errno = saved;
}

void ReadSignals() {
  unsigned char number = 0;
  // Reads until the pipe is empty; this ends only because the read end is non-blocking.
  while (::read(pipe_ends[0], &number, 1) == 1) {
    const auto call = Calls().find(number);
    if (call != Calls().end()) CallWhenIdle(call->second);
  }
}

}  // namespace

void CallOnSignal(int signal, std::function<void()> call) {
  if (pipe_ends[0] < 0 && ::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // The pipe and the call are in place before the handler, which may run as soon as sigaction
  // returns.
  Calls()[signal] = std::move(call);
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
  if (QCoreApplication::instance() != nullptr) detail::WatchSignals();
}

void CloseOnEndOfSession(Form& form) {
  // The form is captured by reference and must outlive these registrations.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) CallOnSignal(signal, [&form] { form.Close(); });
}

namespace detail {

void WatchSignals() {
  if (notifier != nullptr || pipe_ends[0] < 0) return;
  notifier = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] { ReadSignals(); });
}

}  // namespace detail
}  // namespace platform::ui
