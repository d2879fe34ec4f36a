#pragma once
// The utilities' boxes, titled as the suite's print manager.

#include <string>

namespace spooler::detail {

void Message(const std::string& texte);

// Field k (from 1) of a command line whose fields each end with ";", trimmed.
std::string Champ(const std::string& ligne, int k);

}  // namespace spooler::detail
