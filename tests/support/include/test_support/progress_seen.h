#pragma once
// The progress a long task shows on a main window that does not yield while it works: each
// value its gauge takes while the gauge is visible, with the status bar's text beside it.

#include "platform/ui/progress_watch.h"
#include "platform/ui/status_bar.h"

#include <string>
#include <vector>

namespace test_support {

struct Progress {
  float value;
  std::string text;
};

class ProgressSeen {
 public:
  ProgressSeen(platform::ui::ProgressBar& gauge, platform::ui::StatusBar& bar)
      : watch_(gauge, [this, &gauge, &bar](float value) {
          if (gauge.Visible()) seen_.push_back({value, bar.Panels()(3).Text()});
        }) {}

  const std::vector<Progress>& Seen() const { return seen_; }
  std::vector<float> Values() const {
    std::vector<float> values;
    for (const Progress& p : seen_) values.push_back(p.value);
    return values;
  }

 private:
  std::vector<Progress> seen_;
  platform::ui::ProgressWatch watch_;
};

}  // namespace test_support
