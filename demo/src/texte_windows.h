#pragma once
// Writes a text file of the suite as the programs read them: Windows-1252, lines ended by
// CR LF, through the file layer's sequential output.

#include <string>
#include <vector>

namespace demo {

// `fichier` in Windows form; false after the file service's box when it cannot be opened.
bool Texte_Ecrire(const std::string& fichier, const std::vector<std::string>& lignes);

}  // namespace demo
