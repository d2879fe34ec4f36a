/*
 * Writes test archives through libzip. Entries are only registered in the loop; zip_close reads
 * their bytes and writes the file, so the caller's entries must stay alive until then.
 */
#include "test_zip/zip_builder.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace test_zip {

void WriteZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw std::runtime_error("zip_open " + std::to_string(code));
  auto fail = [zip](const std::string& what) {
    // The message is copied first, because the text belongs to the archive that zip_discard frees.
    const std::string text = what + ": " + zip_strerror(zip);
    zip_discard(zip);
    throw std::runtime_error(text);
  };
  for (const ZipEntry& entry : entries) {
    zip_int64_t index = 0;
    if (entry.kind == ZipEntry::Kind::Folder) {
      index = zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_GUESS);
    } else {
      zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
      if (source == nullptr) fail("zip_source_buffer");
      index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
      // Once added, the source belongs to the archive, so it is freed here only when adding
      // failed.
      if (index < 0) zip_source_free(source);
    }
    if (index < 0) fail("add " + entry.name);
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip, at, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0) fail("compression");
    // The upper 16 bits of the attributes hold the Unix mode, which marks the entry as a link.
    if (entry.kind == ZipEntry::Kind::Link &&
        zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16) != 0) {
      fail("link attributes");
    }
  }
  if (zip_close(zip) != 0) fail("zip_close");
}

}  // namespace test_zip
