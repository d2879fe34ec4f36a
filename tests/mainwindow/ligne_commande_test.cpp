// The fields of the command line an editor is started with.
#include "mainwindow/ligne_commande.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `attendu` is filled in the order of the line: file, title, study, caller, mode. Fields left out
// are expected empty.
struct Cas_Ligne {
  std::string nom;
  std::string ligne;
  Ligne_Commande_Bibliotheque attendu;
};

class LigneCommandeLueTest : public testing::TestWithParam<Cas_Ligne> {};

TEST_P(LigneCommandeLueTest, EachFieldStaysWhereTheCallerPutIt) {
  const Ligne_Commande_Bibliotheque lue = Ligne_Commande_Lire(GetParam().ligne);
  const Ligne_Commande_Bibliotheque& attendu = GetParam().attendu;
  EXPECT_EQ(lue.fichier, attendu.fichier);
  EXPECT_EQ(lue.titre, attendu.titre);
  EXPECT_EQ(lue.etude, attendu.etude);
  EXPECT_EQ(lue.appelant, attendu.appelant);
  EXPECT_EQ(lue.mode, attendu.mode);
}

// A title may itself contain ';', so the last three fields have to be found from the end of the
// line. In the last case six ';' stand between the file and DEMO: one ends the file, one ends the
// title, and the four left are the title. A final ';' adds no field, otherwise SELECTION would be
// taken for the caller.
INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneCommandeLueTest,
    testing::Values(
        Cas_Ligne{"Vide", "", {}},
        Cas_Ligne{"FichierSeul", "C:\\A\\B.CAT", {"C:\\A\\B.CAT", "", "", "", ""}},
        Cas_Ligne{"CinqChamps", "C:\\B.CAT;Titre;DEMO;ETUDE|APPEL;SAISIE",
                  {"C:\\B.CAT", "Titre", "DEMO", "ETUDE|APPEL", "SAISIE"}},
        Cas_Ligne{"QuatreChamps", "C:\\B.CAT;;;ETUDE|APPEL", {"C:\\B.CAT", "", "", "ETUDE|APPEL", ""}},
        Cas_Ligne{"SeparateurFinal", "C:\\B.CAT;T;DEMO;ETUDE|APPEL;SELECTION;",
                  {"C:\\B.CAT", "T", "DEMO", "ETUDE|APPEL", "SELECTION"}},
        Cas_Ligne{"TitreAvecUnPointVirgule", "C:\\B.CAT;Maisons; été 2001;DEMO;ETUDE|APPEL;TRANSFERT",
                  {"C:\\B.CAT", "Maisons; été 2001", "DEMO", "ETUDE|APPEL", "TRANSFERT"}},
        Cas_Ligne{"TitreDePointsVirgules", "C:\\B.CAT;;;;;;DEMO;\\\\X\\PROG.EXE;SAISIE",
                  {"C:\\B.CAT", ";;;;", "DEMO", "\\\\X\\PROG.EXE", "SAISIE"}}),
    [](const testing::TestParamInfo<Cas_Ligne>& cas) { return cas.param.nom; });

}  // namespace
