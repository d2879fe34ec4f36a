/*
 * Builds one shell command that runs a helper program under an X server of its own, and reads back
 * the journal it leaves.
 */
#include "sous_xvfb.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string Tout_Lire(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin);
  std::stringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

int Sous_Xvfb(const std::string& programme, const Suite_Programme& suite, const std::filesystem::path& image,
              const std::filesystem::path& journal) {
  std::filesystem::create_directories(image.parent_path());
  // A picture left by an earlier run must not pass for this one's.
  std::filesystem::remove(image);
  // Single quotes carry blanks and backslashes through the shell unchanged.
  const std::string commande = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb "
                               "ASAN_OPTIONS=detect_leaks=0 '" + programme + "' '" +
                               suite.principal + "' '" + image.string() + "' > '" + journal.string() + "' 2>&1";
  return std::system(commande.c_str());
}
