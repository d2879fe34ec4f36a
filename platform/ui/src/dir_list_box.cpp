/*
 * Shows a folder in one list together with the folders above it and its direct subfolders. Path
 * checks and stores the folder, and Fill rebuilds parents_, subfolders_ and the rows from it. The
 * rows hold the ancestors first, then the folder itself, then the subfolders, and the index
 * arithmetic depends on that order.
 */
#include "platform/ui/dir_list_box.h"

#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"
#include "windows_paths.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace platform::ui {
namespace {

QListWidget& ListOf(const DirListBox& list) { return detail::WidgetOf<QListWidget>(list); }

// The folder and every folder above it, the topmost first.
std::vector<std::string> Ancestry(const std::string& folder) {
  std::vector<std::string> chain;
  std::string current = folder;
  while (true) {
    chain.insert(chain.begin(), current);
    const std::size_t cut = current.find_last_of('\\');
    if (cut == std::string::npos || current.size() <= 3) break;
    const std::string parent = detail::FolderPath(current.substr(0, cut + 1));
    // A folder that comes back as its own parent would keep the loop running for ever.
    if (parent == current) break;
    current = parent;
  }
  return chain;
}

}  // namespace

DirListBox::DirListBox(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QListWidget)) {
  path_ = detail::FolderPath(files::CurDir());
  Fill();
  QObject::connect(&ListOf(*this), &QListWidget::itemDoubleClicked, &Handle().context, [this](QListWidgetItem* item) {
    // The folder is read out of the item before Path runs, because Fill clears the list and that
    // deletes the item.
    Path(detail::FromQt(item->data(Qt::UserRole).toString()));
  });
  QObject::connect(&ListOf(*this), &QListWidget::currentRowChanged, &Handle().context, [this](int row) {
    // With two ancestors, row 2 is the folder itself and gives -1, row 3 is the first subfolder
    // and gives 0, and row 1 gives -2.
    list_index_ = static_cast<std::int16_t>(row - static_cast<int>(parents_.size()) - 1);
    if (OnClick) OnClick();
  });
}

void DirListBox::Path(const std::string& path) {
  const std::string folder = detail::FolderPath(path);
  if (!detail::FolderExists(folder)) vb::Raise(vb::kPathNotFound);
  // The same folder in another letter case counts as no change: no refill and no OnChange.
  if (vb::UCase(folder) == vb::UCase(path_)) return;
  path_ = folder;
  Fill();
  if (OnChange) OnChange();
}

std::string DirListBox::List(std::int16_t position) const {
  if (position < 0 || position >= ListCount()) return "";
  return subfolders_[static_cast<std::size_t>(position)];
}

void DirListBox::ListIndex(std::int16_t position) {
  if (position < -1 || position >= ListCount()) detail::RaiseInvalidPropertyValue();
  if (position == list_index_) return;
  list_index_ = position;
  {
    // Without the blocker the row change would raise OnClick through the connection, and the call
    // below would raise it again.
    const QSignalBlocker blocker(ListOf(*this));
    ListOf(*this).setCurrentRow(static_cast<int>(parents_.size()) + 1 + position);
  }
  if (OnClick) OnClick();
}

void DirListBox::Fill() {
  parents_ = Ancestry(path_);
  subfolders_.clear();
  for (const std::string& name : files::DirList(detail::Inside(path_, "*"), files::kDirectory)) {
    const std::string full = detail::Inside(path_, name);
    if (detail::FolderExists(full)) subfolders_.push_back(full);
  }
  QListWidget& list = ListOf(*this);
  // Blocked until Fill returns, so neither clearing the list nor choosing the row raises OnClick.
  const QSignalBlocker blocker(list);
  list.clear();
  int depth = 0;
  for (const std::string& folder : parents_) {
    const std::string shown = depth == 0 ? folder : folder.substr(folder.find_last_of('\\') + 1);
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + detail::ToQt(shown), &list);
    item->setData(Qt::UserRole, detail::ToQt(folder));
    ++depth;
  }
  for (const std::string& folder : subfolders_) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + detail::ToQt(folder.substr(folder.find_last_of('\\') + 1)), &list);
    item->setData(Qt::UserRole, detail::ToQt(folder));
  }
  parents_.pop_back();  // Path itself is the current entry, ListIndex -1
  list.setCurrentRow(static_cast<int>(parents_.size()));
  list_index_ = -1;
}

}  // namespace platform::ui
