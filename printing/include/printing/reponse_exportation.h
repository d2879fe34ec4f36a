#pragma once
// How an export ended, told by the spooler to the program that handed it the job: the
// spooler answers once it is done, naming the PDF file it wrote, or none when the user
// chose none or the file could not be written. The answer names the spooler's task, so
// that each waiting program takes only the answer of the spooler it started.

#include <cstdint>
#include <functional>
#include <string>

namespace impression {

// Before the spooler is started, so that no answer comes before this program hears it;
// false when it cannot hear one.
bool Exportation_Ecouter();
// The spooler `tache` (0 when none started) was handed an export: `fin` runs later, from the
// event loop, with true when the spooler answers with a file that exists, false when it
// answers with none or with a file that is not there.
void Exportation_Attendre(std::int64_t tache, std::function<void(bool)> fin);

// In the spooler: tells the waiting program the file written, "" when none was.
void Exportation_Repondre(const std::string& fichier);

}  // namespace impression
