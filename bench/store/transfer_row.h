#pragma once
// The transfer row: 5,000 elements with their detail records copied between two catalogues
// of one definition, against reading those records from the source and writing them to the
// target once, in the same run.

#include <filesystem>

namespace bench_store {

void Print_Transfer_Row(const std::filesystem::path& root);

}  // namespace bench_store
