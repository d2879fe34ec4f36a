#pragma once
// Who the running program is. Each program's entry point fills it in at start; the
// framework reads it (box titles, captions, temporary names, folders).

#include <optional>
#include <string>

namespace platform::app {

struct ProgramIdentity {
  std::string folder;        // Windows form, with final "\"
  std::string file_name;     // without extension: "DOVRANE"
  std::string title;         // default title of boxes: "Gestion des Départements"
  std::string product_word;  // goes into temporary file names
  int version_major = 0;
  int version_minor = 0;
  int version_revision = 0;
  std::string command_line;
  // Last change of the program file, as a date serial; none when it is not known.
  std::optional<double> file_date;
  // The suite folders the program object fixes at start (Windows form, final "\").
  std::string main_folder;
  std::string temp_folder;      // main folder + "TMP\"
  std::string settings_folder;  // main folder + "PARAMETR\"
};

const ProgramIdentity& Identity();
void SetIdentity(ProgramIdentity identity);

}  // namespace platform::app
