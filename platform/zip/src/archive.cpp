/*
 * Unpacks zip archives with libzip in two passes. State::Entries checks the entries and collects
 * those to write; only when it returns Done does ExtractAll create folders and have WriteFile
 * unpack the files, in archive order, up to the first failure. State holds the libzip handle and
 * the last error text, which a failing step sets before it returns. ExtractAll needs an Open that
 * succeeded before it.
 */
#include "platform/zip/archive.h"

#include "platform/zip/entry_names.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace platform::zip {
namespace fs = std::filesystem;

namespace {

// What the checking pass hands to the writing pass. The declared size comes along because
// WriteFile uses it as the upper bound of what it writes.
struct Entry {
  zip_uint64_t index;
  std::string name;
  fs::path relative;  // inside the folder
  bool directory;
  zip_uint64_t size = 0;  // as declared
};

// The path an entry name stands for inside the folder, or nothing when the name is not
// safe. A final "/" marks a folder entry.
bool RelativePath(const std::string& name, fs::path& relative, bool& directory) {
  directory = !name.empty() && name.back() == '/';
  // Only one final "/" is taken off: "a//" leaves "a/", whose empty last component is refused
  // below, and "/" alone leaves nothing.
  const std::string body = directory ? name.substr(0, name.size() - 1) : name;
  if (body.empty()) return false;
  relative.clear();
  std::size_t start = 0;
  // Tests one component per round: "a/b.txt" gives "a", then "b.txt". A leading or doubled "/"
  // yields an empty component, which IsPlainFileName turns down.
  while (true) {
    const std::size_t slash = body.find('/', start);
    // Without a further "/", `slash` is npos and the length exceeds what remains, so substr takes
    // the rest of the name.
    const std::string component = body.substr(start, slash - start);
    if (!IsPlainFileName(component)) return false;
    relative /= component;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // The upper 16 bits of the attributes are a Unix file mode only when the entry was made on a
  // Unix system, so that is tested first.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// True when `path`, links already on disk followed, is `folder` or lies under it.
bool LandsInside(const fs::path& folder, const fs::path& path) {
  std::error_code error;
  // weakly_canonical resolves the part of a path that exists and keeps the rest, so a target that
  // is not there yet can be tested too.
  const fs::path real_folder = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path real_path = fs::weakly_canonical(path, error);
  if (error) return false;
  // The paths are compared by component, not by character: "/out2/a" does not count as inside
  // "/out". The path is inside when every component of the folder was matched.
  return std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end())
             .first == real_folder.end();
}

}  // namespace

struct Archive::State {
  zip_t* archive = nullptr;
  std::string last_error;

  // Returns false so that a bool method can record the text and fail in one statement.
  bool Fail(std::string text) {
    last_error = std::move(text);
    return false;
  }

  // Every entry checked before anything is written.
  Extraction Entries(const fs::path& folder, const Limits& limits, const std::function<bool(const fs::path&)>& accept,
                     const std::function<bool(const fs::path&, bool)>& keep, std::vector<Entry>& entries) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.entries) {
      Fail("L'archive contient plus de " + std::to_string(limits.entries) + " fichiers.");
      return Extraction::TooLarge;
    }
    zip_uint64_t unpacked = 0;
    zip_uint64_t packed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
      const auto index = static_cast<zip_uint64_t>(i);
      const char* raw_name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
      if (raw_name == nullptr) {
        Fail("Archive illisible (" + std::string(zip_strerror(archive)) + ")");
        return Extraction::Failed;
      }
      Entry entry{index, raw_name, {}, false};
      // The name as stored must be safe too: the text conversion turns control bytes of
      // an old code page into printable characters.
      const char* stored_name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
      fs::path stored_relative;
      bool stored_directory = false;
      const char* reason = nullptr;
      // Both forms of the name must pass, but only the converted one gives the path that is
      // written; `stored_relative` serves the test alone.
      if (stored_name == nullptr || !RelativePath(stored_name, stored_relative, stored_directory) ||
          !RelativePath(entry.name, entry.relative, entry.directory)) {
        reason = "nom incorrect";
      } else if (IsLink(archive, index)) {
        reason = "lien symbolique";
      } else if (!LandsInside(folder, folder / entry.relative)) {
        reason = "hors du dossier d'extraction";
      }
      if (reason != nullptr) {
        Fail("Entrée refusée dans l'archive : " + entry.name + " (" + reason + ")");
        return Extraction::Refused;
      }
      zip_stat_t status;
      zip_stat_init(&status);
      // libzip marks in `valid` which fields it filled in; without both sizes the limits below
      // could not be checked.
      if (zip_stat_index(archive, index, 0, &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0 ||
          (status.valid & ZIP_STAT_COMP_SIZE) == 0) {
        Fail("Archive illisible (" + std::string(zip_strerror(archive)) + ")");
        return Extraction::Failed;
      }
      entry.size = status.size;
      // One byte over the limit is enough to fail the test below, so a larger size is cut to that
      // before it is added. A huge declared size therefore cannot wrap the sum back under the
      // limit.
      unpacked += std::min<zip_uint64_t>(status.size, limits.total_bytes + 1);
      packed += status.comp_size;
      // The ratio is a whole-number division over the running totals: with a ratio of 200 and
      // 10,000 bytes packed, 2,009,999 unpacked bytes still pass and 2,010,000 do not. Taking at
      // least 1 for `packed` avoids a division by zero.
      if (unpacked > limits.total_bytes ||
          (unpacked > limits.ratio_from && unpacked / std::max<zip_uint64_t>(packed, 1) > limits.ratio)) {
        return TooLarge();
      }
      // Asked only after the checks above, so an entry that is left out must still have a valid
      // name and counts towards the limits.
      if (keep && !keep(entry.relative, entry.directory)) continue;
      if (!entry.directory && accept && !accept(entry.relative)) {
        Fail("Entrée refusée dans l'archive : " + entry.name);
        return Extraction::Refused;
      }
      entries.push_back(std::move(entry));
    }
    return Extraction::Done;
  }

  Extraction TooLarge() {
    Fail("L'archive se décompresse au-delà de la taille admise.");
    return Extraction::TooLarge;
  }

  // Writes no more than the entry declares; `too_large` tells that it held more.
  bool WriteFile(const Entry& entry, const fs::path& target, bool& too_large) {
    std::error_code ignored;
    // Opening a link for writing would truncate and fill the file it points to, so the link itself
    // is removed first.
    if (fs::is_symlink(fs::symlink_status(target, ignored))) fs::remove(target, ignored);
    zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
    if (file == nullptr) {
      return Fail("Extraction impossible : " + entry.name + " (" + zip_strerror(archive) + ")");
    }
    std::string problem;
    zip_uint64_t written = 0;
    {
      // The inner block closes the stream before the target may be removed below.
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      std::vector<char> buffer(1 << 16);
      if (!out) problem = "écriture impossible";
      // Runs until the data ends or a problem is noted; a target that could not be opened skips it
      // altogether.
      while (problem.empty()) {
        const zip_int64_t read = zip_fread(file, buffer.data(), buffer.size());
        if (read < 0) {
          problem = zip_file_strerror(file);
        } else if (read == 0) {
          break;
        } else if ((written += static_cast<zip_uint64_t>(read)) > entry.size) {
          too_large = true;
          problem = "taille incorrecte";
        } else if (!out.write(buffer.data(), static_cast<std::streamsize>(read))) {
          problem = "écriture impossible";
        }
      }
      // Bytes still in the stream's buffer can fail to reach the disk, which shows only once they
      // are flushed.
      if (problem.empty() && !out.flush()) problem = "écriture impossible";
    }
    zip_fclose(file);
    if (problem.empty()) return true;
    // No partial file stays behind after a failure.
    fs::remove(target, ignored);
    return Fail("Extraction impossible : " + entry.name + " (" + problem + ")");
  }
};

