#include "gestfich_conteneur_archive.h"

#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/zip/archive.h"

namespace GESTFICH {
namespace {

bool& WithArchive() {
  static bool with_archive = true;
  return with_archive;
}

}  // namespace

void Conteneur_Avec_Archive(bool avec_archive) { WithArchive() = avec_archive; }

bool Conteneur_Avec_Archive() { return WithArchive(); }

std::string Chaine_Depuis_Pointeur(const char* texte) { return texte == nullptr ? "" : texte; }

namespace conteneur {

void DeleteTemporaryArchive() {
  const std::string archive = platform::app::Identity().temp_folder + kArchiveMember;
  if (!Fichier_Existe(archive).empty()) platform::files::Kill(archive);
}

bool UnpackArchive(const std::string& dossier) {
  using platform::zip::Extraction;
  const std::string archive_path = dossier + kArchiveMember;
  platform::zip::Archive archive;
  if (!archive.Open(platform::files::HostPath(archive_path))) {
    platform::app::MsgBox(Chaine_Depuis_Pointeur(archive.LastErrorAsText()));
    return true;
  }
  const Extraction extraction = archive.ExtractAll(platform::files::HostPath(dossier));
  if (extraction != Extraction::Done) {
    platform::app::MsgBox(Chaine_Depuis_Pointeur(archive.LastErrorAsText()));
    return extraction != Extraction::Refused;
  }
  archive.Close();
  platform::files::Kill(archive_path);
  return true;
}

}  // namespace conteneur
}  // namespace GESTFICH
