#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "gestfich_conteneur_archive.h"
#include "gestfich_conteneur_trailer.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "platform/zip/entry_names.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace GESTFICH {
namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

struct Member {
  std::string name;
  std::int64_t start;  // bytes of the container before the member's first byte
  std::int64_t length;
};

// Decimal digits only, at most `maximum`.
std::optional<std::int64_t> Decimal(const std::string& field, std::int64_t maximum) {
  if (field.empty() || field.size() > 18) return std::nullopt;
  if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const std::int64_t value = std::stoll(field);
  if (value > maximum) return std::nullopt;
  return value;
}

// The `count` member entries of the trailer, from the last member to the first, once every
// name and length has been found sound: a name is one plain file name (it chooses a file of
// the folder) that is not forbidden, and the lengths fit in the bytes before the trailer.
// Nothing when a length cannot be trusted; `refuse` receives the first name that is unfit.
std::optional<std::vector<Member>> ReadMembers(conteneur::BackwardReader& reader, std::int64_t count,
                                               const std::function<bool(const std::string&)>& nom_interdit,
                                               std::optional<std::string>& refuse) {
  std::vector<std::pair<std::string, std::string>> entries;  // name, length
  for (std::int64_t i = 0; i < count; ++i) {
    std::string length = reader.Field(conteneur::kNumberFieldLimit);
    std::string name = platform::ansi::ToUtf8(reader.Field(conteneur::kNameFieldLimit));
    entries.emplace_back(std::move(name), std::move(length));
  }
  std::vector<Member> members;
  std::int64_t end = reader.Position();
  for (auto& [name, length_field] : entries) {
    const auto length = Decimal(length_field, end);
    if (!length) return std::nullopt;
    if (!refuse && (!platform::zip::IsPlainFileName(name) || (nom_interdit && nom_interdit(name)))) refuse = name;
    end -= *length;
    members.push_back({std::move(name), end, *length});
  }
  return members;
}

// Writes one member into the folder, replacing whatever entry bears its name, unless `pris`
// takes it; false when the user keeps the existing file or the file cannot be written.
bool ExtractMember(std::int16_t container, const Member& member, const std::string& dossier,
                   std::set<std::string>& present, const Conteneur_Lu::Membre_Pris& pris,
                   const std::string& file_name) {
  const std::string path = dossier + file_name;
  const bool replaced = present.count(platform::vb::UCase(file_name)) > 0;
  if (replaced && MsgBox("Voulez-vous écraser le fichier '" + path + "' ?", Buttons::YesNo, Icon::None,
                         "Ouverture fichier ZOLTWIN") == Answer::No) {
    return false;
  }
  try {
    std::string bytes;
    if (member.length > 0) {
      bytes = platform::files::GetBytes(container, member.start + 1, static_cast<std::size_t>(member.length));
    }
    // A name that the folder does not hold is made in one step; one that stands there is
    // replaced whole.
    if ((replaced || !pris || !pris(member.name, bytes)) && (replaced || !platform::files::CreateNew(path, bytes))) {
      platform::files::WholeFileWriter out(path, platform::files::Durability::Working);
      out.Write(bytes);
      out.Commit();
    }
  } catch (const std::exception&) {
    MsgBox(
        "Le poste de travail est saturé.\rLa mémoire disponible est insuffisante. "
        "Redémarrez votre ordinateur et essayez à nouveau l'exécution de ce programme.",
        Buttons::OKCancel, Icon::Stop, "Lecture des fichiers VESTRALON");
    return false;
  }
  present.insert(platform::vb::UCase(file_name));
  return true;
}

}  // namespace

struct Conteneur_Lu::Etat {
  explicit Etat(const std::string& fichier) : file(fichier, Binaire) {}

  conteneur::OpenedFile file;
  std::optional<conteneur::BackwardReader> reader;
  std::optional<std::string> version;  // the field as it stands, nothing when unread
  std::optional<std::string> comment;  // read from version 1.1
  bool truncated = false;              // the start of the file reached inside the trailer
  bool failed = false;                 // the file could not be read
  bool read = false;                   // Lit has been called
};

