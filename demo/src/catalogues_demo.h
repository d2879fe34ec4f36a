#pragma once
// The standard catalogues of the demo suite: where their sources lie and which program
// edits each (its identity, store variant and library object).

#include "bibliotheque/cls_bibliotheque.h"
#include "framework/profil_programme.h"

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct Catalogue_Demo {
  std::string code;            // library code: "DEPARTEMENTS"
  std::int32_t type = 0;       // library type in the editor's table of codes
  std::string dossier_source;  // folder of its sources under demo/catalogues/
  Profil_Programme programme;  // the editor that edits it
  Profil_Bibliotheque bibliotheque;
  std::string Nom_Standard() const { return code + "_STD.CAT"; }
  std::string Nom_Etude() const { return code + ".CAT"; }
};

const std::vector<Catalogue_Demo>& Catalogues_Demo();

// The programs of the suite, as the suite names their files ("DOVRANE.EXE"...): the
// three editors and the print utilities.
std::vector<std::string> Programmes_Suite();

// The demo study: its name and its folder under the main folder.
inline constexpr const char* kEtude_Demo = "DEMO";
inline constexpr const char* kDossier_Etude_Demo = "DOSSIERS\\DEMO\\";

}  // namespace demo
