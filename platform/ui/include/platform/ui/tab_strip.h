#pragma once
// Tab strip. Tabs are numbered from 1 and found by key (letter case counts). OnClick is
// raised when the user selects another tab, and at every Selected(true), also of the tab
// already selected.

#include "platform/ui/control.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class TabStrip;

class Tab {
 public:
  Tab(TabStrip& strip, std::string key) : strip_(strip), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }
  std::string Caption() const;
  void Caption(const std::string& text);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& text);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  std::int16_t Index() const;
  bool Selected() const;
  void Selected(bool selected);

 private:
  TabStrip& strip_;
  std::string key_;
  std::string tag_;
};

class TabCollection {
 public:
  explicit TabCollection(TabStrip& strip) : strip_(strip) {}
  // Inserts at `index` (1-based) or appends when it is -1. Error 35602 for a key in use.
  Tab& Add(std::int16_t index = -1, const std::string& key = "", const std::string& caption = "");
  void Remove(std::int16_t index);
  void Remove(const std::string& key);
  void Clear();
  std::int16_t Count() const { return static_cast<std::int16_t>(tabs_.size()); }
  Tab& operator()(std::int16_t index) const;
  Tab& operator()(const std::string& key) const;
  std::int16_t IndexOf(const Tab& tab) const;

 private:
  TabStrip& strip_;
  std::vector<std::unique_ptr<Tab>> tabs_;
};

class TabStrip : public Control {
 public:
  TabStrip(Container& parent, std::string name, std::int16_t index = -1);
  ~TabStrip() override;

  TabCollection& Tabs() { return tabs_; }
  const TabCollection& Tabs() const { return tabs_; }
  // The selected tab, nullptr when there is no tab.
  Tab* SelectedItem() const;

  std::function<void()> OnClick;

  // For the layer's own sources.
  void Select(std::int16_t index, bool raise);

 private:
  TabCollection tabs_{*this};
};

}  // namespace platform::ui
