/*
 * Holds the process-wide identity; SetIdentity replaces it whole, and references already obtained
 * from Identity() then show the new values.
 */
#include "platform/app/program_identity.h"

#include <utility>

namespace platform::app {
namespace {

ProgramIdentity& Current() {
  static ProgramIdentity identity;
  return identity;
}

}  // namespace

const ProgramIdentity& Identity() { return Current(); }

void SetIdentity(ProgramIdentity identity) { Current() = std::move(identity); }

}  // namespace platform::app
