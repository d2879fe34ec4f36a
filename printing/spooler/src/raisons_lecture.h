#pragma once
// Why a file given to the utilities cannot be read, as their boxes tell it.

#include <string>

namespace spooler::detail {

inline std::string Fichier_Absent(const std::string& fichier) {
  return "le fichier " + fichier + " est absent ou illisible";
}

inline std::string Fichier_Sans_Enregistrements(const std::string& fichier) {
  return "le fichier " + fichier + " n'est pas fait d'enregistrements d'impression";
}

inline constexpr const char* kTravail_Sans_Sections = "l'impression ne contient pas les sections de sa mise en forme";

}  // namespace spooler::detail
