#pragma once
// A text file read line by line through a buffer of fixed size, so that a file of any size
// takes the same memory: Windows-1252 on disk, lines ending with LF or CR LF, as Line Input
// reads them. Opening raises the language's errors as the table of open files does (53 file
// not found, 75 a folder...).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::files {

class LineReader {
 public:
  explicit LineReader(const std::string& windows_path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool AtEnd();
  // The next line without its end, of which at most `limit` bytes are kept: `cut` tells
  // whether more were skipped. Raises 62 past the end of the file.
  std::string Next(std::size_t limit, bool& cut);
  // The bytes read so far and the file's size when it was opened.
  std::int64_t Position() const;
  std::int64_t Size() const;

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace platform::files
