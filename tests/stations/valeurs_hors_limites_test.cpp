// A catalogue whose element code lies beyond every integer type (1E+38 in a real code field)
// and whose value list reaches the last 16-bit code, opened by each editor's shown window: the
// tree and its automatic families show those values as the store reads them. A list code
// beyond 16 bits is refused at opening.
#include "arbres_fixture.h"

#include "heatpumps/principale_hexolar.h"
#include "platform/ui/simulated_user.h"
#include "profiles/profils.h"
#include "stations/principale_mistrel.h"
#include "test_support/scoped_decimal_separator.h"
#include "test_support/tree_outline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

struct Editeur {
  std::string nom;
  std::string fichier;  // the program file name, "HEXOLAR"
  std::string code;     // its catalogues' library code
  std::function<Profil_Programme()> profil;
  std::function<std::unique_ptr<principale>()> fenetre;
};

void PrintTo(const Editeur& editeur, std::ostream* os) { *os << editeur.nom; }

class HorsLimitesTest : public ArbresTest, public testing::WithParamInterface<Editeur> {
 protected:
  void SetUp() override {
    const Editeur& editeur = GetParam();
    suite_.reset();
    programme_essai::Options_Suite options;
    options.nom_fichier = editeur.fichier;
    suite_ = std::make_unique<programme_essai::Suite_Essai>(editeur.profil(), options);
    std::filesystem::create_directories(suite_->Hote("TMP"));
    test_support::CatalogueBuilder hors(editeur.code);
    hors.ValueList("ZONE", {{"0", "Basse"}, {"32767", "Hors limites"}})
        .Table(1, "ELEMENTS")
        .Property({.number = 1, .type = 2, .width = 4, .designation = "Code"})
        .Property({.number = 2, .type = 8, .width = 20, .designation = "Nom"})
        .Property({.number = 3, .type = 20, .width = 2, .designation = "Zone", .formula = "STANDARD", .format = "ZONE"})
        .Record(1, {1.0F, "UN", std::int16_t{0}})
        .Record(1, {1e38F, "GRAND", std::int16_t{0}})
        .Parameter(6, "2")
        .Parameter(15, "Valeurs hors limites");
    hors.WriteContainer(suite_->principal + "PARAMETR\\" + editeur.code + "_STD.CAT");
    Lancer("RIEN", editeur.profil(), editeur.fenetre);
  }

  // The text form of a number that is not whole, as the store writes it.
  test_support::ScopedDecimalSeparator point_{'.'};
};

TEST_P(HorsLimitesTest, TheTreeShowsCodesBeyondEveryIntegerAsTheStoreReadsThem) {
  platform::ui::TreeView& arbre = Arbre();
  platform::ui::Node& basse = Noeud("##F0##");
  user::ExpandNode(arbre, basse);
  platform::ui::Node& hors = Noeud("##F32767##");
  EXPECT_EQ(hors.Text(), "Hors limites");
  EXPECT_EQ(hors.Key(), "N0C1F32767");
  std::vector<std::string> elements;
  for (const platform::ui::Node* n = basse.Child(); n != nullptr; n = n->Next()) {
    elements.push_back(n->Key() + " | " + n->Text() + " | " + n->Tag());
  }
  // The single that holds 1E+38 reads back as 9.99999968028569E+37.
  EXPECT_EQ(elements, (std::vector<std::string>{"N0C1F0D1 | UN | 1",
                                                "N0C1F0D9.99999968028569E+37 | GRAND | 9.99999968028569E+37"}))
      << test_support::Outline(arbre);
}

INSTANTIATE_TEST_SUITE_P(
    Editeurs, HorsLimitesTest,
    testing::Values(
        Editeur{"Dovrane", "DOVRANE", "DEPARTEMENTS", Profil_Dovrane,
                [] { return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane()); }},
        Editeur{"Hexolar", "HEXOLAR", "PAC", Profil_Hexolar, [] { return std::make_unique<principale_hexolar>(); }},
        Editeur{"Mistrel", "MISTREL", "STATIONS", Profil_Mistrel, [] { return std::make_unique<principale_mistrel>(); }}),
    [](const testing::TestParamInfo<Editeur>& cas) { return cas.param.nom; });

}  // namespace
