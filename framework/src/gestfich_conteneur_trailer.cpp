/*
 * Reads the trailer at the end of a container and offers the version and comment queries built on
 * it. The trailer is parsed from its last byte backwards, because its fields end the file: for
 * ";A.TXT;12;1;Note;1.1", successive calls of Field give "1.1", "Note", "1", "12" and "A.TXT".
 * Fields must therefore be asked for in that order, each call moving the shared position. Faults
 * in the trailer travel as exceptions, which the public queries turn into 0 or an empty text.
 */
#include "gestfich_conteneur_trailer.h"

#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "framework/gestwin.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <algorithm>

namespace GESTFICH {
namespace conteneur {
namespace {

constexpr std::int64_t kBlock = 4096;

}  // namespace

OpenedFile::OpenedFile(const std::string& chemin, std::int16_t mode)
    : number_(Fichier_Ouvre(chemin, mode, 0, false)) {}

OpenedFile::~OpenedFile() {
  // Number 0 means that nothing was opened, so there is nothing to close.
  if (number_ == 0) return;
  try {
    platform::files::Close(number_);
  } catch (const platform::vb::Error&) {
    // Nothing was buffered: every write went through when it was made.
  }
}

BackwardReader::BackwardReader(std::int16_t number)
    : number_(number), position_(platform::files::LOF(number)), block_start_(position_) {}

// The block starts out empty at the end of the file, so the first call loads it. With 5000 bytes,
// that load covers offsets 904 to 4999 and the next one 0 to 903.
char BackwardReader::Previous() {
  if (position_ <= 0) platform::vb::Raise(platform::vb::kBadRecordNumber);
  if (position_ <= block_start_) {
    block_start_ = std::max<std::int64_t>(0, position_ - kBlock);
    // GetBytes counts from 1, while block_start_ counts the bytes before the block.
    block_ = platform::files::GetBytes(number_, block_start_ + 1,
                                       static_cast<std::size_t>(position_ - block_start_));
  }
  --position_;
  return block_[static_cast<std::size_t>(position_ - block_start_)];
}

std::string BackwardReader::Field(std::size_t maximum) {
  std::string gathered;  // last byte first
  while (true) {
    const char byte = Previous();
    gathered.push_back(byte);
    if (byte == ';') break;
    // Tested after the separator, so a field of exactly `maximum` bytes still passes.
    if (gathered.size() > maximum) platform::vb::Raise(platform::vb::kBadRecordNumber);
  }
  gathered.pop_back();
  return std::string(gathered.rbegin(), gathered.rend());
}

std::optional<float> VersionValue(const std::string& field) {
  try {
    return platform::vb::CSng(GESTWIN::Valeur_Numerique(platform::ansi::ToUtf8(field)));
  } catch (const platform::vb::Error&) {
    return std::nullopt;
  }
}

}  // namespace conteneur

void Conteneur_Refus_Afficher() {
  platform::app::MsgBox("Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.");
}

void Conteneur_Nom_Refus_Afficher(const std::string& nom) {
  // The name as a person can read it: control characters shown as "?", a long one cut.
  constexpr std::size_t kCaracteres_Montres = 60;
  std::string montre;
  // The cast keeps the bytes of accented UTF-8 letters, negative where char is signed, from being
  // taken for control characters.
  for (const char c : nom) montre += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
  if (platform::vb::Len(montre) > kCaracteres_Montres) montre = platform::vb::Left(montre, kCaracteres_Montres) + "…";
  platform::app::MsgBox("Le nom du fichier '" + montre + "' contenu dans ce fichier est incorrect.\rSon chargement est annulé.");
}

bool Conteneur_Catalogue_Verifie(const std::string& fichier) {
  constexpr float kVersion_Catalogue = 1.1f;
  // An absent or unreadable file has version 0 and so gets the same refusal box.
  if (Fichier_Version(fichier) >= kVersion_Catalogue) return true;
  Conteneur_Refus_Afficher();
  return false;
}

float Fichier_Version(const std::string& fichier) {
  try {
    // A missing file is answered here, before Fichier_Ouvre could show an error box.
    if (Fichier_Existe(fichier).empty()) return 0;
    return Conteneur_Lu(fichier).Version();
  } catch (const std::exception&) {
    return 0;
  }
}

std::string Fichier_Commentaire(const std::string& fichier) {
  try {
    if (Fichier_Existe(fichier).empty()) return "";
    // Also empty for versions below 1.1, whose comment field is not read.
    return Conteneur_Lu(fichier).Commentaire();
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace GESTFICH
