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

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui::simulated_user {

// Lets the pending window events run.
void ProcessEvents();
// Lets them run until what changed is on the screen: a view's delayed layout, and the paint
// it asks for, each wait for a later turn.
void ProcessEventsUntilPainted();

void Click(Control& control, std::int16_t button = vbLeftButton);
void ClickAt(Control& control, float x, float y, std::int16_t button = vbLeftButton, std::int16_t shift = 0);
void DoubleClickAt(Control& control, float x, float y);
void MoveMouse(Control& control, float x, float y, std::int16_t buttons = 0);

// Gives the control the focus, then presses and releases the key (with its character:
// a letter or digit key types it).
void PressKey(Control& control, std::int16_t key_code, std::int16_t shift = 0);
// Types each character of the text into the control.
void Type(Control& control, const std::string& text);
// Presses and releases the key as the window system delivers it to the shown window: the
// window hands it to the widget that has the focus there.
void PressKeyInWindow(Form& form, std::int16_t key_code, std::int16_t shift = 0);

void ClickNode(TreeView& tree, Node& node, std::int16_t button = vbLeftButton);
void DoubleClickNode(TreeView& tree, Node& node);
// The expand and collapse of the node's button.
void ExpandNode(TreeView& tree, Node& node);
void CollapseNode(TreeView& tree, Node& node);

void ClickColumnHeader(ListView& view, std::int16_t column);
// The right border of a column's heading dragged sideways (pixels; narrower when negative).
void DragColumnBorder(ListView& view, std::int16_t column, int pixels);
void ClickListItem(ListView& view, ListItem& item, std::int16_t button = vbLeftButton);
// The middle of a column (from 1) of the row, twips inside the list view.
std::pair<float, float> CellPoint(ListView& view, ListItem& item, std::int16_t column);

// What the person sees of a table: the row shown at its top, and the row the arrow keys
// move from; nullptr when there is none.
ListItem* TopItem(ListView& view);
ListItem* CurrentItem(ListView& view);
void ClickButton(Toolbar& toolbar, Button& button);
void ClickTab(TabStrip& strip, Tab& tab);
void ChooseItem(ComboBox& combo, std::int16_t position);
// Whether the combo box shows its list of choices.
bool ListOpen(ComboBox& combo);
void ClickCell(Grid& grid, std::int32_t col, std::int32_t row);
void DoubleClickCell(Grid& grid, std::int32_t col, std::int32_t row);
// What a person sees of a grid: the colour at the middle of a data cell (&H00BBGGRR), and
// how many pixels of the corner above the row headings are drawn in ink (its text).
std::int32_t CellColorSeen(Grid& grid, std::int32_t col, std::int32_t row);
int CornerInkSeen(Grid& grid);
// The colour a person sees at a point of a shown control, twips from its top left corner.
std::int32_t ColorSeenAt(Control& control, float x, float y);
void DoubleClickFolder(DirListBox& folders, std::int16_t position);
void ClickFile(FileListBox& files, std::int16_t position);

// The window's close box.
void CloseWindow(Form& form);
// The titles of the program's windows that a person sees on the screen.
std::vector<std::string> WindowsSeen();
// What the window manager does when a person drags the window's frame: its outer rectangle
// becomes this one (screen pixels).
void DragWindowFrame(Form& form, int left, int top, int width, int height);
// The window's maximise box, and its restore box.
void MaximiseWindow(Form& form);
void RestoreWindow(Form& form);
// A click into the window, which makes it the active one.
void ClickWindow(Form& form);

// The control a person sees in the window where Click clicks this one (near its left edge,
// half-way down): itself, or a control that covers it; nullptr when the window shows none.
Control* ControlSeenAt(Control& control);
// A click at that point, received by whatever the window shows there.
void ClickWhereSeen(Control& control);

// What a person finds at a point of the shown window, twips in its inner area: the control
// drawn there (nullptr when none), and the text shown there by a label, a status-bar panel
// or a value field ("" when none).
std::pair<float, float> WindowPoint(Control& control, float x, float y);
Control* ControlAt(Form& form, float x, float y);
std::string TextAt(Form& form, float x, float y);

// Runs `open`, which shows a box or a dialog and waits for it, and answers it as a person
// does: reads the captions of its buttons and clicks the one captioned `answer` (the box is
// closed when none is). Returns the captions read, without their shortcut marks. With a
// `key_first`, that key is pressed in the shown dialog first, and a dialog still shown is
// then answered.
std::vector<std::string> AnswerDialog(const std::function<void()>& open, const std::string& answer,
                                      std::int16_t key_first = 0);

}  // namespace platform::ui::simulated_user
