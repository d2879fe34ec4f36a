/*
 * Starts a program detached from this one and returns its process id, with 0 standing for every
 * failure, exceptions included.
 */
#include "platform/process/shell.h"

#include "platform/files/paths.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::process {

TaskId Shell(const std::string& command_line) {
  try {
    const auto blank = command_line.find(' ');
    // Without a blank, `blank` is npos and substr takes the whole line.
    const std::string program = command_line.substr(0, blank);
    const std::string arguments = blank == std::string::npos ? "" : command_line.substr(blank + 1);
    if (program.empty()) return 0;

    const auto host = platform::files::HostPath(program);
    struct stat status {};
    // Directories can pass the X_OK test too, so the file type is checked first.
    if (stat(host.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    if (access(host.c_str(), X_OK) != 0) return 0;

    QStringList argument_list;
    // Everything after the first blank travels as one argument: "prog a b" passes "a b".
    if (!arguments.empty()) argument_list << QString::fromStdString(arguments);
    qint64 pid = 0;
    if (!QProcess::startDetached(QFile::decodeName(host.c_str()), argument_list, QString(), &pid)) {
      return 0;
    }
    return pid;
  } catch (...) {
    // A path the file layer cannot map starts nothing.
    return 0;
  }
}

}  // namespace platform::process
