#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "gestfich_conteneur_archive.h"
#include "gestfich_conteneur_trailer.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/files/binary_access.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/zip/entry_names.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace GESTFICH {
namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

constexpr std::int64_t kReadBlock = 40000;

struct Member {
  std::string name;
  std::int64_t start;  // bytes of the container before the member's first byte
  std::int64_t length;
};

void ShowRefusedFile() {
  MsgBox("Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.");
}

// A member length: decimal digits that fit in the `available` bytes before it.
std::optional<std::int64_t> Length(const std::string& field, std::int64_t available) {
  if (field.empty() || field.size() > 18) return std::nullopt;
  if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const std::int64_t length = std::stoll(field);
  if (length > available) return std::nullopt;
  return length;
}

// The `count` member entries of the trailer, from the last member to the first, once every
// name and length has been found sound: a name is one plain file name (it chooses a file of
// the folder) and the lengths fit in the bytes before the trailer.
std::optional<std::vector<Member>> ReadMembers(conteneur::BackwardReader& reader, int count) {
  std::vector<std::pair<std::string, std::string>> entries;  // name, length
  for (int i = 0; i < count; ++i) {
    std::string length = *reader.Field();
    std::string name = platform::ansi::ToUtf8(*reader.Field());
    entries.emplace_back(std::move(name), std::move(length));
  }
  std::vector<Member> members;
  std::int64_t end = reader.Position();
  for (auto& [name, length_field] : entries) {
    const auto length = Length(length_field, end);
    if (!length || !platform::zip::IsPlainFileName(name)) return std::nullopt;
    end -= *length;
    members.push_back({std::move(name), end, *length});
  }
  return members;
}

// Writes one member into the folder; false when the user keeps the existing file or the
// file cannot be written.
bool ExtractMember(std::int16_t container, const Member& member, const std::string& dossier) {
  const std::string path = dossier + member.name;
  if (!Fichier_Existe(path).empty() &&
      MsgBox("Voulez-vous écraser le fichier '" + path + "' ?", Buttons::YesNo, Icon::None,
             "Ouverture fichier ZOLTWIN") == Answer::No) {
    return false;
  }
  {
    const conteneur::OpenedFile emptied(path, Sortie);
    if (emptied.number() == 0) return false;
  }
  const conteneur::OpenedFile out(path, Binaire);
  if (out.number() == 0) return false;
  try {
    for (std::int64_t done = 0; done < member.length; done += kReadBlock) {
      const auto count = static_cast<std::size_t>(std::min(kReadBlock, member.length - done));
      platform::files::PutBytes(
          out.number(), done + 1,
          platform::files::GetBytes(container, member.start + done + 1, count));
    }
  } catch (const platform::vb::Error&) {
    MsgBox(
        "Le poste de travail est saturé.\rLa mémoire disponible est insuffisante. "
        "Redémarrez votre ordinateur et essayez à nouveau l'exécution de ce programme.",
        Buttons::OKCancel, Icon::Stop, "Lecture des fichiers VESTRALON");
    return false;
  }
  return true;
}

}  // namespace

bool Fichier_Conteneur_Lit(const std::string& fichier, std::string dossier) {
  try {
    const bool with_archive = Conteneur_Avec_Archive();
    if (with_archive) conteneur::DeleteTemporaryArchive();
    if (dossier.empty() || dossier.back() != '\\') dossier += '\\';
    const conteneur::OpenedFile container(fichier, Binaire);
    if (container.number() == 0) return false;
    conteneur::BackwardReader reader(container.number());

    const float version = conteneur::VersionValue(*reader.Field());
    if (version < 1.0f) {
      ShowRefusedFile();
      return false;
    }
    if (version >= 1.1f) reader.Field();  // the comment
    const int count =
        platform::vb::CInt(platform::vb::Val(platform::ansi::ToUtf8(*reader.Field())));
    const auto members = ReadMembers(reader, count);
    if (!members) {
      ShowRefusedFile();
      return false;
    }
    for (const Member& member : *members) {
      if (!ExtractMember(container.number(), member, dossier)) return false;
    }

    if (with_archive && version >= conteneur::kArchiveVersion &&
        !Fichier_Existe(dossier + conteneur::kArchiveMember).empty() &&
        !conteneur::UnpackArchive(dossier)) {
      return false;
    }
    if (with_archive) conteneur::DeleteTemporaryArchive();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace GESTFICH
