#pragma once
// Watches the item model behind a tree view, list view or grid: Qt's model tester checks
// every change the model announces (a broken rule ends the test program), and the
// insertions announced to the view are counted.

#include "platform/ui/grid.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tree_view.h"

#include <memory>

namespace platform::ui {

class ModelWatch {
 public:
  // `checked` false leaves the model tester out (it walks the whole model on each reset).
  explicit ModelWatch(TreeView& tree, bool checked = true);
  explicit ModelWatch(ListView& list, bool checked = true);
  explicit ModelWatch(Grid& grid, bool checked = true);
  ~ModelWatch();
  ModelWatch(const ModelWatch&) = delete;
  ModelWatch& operator=(const ModelWatch&) = delete;

  // Insertions announced (one per signal) and the rows they announced, since the start.
  int Insertions() const;
  int RowsInserted() const;
  // The rows the view knows under the top level.
  int TopLevelRows() const;

  struct Watch;

 private:
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform::ui
