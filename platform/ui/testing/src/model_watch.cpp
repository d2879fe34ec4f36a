/*
 * Counts the rows put into the model behind a tree, list or grid while a ModelWatch lives. The
 * constructors pass their control to Start, which ties the model's signal to the counters;
 * TopLevelRows asks the model itself.
 */
#include "platform/ui/model_watch.h"

#include "widget_handle.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QPointer>

namespace platform::ui {

struct ModelWatch::Watch {
  // Becomes null when the model is destroyed, and TopLevelRows then gives 0.
  QPointer<QAbstractItemModel> model;
  // Owns the tester and bounds the connection, so both end with the watch.
  QObject context;
  int insertions = 0;
  int rows = 0;
};

namespace {

void Start(ModelWatch::Watch& watch, Control& control, bool checked) {
  QAbstractItemModel* model = detail::WidgetOf<QAbstractItemView>(control).model();
  watch.model = model;
  if (checked) new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, &watch.context);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, &watch.context,
                   [&watch](const QModelIndex&, int first, int last) {
                     ++watch.insertions;
                     // Both ends are included: rows 3 to 5 add 3, in one insertion.
                     watch.rows += last - first + 1;
                   });
}

}  // namespace

ModelWatch::ModelWatch(TreeView& tree, bool checked) : watch_(std::make_unique<Watch>()) {
  Start(*watch_, tree, checked);
}
ModelWatch::ModelWatch(ListView& list, bool checked) : watch_(std::make_unique<Watch>()) {
  Start(*watch_, list, checked);
}
ModelWatch::ModelWatch(Grid& grid, bool checked) : watch_(std::make_unique<Watch>()) {
  Start(*watch_, grid, checked);
}
ModelWatch::~ModelWatch() = default;

int ModelWatch::Insertions() const { return watch_->insertions; }
int ModelWatch::RowsInserted() const { return watch_->rows; }
int ModelWatch::TopLevelRows() const { return watch_->model.isNull() ? 0 : watch_->model->rowCount({}); }

}  // namespace platform::ui
