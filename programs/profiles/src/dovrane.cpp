/*
 * Fills the départements editor's profile with fixed values, from which the start takes the store
 * variant and the window table before installing the whole.
 */
#include "profiles/profils.h"

Profil_Programme Profil_Dovrane() {
  Profil_Programme profil;
  profil.nom_fichier = "DOVRANE";
  profil.titre = "Gestion des Départements";
  profil.mot_produit = "Departements";
  profil.version_majeure = 2;
  profil.version_mineure = 0;
  profil.version_revision = 16;
  profil.type_bibliotheque = 9;
  profil.code_bibliotheque = "DEPARTEMENTS";
  profil.nombre_fenetres = 8;
  // A `feuille` must be the main window's own name or the key of a maker. Entry 3 names none, so
  // it stays without a form.
  profil.fenetres = {
      {.numero = 1, .feuille = "principale", .utilisation = 1, .mini_largeur = 8000, .mini_hauteur = 7000},
      {.numero = 2,
       .feuille = "feuil_impression",
       .designation = "Impression du Rapport de l'étude",
       .utilisation = 4,
       .modale = true},
      {.numero = 3, .designation = "Prédispositions de l'étude", .utilisation = 1, .modale = true},
      {.numero = 4,
       .feuille = "feuil_image_select",
       .designation = "Sélection d'une image",
       .utilisation = 4,
       .modale = true},
      {.numero = 5,
       .feuille = "feuil_catalogue_select",
       .designation = "Sélection dans un catalogue",
       .utilisation = 3},
  };
  // Two tabs of four fields, each field ended by a semicolon; the empty third field keeps its
  // semicolon so that the next ones hold their places.
  profil.liste_onglets_catalogue =
      "DEPARTEMENTS;Liste des Départements;;Liste des Départements;"
      "SITES;Sites météo.;;Liste des Sites Météorologiques;";
  // Only the address is kept, so the units must outlive the profile.
  profil.unites = &GESTWIN::Unites_Departements();
  profil.conteneur_avec_archive = true;
  profil.variante_magasin = Variante_Magasin::Dovrane;
  profil.editeurs = &Editeurs_Bibliotheque_Dovrane();
  profil.parametre_par_defaut = true;
  profil.verifie_installation = false;
  return profil;
}
