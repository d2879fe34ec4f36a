#pragma once
// The rows of the views: the complete list expanded, the table shown, and a definitive
// deletion, each against the same work done the plain way in the same run.

#include "catalogue/cls_bib_ouverture.h"

#include <filesystem>

namespace bench_store {

// Prints the rows; the store's current table holds the benchmark's `elements`.
void Print_View_Rows(CLS_Bib_ouverture& store, const std::filesystem::path& root, int elements);

}  // namespace bench_store
