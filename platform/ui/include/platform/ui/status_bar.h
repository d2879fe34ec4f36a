/*
 * Ties three levels together: the bar holds a collection, the collection owns the panels, and each
 * panel owns its label. Panels and collection refer back to the bar, so neither may outlive it,
 * and a Panel reference is good only while the collection keeps that panel.
 */
#pragma once
// Status bar with panels numbered from 1. A new status bar has no panel.

#include "platform/ui/control.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class StatusBar;

namespace detail {
struct PanelLabel;
}

class Panel {
 public:
  Panel(StatusBar& bar, std::string key, std::unique_ptr<detail::PanelLabel> label);
  // Must be defined where PanelLabel is complete, since unique_ptr cannot delete a type that is
  // only declared.
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  const std::string& Key() const { return key_; }
  std::string Text() const;
  void Text(const std::string& text);
  bool Visible() const;
  void Visible(bool visible);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& text);
  // Twips; 0 lets the panel share the width left.
  std::int32_t Width() const { return width_; }
  void Width(std::int32_t twips);
  std::int16_t Index() const;

 private:
  StatusBar& bar_;
  std::string key_;
  std::int32_t width_ = 0;
  std::unique_ptr<detail::PanelLabel> label_;
};

class PanelCollection {
 public:
  explicit PanelCollection(StatusBar& bar) : bar_(bar) {}
  ~PanelCollection();
  Panel& Add(std::int16_t index = -1, const std::string& key = "", const std::string& text = "");
  void Remove(std::int16_t index);
  void Clear();
  std::int16_t Count() const { return static_cast<std::int16_t>(panels_.size()); }
  Panel& operator()(std::int16_t index) const;
  Panel& operator()(const std::string& key) const;
  std::int16_t IndexOf(const Panel& panel) const;

 private:
  StatusBar& bar_;
  // Held by pointer, so a panel keeps its address when the vector grows or shifts.
  std::vector<std::unique_ptr<Panel>> panels_;
};

class StatusBar : public Control {
 public:
  StatusBar(Container& parent, std::string name, std::int16_t index = -1);
  ~StatusBar() override;

  PanelCollection& Panels() { return panels_; }
  const PanelCollection& Panels() const { return panels_; }

 private:
  // The collection's constructor only stores the reference, so *this can be passed before the bar
  // is fully built.
  PanelCollection panels_{*this};
};

}  // namespace platform::ui
