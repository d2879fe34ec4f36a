#pragma once
// Builds a small zip archive for a test, entries stored as given (names are not checked).

#include <filesystem>
#include <string>
#include <vector>

namespace test_zip {

struct ZipEntry {
  enum class Kind { File, Folder, Link };
  std::string name;
  std::string bytes;  // a file's content, a link's target
  Kind kind = Kind::File;
  bool deflate = false;  // compressed rather than stored
};

// Writes the archive, entries in order, without compression (unless an entry asks for it)
// so that a test can find an entry's bytes in the file. Throws std::runtime_error when libzip fails.
void WriteZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries);

}  // namespace test_zip
