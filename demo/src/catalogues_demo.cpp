/*
 * Pairs each demo catalogue with the profiles of the editor that handles it, and derives the
 * suite's program file names from those same profiles.
 */
#include "catalogues_demo.h"

#include "profiles/profils.h"

namespace demo {

const std::vector<Catalogue_Demo>& Catalogues_Demo() {
  // Built once, on the first call, so the returned reference stays valid. Catalogues are built in
  // this row order.
  static const std::vector<Catalogue_Demo> catalogues = {
      {"DEPARTEMENTS", 9, "departements", Profil_Dovrane(), Profil_Bibliotheque_Dovrane()},
      {"SITES", 8, "sites", Profil_Dovrane(), Profil_Bibliotheque_Dovrane()},
      {"STATIONS", 14, "stations", Profil_Mistrel(), Profil_Bibliotheque_Mistrel()},
      {"PAC", 16, "pac", Profil_Hexolar(), Profil_Bibliotheque_Hexolar()},
  };
  return catalogues;
}

std::vector<std::string> Programmes_Suite() {
  std::vector<std::string> noms;
  for (const Profil_Programme& profil : {Profil_Dovrane(), Profil_Hexolar(), Profil_Mistrel()}) {
    noms.push_back(profil.nom_fichier + ".EXE");
  }
  // The page-layout utility and the spooler.
  noms.insert(noms.end(), {"ZOLT_MP.EXE", "ZOLT_SPL.EXE"});
  return noms;
}

}  // namespace demo
