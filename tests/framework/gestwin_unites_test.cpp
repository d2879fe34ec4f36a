/*
 * Checks the labels shown for unit codes. Unites_Choisir installs one of two tables, and Unite_lbl
 * then looks codes up in the installed one; for an unknown code it shows a box and returns an
 * empty label. The choice outlives a test, so the fixture installs the Departements table again
 * after each one.
 */
#include "framework/gestwin.h"

#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct LabelCase {
  std::int32_t code;
  std::string label;
};

const char kUnknownCode[] = "Err : GESTWIN / Unite_lbl / CP 01";

// Every test chooses its table; the next one starts again from the default.
class Unite_lbl_Test : public testing::Test {
 protected:
  void TearDown() override { GESTWIN::Unites_Choisir(GESTWIN::Unites_Departements()); }

  static void ExpectLabels(const std::vector<LabelCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(GESTWIN::Unite_lbl(c.code), c.label) << c.code;
  }

  static void ExpectUnknown(const std::vector<std::int32_t>& codes) {
    for (const std::int32_t code : codes) {
      // A new script for each code keeps the count of shown boxes at one per code rather than
      // adding up over the loop.
      test_support::ScriptedInteraction boxes;
      boxes.ExpectBox(kUnknownCode);
      EXPECT_EQ(GESTWIN::Unite_lbl(code), "") << code;
      ASSERT_EQ(boxes.Shown().size(), 1U);
      EXPECT_EQ(boxes.Shown()[0].buttons, platform::app::Buttons::OK);
    }
  }
};

TEST_F(Unite_lbl_Test, DepartementsLabelsWithCode5SilentlyEmpty) {
  GESTWIN::Unites_Choisir(GESTWIN::Unites_Departements());
  ExpectLabels({{0, ""}, {5, ""}, {1, "°C"}, {2, "°K"}, {21, "m²"}, {51, "mmCE"}, {100, "m3/h"},
                {151, "Radian"}, {200, "Année"}, {206, "s"}, {301, "Euro"}, {400, "W/m².°C"},
                {420, "m².°C/W"}, {1000, "%"}, {1600, "kg/m3"}, {1700, "kJ/m²°C"}});
}

TEST_F(Unite_lbl_Test, DepartementsRefuseTheCodesOfTheOtherPrograms) {
  GESTWIN::Unites_Choisir(GESTWIN::Unites_Departements());
  // Codes 20 and 1710 have labels in the other table, so they show that a lookup does not fall
  // back on it.
  ExpectUnknown({20, 1710, 3, -1});
}

TEST_F(Unite_lbl_Test, PompesStationsLabels) {
  GESTWIN::Unites_Choisir(GESTWIN::Unites_Pompes_Stations());
  ExpectLabels({{0, ""}, {20, "km²"}, {400, "w/m².°C"}, {1700, "kg"}, {1710, "g"}, {1, "°C"},
                {51, "mmCE"}, {100, "m3/h"}, {206, "s"}, {420, "m².°C/W"}});
}

TEST_F(Unite_lbl_Test, PompesStationsShowTheBoxForCode5AndUnknownCodes) {
  GESTWIN::Unites_Choisir(GESTWIN::Unites_Pompes_Stations());
  // Code 5 is unknown here, whereas the Departements table knows it with an empty label and shows
  // no box.
  ExpectUnknown({5, 3, 999});
}

// Apart from codes 5, 20, 400, 1700 and 1710 the two programs' labels are the same.
TEST_F(Unite_lbl_Test, TablesDifferOnlyByTheirOwnCodes) {
  const std::vector<std::int32_t> own_codes = {5, 20, 400, 1700, 1710};
  const auto is_own = [&](std::int32_t code) {
    return std::find(own_codes.begin(), own_codes.end(), code) != own_codes.end();
  };
  const auto without_own = [&](const GESTWIN::Table_Unites& table) {
    std::map<std::int32_t, std::string> shared;
    for (const auto& [code, label] : table) {
      if (is_own(code)) continue;
      // A map would silently drop a repeated code; the flag returned by emplace reveals it.
      // Building maps also makes the comparison independent of the order of the tables.
      EXPECT_TRUE(shared.emplace(code, label).second) << "code " << code << " twice";
    }
    return shared;
  };
  EXPECT_EQ(without_own(GESTWIN::Unites_Departements()), without_own(GESTWIN::Unites_Pompes_Stations()));
  // The sizes fit together: 33 less the own codes 5, 400 and 1700 leaves 30 shared entries, and 34
  // less 20, 400, 1700 and 1710 leaves the same 30. A unit added to both tables raises both
  // numbers.
  EXPECT_EQ(GESTWIN::Unites_Departements().size(), 33U);
  EXPECT_EQ(GESTWIN::Unites_Pompes_Stations().size(), 34U);
}

}  // namespace
