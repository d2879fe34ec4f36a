#pragma once
// The archive member "ZOLTW.ZIP" of the containers of version 3.0.

#include <functional>
#include <string>

namespace GESTFICH::conteneur {

inline constexpr char kArchiveMember[] = "ZOLTW.ZIP";
inline constexpr float kArchiveVersion = 3.0f;

// Deletes "ZOLTW.ZIP" of the temporary folder when it is there.
void DeleteTemporaryArchive();

// Unpacks dossier + "ZOLTW.ZIP" into `dossier` (final "\") and then deletes it. A failure
// is shown in a box; the result is false when the archive holds an entry that would choose
// a path outside the folder or a name that `nom_interdit` turns down, when the user keeps
// a file that an entry would replace, or when it unpacks beyond the bounds (then nothing of
// it is left, the archive included). With `nom_fichier`, only the files at the archive's top
// level to which it gives a name are written (under their names in the archive).
bool UnpackArchive(const std::string& dossier, const std::function<bool(const std::string&)>& nom_interdit,
                   const std::function<std::string(const std::string&)>& nom_fichier = {});

}  // namespace GESTFICH::conteneur
