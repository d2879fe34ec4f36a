#pragma once
// What sets the three editors apart, as plain data: each program's entry point installs
// its profile (Declaration::Profil_Installer) before its main window loads.

#include "framework/editeurs_bibliotheque.h"
#include "framework/gestwin.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Form;
}

// The form of a window-table entry: the program's one instance of it, made at the first
// call. An empty one stands for an entry without a form.
using Instance_Feuille = std::function<platform::ui::Form*()>;

// One entry of the window table as the program declares it; what is not given keeps the
// defaults of a new entry.
struct Fenetre_Declaree {
  std::int16_t numero = 0;
  std::string feuille{};  // the form's name; "" for an entry without a form
  Instance_Feuille instance{};
  std::string designation{};
  std::int32_t utilisation = 0;
  bool modale = false;
  std::int32_t mini_largeur = 5000;
  std::int32_t mini_hauteur = 5000;
};

// The variant of the catalogue store the program uses; the store reads it.
enum class Variante_Magasin { Dovrane, Hexolar, Mistrel };

struct Profil_Programme {
  // Identity values of the program (those of its version information).
  std::string nom_fichier;  // the suite's name of the program file, without ".EXE"
  std::string titre;
  std::string mot_produit;
  int version_majeure = 0;
  int version_mineure = 0;
  int version_revision = 0;

  // The library the main window opens.
  std::int32_t type_bibliotheque = 0;
  std::string code_bibliotheque;

  // The window table: its size, and the entries declared, in the order of declaration.
  std::int16_t nombre_fenetres = 0;
  std::vector<Fenetre_Declaree> fenetres;
  // Liste_Onglets_Catalogue handed to the catalogue chooser (window 5) at each opening.
  std::string liste_onglets_catalogue;

  const GESTWIN::Table_Unites* unites = &GESTWIN::Unites_Departements();
  bool conteneur_avec_archive = true;
  Variante_Magasin variante_magasin = Variante_Magasin::Dovrane;
  const Table_Editeurs_Bibliotheque* editeurs = &Editeurs_Bibliotheque_Dovrane();

  // The settings file keeps the single parameter "1" when it has none to write.
  bool parametre_par_defaut = true;
  // The suite-settings object checks that the program lies in the suite's folder.
  bool verifie_installation = false;
};
