#pragma once
// The temporary print files of a document ("~<product word>IMP<k>.000" in the temporary
// folder: print data, layout copy, job, scratch). The folder is shared by the whole suite,
// so a name is taken by creating its file exclusively, and a name already taken is skipped.

#include <cstdint>
#include <string>

namespace impression {

// Creates the first free file of the series, k from 1 to `dernier`, and returns its name;
// "" when every one is taken.
std::string Fichier_Temporaire_Reserver(std::int32_t dernier = 32767);

// Deletes the file when it exists.
void Fichier_Supprimer(const std::string& chemin);

}  // namespace impression
