#pragma once
// The plain Qt way of filling a list, for benchmarks to compare with: a QTreeWidget in a
// shown window, one QTreeWidgetItem per row. Each returns the milliseconds of the fill and
// of the event-loop turn that shows it.

#include <string>
#include <vector>

namespace platform::ui::plain_qt {

// One top-level item per text, with a "..." child under each when asked.
double Tree_Fill(const std::vector<std::string>& texts, bool placeholders);
// One item per row, a column per text of the row.
double Table_Fill(const std::vector<std::vector<std::string>>& rows);

}  // namespace platform::ui::plain_qt
