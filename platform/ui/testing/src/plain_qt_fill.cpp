/*
 * Times in milliseconds how long a plain QTreeWidget takes to fill. Tree_Fill and Table_Fill
 * supply just the filling; Timed gives each run a fresh, shown tree and holds the clock.
 */
#include "platform/ui/plain_qt_fill.h"

#include "platform/ui/application.h"
#include "platform/ui/simulated_user.h"

#include <QTreeWidget>

#include <chrono>

namespace platform::ui::plain_qt {
namespace {

template <typename Fill>
double Timed(int columns, Fill fill) {
  EnsureApplication();
  QTreeWidget tree;
  tree.setColumnCount(columns);
  tree.resize(800, 600);
  tree.show();
  // The first painting is done before the clock starts and so is not counted.
  simulated_user::ProcessEventsUntilPainted();
  const auto start = std::chrono::steady_clock::now();
  fill(tree);
  simulated_user::ProcessEvents();
  const double filled = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The view's delayed layout and paint are served untimed, before the next timed part.
  simulated_user::ProcessEventsUntilPainted();
  return filled;
}

}  // namespace

double Tree_Fill(const std::vector<std::string>& texts, bool placeholders) {
  return Timed(1, [&](QTreeWidget& tree) {
    // The tree owns this item and each item owns its children, so nothing is deleted here.
    QTreeWidgetItem* family = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Liste complète")));
    family->setExpanded(true);
    for (const std::string& text : texts) {
      auto* item = new QTreeWidgetItem(family, QStringList(QString::fromStdString(text)));
      if (placeholders) new QTreeWidgetItem(item, QStringList(QStringLiteral("...")));
    }
  });
}

double Table_Fill(const std::vector<std::vector<std::string>>& rows) {
  // The first row sets the number of columns; without rows there is one.
  const int columns = rows.empty() ? 1 : static_cast<int>(rows.front().size());
  return Timed(columns, [&](QTreeWidget& tree) {
    for (const auto& row : rows) {
      QStringList texts;
      for (const std::string& text : row) texts << QString::fromStdString(text);
      // The item gets its texts before it joins the tree, so each row arrives complete.
      tree.addTopLevelItem(new QTreeWidgetItem(texts));
    }
  });
}

}  // namespace platform::ui::plain_qt
