#pragma once
// The readable sources of the demo suite: UTF-8 text files, and tables written as lines of
// fields separated by ";" whose first line names the columns.

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct Tableau_Source {
  std::vector<std::string> entete;
  std::vector<std::vector<std::string>> lignes;
};

// The lines of a text file, without their ends (LF or CR LF); error when it cannot be read.
std::vector<std::string> Lignes_Lire(const std::filesystem::path& fichier);

// A table: blank lines are skipped; a line whose number of fields differs from the header's
// is an error that names the file and the line.
Tableau_Source Tableau_Lire(const std::filesystem::path& fichier);

}  // namespace demo
