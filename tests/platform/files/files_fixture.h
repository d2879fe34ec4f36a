#pragma once
// A fresh folder for each test of the file layer; every file number left open is closed
// before the folder goes.

#include "platform/files/file_table.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::files::CloseAll(); }

  // Creates a host folder (and its parents) inside the test folder.
  void MakeFolder(const std::string& host_relative) const {
    std::filesystem::create_directories(folder_.host() / host_relative);
  }
  // Creates a host file inside the test folder, by its exact host name.
  void MakeFile(const std::string& host_relative, const std::string& bytes = "") const {
    const auto path = folder_.host() / host_relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  test_support::TempFolder folder_;
};
