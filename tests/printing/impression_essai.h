#pragma once
// A suite folder with a running program object for the print tests, a reader that decodes
// print records field by field at their byte offsets, and a small standard layout.

#include "printing/cls_imprime.h"
#include "printing/enregistrement_impression.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace impression_essai {

// One print record as a file holds it; texts without their trailing blanks.
struct Lu {
  std::int16_t nature = 0;
  std::string texte;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string police;
  std::int16_t mode = 0;
  std::int16_t attributs = 0;
  std::int16_t remplissage = 0;
  float taille = 0;
  std::int16_t sous_nature = 0;
  std::int16_t indicateur = 0;
  std::int32_t couleur = 0;
  float valeur1 = 0;
  float valeur2 = 0;
};

std::vector<Lu> Decoder(const std::string& octets);

Enregistrement_Impression Enregistrement(std::int16_t nature, std::int16_t sous_nature, const std::string& texte = "");

// Header, margins (X 1000, Y 800, attributes 600, fill 400), three sections holding one
// text each and closed by separators, then the five styles: "S1" (size 10), "S32" (9),
// "S16" (8), "S8" (12), "S4" (14), each with X 500.
std::vector<Enregistrement_Impression> Mise_en_Forme_Standard(const std::string& section1 = "Titre ##20##",
                                                             const std::string& section2 = "Page",
                                                             const std::string& section3 = "Fin");
std::string Octets(const std::vector<Enregistrement_Impression>& enregistrements);

class ImpressionTest : public ::testing::Test {
 protected:
  ImpressionTest();

  std::string Temp(const std::string& nom = "") const { return suite.principal + "TMP\\" + nom; }
  std::string Parametrage(const std::string& nom = "") const { return suite.principal + "PARAMETR\\" + nom; }
  void Ecrire_Standard(const std::vector<Enregistrement_Impression>& enregistrements = Mise_en_Forme_Standard()) const;
  // The records a document has written so far.
  std::vector<Lu> Donnees(const CLS_Imprime& document) const;
  std::vector<Lu> Lire(const std::string& nom_windows) const;
  bool Existe(const std::string& nom_windows) const;
  std::string Texte_Barre() { return suite.principale.StatusBar1.Panels()(3).Text(); }

  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  programme_essai::Suite_Essai suite;
};

}  // namespace impression_essai
