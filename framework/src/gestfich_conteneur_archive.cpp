/*
 * Unpacks the zip archive that a container may carry as an ordinary member, and removes its
 * leftovers. Conteneur_Lu::Lit calls UnpackArchive after it has written the members, so the
 * archive already lies in the target folder. Two callbacks then steer the extraction: one refuses
 * entries, the other filters them. A process-wide switch, on by default, lets the reader and the
 * writer leave out the archive steps.
 */
#include "gestfich_conteneur_archive.h"

#include "gestfich_conteneur_trailer.h"

#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/zip/archive.h"

#include <filesystem>
#include <optional>

namespace GESTFICH {
namespace {

bool& WithArchive() {
  static bool with_archive = true;
  return with_archive;
}

}  // namespace

void Conteneur_Avec_Archive(bool avec_archive) { WithArchive() = avec_archive; }

bool Conteneur_Avec_Archive() { return WithArchive(); }

// A std::string must not be built from a null pointer, so null becomes an empty text.
std::string Chaine_Depuis_Pointeur(const char* texte) { return texte == nullptr ? "" : texte; }

namespace conteneur {

void DeleteTemporaryArchive() {
  // The folder and the name are joined as they are, so temp_folder has to end with its separator.
  const std::string archive = platform::app::Identity().temp_folder + kArchiveMember;
  if (!Fichier_Existe(archive).empty()) platform::files::Kill(archive);
}

bool UnpackArchive(const std::string& dossier, const std::function<bool(const std::string&)>& nom_interdit,
                   const std::function<std::string(const std::string&)>& nom_fichier) {
  using platform::zip::Extraction;
  const std::string archive_path = dossier + kArchiveMember;
  platform::zip::Archive archive;
  if (!archive.Open(platform::files::HostPath(archive_path))) {
    platform::app::MsgBox(Chaine_Depuis_Pointeur(archive.LastErrorAsText()));
    // True although nothing was unpacked: Lit goes on and keeps the members it has already
    // written.
    return true;
  }
  // An entry is a member like any other: a name of another store is refused, and a file
  // it would replace is replaced only after the question.
  bool kept = false;
  std::optional<std::string> forbidden;
  const auto accept = [&](const std::filesystem::path& relative) {
    const std::string name = platform::files::WindowsPath(relative);
    if (nom_interdit && nom_interdit(relative.filename().string())) {
      // Kept outside the lambda so that the refusal can be told apart from the user's No once
      // ExtractAll returns.
      forbidden = relative.filename().string();
      return false;
    }
    const std::string path = dossier + name;
    std::error_code ignored;
    if (std::filesystem::exists(platform::files::HostPath(path), ignored) &&
        platform::app::MsgBox("Voulez-vous écraser le fichier '" + path + "' ?", platform::app::Buttons::YesNo,
                              platform::app::Icon::None, "Ouverture fichier ZOLTWIN") == platform::app::Answer::No) {
      kept = true;
      return false;
    }
    return true;
  };
  const auto keep = [&](const std::filesystem::path& relative, bool folder) {
    const std::string name = relative.filename().string();
    // With a naming function, "SUB\A.TXT", folders and a nested "ZOLTW.ZIP" are all left out.
    return !nom_fichier || (!folder && !relative.has_parent_path() && name != kArchiveMember && !nom_fichier(name).empty());
  };
  platform::zip::Limits limits;
  limits.entries = static_cast<std::uint64_t>(kMaximumMembers);
  const Extraction extraction = archive.ExtractAll(platform::files::HostPath(dossier), limits, accept, keep);
  if (extraction == Extraction::TooLarge || forbidden) {
    // Closed before Kill, since Windows normally refuses to delete an open file.
    archive.Close();
    platform::files::Kill(archive_path);
    if (forbidden) {
      Conteneur_Nom_Refus_Afficher(*forbidden);
    } else {
      platform::app::MsgBox(Chaine_Depuis_Pointeur(archive.LastErrorAsText()) + "\rSon chargement est annulé.");
    }
    return false;
  }
  // Returning here leaves the archive in the folder, as Kill is not reached.
  if (kept) return false;
  if (extraction != Extraction::Done) {
    platform::app::MsgBox(Chaine_Depuis_Pointeur(archive.LastErrorAsText()));
    // Only a refused extraction counts as failure; after other errors the caller carries on.
    return extraction != Extraction::Refused;
  }
  archive.Close();
  platform::files::Kill(archive_path);
  return true;
}

}  // namespace conteneur
}  // namespace GESTFICH
