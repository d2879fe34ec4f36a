#pragma once
// The command line an editor is started with: "<file>;<title>;<study>;<caller topic>;<run mode>".

#include <string>

struct Ligne_Commande_Bibliotheque {
  std::string fichier;
  std::string titre;
  std::string etude;
  std::string appelant;  // the caller's DDE topic, also the exit command
  std::string mode;
};

// A line without ";" is the file alone. The title is free text that may hold ";": when the
// line has more than five fields, the first is the file, the last three the study, the
// caller and the mode, and the title is all that lies between.
Ligne_Commande_Bibliotheque Ligne_Commande_Lire(const std::string& ligne);
