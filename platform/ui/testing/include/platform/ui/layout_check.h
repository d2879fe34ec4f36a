#pragma once
// Checks a shown window as a person sees it: every visible control lies inside its parent
// and has a size, no two visible sibling controls overlap unless the design stacks them,
// every caption fits its control (a caption ending with "..." is elided on purpose), a
// combo box's choice and, while it is open, each choice of its list are read whole, the
// caption a panel draws under its controls is seen whole or hidden whole, no
// button is blank (neither caption nor picture), no toolbar pushes a button into its
// overflow, every header of a list or grid shows its text whole, and a list's cell too
// narrow for its text gives the whole text as its tooltip.

#include "platform/ui/form.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::ui::layout {

struct Rules {
  // Pairs of control names (without index) whose visible members may overlap because the
  // design puts one over the other; a pair of one name lets members of one array overlap.
  std::vector<std::pair<std::string, std::string>> stacked;
};

// One line per problem, naming the control ("Saisie1(3): caption \"Altitude\" clipped").
std::vector<std::string> Problems(Form& form, const Rules& rules = {});

// The data rows of a grid or list that its view shows whole, without scrolling.
int RowsShown(Control& view);

// Saves a picture of the window's inner area as a PNG file (host path); false when it could not.
bool SaveWindowPicture(Form& form, const std::string& host_path);

}  // namespace platform::ui::layout
