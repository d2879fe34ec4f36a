#pragma once
// A helper program run under its own X server (Xvfb, started for it) on a suite folder, as
// the screenshot and keyboard tests of the editors run theirs.

#include "programme_suite.h"

#include <filesystem>
#include <string>

// Runs `programme` with the suite's main folder and the picture to keep as its arguments; its
// output goes to `journal`. The shell's status.
int Sous_Xvfb(const std::string& programme, const Suite_Programme& suite, const std::filesystem::path& image,
              const std::filesystem::path& journal);

// The whole text of a file, "" when it cannot be read.
std::string Tout_Lire(const std::filesystem::path& chemin);
