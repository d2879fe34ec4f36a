// bench_store: the catalogue store against SQLite doing the same work on the same data,
// elements of 15 properties (CATALOGUE_BENCH_ELEMENTS, 32000 by default); each operation
// and its baseline run in turn a few times, and the medians are kept.

#include "bench_common/mesure.h"
#include "bench_data.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "search_row.h"
#include "sqlite_catalogue.h"
#include "transfer_row.h"
#include "views_rows.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace bench_store;
namespace fs = std::filesystem;

constexpr int kRuns = 5;

// Splits a list in which a semicolon ends every code: "12;7;" gives 12 and 7. Text after the last
// semicolon is ignored, and an empty entry makes stoi throw.
std::vector<int> Codes_Of(const std::string& list) {
  std::vector<int> codes;
  for (std::size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1) {
    codes.push_back(std::stoi(list.substr(start, end - start)));
  }
  return codes;
}

// The call works on a local copy, so the caller's path stays as it was. A failed opening ends the
// process through std::exit, which skips the clean-up at the end of main and leaves the temporary
// folder in place.
std::unique_ptr<CLS_Bib_ouverture> Open(const std::string& container) {
  std::string file = container;
  auto store = std::make_unique<CLS_Bib_ouverture>();
  if (!store->Fichier_base_ouvre(file, "", false)) std::exit(1);
  return store;
}

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int elements = bench::Taille();
  // The process number in the name keeps two runs at the same time out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("bench_store_" + std::to_string(::getpid()));
  fs::create_directories(root / "TMP");
  fs::create_directories(root / "PARAMETR");
  platform::app::ProgramIdentity identity;
  identity.title = "bench_store";
  identity.file_name = "BENCH";
  // Print_Transfer_Row builds the path of the store's working files from this same TMP folder, so
  // the two places must agree.
  identity.temp_folder = platform::files::WindowsPath(root / "TMP") + "\\";
  identity.settings_folder = platform::files::WindowsPath(root / "PARAMETR") + "\\";
  platform::app::SetIdentity(identity);

  const std::vector<Row> rows = Rows(elements);
  const std::string container = platform::files::WindowsPath(root / "BENCH.CAT");
  const std::string saved = platform::files::WindowsPath(root / "SAUVE.CAT");
  // Both engines are filled from the same rows in the same order, which is what lets their code
  // lists be compared as plain strings further down.
  Write_Container(rows, (root / "BENCH.CAT").string());
  const std::string database = (root / "bench.db").string();
  Sqlite_Catalogue::Create(database, rows);

  std::printf("%d elements of 15 properties, median of %d runs, ours and the baseline in turn\n\n", elements, kRuns);
  const auto figure = [&](const char* name, const bench::Mesure& m, double goal) {
    bench::Figure(name, elements, m, "SQLite", goal);
  };

  std::unique_ptr<CLS_Bib_ouverture> store;
  std::unique_ptr<Sqlite_Catalogue> sqlite;
  // The last two callbacks have to close what the previous run opened before the clock starts
  // again, not after it: the listings below use the store and the database that the final run
  // leaves open.
  figure("open alone",
         bench::Entrelacer(
             kRuns, [&] { store = Open(container); }, [&] { sqlite = std::make_unique<Sqlite_Catalogue>(database); },
             [&] { store.reset(); }, [&] { sqlite.reset(); }),
         6);
  // SQLite defers its reading to the first query: open and first full listing together.
  figure("open + first listing",
         bench::Entrelacer(
             kRuns,
             [&] {
               store = Open(container);
               store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
             },
             [&] {
               sqlite = std::make_unique<Sqlite_Catalogue>(database);
               sqlite->Codes();
             },
             [&] { store.reset(); }, [&] { sqlite.reset(); }),
         0.6);

  std::string store_codes, sqlite_codes;
  figure("list every code",
         bench::Entrelacer(
             kRuns, [&] { store_codes = store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0); },
             [&] { sqlite_codes = sqlite->Codes(); }),
         1);
  // Plain string equality, so the order of the codes and the closing semicolon count as well as
  // the codes themselves. It is taken here, before the sorts reorder both sides.
  const bool same_codes = store_codes == sqlite_codes;

  std::string store_query, sqlite_query;
  // Zone equal to 3 and altitude above 1500, as the SQL side spells it out. Operator 1 is the one
  // the search row names kGreater, and 0 has to act as equality for the two results to match.
  figure("query, two conditions",
         bench::Entrelacer(
             kRuns,
             [&] { store_query = store->Element_Liste_Retourne(1, ";", kZone, std::int16_t{3}, 0, kAltitude, 1500.0F, 1); },
             [&] { sqlite_query = sqlite->Codes_Where(3, 1500.0); }),
         1);
  const bool same_query = store_query == sqlite_query;

  const std::vector<int> codes = Codes_Of(store_codes);
  double store_sum = 0, sqlite_sum = 0;
  // The store is asked for one property at a time, 15 calls per element, while SQLite fetches a
  // whole row by its code and then reads its columns.
  figure("every property by code",
         bench::Entrelacer(
             kRuns,
             [&] {
               // Cleared inside the timed work so that the sum covers one pass and not all five. A
               // text adds its length and a number its value, as in Read_Every_Property, which
               // also forces every value to be really read.
               store_sum = 0;
               for (const int code : codes) {
                 const platform::vb::Variant element = static_cast<std::int16_t>(code);
                 for (std::int16_t p = 1; p <= 15; ++p) {
                   std::int32_t n = 0;
                   const platform::vb::Variant value = store->Element_Charge(p, element, n);
                   store_sum += value.IsString() ? static_cast<double>(value.StringValue().size()) : value.NumberValue();
                 }
               }
             },
             [&] { sqlite_sum = sqlite->Read_Every_Property(codes); }),
         1);

  figure("sort by a real",
         bench::Entrelacer(kRuns, [&] { store->Fichier_tri(kAltitude); }, [&] { sqlite->Sort_By("altitude"); }), 1);
  // Checked between the two sorts, while both sides are still in altitude order; the sort by name
  // then replaces that order.
  const bool same_sort = store->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0) == sqlite->Codes();
  figure("sort by a text", bench::Entrelacer(kRuns, [&] { store->Fichier_tri(kNom); }, [&] { sqlite->Sort_By("nom"); }),
         1);
  figure("save",
         bench::Entrelacer(
             kRuns, [&] { store->Fichier_base_enregistre(saved); }, [&] { sqlite->Save((root / "sauve.db").string()); }),
         0.75);

  std::printf("\nsame codes: %s, same query result: %s, same order after the sort: %s, property sums %.0f / %.0f\n",
              same_codes ? "yes" : "NO", same_query ? "yes" : "NO", same_sort ? "yes" : "NO", store_sum, sqlite_sum);
  std::printf("save durability: the store fsyncs its new .CAT and the folder; SQLite: %s\n\n", kSaveDurability);

  // Opening and saving stay linear in the number of members.
  constexpr int kPictures = 10000;
  // The same rows again with 10000 members added, so the difference from the earlier open and save
  // comes from the number of members.
  Write_Container(rows, (root / "PICTURES.CAT").string(), kPictures);
  std::unique_ptr<CLS_Bib_ouverture> pictures;
  // The baseline is empty here, and just our own median is printed. The final run leaves the
  // catalogue open for the save measured next.
  const bench::Mesure pictures_open = bench::Entrelacer(
      kRuns, [&] { pictures = Open(platform::files::WindowsPath(root / "PICTURES.CAT")); }, [] {}, [&] { pictures.reset(); });
  const bench::Mesure pictures_save = bench::Entrelacer(
      kRuns, [&] { pictures->Fichier_base_enregistre(platform::files::WindowsPath(root / "PICTURES2.CAT")); }, [] {});
  pictures.reset();
  std::printf("with %d picture members besides: open %.2f ms, save %.2f ms\n\n", kPictures, pictures_open.notre,
              pictures_save.notre);

  // The view rows borrow the open store, so it is closed after them and not before.
  Print_View_Rows(*store, root, elements);
  store.reset();
  sqlite.reset();
  Print_Transfer_Row(root, elements);
  // Comes after the other rows because it replaces the process-wide identity and installs a
  // program profile. The shared folder is removed once it has returned.
  Print_Search_Row(root, elements);
  fs::remove_all(root);
  return 0;
}
