/*
 * Measures moving every element, with its detail records, from one catalogue to another. Write
 * produces two containers with the same definition, a filled source and an empty target. The timed
 * work is one Element_deplace call for the whole lot; the baseline copies the source's two working
 * tables record by record, with no catalogue logic. The target is reopened between runs so that
 * each transfer starts from an empty one, while the source stays open throughout.
 */
#include "transfer_row.h"

#include "bench_common/mesure.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"

#include <algorithm>
#include <memory>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench_store {
namespace {

namespace fs = std::filesystem;

constexpr int kDetailsEach = 3;
constexpr int kRuns = 3;
// The widths of the four properties of each table in Definition: 38 bytes for an owner and 18 for
// a detail. Write lays its records out the same way, and the baseline steps through the files by
// these lengths, so a changed property must be changed in all three places.
constexpr std::size_t kOwnerLength = 2 + 30 + 4 + 2;
constexpr std::size_t kDetailLength = 2 + 2 + 10 + 4;

std::string Little(std::uint32_t value, int bytes) {
  std::string out(static_cast<std::size_t>(bytes), '\0');
  for (int i = 0; i < bytes; ++i, value >>= 8) out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

std::string Text(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// Writes one property block, a value per line. For the link from DEP to REL, format holds the name
// of the detail table and unit the number of the property there that carries the owner's code.
std::string Property(int number, int type, int width, const std::string& format = "", int unit = 0,
                     const std::string& formula = "") {
  return "[PROPRIETE]\r\n" + std::to_string(number) + "\r\n" + std::to_string(type) + "\r\n" + std::to_string(unit) +
         "\r\n0\r\n" + format + "\r\n" + std::to_string(width) + "\r\n100\r\nP\r\n\r\n" + formula + "\r\n0|||\r\n0\r\n";
}

// Table 1 "DEP": code, name (UNIQUE), altitude, readings (200 to "REL" by its property 2);
// table 2 "REL": code, owner, month, value.
std::string Definition() {
  return "[TABLE]\r\n1\r\nDEP\r\n" + Property(1, 1, 2) + Property(2, 8, 30, "", 0, "UNIQUE") + Property(3, 2, 4) +
         Property(4, 200, 2, "REL", 2) + "[TABLE]\r\n2\r\nREL\r\n" + Property(1, 1, 2) + Property(2, 1, 2) +
         Property(3, 8, 10) + Property(4, 2, 4);
}

// With zero elements both tables are empty but the definition is complete, which is how the target
// is made.
void Write(const std::string& host_path, int elements) {
  std::string owners;
  std::string details;
  for (int code = 1; code <= elements; ++code) {
    owners += Little(static_cast<std::uint32_t>(code), 2) + Text("DEPARTEMENT " + std::to_string(code), 30) + Little(0x43480000, 4) +
              Little(0, 2);
    for (int d = 0; d < kDetailsEach; ++d) {
      // Details are numbered across all owners: owner 1 has 1 to 3, owner 2 has 4 to 6. The
      // owner's code in the second field ties each one to its element.
      const int detail = (code - 1) * kDetailsEach + d + 1;
      details += Little(static_cast<std::uint32_t>(detail), 2) + Little(static_cast<std::uint32_t>(code), 2) +
                 Text("MOIS " + std::to_string(d), 10) + Little(0x41200000, 4);
    }
  }
  const std::vector<std::pair<std::string, std::string>> members = {
      {"TRANSCHE.CNC", ""}, {"TRANSDEF.CNC", Definition()}, {"TRANSDON1.CNC", owners}, {"TRANSDON2.CNC", details}};
  std::string data;
  std::string entries;
  // Contents are joined first and the index of names and sizes follows them. The index holds no
  // offsets, so its order must be that of the contents. One element gives sizes of 38 and 54 for
  // the two tables.
  for (const auto& [name, bytes] : members) {
    data += bytes;
    entries += ";" + name + ";" + std::to_string(bytes.size());
  }
  std::ofstream(host_path, std::ios::binary | std::ios::trunc) << data << entries << ";" << members.size()
                                                               << ";TRANS\tTransfert\t;1.1";
}

std::unique_ptr<CLS_Bib_ouverture> Open(const fs::path& path) {
  auto store = std::make_unique<CLS_Bib_ouverture>();
  std::string file = platform::files::WindowsPath(path);
  if (!store->Fichier_base_ouvre(file, "", false)) std::exit(1);
  return store;
}

// Every record of the working file read and written to a new file once, one record at a
// time, as the store moves them.
void Copy_Records(const std::string& from, const std::string& to, std::size_t length) {
  namespace files = platform::files;
  // The input is opened before the second FreeFile call, so its number is already taken when the
  // output asks for one.
  const std::int16_t in = files::FreeFile();
  files::Open(from, files::OpenMode::Binary, in);
  const std::int16_t out = files::FreeFile();
  files::Open(to, files::OpenMode::Binary, out);
  // Whole records only; a shorter remainder at the end is not copied.
  const std::int64_t count = files::LOF(in) / static_cast<std::int64_t>(length);
  for (std::int64_t r = 0; r < count; ++r) {
    // File positions count from 1: with 38-byte records, the third one (r = 2) starts at 77.
    const std::int64_t position = r * static_cast<std::int64_t>(length) + 1;
    files::PutBytes(out, position, files::GetBytes(in, position, length));
  }
  files::Close(out);
  files::Close(in);
}

}  // namespace

void Print_Transfer_Row(const fs::path& root, int records) {
  // An element counts as four records, itself and its three details, so 32000 records make 8000
  // elements. Fewer than four records still give one.
  const int elements = std::max(records / (kDetailsEach + 1), 1);
  const fs::path source_path = root / "TRANS_SOURCE.CAT";
  const fs::path target_path = root / "TRANS_CIBLE.CAT";
  Write(source_path.string(), elements);
  Write(target_path.string(), 0);
  const auto source = Open(source_path);
  std::int16_t first = 1;
  source->Fichier_Propriete_charge("", first);
  source->fichier_donnees();  // the table read from the catalogue reaches its file for the baseline
  const std::string working = platform::files::WindowsPath(root / "TMP") + "\\" + source->Fichier_Nom_temporaire();
  const std::string copy = platform::files::WindowsPath(root / "copie.cnc");

  std::unique_ptr<CLS_Bib_ouverture> target;
  bool whole = true;
  const bench::Mesure m = bench::Entrelacer(
      kRuns,
      [&] {
        platform::ui::Node* none = nullptr;
        bool checks = false;
        bool questions = false;
        std::string unique;
        // The call stands to the left of &&, so it runs even after an earlier failure, and one
        // failed run keeps whole false to the end.
        whole = source->Element_deplace("##1##", "", *target, "Lot", nullptr, nullptr, nullptr, none, checks, questions,
                                        unique) &&
                whole;
      },
      [&] {
        Copy_Records(working + "DON1.CNC", copy, kOwnerLength);
        // Both tables are copied under the same name, so the first copy is removed for the second
        // to start on a new file, as the first did.
        fs::remove(platform::files::HostPath(copy));
        Copy_Records(working + "DON2.CNC", copy, kDetailLength);
      },
      [&] {
        // Has to run before each timed transfer: target is null until the first call here, and
        // later calls replace the filled target with one freshly opened from the empty file.
        target.reset();
        target = Open(target_path);
      },
      [&] { fs::remove(platform::files::HostPath(copy)); });
  target.reset();
  std::printf("%d elements with %d detail records each%s\n", elements, kDetailsEach, whole ? "" : " (a transfer FAILED)");
  // The size given is the number of records asked for, details included, and not the number of
  // elements.
  bench::Figure("transfer with details", records, m, "read+write", 1.5);
}

}  // namespace bench_store
