#pragma once
// Lays out a suite folder: the main folder with the programs under their suite names,
// "PARAMETR\" with the standard catalogues, the suite settings file and the standard print
// layout, "TMP\", and the demo study "DOSSIERS\DEMO\" holding the study's copy of each
// catalogue. Nothing outside the main folder is touched.

#include "construction_catalogue.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demo {

struct Options_Suite {
  std::filesystem::path dossier;  // the main folder; its path must name "ZOLTWIN"
  bool remplacer = false;         // empty a folder that is not empty
  // A folder already laid out as a suite keeps its catalogues, settings and studies: only
  // the programs are installed again. Any other folder is laid out as without it.
  bool conserver = false;
  Sources_Suite sources;
  std::filesystem::path parametrage_suite;  // source of "ZOLTWIN.PAR"
  std::filesystem::path mise_en_forme;      // source of the standard print layout "IMP_STD.DAT"
  // Program binaries by suite name ("DOVRANE.EXE"); a program without one is skipped.
  std::map<std::string, std::filesystem::path> programmes;
};

struct Rapport_Suite {
  bool reussi = false;
  std::vector<std::string> construit;  // what was built or installed, one line each
  std::vector<std::string> ignore;     // programs left out, and why
  std::vector<std::string> erreurs;
};

Rapport_Suite Suite_Construire(const Options_Suite& options);

}  // namespace demo
