#pragma once
// The spooler's row of record sheets: the preview of the sheets of a family of départements
// until its first page is shown.

#include <filesystem>

namespace bench_print {

// The demo départements grown to `elements` (at most 31,999) in a suite laid out under
// `racine`, their complete list printed as record sheets on the layout `mise_en_forme`.
void Print_Sheets_Preview_Row(const std::filesystem::path& racine, const std::filesystem::path& mise_en_forme,
                              int elements);

}  // namespace bench_print
