/*
 * Returns the last field of a list together with its separator, by cutting fields off the front:
 * "a;b;c" is first closed as "a;b;c;", then shrinks to "b;c;" and "c;".
 */
#include "framework/gestdde.h"

#include "platform/vb/strings.h"

namespace GESTDDE {

std::string Liste_dernier_element(const std::string& liste, const std::string& separateur) {
  std::string reste = platform::vb::Trim(liste);
  if (separateur.empty()) return reste;
  if (reste.size() < separateur.size() ||
      reste.compare(reste.size() - separateur.size(), separateur.size(), separateur) != 0) {
    reste += separateur;
  }
  // The text ends with a separator here, so the search succeeds each time; the loop stops when the
  // first separator is also the final one.
  for (auto at = reste.find(separateur); at + separateur.size() < reste.size(); at = reste.find(separateur)) {
    reste.erase(0, at + separateur.size());
  }
  return reste;
}

}  // namespace GESTDDE
