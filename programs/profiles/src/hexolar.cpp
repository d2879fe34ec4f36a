/*
 * Fills the heat-pump editor's profile with fixed values; its window table names two dialogs of
 * its own beside the common ones, and their makers come from the program's entry point.
 */
#include "profiles/profils.h"

Profil_Programme Profil_Hexolar() {
  Profil_Programme profil;
  profil.nom_fichier = "HEXOLAR";
  profil.titre = "Gestion des Pompes a chaleur";
  profil.mot_produit = "PAC";
  profil.version_majeure = 1;
  profil.version_mineure = 2;
  profil.version_revision = 7;
  profil.type_bibliotheque = 16;
  profil.code_bibliotheque = "PAC";
  // Matches the nine entries below, numbered 1 to 9 but not listed in that order: 9 comes second
  // and 3 comes before 2. Forms are attached by name, so the order does not matter to that step.
  profil.nombre_fenetres = 9;
  // Entries 6 to 8 are titled with their numbers as Str writes them, a blank first.
  profil.fenetres = {
      {.numero = 1, .feuille = "principale", .utilisation = 1, .mini_largeur = 8000, .mini_hauteur = 7000},
      {.numero = 9, .feuille = "Feuil_Famille", .utilisation = 1, .mini_largeur = 7000, .mini_hauteur = 4200},
      {.numero = 3, .designation = "Prédispositions de l'étude", .utilisation = 1, .modale = true},
      {.numero = 2,
       .feuille = "feuil_impression",
       .designation = "Impression du Rapport de l'étude",
       .utilisation = 4,
       .modale = true},
      {.numero = 4,
       .feuille = "feuil_image_select",
       .designation = "Sélection d'une image",
       .utilisation = 4,
       .modale = true},
      {.numero = 5,
       .feuille = "feuil_catalogue_select",
       .designation = "Sélection dans un catalogue",
       .utilisation = 3},
      {.numero = 6, .designation = " 6", .utilisation = 2},
      {.numero = 7, .designation = " 7", .utilisation = 2},
      {.numero = 8, .feuille = "Feuil_multiple", .designation = " 8", .utilisation = 4, .modale = true},
  };
  // A single tab, in the same four-field form as the départements editor's list, with the third
  // field empty.
  profil.liste_onglets_catalogue = "VITRAGES;Vitrages Standard;;Liste des Vitrages Standard;";
  profil.unites = &GESTWIN::Unites_Pompes_Stations();
  profil.conteneur_avec_archive = false;
  // Makes the start choose Profil_Bibliotheque_Hexolar; another value here would open the editor
  // on another store dialect.
  profil.variante_magasin = Variante_Magasin::Hexolar;
  profil.editeurs = &Editeurs_Bibliotheque_Hexolar();
  profil.parametre_par_defaut = false;
  profil.verifie_installation = true;
  return profil;
}
