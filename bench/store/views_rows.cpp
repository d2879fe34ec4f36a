/*
 * Times a tree expansion, a table display and a deletion on a catalogue store, each in turn with a
 * plain counterpart, and prints the figures. The tree and the table are first filled once outside
 * the measurement, and the texts read back from them feed the plain fills, so that both sides show
 * the same content. The lambdas for the views bring them back to a starting state before every
 * timing, which lets them be repeated. The deletions come last because they change the store that
 * the two other measurements read.
 */
#include "views_rows.h"

#include "bench_common/mesure.h"
#include "platform/files/paths.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/plain_qt_fill.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/variant.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench_store {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

// The steady clock does not follow changes of the system time, so a duration cannot come out
// negative.
double Milliseconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void Print_View_Rows(CLS_Bib_ouverture& store, const std::filesystem::path& root, int elements) {
  using platform::ui::Node;
  store.Parametrage_Set(6, std::int16_t{2}, 0);
  store.Parametrage_Set(7, std::int16_t{8}, 0);
  platform::ui::Form window("principale");
  platform::ui::TreeView tree(window, "TreeView1", 0);
  platform::ui::ListView list(window, "ListView1", 0);
  tree.Move(0, 0, 6000, 8000);
  list.Move(6000, 0, 9000, 8000);
  window.Show();

  // Each call starts again from a family node with one "..." child, already painted, so the clock
  // covers just the store's filling and the events processed right after it.
  const auto expand = [&] {
    tree.Nodes().Clear();
    Node& family = tree.Nodes().Add("N0C1F1", "Liste complète", 5);
    family.Tag("##1##");
    tree.Nodes().Add(&family, platform::ui::tvwChild, "N0C1F1D0", "...").Tag("##...##");
    family.Expanded(true);
    platform::ui::simulated_user::ProcessEventsUntilPainted();
    const double fill = Milliseconds([&] {
      store.Arbre_Chemise_MAJ(tree, &family);
      platform::ui::simulated_user::ProcessEvents();
    });
    // Its layout and paint are left out, as the plain fill's are, and served here so that they
    // do not fall into the next timed part.
    platform::ui::simulated_user::ProcessEventsUntilPainted();
    return fill;
  };
  // The plain fill shows the texts that the store's expansion gave.
  expand();
  std::vector<std::string> tree_texts;
  for (const Node* node = tree.Nodes()("N0C1F1").Child(); node != nullptr; node = node->Next()) {
    tree_texts.push_back(node->Text());
  }
  bench::Figure("expand the complete list", elements,
                bench::Entrelacer_Durees(kRuns, expand, [&] { return platform::ui::plain_qt::Tree_Fill(tree_texts, true); }),
                "QTreeWidget", 0.5);

  const auto show = [&] {
    // As the plain fill, into an empty view.
    list.ListItems().Clear();
    platform::ui::simulated_user::ProcessEventsUntilPainted();
    const double fill = Milliseconds([&] {
      store.Tableau_Affiche(list, "TOUS");
      platform::ui::simulated_user::ProcessEvents();
    });
    platform::ui::simulated_user::ProcessEventsUntilPainted();
    return fill;
  };
  show();
  std::vector<std::vector<std::string>> table_texts;
  // Items and sub-items count from 1, and the item's own text goes first: an item with two
  // sub-items gives a row of three texts.
  for (std::int32_t i = 1; i <= list.ListItems().Count(); ++i) {
    platform::ui::ListItem& item = list.ListItems()(i);
    std::vector<std::string> texts{item.Text()};
    for (std::int16_t s = 1; s <= item.ListSubItems().Count(); ++s) texts.push_back(item.ListSubItems()(s).Text());
    table_texts.push_back(std::move(texts));
  }
  bench::Figure("show the table", elements,
                bench::Entrelacer_Durees(kRuns, show, [&] { return platform::ui::plain_qt::Table_Fill(table_texts); }),
                "QTreeWidget", 0.5);

  const std::string table_file = platform::files::HostPath(store.fichier_donnees()).string();
  const std::string copy = (root / "copie.cnc").string();
  // The yardstick for a deletion is a copy of the whole data file; each run writes over the same
  // target.
  const std::string command = "cp '" + table_file + "' '" + copy + "'";
  int code = 100;
  std::int16_t no_filter = 0;
  bench::Figure("delete one element", elements,
                bench::Entrelacer(
                    kRuns,
                    [&] {
                      // Each call takes the next code, "100;" then "101;" and so on, so that no
                      // run asks for an element already deleted.
                      const std::string one = std::to_string(code++) + ";";
                      store.Element_supprime(one, nullptr, nullptr, "", no_filter);
                    },
                    [&] { (void)std::system(command.c_str()); }),
                "cp", 1.5);
  // Both counts come from the untimed fills, before any deletion.
  std::printf("tree nodes after the expansion: %zu elements; table rows: %zu\n\n", tree_texts.size(), table_texts.size());
}

}  // namespace bench_store
