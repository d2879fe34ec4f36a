// bench_store: the catalogue store against SQLite doing the same work on the same data.
// 32000 elements of 15 properties; each operation is run a few times and its best time kept.

#include "bench_data.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "sqlite_catalogue.h"
#include "views_rows.h"
#include "transfer_row.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace bench_store;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

// The best of kRuns runs, in milliseconds; `before` runs untimed ahead of each.
double Best(const std::function<void()>& work, const std::function<void()>& before = [] {}) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    before();
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

std::vector<int> Codes_Of(const std::string& list) {
  std::vector<int> codes;
  for (std::size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1) {
    codes.push_back(std::stoi(list.substr(start, end - start)));
  }
  return codes;
}

struct Result {
  const char* operation;
  double store;
  double sqlite;
};

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const fs::path root = fs::temp_directory_path() / ("bench_store_" + std::to_string(::getpid()));
  fs::create_directories(root / "TMP");
  fs::create_directories(root / "PARAMETR");
  platform::app::ProgramIdentity identity;
  identity.title = "bench_store";
  identity.file_name = "BENCH";
  identity.temp_folder = platform::files::WindowsPath(root / "TMP") + "\\";
  identity.settings_folder = platform::files::WindowsPath(root / "PARAMETR") + "\\";
  platform::app::SetIdentity(identity);

  const std::vector<Row> rows = Rows();
  const std::string container = platform::files::WindowsPath(root / "BENCH.CAT");
  const std::string saved = platform::files::WindowsPath(root / "SAUVE.CAT");
  Write_Container(rows, (root / "BENCH.CAT").string());
  const std::string database = (root / "bench.db").string();
  Sqlite_Catalogue::Create(database, rows);

  std::vector<Result> results;
  std::unique_ptr<CLS_Bib_ouverture> store;
  std::unique_ptr<Sqlite_Catalogue> sqlite;
  results.push_back({"open",
                     Best(
                         [&] {
                           std::string file = container;
                           store = std::make_unique<CLS_Bib_ouverture>();
                           if (!store->Fichier_base_ouvre(file, "", false)) std::exit(1);
                         },
                         [&] { store.reset(); }),
                     Best([&] { sqlite = std::make_unique<Sqlite_Catalogue>(database); }, [&] { sqlite.reset(); })});

  // SQLite defers its reading to the first query: open and first full listing together.
  results.push_back({"open + first listing",
                     Best(
                         [&] {
                           std::string file = container;
                           store = std::make_unique<CLS_Bib_ouverture>();
                           if (!store->Fichier_base_ouvre(file, "", false)) std::exit(1);
                           store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
                         },
                         [&] { store.reset(); }),
                     Best(
                         [&] {
                           sqlite = std::make_unique<Sqlite_Catalogue>(database);
                           sqlite->Codes();
                         },
                         [&] { sqlite.reset(); })});

  std::string store_codes, sqlite_codes;
  results.push_back({"list every code",
                     Best([&] { store_codes = store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0); }),
                     Best([&] { sqlite_codes = sqlite->Codes(); })});
  const bool same_codes = store_codes == sqlite_codes;

  std::string store_query, sqlite_query;
  results.push_back({"query, two conditions",
                     Best([&] {
                       store_query = store->Element_Liste_Retourne(1, ";", kZone, std::int16_t{3}, 0, kAltitude, 1500.0F, 1);
                     }),
                     Best([&] { sqlite_query = sqlite->Codes_Where(3, 1500.0); })});
  const bool same_query = store_query == sqlite_query;

  const std::vector<int> codes = Codes_Of(store_codes);
  double store_sum = 0, sqlite_sum = 0;
  results.push_back({"every property by code",
                     Best([&] {
                       store_sum = 0;
                       for (const int code : codes) {
                         const platform::vb::Variant element = static_cast<std::int16_t>(code);
                         for (std::int16_t p = 1; p <= 15; ++p) {
                           std::int32_t n = 0;
                           const platform::vb::Variant value = store->Element_Charge(p, element, n);
                           store_sum += value.IsString() ? static_cast<double>(value.StringValue().size()) : value.NumberValue();
                         }
                       }
                     }),
                     Best([&] { sqlite_sum = sqlite->Read_Every_Property(codes); })});

  results.push_back({"sort by a real", Best([&] { store->Fichier_tri(kAltitude); }),
                     Best([&] { sqlite->Sort_By("altitude"); })});
  const bool same_sort = store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0) == sqlite->Codes();
  results.push_back({"sort by a text", Best([&] { store->Fichier_tri(kNom); }), Best([&] { sqlite->Sort_By("nom"); })});

  results.push_back({"save", Best([&] { store->Fichier_base_enregistre(saved); }),
                     Best([&] { sqlite->Save((root / "sauve.db").string()); })});

  // Opening and saving stay linear in the number of members.
  constexpr int kPictures = 10000;
  Write_Container(rows, (root / "PICTURES.CAT").string(), kPictures);
  std::unique_ptr<CLS_Bib_ouverture> pictures;
  const double open_pictures = Best(
      [&] {
        std::string file = platform::files::WindowsPath(root / "PICTURES.CAT");
        pictures = std::make_unique<CLS_Bib_ouverture>();
        if (!pictures->Fichier_base_ouvre(file, "", false)) std::exit(1);
      },
      [&] { pictures.reset(); });
  const double save_pictures = Best([&] { pictures->Fichier_base_enregistre(platform::files::WindowsPath(root / "PICTURES2.CAT")); });
  pictures.reset();

  std::printf("%d elements of 15 properties, best of %d runs\n\n", kElements, kRuns);
  std::printf("%-26s %12s %12s %8s\n", "operation", "store (ms)", "SQLite (ms)", "ratio");
  bool all = true;
  for (const Result& r : results) {
    std::printf("%-26s %12.2f %12.2f %8.2f\n", r.operation, r.store, r.sqlite, r.store / r.sqlite);
    all = all && r.store <= r.sqlite;
  }
  std::printf("\nsame codes: %s, same query result: %s, same order after the sort: %s, property sums %.0f / %.0f\n",
              same_codes ? "yes" : "NO", same_query ? "yes" : "NO", same_sort ? "yes" : "NO", store_sum, sqlite_sum);
  std::printf("every operation no slower than SQLite: %s\n", all ? "yes" : "no");
  std::printf("save durability: the store fsyncs its new .CAT and the folder; SQLite: %s\n", kSaveDurability);
  const auto ratio = [&](const char* operation) {
    const auto r = std::find_if(results.begin(), results.end(), [&](const Result& x) { return std::string(x.operation) == operation; });
    return r->store / r->sqlite;
  };
  std::printf("goals: open + first listing %.2f (<= 0.6), open %.2f (<= 6), save %.2f (<= 0.75)\n",
              ratio("open + first listing"), ratio("open"), ratio("save"));
  std::printf("\nwith %d picture members besides: open %.2f ms, save %.2f ms\n", kPictures, open_pictures, save_pictures);
  Print_View_Rows(*store, root);
  Print_Transfer_Row(root);

  store.reset();
  sqlite.reset();
  fs::remove_all(root);
  return 0;
}
