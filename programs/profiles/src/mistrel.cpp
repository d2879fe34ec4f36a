/*
 * Fills the weather-station editor's profile with fixed values; its named dialogs are both among
 * the common ones, so its entry point adds no maker.
 */
#include "profiles/profils.h"

Profil_Programme Profil_Mistrel() {
  Profil_Programme profil;
  profil.nom_fichier = "MISTREL";
  profil.titre = "Gestion des Stations météo";
  profil.mot_produit = "STATIONS";
  profil.version_majeure = 1;
  profil.version_mineure = 0;
  profil.version_revision = 0;
  profil.type_bibliotheque = 14;
  profil.code_bibliotheque = "STATIONS";
  // The highest window number below, not the number of entries: there are five, as number 3 is not
  // declared.
  profil.nombre_fenetres = 6;
  // No catalogue chooser: entry 5 keeps its title without a form.
  profil.fenetres = {
      {.numero = 1, .feuille = "principale", .utilisation = 1, .mini_largeur = 8000, .mini_hauteur = 7000},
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
      {.numero = 5, .designation = "Sélection dans un catalogue", .utilisation = 3},
      {.numero = 6, .designation = " 6", .utilisation = 2},
  };
  // The same units as the heat-pump editor, so a change to that set reaches both programs. No
  // catalogue tab list is set in this profile.
  profil.unites = &GESTWIN::Unites_Pompes_Stations();
  profil.conteneur_avec_archive = false;
  // Makes the start choose Profil_Bibliotheque_Mistrel for the stores.
  profil.variante_magasin = Variante_Magasin::Mistrel;
  profil.editeurs = &Editeurs_Bibliotheque_Mistrel();
  profil.parametre_par_defaut = false;
  profil.verifie_installation = true;
  return profil;
}