Conteneur_Lu::Conteneur_Lu(const std::string& fichier) : etat_(std::make_unique<Etat>(fichier)) {
  if (etat_->file.number() == 0) return;
  try {
    etat_->reader.emplace(etat_->file.number());
    etat_->version = etat_->reader->Field(conteneur::kVersionFieldLimit);
    const auto value = conteneur::VersionValue(*etat_->version);
    if (value && *value >= 1.1f) etat_->comment = etat_->reader->Field(conteneur::kCommentFieldLimit);
  } catch (const platform::vb::Error&) {
    etat_->truncated = true;
  } catch (const std::exception&) {
    etat_->failed = true;
  }
}

Conteneur_Lu::~Conteneur_Lu() = default;

float Conteneur_Lu::Version() const {
  if (!etat_->version || etat_->version->size() > conteneur::kVersionFieldMaximum) return 0;
  return conteneur::VersionValue(*etat_->version).value_or(0.0f);
}

std::string Conteneur_Lu::Commentaire() const {
  if (Version() < 1.1f || !etat_->comment) return "";
  return platform::ansi::ToUtf8(*etat_->comment);
}

bool Conteneur_Lu::Lit(std::string dossier, const std::function<bool(const std::string&)>& nom_interdit,
                       const Membre_Pris& pris, const Nom_Fichier& nom_fichier, const Nom_Fichier& nom_archive) {
  Etat& etat = *etat_;
  // The temporary archive is the reader's own, whatever the end of the reading.
  const auto Echec = [] {
    try {
      if (Conteneur_Avec_Archive()) conteneur::DeleteTemporaryArchive();
    } catch (const std::exception&) {
      // Kept by the system: the next reading deletes it first.
    }
    return false;
  };
  if (etat.read) return false;
  etat.read = true;
  try {
    const bool with_archive = Conteneur_Avec_Archive();
    if (with_archive) conteneur::DeleteTemporaryArchive();
    if (dossier.empty() || dossier.back() != '\\') dossier += '\\';
    if (etat.file.number() == 0 || etat.failed) return false;

    // The members of the container, or nothing when its trailer cannot be trusted.
    std::optional<std::vector<Member>> members;
    std::optional<std::string> refuse;
    float version = 0;
    if (!etat.truncated) {
      try {
        const auto value = conteneur::VersionValue(*etat.version);
        if (value && *value >= 1.0f) {
          version = *value;
          const auto count = Decimal(etat.reader->Field(conteneur::kNumberFieldLimit), conteneur::kMaximumMembers);
          if (count) members = ReadMembers(*etat.reader, *count, nom_interdit, refuse);
        }
      } catch (const platform::vb::Error&) {
        members.reset();
      }
    }
    if (!members) {
      Conteneur_Refus_Afficher();
      return false;
    }
    if (refuse) {
      Conteneur_Nom_Refus_Afficher(*refuse);
      return false;
    }
    // The names the members take in the folder, all found sound before any is written:
    // a name the host cannot hold (too long) is refused as any other unfit name.
    std::vector<std::string> file_names;
    for (const Member& member : *members) {
      file_names.push_back(nom_fichier ? nom_fichier(member.name) : member.name);
      if (!file_names.back().empty() && !platform::zip::IsPlainFileName(file_names.back())) {
        Conteneur_Nom_Refus_Afficher(member.name);
        return false;
      }
    }
    // One listing of the folder, kept true as members are written: asking it again for
    // each member would make the reading quadratic in their number.
    std::set<std::string> present;
    for (const std::string& name : platform::files::DirList(dossier)) present.insert(platform::vb::UCase(name));
    for (std::size_t k = 0; k < members->size(); ++k) {
      if (file_names[k].empty()) continue;
      if (!ExtractMember(etat.file.number(), (*members)[k], dossier, present, pris, file_names[k])) return Echec();
    }

    if (with_archive && version >= conteneur::kArchiveVersion &&
        present.count(platform::vb::UCase(conteneur::kArchiveMember)) > 0 &&
        !conteneur::UnpackArchive(dossier, nom_interdit, nom_archive ? nom_archive : nom_fichier)) {
      return Echec();
    }
    if (with_archive) conteneur::DeleteTemporaryArchive();
    return true;
  } catch (const std::exception&) {
    return Echec();
  }
}

bool Fichier_Conteneur_Lit(const std::string& fichier, std::string dossier,
                           const std::function<bool(const std::string&)>& nom_interdit) {
  try {
    Conteneur_Lu container(fichier);
    return container.Lit(std::move(dossier), nom_interdit);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace GESTFICH
