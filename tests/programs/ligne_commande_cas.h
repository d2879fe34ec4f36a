#pragma once
// What the end-to-end tests of the editors share: the forms of a command line they start
// from, and the closing notice their caller receives.

#include <string>

struct Forme_Ligne {
  std::string nom;
  std::string ligne;  // "<etude>" and "<standard>" stand for those catalogues' paths
  bool catalogue_etude;
  bool avec_appelant;
};

inline std::string Remplacer(std::string texte, const std::string& quoi, const std::string& par) {
  const std::size_t position = texte.find(quoi);
  if (position != std::string::npos) texte.replace(position, quoi.size(), par);
  return texte;
}

// The closing notice: the library code, the library title, then the verb.
inline bool Est_Notice(const std::string& recu, const std::string& code) {
  const std::string tete = "CATALOGUE;" + code + ";";
  const std::string fin = ";FERMETURE_OK;";
  return recu.size() > tete.size() + fin.size() && recu.compare(0, tete.size(), tete) == 0 &&
         recu.compare(recu.size() - fin.size(), fin.size(), fin) == 0;
}
