/*
 * Offers the drives whose root folder exists and keeps track of the chosen one. The constructor
 * fills drives_ once, in letter order, and adds the box's entries in the same order, so current_
 * is an index into both. A choice in the box and an assignment to Drive both update current_ first
 * and then raise OnChange, and neither does so for the drive already current.
 */
#include "platform/ui/drive_list_box.h"

#include "text.h"
#include "widget_handle.h"
#include "windows_paths.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform::ui {
namespace {

QComboBox& BoxOf(const DriveListBox& list) { return detail::WidgetOf<QComboBox>(list); }

}  // namespace

DriveListBox::DriveListBox(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QComboBox)) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string drive = std::string(1, letter) + ":";
    if (detail::FolderExists(drive + "\\")) drives_.push_back(drive);
  }
  for (const std::string& drive : drives_) BoxOf(*this).addItem(detail::ToQt(drive));
  const std::string current = detail::DriveOf(files::CurDir());
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    if (drives_[i] == current) current_ = static_cast<std::int16_t>(i);
  }
  // When the current folder's drive is not in the list, the first drive stands in. With no drives
  // at all current_ stays negative, and Drive returns an empty string.
  if (current_ < 0 && !drives_.empty()) current_ = 0;
  BoxOf(*this).setCurrentIndex(current_);
  QObject::connect(&BoxOf(*this), qOverload<int>(&QComboBox::activated), &Handle().context, [this](int chosen) {
    // Qt sends activated even when the entry chosen is the one already shown.
    if (chosen == current_) return;
    current_ = static_cast<std::int16_t>(chosen);
    if (OnChange) OnChange();
  });
}

std::string DriveListBox::Drive() const { return current_ < 0 ? "" : drives_[static_cast<std::size_t>(current_)]; }

void DriveListBox::Drive(const std::string& drive) {
  const std::string wanted = detail::DriveOf(drive);
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    if (drives_[i] != wanted) continue;
    if (static_cast<std::int16_t>(i) == current_) return;
    current_ = static_cast<std::int16_t>(i);
    {
      const QSignalBlocker blocker(BoxOf(*this));
      BoxOf(*this).setCurrentIndex(current_);
    }
    if (OnChange) OnChange();
    return;
  }
  // Reached only when no listed drive matches, so the current drive is unchanged when the error is
  // raised.
  vb::Raise(vb::kDeviceUnavailable);
}

std::string DriveListBox::List(std::int16_t position) const {
  if (position < 0 || position >= ListCount()) return "";
  return drives_[static_cast<std::size_t>(position)];
}

}  // namespace platform::ui
