#pragma once
// The archive member "ZOLTW.ZIP" of the containers of version 3.0.

#include <string>

namespace GESTFICH::conteneur {

inline constexpr char kArchiveMember[] = "ZOLTW.ZIP";
inline constexpr float kArchiveVersion = 3.0f;

// Deletes "ZOLTW.ZIP" of the temporary folder when it is there.
void DeleteTemporaryArchive();

// Unpacks dossier + "ZOLTW.ZIP" into `dossier` (final "\") and then deletes it. A failure
// is shown in a box; the result is false only when the archive holds an entry that would
// choose a path outside the folder (then nothing of it is written).
bool UnpackArchive(const std::string& dossier);

}  // namespace GESTFICH::conteneur
