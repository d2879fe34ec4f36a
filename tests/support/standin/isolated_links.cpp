/*
 * Points XDG_RUNTIME_DIR at a temporary folder for the life of the object, then puts the earlier
 * state back.
 */
#include "test_support/isolated_links.h"

#include <cstdlib>

namespace test_support {

IsolatedLinks::IsolatedLinks() {
  // Copied into a string, because setenv may invalidate the pointer getenv returned.
  if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previous_ = previous;
  setenv("XDG_RUNTIME_DIR", runtime_.host().c_str(), 1);
}

IsolatedLinks::~IsolatedLinks() {
  // A variable that was not set before is removed, not left empty.
  if (previous_) {
    setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace test_support
