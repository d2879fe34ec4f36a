#include "transfer_row.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/paths.h"

#include <algorithm>
#include <memory>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench_store {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTransferred = 5000;
constexpr int kDetailsEach = 3;
constexpr int kRuns = 3;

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

void Write(const std::string& host_path, int elements) {
  std::string owners;
  std::string details;
  for (int code = 1; code <= elements; ++code) {
    owners += Little(static_cast<std::uint32_t>(code), 2) + Text("DEPARTEMENT " + std::to_string(code), 30) + Little(0x43480000, 4) +
              Little(0, 2);
    for (int d = 0; d < kDetailsEach; ++d) {
      const int detail = (code - 1) * kDetailsEach + d + 1;
      details += Little(static_cast<std::uint32_t>(detail), 2) + Little(static_cast<std::uint32_t>(code), 2) +
                 Text("MOIS " + std::to_string(d), 10) + Little(0x41200000, 4);
    }
  }
  const std::vector<std::pair<std::string, std::string>> members = {
      {"TRANSCHE.CNC", ""}, {"TRANSDEF.CNC", Definition()}, {"TRANSDON1.CNC", owners}, {"TRANSDON2.CNC", details}};
  std::string data;
  std::string entries;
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

double Millis(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

}  // namespace

void Print_Transfer_Row(const fs::path& root) {
  const fs::path source_path = root / "TRANS_SOURCE.CAT";
  const fs::path target_path = root / "TRANS_CIBLE.CAT";
  Write(source_path.string(), kTransferred);
  Write(target_path.string(), 0);
  double transfer = 1e300;
  double baseline = 1e300;
  bool whole = true;
  for (int run = 0; run < kRuns; ++run) {
    const auto source = Open(source_path);
    {
      // Every record read from the source and written into a new record of the target once.
      const auto target = Open(target_path);
      const auto start = Clock::now();
      for (std::int16_t table : {std::int16_t{1}, std::int16_t{2}}) {
        std::int16_t numero = table;
        source->Fichier_Propriete_charge("", numero);
        target->Fichier_Propriete_charge("", numero);
        const std::int16_t count = source->Propriete_Nombre();
        for (std::int32_t n = 1; n <= kTransferred * (table == 1 ? 1 : kDetailsEach); ++n) {
          std::int32_t record = 0;
          platform::ui::Node* none = nullptr;
          const platform::vb::Variant code = target->Element_nouveau(std::int16_t{0}, nullptr, none, record);
          for (std::int16_t p = 2; p <= count; ++p) {
            std::int32_t read = n;
            platform::vb::Variant value = source->Element_Charge(p, std::int16_t{0}, read);
            target->Element_Sauve(code, p, value, nullptr, record);
          }
        }
      }
      baseline = std::min(baseline, Millis(start));
    }
    std::int16_t first = 1;
    source->Fichier_Propriete_charge("", first);
    const auto target = Open(target_path);
    platform::ui::Node* none = nullptr;
    bool checks = false;
    bool questions = false;
    std::string unique;
    const auto start = Clock::now();
    whole = source->Element_deplace("##1##", "", *target, "Lot", nullptr, nullptr, nullptr, none, checks, questions, unique) && whole;
    transfer = std::min(transfer, Millis(start));
  }
  std::printf("%-28s %10.1f ms %10.1f ms %8.2fx%s\n", "transfer 5,000 + details", transfer, baseline, transfer / baseline,
              whole ? "" : " (transfer failed)");
}

}  // namespace bench_store
