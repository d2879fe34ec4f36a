#pragma once
// A copy of the demo suite folder that the build laid out, made once for the test program,
// and a fixture whose program identity points at it, with boxes scripted (an unexpected one
// fails the test).

#include "catalogues_demo.h"
#include "dossier_suite.h"
#include "platform/app/program_identity.h"
#include "sources_demo.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The options that build a suite into `principal` from the sources of this build.
demo::Options_Suite Options_Demo(const std::filesystem::path& principal);

// The suite folder shared by the tests of the program (its main folder ends with "ZOLTWIN").
const std::filesystem::path& Suite_Demo();

class SuiteTest : public ::testing::Test {
 protected:
  SuiteTest();
  ~SuiteTest() override;

  // Windows forms of the suite's folders, with final "\".
  std::string Parametrage() const { return platform::app::Identity().settings_folder; }
  std::string Etude() const { return platform::app::Identity().main_folder + demo::kDossier_Etude_Demo; }
  // The source table of a catalogue ("departements", "station").
  demo::Tableau_Source Source(const std::string& dossier, const std::string& table) const;

  test_support::ScriptedInteraction boxes;

 private:
  platform::app::ProgramIdentity precedente_;
};

// The catalogue of that code among the demo catalogues.
const demo::Catalogue_Demo& Catalogue(const std::string& code);

// Names the rows of a table of cases by their catalogue code.
struct Nom_Du_Code {
  std::string operator()(const ::testing::TestParamInfo<std::string>& info) const { return info.param; }
};
