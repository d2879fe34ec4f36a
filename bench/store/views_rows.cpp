#include "views_rows.h"

#include "bench_data.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/plain_qt_fill.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench_store {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

double Milliseconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Best(const std::function<double()>& run) {
  double best = 1e300;
  for (int i = 0; i < kRuns; ++i) best = std::min(best, run());
  return best;
}

struct View_Row {
  const char* operation;
  double store;
  double baseline;
  const char* baseline_name;
  double goal;  // store / baseline at most
};

}  // namespace

void Print_View_Rows(CLS_Bib_ouverture& store, const std::filesystem::path& root) {
  using platform::ui::Node;
  store.Parametrage_Set(6, std::int16_t{2}, 0);
  store.Parametrage_Set(7, std::int16_t{8}, 0);
  platform::ui::Form window("principale");
  platform::ui::TreeView tree(window, "TreeView1", 0);
  platform::ui::ListView list(window, "ListView1", 0);
  tree.Move(0, 0, 6000, 8000);
  list.Move(6000, 0, 9000, 8000);
  window.Show();
  std::vector<View_Row> rows;

  std::vector<std::string> tree_texts;
  const double tree_store = Best([&] {
    tree.Nodes().Clear();
    Node& family = tree.Nodes().Add("N0C1F1", "Liste complète", 5);
    family.Tag("##1##");
    tree.Nodes().Add(&family, platform::ui::tvwChild, "N0C1F1D0", "...").Tag("##...##");
    family.Expanded(true);
    platform::ui::simulated_user::ProcessEvents();
    return Milliseconds([&] {
      store.Arbre_Chemise_MAJ(tree, &family);
      platform::ui::simulated_user::ProcessEvents();
    });
  });
  for (const Node* node = tree.Nodes()("N0C1F1").Child(); node != nullptr; node = node->Next()) {
    tree_texts.push_back(node->Text());
  }
  rows.push_back({"expand the complete list", tree_store,
                  Best([&] { return platform::ui::plain_qt::Tree_Fill(tree_texts, true); }), "QTreeWidget", 0.5});

  std::vector<std::vector<std::string>> table_texts;
  const double table_store = Best([&] {
    // As the plain fill, into an empty view.
    list.ListItems().Clear();
    return Milliseconds([&] {
      store.Tableau_Affiche(list, "TOUS");
      platform::ui::simulated_user::ProcessEvents();
    });
  });
  for (std::int32_t i = 1; i <= list.ListItems().Count(); ++i) {
    platform::ui::ListItem& item = list.ListItems()(i);
    std::vector<std::string> texts{item.Text()};
    for (std::int16_t s = 1; s <= item.ListSubItems().Count(); ++s) texts.push_back(item.ListSubItems()(s).Text());
    table_texts.push_back(std::move(texts));
  }
  rows.push_back({"show the table", table_store, Best([&] { return platform::ui::plain_qt::Table_Fill(table_texts); }),
                  "QTreeWidget", 0.5});

  const std::string table_file = (root / "TMP" / (store.Fichier_Nom_temporaire() + "DON1.CNC")).string();
  const std::string copy = (root / "copie.cnc").string();
  const std::string command = "cp '" + table_file + "' '" + copy + "'";
  const double copy_time = Best([&] { return Milliseconds([&] { (void)std::system(command.c_str()); }); });
  int code = 100;
  std::int16_t no_filter = 0;
  const double deletion = Best([&] {
    const std::string one = std::to_string(code++) + ";";
    return Milliseconds([&] { store.Element_supprime(one, nullptr, nullptr, "", no_filter); });
  });
  rows.push_back({"delete one element", deletion, copy_time, "cp", 1.5});

  std::printf("\n%d elements in the views, best of %d runs\n\n", kElements, kRuns);
  std::printf("%-26s %12s %14s %8s %6s %s\n", "operation", "store (ms)", "baseline (ms)", "ratio", "goal", "met");
  for (const View_Row& r : rows) {
    const double ratio = r.store / r.baseline;
    std::printf("%-26s %12.2f %9.2f %-4s %8.2f %6.2f %s\n", r.operation, r.store, r.baseline, r.baseline_name, ratio,
                r.goal, ratio <= r.goal ? "yes" : "NO");
  }
  std::printf("tree nodes after the expansion: %zu elements; table rows: %zu\n", tree_texts.size(), table_texts.size());
}

}  // namespace bench_store
