/*
 * Lists the files of one folder that match one or more patterns and keeps the index of the
 * selected file. Path and Pattern store their value, have Refresh rebuild files_ and the rows, and
 * then raise their change event. files_ and the rows share one order, so a row number is also an
 * index into files_. Assigning FileName goes through Path, Pattern or Select, depending on what
 * the text holds.
 */
#include "platform/ui/file_list_box.h"

#include "clicks.h"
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

#include <algorithm>

namespace platform::ui {
namespace {

QListWidget& ListOf(const FileListBox& list) { return detail::WidgetOf<QListWidget>(list); }

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

}  // namespace

FileListBox::FileListBox(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QListWidget)) {
  path_ = detail::FolderPath(files::CurDir());
  Refresh();
  QObject::connect(&ListOf(*this), &QListWidget::currentRowChanged, &Handle().context, [this](int row) {
    list_index_ = static_cast<std::int16_t>(row);
    if (row >= 0 && OnClick) OnClick();
  });
}

void FileListBox::Path(const std::string& path) {
  const std::string folder = detail::FolderPath(path);
  if (!detail::FolderExists(folder)) vb::Raise(vb::kPathNotFound);
  // Assigning the same folder again reads its files afresh and still raises OnPathChange.
  path_ = folder;
  Refresh();
  if (OnPathChange) OnPathChange();
}

void FileListBox::Pattern(const std::string& pattern) {
  pattern_ = pattern.empty() ? "*.*" : pattern;
  Refresh();
  if (OnPatternChange) OnPatternChange();
}

std::string FileListBox::FileName() const { return list_index_ < 0 ? "" : List(list_index_); }

void FileListBox::FileName(const std::string& name) {
  std::string file = name;
  const std::size_t cut = file.find_last_of('\\');
  if (cut != std::string::npos) {
    Path(file.substr(0, cut + 1));
    file = file.substr(cut + 1);
  }
  if (HasWildcard(file)) {
    Pattern(file);
    return;
  }
  std::int16_t found = -1;
  for (std::int16_t i = 0; i < ListCount() && found < 0; ++i) {
    if (vb::UCase(vb::Trim(List(i))) == vb::UCase(vb::Trim(file))) found = i;
  }
  // A name that is not in the list gives -1, which clears the selection without an error and
  // without OnClick.
  Select(found, true);
}

std::string FileListBox::List(std::int16_t position) const {
  if (position < 0 || position >= ListCount()) return "";
  return files_[static_cast<std::size_t>(position)];
}

void FileListBox::ListIndex(std::int16_t position) {
  if (position < -1 || position >= ListCount()) detail::RaiseInvalidPropertyValue();
  Select(position, true);
}

void FileListBox::Select(std::int16_t position, bool raise) {
  if (position == list_index_) return;
  list_index_ = position;
  {
    // The connection would otherwise raise OnClick too, whatever raise says, and a second time
    // when raise is true.
    const QSignalBlocker blocker(ListOf(*this));
    ListOf(*this).setCurrentRow(position);
  }
  if (raise && position >= 0 && OnClick) OnClick();
}

void FileListBox::Refresh() {
  files_.clear();
  std::string rest = pattern_;
  while (!rest.empty()) {
    // The patterns are separated by semicolons: "*.txt; *.doc" gives "*.txt", then "*.doc" once
    // the blank is trimmed. Empty parts, as in "*.txt;;", are skipped.
    const std::size_t cut = rest.find(';');
    const std::string one = vb::Trim(rest.substr(0, cut));
    rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
    if (one.empty()) continue;
    for (const std::string& file : files::DirList(detail::Inside(path_, one))) {
      // A file matched by two patterns, such as a.txt by "*.txt;a*", is listed once.
      const bool known = std::any_of(files_.begin(), files_.end(),
                                     [&](const std::string& other) { return vb::UCase(other) == vb::UCase(file); });
      if (!known) files_.push_back(file);
    }
  }
  std::sort(files_.begin(), files_.end(),
            [](const std::string& a, const std::string& b) { return vb::UCase(a) < vb::UCase(b); });
  QListWidget& list = ListOf(*this);
  const QSignalBlocker blocker(list);
  list.clear();
  for (const std::string& file : files_) list.addItem(detail::ToQt(file));
  // Each refresh drops the selection, and with the signals blocked no OnClick is raised for it.
  list_index_ = -1;
}

void FileListBox::MouseAction(int kind, std::int16_t button, float, float) {
  // No click handler is passed on, since OnClick comes from the change of row.
  detail::RaiseClicks(kind, button, nullptr, OnDblClick);
}

}  // namespace platform::ui
