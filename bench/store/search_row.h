#pragma once
// The search row: Hexolar's window searching the heat pumps of one condition, as its
// search button runs it, against the store's own query of the same condition, in turn in
// the same run.

#include <filesystem>

namespace bench_store {

void Print_Search_Row(const std::filesystem::path& root, int elements);

}  // namespace bench_store
