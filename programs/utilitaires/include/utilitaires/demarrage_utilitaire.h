#pragma once
// The start of a print utility: the application, its identity in the suite's main folder
// (the folder it was started from), then its command line run.

#include "spooler/sorties.h"

#include <functional>
#include <string>

using Commande_Utilitaire = std::function<int(const std::string& ligne, const std::string& principal, spooler::Sorties&)>;

int Utilitaire_Demarrer(int argc, char** argv, const std::string& titre, const Commande_Utilitaire& commande);
