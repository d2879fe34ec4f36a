#pragma once
// What sets apart the catalogue stores of the three programs. Each program profile gives
// its own to the stores it creates; Dovrane's is the template.

#include <cstdint>

struct Dialecte_Catalogue {
  // A property of type 4 is a whole number; without it, type 4 has no storage.
  bool type_4 = true;
  // Bytes of a family-link value (type 210): 4, or 2 in the oldest build.
  std::int16_t octets_type_210 = 4;
  // A unique text made from an empty base starts from the library code instead of "".
  bool racine_code_bibliotheque = false;
  // A unique text taken by another element goes on with the suffix "01" instead of "00".
  bool suffixe_unique_depuis_01 = false;
  // Values of types 200, 210 and 300 are converted as numbers, not read from their text.
  bool liens_par_conversion = false;
  // Value given to catalogue parameter 8 before every save of the parameters; 0: untouched.
  std::int16_t parametre_8_a_l_enregistrement = 0;
  // A table that the definition does not hold is reported in a box.
  bool signale_table_manquante = false;
  // The older build of the tree: no catalogue tag, catalogue node named by parameter 16,
  // element nodes of image kind 3, no "MAT2" detail texts; an error ends a fill; the node
  // of a new element keeps the default image and a table-2 copy looks only at the first
  // child of each family.
  bool arbre_ancien = false;
  // Automatic families from a link are named by the linked element's property 3 when not blank.
  bool familles_liens_propriete_3 = false;
  // A definitive deletion cascades to dependent tables in every catalogue, not only "VITRAFES2".
  bool cascade_toutes_bibliotheques = false;
  // One clipboard catalogue "~BIBLIOTHEQUE.CPY" for every catalogue, not "~" + code + ".CPY".
  bool presse_papiers_commun = false;
  // A transfer into an automatic family asks before changing the "STANDARD" value; without
  // it the element takes the family's value.
  bool transfert_question_standard = true;
  // A transferred element takes its linked record of a type-210 property along.
  bool transfert_lien_famille = true;
};

constexpr Dialecte_Catalogue Dialecte_Dovrane() { return {}; }

constexpr Dialecte_Catalogue Dialecte_Hexolar() {
  return {.type_4 = false,
          .octets_type_210 = 2,
          .racine_code_bibliotheque = true,
          .suffixe_unique_depuis_01 = true,
          .liens_par_conversion = true,
          .parametre_8_a_l_enregistrement = 4,
          .signale_table_manquante = true,
          .arbre_ancien = true,
          .familles_liens_propriete_3 = true,
          .cascade_toutes_bibliotheques = true,
          .presse_papiers_commun = true,
          .transfert_question_standard = false,
          .transfert_lien_famille = false};
}

constexpr Dialecte_Catalogue Dialecte_Mistrel() {
  return {.type_4 = false,
          .octets_type_210 = 4,
          .racine_code_bibliotheque = true,
          .suffixe_unique_depuis_01 = false,
          .liens_par_conversion = false,
          .parametre_8_a_l_enregistrement = 0,
          .signale_table_manquante = true,
          .arbre_ancien = true,
          .familles_liens_propriete_3 = false,
          .cascade_toutes_bibliotheques = true,
          .presse_papiers_commun = true};
}
