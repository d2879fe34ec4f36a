#pragma once
// What the three entry points share: the store variant of a program, the forms of its
// window table, and its start.

#include "bibliotheque/cls_bibliotheque.h"
#include "framework/profil_programme.h"
#include "mainwindow/principale.h"
#include "platform/ui/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The library object and stores of a program's variant: the one place where the profile's
// variant chooses the store's dialect.
Profil_Bibliotheque Profil_Bibliotheque_Variante(Variante_Magasin variante);

using Fabrique_Principale = std::function<std::unique_ptr<principale>(Profil_Bibliotheque)>;

// The maker of a window-table entry's form, on the program's library profile; the table
// holds the makers by the form's name that the profile declares (`Fenetre_Declaree::feuille`).
using Fabrique_Feuille = std::function<std::unique_ptr<platform::ui::Form>(const Profil_Bibliotheque&)>;
using Fabriques_Feuilles = std::map<std::string, Fabrique_Feuille>;

// The makers of the dialogs that every program may declare: the print dialog, the image
// chooser and the catalogue chooser.
Fabriques_Feuilles Fabriques_Communes();

// The forms of a program's window table, one per form name: each entry that the profile
// declares gets the form of its name, the main window for the main window's own name, a
// form of the table otherwise, made when first asked for. An entry without a form name, or
// whose form has no maker, stays without a form.
class Feuilles_Programme {
 public:
  Feuilles_Programme(Profil_Programme& profil, const Fabriques_Feuilles& fabriques,
                     const Profil_Bibliotheque& bibliotheque, platform::ui::Form& fenetre_principale);

  // The form of that name, made at the first call; nullptr when the table makes none.
  platform::ui::Form* Feuille(const std::string& nom) const;

  Feuilles_Programme(const Feuilles_Programme&) = delete;
  Feuilles_Programme& operator=(const Feuilles_Programme&) = delete;

 private:
  struct A_Faire {
    std::function<std::unique_ptr<platform::ui::Form>()> fabrique;
    std::unique_ptr<platform::ui::Form> faite;
  };
  mutable std::map<std::string, A_Faire> feuilles_;
};

// Starts the program: its identity from the command line, its profile, its main window
// (window 1, made by `fabrique`) shown as the start object with the forms of its other
// entries made by `fabriques`, then the event loop. The program ends through its program
// object.
int Programme_Demarrer(int argc, char** argv, Profil_Programme profil, const Fabrique_Principale& fabrique,
                       const Fabriques_Feuilles& fabriques = Fabriques_Communes());
