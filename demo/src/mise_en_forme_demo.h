#pragma once
// The standard print layout of the demo suite ("IMP_STD.DAT") from its readable source: a
// table of print records, one a line, whose first column names the record and whose other
// columns are the record's fields by name (Nature, Sous_Nature, Texte, X, Y, Police, Mode,
// Attributs, Remplissage, Taille, Indicateur, Couleur). Fields the source leaves out are 0.

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// Writes the layout `fichier` (Windows form); false with the reason in `erreurs`.
bool Mise_en_Forme_Construire(const std::filesystem::path& source, const std::string& fichier,
                              std::vector<std::string>& erreurs);

}  // namespace demo
