#pragma once
// Why a save fails: asked of the disk once the save has failed, so that its box can say it.

#include <string>

namespace GESTFICH {

// What keeps a file of about the size of `fichier` (a path of the suite, the file to replace)
// from being written in its place now: "Le disque est plein." or "L'emplacement '...' est
// protégé en écriture.", "" when it can be written or fails for another reason. The trial
// file is never kept, and `fichier` is left as it is.
std::string Ecriture_Impossible_Cause(const std::string& fichier);

}  // namespace GESTFICH
