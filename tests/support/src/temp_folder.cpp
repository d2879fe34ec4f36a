/*
 * Gives a test a folder of its own under the system's temporary directory, and deletes it with its
 * contents when the object ends. Reading and writing build the Windows path of a name first and
 * map it back to a host path, so a test's files go through the same path translation as the names
 * it hands out.
 */
#include "test_support/temp_folder.h"

#include "platform/files/paths.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace test_support {

TempFolder::TempFolder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("catalogue-test-" + std::to_string(random()));
    // False means the folder already exists, so another name is drawn; other errors throw.
    if (std::filesystem::create_directory(candidate)) {
      host_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code form does not throw on a failed removal, which matters in a destructor.
  std::filesystem::remove_all(host_, ignored);
}

std::string TempFolder::windows() const { return platform::files::WindowsPath(host_) + "\\"; }

std::string TempFolder::windows(const std::string& name) const { return windows() + name; }

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(platform::files::HostPath(windows(name)), std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const auto path = platform::files::HostPath(windows(name));
  // The name may contain subfolders, which an ofstream would not create.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace test_support
