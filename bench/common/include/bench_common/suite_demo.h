#pragma once
// A demo suite folder for the benchmarks, laid out from a copy of the demo catalogues that a
// benchmark may change first.

#include <cstdint>
#include <filesystem>

namespace bench {

// Copies the demo catalogues' sources into `racine`/catalogues and returns that folder.
std::filesystem::path Catalogues_Demo_Copier(const std::filesystem::path& racine);

// Lays out a suite in `dossier` (a path naming "ZOLTWIN") from those catalogues, its
// départements table grown to `departements` (0 keeps the catalogues'); false, after the
// errors on the standard error, when it could not.
bool Suite_Demo(const std::filesystem::path& dossier, const std::filesystem::path& catalogues,
                std::int32_t departements = 0);

}  // namespace bench
