#pragma once
// A helper program run under its own X server (Xvfb, started here), given a suite's main
// folder and the picture to keep.

#include "programme_suite.h"

#include <filesystem>
#include <string>

// The helper's output goes to `journal`; the result is its exit status.
int Sous_Xvfb(const std::string& programme, const Suite_Programme& suite, const std::filesystem::path& image,
              const std::filesystem::path& journal);
std::string Tout_Lire(const std::filesystem::path& chemin);
