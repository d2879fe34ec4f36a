#pragma once
// What the end-to-end tests of the editors share: the forms of a command line they start
// from, the closing notice their caller receives, and the check that the catalogue the line
// names is the one that opened.

#include "programme_suite.h"

#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <string>

struct Forme_Ligne {
  std::string nom;
  std::string ligne;  // "<etude>" and "<standard>" stand for those catalogues' paths
  bool catalogue_etude;
  bool avec_appelant;
};

inline std::string Remplacer(std::string texte, const std::string& quoi, const std::string& par) {
  const std::size_t position = texte.find(quoi);
  if (position != std::string::npos) texte.replace(position, quoi.size(), par);
  return texte;
}

// The closing notice: the library code, the library title, then the verb.
inline bool Est_Notice(const std::string& recu, const std::string& code) {
  const std::string tete = "CATALOGUE;" + code + ";";
  const std::string fin = ";FERMETURE_OK;";
  return recu.size() > tete.size() + fin.size() && recu.compare(0, tete.size(), tete) == 0 &&
         recu.compare(recu.size() - fin.size(), fin.size(), fin) == 0;
}

// Starts the editor `nom` on the line: the catalogue that opened is the one whose path
// "FERMER" accepts; the caller named in field 4 then receives the closing notice (of the
// library code `code`), and the program ends.
inline void Ouvre_Et_Ferme_Sur_Son_Chemin(const std::string& nom, const std::string& binaire, const std::string& code,
                                          const Forme_Ligne& forme) {
  using platform::dde::Outcome;
  Suite_Programme suite(nom, binaire);
  const std::string ligne =
      Remplacer(Remplacer(forme.ligne, "<etude>", suite.etude()), "<standard>", suite.standard());
  ASSERT_TRUE(suite.Demarrer(ligne));
  const std::string ouvert = forme.catalogue_etude ? suite.etude() : suite.standard();
  const std::string autre = forme.catalogue_etude ? suite.standard() : suite.etude();

  EXPECT_EQ(suite.Executer("FERMER;" + autre), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("RAPPEL;" + autre), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("FERMER;" + platform::vb::LCase(ouvert)), Outcome::kRefused);
  EXPECT_EQ(suite.Executer("OUVRIR;" + ouvert), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("RAPPEL;" + ouvert), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("  FERMER;" + ouvert + "  "), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  if (forme.avec_appelant) {
    ASSERT_TRUE(suite.Attendre_Recus(1));
    ASSERT_EQ(suite.recus.size(), 1U);
    EXPECT_TRUE(Est_Notice(suite.recus[0], code)) << suite.recus[0];
  } else {
    EXPECT_TRUE(suite.recus.empty());
  }
}
