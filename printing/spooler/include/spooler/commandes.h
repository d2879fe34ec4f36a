#pragma once
// The command lines of the suite's print utilities, run in the main folder `principal`
// (Windows form, final "\"). Each ends with 0 when done, 1 when it could not do what
// it was asked and 2 when the command line is not one it knows; every failure is told
// in a box, never left to a crash.

#include "spooler/sorties.h"

#include <string>

namespace spooler {

// The spooler: "<letter>;<instance>;<mode>;<number>;<title>;<number 2>;<version>;" takes
// the queue file "<principal>TMP\~~IMP<letter><instance>.TMP", which it owns and deletes,
// and shows it (mode "V"), prints it ("I") or exports it as a PDF file ("E", to the file
// the user chooses). "0;0;0;<text>;" clears the queue of the files no spooler took.
int Spooler_Executer(const std::string& ligne, const std::string& principal, Sorties& sorties);

// The page-layout utility: "<layout file>;<layout title>;<number>;<short name>;<version>;"
// shows the layout (the standard "PARAMETR\IMP_STD.DAT" when the file is empty) in the
// window "Gestionnaire de Rapports :  <title>".
int Pagination_Executer(const std::string& ligne, const std::string& principal, Sorties& sorties);

}  // namespace spooler
