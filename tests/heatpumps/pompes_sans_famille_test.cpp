// The heat pumps that the family check would delete, read from the store of the shown window
// over a catalogue of the test's own: those whose family is no family of the family table,
// in record order, each read once for its code and once for its family.
#include "feuil_multiple_fixture.h"

#include "catalogue/champs_lus.h"
#include "heatpumps/pompes_sans_famille.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using PompesSansFamille = FeuilMultipleTest;

// Heat pumps 5 to `derniere` after the four of the catalogue: the even ones of family 1,
// which exists, the odd ones of family 7, which does not.
test_support::CatalogueBuilder Avec_Pompes(std::int16_t derniere) {
  test_support::CatalogueBuilder catalogue = Catalogue_Multiple();
  for (std::int16_t code = 5; code <= derniere; ++code) {
    const auto famille = static_cast<std::int16_t>(code % 2 == 0 ? 1 : 7);
    catalogue.Record(1, {code, "P" + std::to_string(code), "", std::int16_t{0}, 0.0F, std::int32_t{0}, std::int16_t{0},
                         0.0F, std::int16_t{0}, 0.0F, famille, 0.0F});
  }
  return catalogue;
}

TEST_F(PompesSansFamille, ListsTheHeatPumpsOfMissingFamiliesInRecordOrderReadingEachOnce) {
  constexpr std::int16_t kPompes = 40;
  Demarrer_Multiple(Avec_Pompes(kPompes));
  std::string attendus = "4;";  // family 0: in no family
  for (std::int16_t code = 5; code <= kPompes; code += 2) attendus += std::to_string(code) + ";";

  const std::int64_t avant = Champs_Lus();
  const Pompes_Sans_Famille sans_famille = Pompes_Sans_Famille_Lire(Magasin());
  const std::int64_t lus = Champs_Lus() - avant;

  EXPECT_EQ(sans_famille.codes, attendus);
  EXPECT_EQ(sans_famille.nombre, 19);
  // Two fields of each heat pump, its code and its family, and the few of the family table.
  EXPECT_LT(lus, 3 * kPompes);
  // The store is back on its heat pumps.
  EXPECT_EQ(Magasin().Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0).substr(0, 8), "1;2;3;4;");
}

}  // namespace
