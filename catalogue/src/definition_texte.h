#pragma once
// Reading the lines of the definition file "DEF.CNC" and of the families file "CHE.CNC":
// sections, numeric lines, and a whole file read or rewritten through a temporary copy.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace definition_texte {

// A line whose first character after its leading blanks is "[".
bool Section(const std::string& ligne);
// The kind of a section line: "[QCM]", "[TABLE]", "[PROPRIETE]" or any other text.
std::string Genre(const std::string& ligne);
bool Est(const std::string& ligne, const char* genre);

// The number a line begins with, rounded to the nearest integer (halves to even) and kept
// within the field's range.
std::int16_t Entier(const std::string& ligne);
std::int32_t Entier_Long(const std::string& ligne);

// The name of the first table, the one a store loads when it is given no table: "" when the
// definition has none.
std::string Premiere_Table(const std::vector<std::string>& lignes);

// Every line of a text file opened through the file service (its box on failure: nothing).
std::optional<std::vector<std::string>> Lire(const std::string& chemin);
// The same lines, shared with the reading kept of an unchanged file rather than copied:
// readers called for each cell of a table take them at no cost of the file's size. A file
// missing gives nothing, with the file service's box only when `absent_signale`.
std::shared_ptr<const std::vector<std::string>> Lire_Partage(const std::string& chemin, bool absent_signale = true);

// Writes `lignes` to `temporaire`, then moves it over `cible` in one step; both are working
// files of one folder, never flushed to the disk. False when the temporary file cannot be opened (the file
// service shows why), nothing changed.
bool Reecrire(const std::string& temporaire, const std::string& cible, const std::vector<std::string>& lignes);

}  // namespace definition_texte
