/*
 * Claims numbered temporary names by trying to create each file in turn, and deletes such a file
 * when asked.
 */
#include "fichier_temporaire.h"

#include "framework/gestfich.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"

namespace impression {

std::string Fichier_Temporaire_Reserver(std::int32_t dernier) {
  const platform::app::ProgramIdentity& programme = platform::app::Identity();
  for (std::int32_t k = 1; k <= dernier; ++k) {
    const std::string nom = programme.temp_folder + "~" + programme.product_word + "IMP" + std::to_string(k) + ".000";
    // The creation is itself the test: a separate look beforehand would leave a gap for another
    // program.
    if (platform::files::CreateNew(nom)) return nom;
  }
  return "";
}

void Fichier_Supprimer(const std::string& chemin) {
  if (!chemin.empty() && !GESTFICH::Fichier_Existe(chemin).empty()) platform::files::Kill(chemin);
}

}  // namespace impression
