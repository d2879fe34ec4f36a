// The end of a session by a signal (SIGTERM at a logout, SIGHUP when the terminal that
// started the editor closes, SIGINT for Ctrl+C there) closes the window as its close box
// does: the entry in progress committed, the study's catalogue saved (the standard one's
// question asked), the caller told. Each editor's test build runs on the demo study, a
// person's edits made in its window; the saved catalogue is then read back.
#include "programme_suite.h"
#include "tmp_partage.h"

#include "catalogue/dialecte_catalogue.h"
#include "test_support/program_hooks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A value typed into a field of the element's record sheet, and what the saved catalogue
// then holds.
struct Valeur {
  std::int16_t propriete;
  std::string tapee;
  std::string relue;  // trimmed text of the stored value
};

// An editor, its element, and the three values: the first committed by Enter, the second
// by the click into the third's field, the third only typed.
struct Editeur {
  std::string nom;
  std::string binaire;
  Dialecte_Catalogue dialecte;
  std::string noeud;  // the text of the element's node
  std::int16_t code;
  std::vector<Valeur> valeurs;
};

const Editeur kDovrane{"DOVRANE", DOVRANE_PROGRAM, Dialecte_Dovrane(), "Ille-et-Vilaine", 35,
                       {{6, "-4,5", "-4.5"}, {7, "-6,5", "-6.5"}, {16, "3", "3"}}};
const Editeur kHexolar{"HEXOLAR", HEXOLAR_PROGRAM, Dialecte_Hexolar(), "ZE025", 22,
                       {{5, "8", "8"}, {7, "2600", "2600"}, {9, "650", "650"}}};
const Editeur kMistrel{"MISTREL", MISTREL_PROGRAM, Dialecte_Mistrel(), "VICHY-CHARMEIL", 7380,
                       {{4, "250", "250"}, {6, "2700", "2700"}, {8, "Synoptique", "Synoptique"}}};

// The editor, the signal, and the catalogue edited: the study's, or the standard one, whose
// close asks whether its changes are kept (the box's first button, "Oui", answers).
struct Fin {
  const Editeur* editeur;
  int signal;
  std::string nom;
  bool standard = false;
};

void PrintTo(const Fin& fin, std::ostream* sortie) {
  *sortie << fin.editeur->nom << " " << fin.nom << (fin.standard ? " standard" : "");
}

// The question of the standard catalogue's close, as the box journal writes it.
const char* const kQuestionStandard =
    "Gestion des Départements : Fermeture du programme|Voulez-vous conserver les modifications apportées au fichier "
    "'Liste des Départements' ?\n";

class FinDeSession : public testing::TestWithParam<Fin> {
 protected:
  const Editeur& editeur() const { return *GetParam().editeur; }

  // What the person does, as a script of the editor's test build.
  std::string Script() const {
    const std::vector<Valeur>& v = editeur().valeurs;
    std::string script = "fiche\nnoeud\t" + editeur().noeud + "\n";
    script += "saisir\t" + std::to_string(v[0].propriete) + "\t" + v[0].tapee + "\nentree\n";
    for (std::size_t k = 1; k < v.size(); ++k) script += "saisir\t" + std::to_string(v[k].propriete) + "\t" + v[k].tapee + "\n";
    return script;
  }
  Suite_Programme suite{editeur().nom, editeur().binaire};
};

TEST_P(FinDeSession, ClosesTheWindowAsItsCloseBoxDoesAndTheCatalogueKeepsEveryEdit) {
  const std::string catalogue = GetParam().standard ? suite.standard() : suite.etude();
  const fs::path script = suite.Hote("script.txt");
  std::ofstream(script) << Script();
  const fs::path journal = suite.Hote("boites.txt");
  {
    const Variable boites(test_support::kBoxJournalVariable, journal.string());
    const Variable personne(test_support::kUserScriptVariable, script.string());
    ASSERT_TRUE(suite.Demarrer(catalogue + (GetParam().standard ? ";;;" : ";;DEMO;") + Suite_Programme::kAppelant +
                               ";SAISIE"));
  }
  const auto tache = static_cast<pid_t>(suite.tache());
  ASSERT_EQ(Script_Executer(tache, script), "");

  ASSERT_EQ(::kill(tache, GetParam().signal), 0);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_TRUE(suite.Attendre_Recus(1));
  const std::string recu = suite.recus.empty() ? "" : suite.recus.front();
  EXPECT_EQ(recu.find("CATALOGUE;"), 0U) << recu;
  EXPECT_NE(recu.find(";FERMETURE_OK;"), std::string::npos) << recu;
  EXPECT_EQ(Lire(journal), GetParam().standard ? kQuestionStandard : "");
  EXPECT_TRUE(fs::is_empty(suite.Hote("TMP")));
  std::vector<std::int16_t> proprietes;
  std::vector<std::string> attendues;
  for (const Valeur& valeur : editeur().valeurs) {
    proprietes.push_back(valeur.propriete);
    attendues.push_back(valeur.relue);
  }
  EXPECT_EQ(suite.Relire(catalogue, editeur().dialecte, editeur().code, proprietes), attendues);
}

std::vector<Fin> Fins() {
  std::vector<Fin> fins;
  for (const Editeur* editeur : {&kDovrane, &kHexolar, &kMistrel}) {
    for (const auto& [signal, nom] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}, std::pair{SIGINT, "SIGINT"}}) {
      fins.push_back({editeur, signal, nom});
    }
  }
  fins.push_back({&kDovrane, SIGTERM, "SIGTERM", true});
  return fins;
}

INSTANTIATE_TEST_SUITE_P(Signaux, FinDeSession, testing::ValuesIn(Fins()), [](const testing::TestParamInfo<Fin>& fin) {
  return fin.param.editeur->nom + "_" + fin.param.nom + (fin.param.standard ? "_Standard" : "");
});

}  // namespace
