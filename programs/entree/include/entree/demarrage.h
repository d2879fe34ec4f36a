#pragma once
// What the three entry points share: the store variant of a program, and its start.

#include "bibliotheque/cls_bibliotheque.h"
#include "framework/profil_programme.h"
#include "mainwindow/principale.h"

#include <functional>
#include <memory>

// The library object and stores of a program's variant: the one place where the profile's
// variant chooses the store's dialect.
Profil_Bibliotheque Profil_Bibliotheque_Variante(Variante_Magasin variante);

using Fabrique_Principale = std::function<std::unique_ptr<principale>(Profil_Bibliotheque)>;

// Starts the program: its identity from the command line, its profile, its main window
// (window 1, made by `fabrique`) shown as the start object, then the event loop. The
// program ends through its program object.
int Programme_Demarrer(int argc, char** argv, Profil_Programme profil, const Fabrique_Principale& fabrique);
