/*
 * Runs bodies through Procedure, which returns their result or, when they throw, shows the
 * exception's description in a box and gives the failure value.
 */
#include "platform/app/procedure.h"

#include "platform/vb/error.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::app::Procedure;

TEST(ProcedureTest, ABodyThatEndsGivesItsResultAndNoBox) {
  test_support::ScriptedInteraction boxes;
  EXPECT_EQ(Procedure(std::string("échec"), [] { return std::string("fait"); }), "fait");
}

TEST(ProcedureTest, AnExceptionShowsItsDescriptionAndGivesTheFailureValue) {
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Fichier introuvable");
  boxes.ExpectBox("plus de place");
  // The lambda states its return type because it has no return statement to deduce int from.
  EXPECT_EQ(Procedure(-1, []() -> int { platform::vb::Raise(platform::vb::kFileNotFound); }), -1);
  bool fin_atteinte = false;
  // This form takes no failure value.
  Procedure([&] {
    throw std::length_error("plus de place");
    fin_atteinte = true;
  });
  EXPECT_FALSE(fin_atteinte);
}

}  // namespace
