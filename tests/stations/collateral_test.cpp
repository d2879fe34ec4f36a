// Every writing command of the three editors changes only what it names, on their demo
// studies, and a write failing at each of its write points leaves the catalogue whole.
#include "collateral_lignes.h"

namespace {

// The same rows with the faults.
class CollateralPannesTest : public CollateralTest {};

std::string Nom(const testing::TestParamInfo<Collateral_Cas>& cas) { return cas.param.nom; }

}  // namespace

TEST_P(CollateralTest, ChangesOnlyWhatItNames) { Verifier_Ligne(); }

TEST_P(CollateralPannesTest, AFailedWriteLeavesTheCatalogueBeforeOrAfter) { Verifier_Pannes(); }

INSTANTIATE_TEST_SUITE_P(Dovrane, CollateralTest, testing::ValuesIn(Lignes_Dovrane()), Nom);
INSTANTIATE_TEST_SUITE_P(Dovrane, CollateralPannesTest, testing::ValuesIn(Lignes_Dovrane()), Nom);
INSTANTIATE_TEST_SUITE_P(Hexolar, CollateralTest, testing::ValuesIn(Lignes_Hexolar()), Nom);
INSTANTIATE_TEST_SUITE_P(Hexolar, CollateralPannesTest, testing::ValuesIn(Lignes_Hexolar()), Nom);
INSTANTIATE_TEST_SUITE_P(Mistrel, CollateralTest, testing::ValuesIn(Lignes_Mistrel()), Nom);
INSTANTIATE_TEST_SUITE_P(Mistrel, CollateralPannesTest, testing::ValuesIn(Lignes_Mistrel()), Nom);
