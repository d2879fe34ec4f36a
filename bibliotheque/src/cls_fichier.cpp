/*
 * Sets a descriptor's default folders from the running program's identity and dates it from its
 * standard file.
 */
#include "bibliotheque/cls_fichier.h"

#include "framework/gestfich.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/vb/dates.h"

#include <exception>

CLS_Fichier::CLS_Fichier()
    : chemin_stockage_(platform::app::Identity().temp_folder),
      chemin_travail_(platform::app::Identity().temp_folder),
      chemin_standard_(platform::app::Identity().settings_folder),
      date_modification_(platform::vb::DateSerial(1971, 4, 16)) {}

void CLS_Fichier::Nom_Standard(const std::string& v) {
  nom_standard_ = v;
  if (v.empty()) return;
  // The folder is read now, so it must be set before the name; changing it later does not refresh
  // the date.
  const std::string chemin = chemin_standard_ + v;
  try {
    if (!GESTFICH::Fichier_Existe(chemin).empty()) date_modification_ = platform::files::FileDateTime(chemin);
  } catch (const std::exception&) {
    // The date stays as it was.
  }
}
