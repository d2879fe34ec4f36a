#pragma once
// Text files too large to hold whole, read line by line in bounded memory.

#include <memory>
#include <string>

namespace platform::files {
class LineReader;
}

namespace GESTFICH {

// Opens `chemin` as Fichier_Ouvre opens a file for input, with its boxes when it cannot;
// nullptr then.
std::unique_ptr<platform::files::LineReader> Fichier_Lignes_Ouvre(const std::string& chemin);

}  // namespace GESTFICH
