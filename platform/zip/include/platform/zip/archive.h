#pragma once
// Unpacking of zip archives. Folders are host paths.
//
// An archive whose entries are not all safe is refused whole, before anything is written:
// an entry is refused when its name is absolute, holds a component that is empty, "." or
// "..", or holds "\", ":" or a control character, when it is a symbolic link, or when its
// target would land outside the folder (through a link already there).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace platform::zip {

enum class Extraction {
  Done,
  Failed,   // the archive could not be read or a file not written (some may be written)
  Refused,  // an unsafe entry, or one that `accept` turned down: nothing written
  TooLarge, // the archive unpacks to more than the limits allow, or holds more entries than
            // they allow: nothing left written
};

// What an archive may unpack to: in all, and as a ratio of the unpacked bytes to the
// packed ones (counted once the archive unpacks to more than `ratio_from` bytes). Sizes
// are checked as the archive declares them before anything is written, and again as the
// bytes come. The number of entries, files and folders, is checked first of all.
struct Limits {
  std::uint64_t total_bytes = std::uint64_t{256} << 20;
  std::uint64_t ratio_from = std::uint64_t{1} << 20;
  std::uint64_t ratio = 200;
  std::uint64_t entries = std::uint64_t{1} << 20;
};

class Archive {
 public:
  Archive();
  ~Archive();  // closes the archive
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // Opens an archive for reading, closing the one open before; false when it cannot be
  // read.
  bool Open(const std::filesystem::path& archive);

  // Writes every entry of the open archive under `folder`, which must exist: files of
  // subfolders in subfolders created as needed, existing files replaced (a link standing
  // under an entry's name is replaced itself, never written through). `accept`, when
  // given, is asked about each file entry (its path inside the folder) before anything is
  // written. `keep`, when given, is asked first about every safe entry (its path, and true
  // for a folder): an entry it turns down is left out, neither written nor asked about.
  Extraction ExtractAll(const std::filesystem::path& folder, const Limits& limits = {},
                        const std::function<bool(const std::filesystem::path&)>& accept = {},
                        const std::function<bool(const std::filesystem::path&, bool)>& keep = {});

  // Number of entries of the open archive, 0 when none is open.
  std::int64_t TotalFiles() const;

  void Close();

  // A zero-terminated text that tells what the last failure was, "" after a success. It
  // stays valid until the next call on the archive.
  const char* LastErrorAsText() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::zip
