/*
 * Fills a program identity from the command line and the file system. The program's path is worked
 * out once, and the folder, name and date all come from it.
 */
#include "platform/process/running_program.h"

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"

#include <filesystem>
#include <string>

namespace platform::process {
namespace {

std::filesystem::path ProgramFile(int argc, const char* const argv[]) {
  std::error_code error;
  const std::string started_as = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  // A relative path is resolved against the current directory, so this has to run before the
  // program changes it.
  if (started_as.find('/') != std::string::npos) {
    return std::filesystem::absolute(started_as, error).lexically_normal();
  }
  // Found through PATH: the file the system ran.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace

void FillFromRunningProgram(platform::app::ProgramIdentity& identity, int argc,
                            const char* const argv[]) {
  const auto program = ProgramFile(argc, argv);
  identity.folder = platform::files::WindowsPath(program.parent_path());
  // Testing for empty first matters, since back() needs at least one character.
  if (identity.folder.empty() || identity.folder.back() != '\\') identity.folder += '\\';
  identity.file_name = program.stem().string();

  identity.file_date.reset();
  try {
    if (!program.empty()) {
      identity.file_date = platform::files::FileDateTime(platform::files::WindowsPath(program));
    }
  } catch (const platform::vb::Error&) {
    // No date to show.
  }

  // Arguments are joined by one blank without quotes: `x` and `y z` give "x y z".
  identity.command_line.clear();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) identity.command_line += ' ';
    identity.command_line += argv[i];
  }
}

}  // namespace platform::process
