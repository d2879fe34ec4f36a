/*
 * Builds and reads the messages used to choose an image: the request carries a path and a pattern,
 * the answer one full path. Both sides rely on the same field order.
 */
#include "framework/commande_image.h"

#include "framework/gestdde.h"

namespace Commande_Image {

std::string Demande(const std::string& chemin, const std::string& motif) { return chemin + ";" + motif + ";"; }

Demande_Lue Lire_Demande(const std::string& demande) {
  return {.chemin = GESTDDE::Champ_Extrait(demande, 1, ";"), .motif = GESTDDE::Champ_Extrait(demande, 2, ";")};
}

// Adds the backslash only when it is missing, so "C:\IMG" and "C:\IMG\" lead to the same path.
std::string Chemin_Choisi(const std::string& dossier, const std::string& fichier) {
  const bool separe = !dossier.empty() && dossier.back() == '\\';
  return dossier + (separe ? "" : "\\") + fichier;
}

// The path is a single field, so Fichier_Lu would cut it at a semicolon.
std::string Reponse(const std::string& dossier, const std::string& fichier) { return Chemin_Choisi(dossier, fichier) + ";"; }

std::string Fichier_Lu(const std::string& reponse) { return GESTDDE::Champ_Extrait(reponse, 1, ";"); }

}  // namespace Commande_Image
