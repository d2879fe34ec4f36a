#pragma once
// The program's own declarations, from the profile its entry point installs: the main
// folder, product word and window table of the program object, and the hooks that the
// window entries call when they open and close a window.

#include "framework/profil_programme.h"

#include <cstdint>
#include <string>

class CLS_Programme;

namespace Declaration {

// Makes the profile the program's, with its unit labels, its container variant and its
// identity values (title, product word, version); the folder, file name and command line
// of the identity stay those of the running program.
void Profil_Installer(Profil_Programme profil);
const Profil_Programme& Profil();
// "<program folder>\<program file name>.EXE", the program file as the suite names it.
std::string Fichier_Programme();

// Main folder (the program's, or after the box "Gestion du Chemin" the default one),
// product word, extension and window table.
void Programme_declaration(CLS_Programme& programme);
// Run by Ouvrir once the form is loaded, before it is shown: the catalogue chooser
// (window 5) receives the program's catalogue list.
void Fenetre_ouverture(std::int16_t id);
// Run by Fermer.
void Fenetre_fermeture(std::int16_t id);

}  // namespace Declaration
