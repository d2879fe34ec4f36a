#pragma once
// The request to the image chooser and its reply, kept in window 4's Commande.

#include <string>

namespace Commande_Image {

// "<folder or image path>;<file pattern>;".
std::string Demande(const std::string& chemin, const std::string& motif);
struct Demande_Lue {
  std::string chemin;
  std::string motif;
};
Demande_Lue Lire_Demande(const std::string& demande);

// The chosen file "<folder>\<file>", one backslash between them, and the reply naming it.
std::string Chemin_Choisi(const std::string& dossier, const std::string& fichier);
std::string Reponse(const std::string& dossier, const std::string& fichier);
// The chosen file of a reply, "" after a cancel.
std::string Fichier_Lu(const std::string& reponse);

}  // namespace Commande_Image
