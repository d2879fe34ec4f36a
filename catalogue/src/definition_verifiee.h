#pragma once
// What a catalogue's definition holds that the store cannot use: a value list that lists a
// code twice or a code beyond 16 bits, a column of a list whose numbers are none, or a
// property of an unknown type or whose unit is beyond 16 bits.

#include <string>
#include <vector>

namespace definition_verifiee {

// The first fault of the definition's lines, in words a person reads in the reader's box;
// "" when the store can use the whole definition. One pass over the lines.
std::string Defaut(const std::vector<std::string>& lignes);

}  // namespace definition_verifiee
