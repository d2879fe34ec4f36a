// Started under a real X server with a window manager by taille_fenetre_test.cpp: starts an
// editor on the demo study of a suite folder three times, closing it each time as its caller
// does, and prints after each run the main window's line of its program settings file. In
// the second run the window is moved to 300,200 as its user would, by the window manager.
// Usage: taille_fenetre <main folder, Windows form, final "\"> <suite name> <catalogue code>
#include "clavier_x.h"
#include "programme_pilote.h"
#include "platform/files/paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Waits until the editor's window keeps its frame's place and size while the editor answers
// two requests in a row: the window manager has framed it, and the editor has done what it
// does once it knows its frame. `quitte`: a frame the window is to leave first.
bool Cadre_Pose(const Clavier_X& x, Programme_Pilote& programme,
                const std::optional<Clavier_X::Cadre>& quitte = std::nullopt) {
  int reponses = 0;
  std::optional<Clavier_X::Cadre> avant;
  return x.Attendre_Cadre([&](const std::optional<Clavier_X::Cadre>& cadre) {
    reponses = cadre && cadre != quitte && cadre == avant ? reponses + 1 : 0;
    avant = cadre;
    return reponses == 2 || (cadre && !programme.Repond());
  }) && reponses == 2;
}

// The line after "[FENETRE]": the main window's place, size and state.
std::string Ligne_Fenetre(const std::string& fichier) {
  std::ifstream texte(platform::files::HostPath(fichier));
  std::string ligne;
  while (std::getline(texte, ligne)) {
    if (ligne.find("[FENETRE]") != std::string::npos && std::getline(texte, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      return ligne;
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <main folder> <suite name> <catalogue code>\n", argv[0]);
    return 2;
  }
  const std::string principal = argv[1];
  const std::string nom = argv[2];
  const Clavier_X x;
  if (!x.Ouvert() || !x.Attendre_Gestionnaire()) {
    std::fprintf(stderr, "no window manager runs\n");
    return 1;
  }
  for (int fois = 0; fois < 3; ++fois) {
    Programme_Pilote programme(principal, nom, argv[3]);
    if (!programme.Demarrer() || !Cadre_Pose(x, programme)) {
      std::fprintf(stderr, "%s did not become ready\n", nom.c_str());
      return 1;
    }
    if (fois == 1) {
      const std::optional<Clavier_X::Cadre> avant = x.Cadre_De_La_Plus_Grande();
      const std::string deplacer = "xdotool search --onlyvisible --class '" + nom + "' windowmove 300 200";
      if (std::system(deplacer.c_str()) != 0 || !Cadre_Pose(x, programme, avant)) {
        std::fprintf(stderr, "%s could not be moved\n", nom.c_str());
        return 1;
      }
    }
    if (!programme.Fermer()) {
      std::fprintf(stderr, "%s did not close\n", nom.c_str());
      return 1;
    }
    std::printf("%s\n", Ligne_Fenetre(principal + "PARAMETR\\" + nom + ".INI").c_str());
  }
  return 0;
}
