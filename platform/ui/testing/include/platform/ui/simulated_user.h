#pragma once
// What tests use to act as the person at the screen: clicks, keys and window actions go
// through the real widgets, so the controls raise the events a person would cause.
// Positions are twips inside the control.

#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"

#include <string>

namespace platform::ui::simulated_user {

// Lets the pending window events run.
void ProcessEvents();

void Click(Control& control, std::int16_t button = vbLeftButton);
void ClickAt(Control& control, float x, float y, std::int16_t button = vbLeftButton, std::int16_t shift = 0);
void DoubleClickAt(Control& control, float x, float y);
void MoveMouse(Control& control, float x, float y, std::int16_t buttons = 0);

// Gives the control the focus, then presses and releases the key (with its character:
// a letter or digit key types it).
void PressKey(Control& control, std::int16_t key_code, std::int16_t shift = 0);
// Types each character of the text into the control.
void Type(Control& control, const std::string& text);

void ClickNode(TreeView& tree, Node& node, std::int16_t button = vbLeftButton);
void DoubleClickNode(TreeView& tree, Node& node);
// The expand and collapse of the node's button.
void ExpandNode(TreeView& tree, Node& node);
void CollapseNode(TreeView& tree, Node& node);

void ClickColumnHeader(ListView& view, std::int16_t column);
void ClickListItem(ListView& view, ListItem& item, std::int16_t button = vbLeftButton);
// What the person sees of a table: the row shown at its top, and the row the arrow keys
// move from; nullptr when there is none.
ListItem* TopItem(ListView& view);
ListItem* CurrentItem(ListView& view);
void ClickButton(Toolbar& toolbar, Button& button);
void ClickTab(TabStrip& strip, Tab& tab);
void ChooseItem(ComboBox& combo, std::int16_t position);
void ClickCell(Grid& grid, std::int32_t col, std::int32_t row);
void DoubleClickCell(Grid& grid, std::int32_t col, std::int32_t row);
void DoubleClickFolder(DirListBox& folders, std::int16_t position);
void ClickFile(FileListBox& files, std::int16_t position);

// The window's close box.
void CloseWindow(Form& form);
// A click into the window, which makes it the active one.
void ClickWindow(Form& form);

}  // namespace platform::ui::simulated_user
