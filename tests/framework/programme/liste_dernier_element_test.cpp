// The last item of a separated list, as the family dialog's navigation asks for it.

#include "framework/gestdde.h"

#include <gtest/gtest.h>

namespace {

TEST(LastListItem, ComesWithItsSeparatorWhateverTheListsEnd) {
  for (const auto& [liste, dernier] : std::vector<std::pair<std::string, std::string>>{
           {"12;7;30", "30;"},
           {"12;7;30;", "30;"},
           {" 12;7;30; ", "30;"},
           {"30", "30;"},
           {"30;", "30;"},
           {"", ";"},
           {"   ", ";"},
           {";;", ";"},
       }) {
    EXPECT_EQ(GESTDDE::Liste_dernier_element(liste, ";"), dernier) << '"' << liste << '"';
  }
  EXPECT_EQ(GESTDDE::Liste_dernier_element("A|B", "|"), "B|");
}

}  // namespace
