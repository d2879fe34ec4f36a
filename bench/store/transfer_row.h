#pragma once
// The transfer row: a quarter of the catalogue's size in elements, each with three detail
// records, copied between two catalogues of one definition, against one read and one write
// of the same records through the file layer, in turn in the same run.

#include <filesystem>

namespace bench_store {

void Print_Transfer_Row(const std::filesystem::path& root, int records);

}  // namespace bench_store
