#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "gestfich_conteneur_archive.h"
#include "gestfich_conteneur_trailer.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace GESTFICH {
namespace {

// A member is read and written whole, in one system call each; only a member larger than
// this is cut, so that the memory taken stays bounded.
constexpr std::int64_t kWriteBlock = std::int64_t{16} << 20;

// Appends the bytes of an open member to the new container.
void CopyMember(std::int16_t member, std::int64_t length, platform::files::WholeFileWriter& out) {
  for (std::int64_t done = 0; done < length; done += kWriteBlock) {
    const auto count = static_cast<std::size_t>(std::min(kWriteBlock, length - done));
    out.Write(platform::files::GetBytes(member, done + 1, count));
  }
}

std::string FileName(const std::string& path) {
  return platform::vb::Trim(path.substr(path.rfind('\\') + 1));
}

}  // namespace

std::int16_t Fichier_Conteneur_Ecrit(const std::string& membres, const std::string& cible,
                                     std::string& commentaire, float version,
                                     const std::string& separateur) {
  std::vector<Membre_Conteneur> liste;
  std::string rest = membres;
  while (!rest.empty()) {
    if (liste.size() == static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) return 0;
    const std::size_t cut = rest.find(separateur);
    std::string path = rest.substr(0, cut);
    rest = cut == std::string::npos ? "" : rest.substr(cut + separateur.size());
    std::string name = FileName(path);
    liste.push_back({std::move(path), std::move(name)});
  }
  return Fichier_Conteneur_Ecrit(liste, cible, commentaire, version);
}

std::int16_t Fichier_Conteneur_Ecrit(const std::vector<Membre_Conteneur>& membres, const std::string& cible,
                                     std::string& commentaire, float version) {
  try {
    if (membres.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
      platform::vb::Raise(platform::vb::kOverflow);
    }
    if (Conteneur_Avec_Archive()) conteneur::DeleteTemporaryArchive();
    // The old container stays where it is until the new one is complete beside it; a link
    // to the catalogue stays a link, and the file it names gets the new container.
    platform::files::WholeFileWriter container(platform::files::LinkTarget(cible));
    std::string entries;
    std::int16_t count = 0;
    for (const Membre_Conteneur& membre : membres) {
      ++count;
      if (membre.chemin.empty() || Fichier_Existe(membre.chemin).empty()) {
        platform::app::MsgBox(
            "Un fichier est introuvable ou inaccessible !\rL'enregistrement est annulé.",
            platform::app::Buttons::OKCancel, platform::app::Icon::Stop);
        return static_cast<std::int16_t>(-count);
      }
      const conteneur::OpenedFile member(membre.chemin, Binaire);
      if (member.number() == 0) return 0;
      const std::int64_t length = platform::files::LOF(member.number());
      CopyMember(member.number(), length, container);
      if (count == 1) entries += ';';  // the opening separator
      entries += membre.nom + ";" + std::to_string(length) + ";";
    }
    if (count == 0) entries = ";;0;";

    commentaire = platform::vb::Replace(commentaire, ";", ",");
    if (version == 0) version = 1.1f;
    const std::string trailer = entries + std::to_string(count) + ";" +
                                platform::vb::Trim(commentaire) + ";" + platform::vb::CStr(version);
    container.Write(platform::ansi::FromUtf8(trailer));
    container.Commit();

    if (Conteneur_Avec_Archive()) conteneur::DeleteTemporaryArchive();
    return count;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace GESTFICH
