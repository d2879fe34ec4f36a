#include "catalogues_demo.h"

#include "profiles/profils.h"

namespace demo {

const std::vector<Catalogue_Demo>& Catalogues_Demo() {
  static const std::vector<Catalogue_Demo> catalogues = {
      {"DEPARTEMENTS", "departements", Profil_Dovrane(), Profil_Bibliotheque_Dovrane()},
      {"SITES", "sites", Profil_Dovrane(), Profil_Bibliotheque_Dovrane()},
      {"STATIONS", "stations", Profil_Mistrel(), Profil_Bibliotheque_Mistrel()},
      {"PAC", "pac", Profil_Hexolar(), Profil_Bibliotheque_Hexolar()},
  };
  return catalogues;
}

std::vector<std::string> Programmes_Suite() {
  std::vector<std::string> noms;
  for (const Profil_Programme& profil : {Profil_Dovrane(), Profil_Hexolar(), Profil_Mistrel()}) {
    noms.push_back(profil.nom_fichier + ".EXE");
  }
  return noms;
}

}  // namespace demo