Archive::Archive() : state_(std::make_unique<State>()) {}

Archive::~Archive() { Close(); }

bool Archive::Open(const fs::path& path) {
  // The former archive is closed first, so after a failed Open none is open.
  Close();
  int code = 0;
  state_->archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (state_->archive != nullptr) {
    state_->last_error.clear();
    return true;
  }
  // With no archive handle to ask, the message has to be made from the bare code. The text belongs
  // to `error`, so it is copied into the message before zip_error_fini.
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  state_->Fail("Ouverture de l'archive impossible : " + path.string() + " (" +
               zip_error_strerror(&error) + ")");
  zip_error_fini(&error);
  return false;
}

Extraction Archive::ExtractAll(const fs::path& folder, const Limits& limits,
                               const std::function<bool(const fs::path&)>& accept,
                               const std::function<bool(const fs::path&, bool)>& keep) {
  if (state_->archive == nullptr) {
    state_->Fail("Aucune archive n'est ouverte.");
    return Extraction::Failed;
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    state_->Fail("Dossier d'extraction introuvable : " + folder.string());
    return Extraction::Failed;
  }
  std::vector<Entry> entries;
  const Extraction checked = state_->Entries(folder, limits, accept, keep, entries);
  // Entries has already recorded the reason, so the result is passed on as it is.
  if (checked != Extraction::Done) return checked;

  std::vector<fs::path> written;
  for (const Entry& entry : entries) {
    const fs::path target = folder / entry.relative;
    // A file's parent folders are created here as well, since an archive need not hold entries for
    // its folders.
    fs::create_directories(entry.directory ? target : target.parent_path(), error);
    if (error) {
      state_->Fail("Extraction impossible : " + entry.name + " (" + error.message() + ")");
      return Extraction::Failed;
    }
    bool too_large = false;
    if (!entry.directory && !state_->WriteFile(entry, target, too_large)) {
      if (!too_large) return Extraction::Failed;
      // WriteFile has removed the file that was too large; `written` holds the ones finished
      // before it. TooLarge then replaces the message that WriteFile left.
      for (const fs::path& file : written) fs::remove(file, error);
      return state_->TooLarge();
    }
    if (!entry.directory) written.push_back(target);
  }
  state_->last_error.clear();
  return Extraction::Done;
}

std::int64_t Archive::TotalFiles() const {
  return state_->archive == nullptr ? 0 : zip_get_num_entries(state_->archive, 0);
}

void Archive::Close() {
  // zip_discard closes the archive without writing anything back. The handle is cleared
  // afterwards, so closing twice, as when the destructor follows a Close, does nothing more.
  if (state_->archive != nullptr) zip_discard(state_->archive);
  state_->archive = nullptr;
}

const char* Archive::LastErrorAsText() const { return state_->last_error.c_str(); }

}  // namespace platform::zip
