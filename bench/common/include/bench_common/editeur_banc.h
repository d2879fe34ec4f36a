#pragma once
// An editor of the suite driven from a benchmark as its caller drives it: a link folder of
// the run's own, a DDE execute it must acknowledge, and the end of its process.

#include "platform/process/shell.h"

#include <filesystem>
#include <string>

namespace bench {

// Links of this run live in a folder under `racine`: on a shared machine, another run or a
// test that starts an editor under the same service name would otherwise answer for ours.
void Liens_Isoler(const std::filesystem::path& racine);

// True when the service `sujet` ("MISTREL|PRINCIPALE") acknowledges `commande`.
bool Pret(const std::string& sujet, const std::string& commande);

// Waits up to 30 s for the task to end, and kills it when it has not.
void Attendre_Fin(platform::process::TaskId tache);

}  // namespace bench
