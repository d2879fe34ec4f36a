#pragma once
// Gives a test its own link folder for the window registry and DDE, so that tests running
// side by side never see each other's programs: XDG_RUNTIME_DIR points into a fresh
// temporary folder while the object lives, and programs the test starts inherit it.

#include "test_support/temp_folder.h"

#include <optional>
#include <string>

namespace test_support {

class IsolatedLinks {
 public:
  IsolatedLinks();
  ~IsolatedLinks();
  IsolatedLinks(const IsolatedLinks&) = delete;
  IsolatedLinks& operator=(const IsolatedLinks&) = delete;

  // What XDG_RUNTIME_DIR is for the test.
  const std::filesystem::path& runtime_folder() const { return runtime_.host(); }

 private:
  TempFolder runtime_;
  std::optional<std::string> previous_;
};

}  // namespace test_support
