#pragma once
// The suite's page-layout utility (ZOLT_MP) and spooler (ZOLT_SPL), other programs of the
// main folder, started with a command line. A window of a utility is looked up only
// among the windows of the program this one started for it.

#include <cstdint>
#include <string>

// Command 1 opens (2 when the utility is present), command 2 closes (1); 0 when the
// utility is missing, for another command or after a failure. The standard layout writes
// its title and short name back; a missing layout file may be replaced by the standard one.
std::int16_t Appel_Utilitaire_pagination(const std::string& chemin_principal, std::int16_t commande,
                                         std::string& fichier, std::string& titre, std::int16_t numero,
                                         std::string& nom_court);

// Command 1 sends the job file through a queue file and gives the spooler's task id (0 when
// nothing was started); command 2 closes the spooler's window and gives 0. An empty queue
// letter takes the first free one.
std::int32_t Appel_Utilitaire_Spooler(const std::string& chemin_principal, std::int16_t commande,
                                      const std::string& fichier_travail, const std::string& lettre,
                                      std::int16_t instance, const std::string& mode, std::int16_t numero,
                                      const std::string& titre, std::int16_t numero2);
