#include "definition_texte.h"

#include "framework/gestfich.h"
#include "platform/ansi/windows1252.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace definition_texte {
namespace {

template <typename Entier_T>
Entier_T Arrondi(const std::string& ligne) {
  const double valeur = platform::vb::RoundHalfEven(platform::vb::Val(ligne));
  const double bas = std::numeric_limits<Entier_T>::min();
  const double haut = std::numeric_limits<Entier_T>::max();
  return static_cast<Entier_T>(std::clamp(std::isnan(valeur) ? 0.0 : valeur, bas, haut));
}

// The last files read, each kept while nothing changes it: the store reads its definition
// again at every change of table, and its families file at every change of a family, one
// after the other; the two stores of a transfer read theirs in turn.
struct Lecture {
  std::string chemin;
  platform::files::FileStamp empreinte;
  std::shared_ptr<const std::vector<std::string>> lignes;
};

constexpr std::size_t kLectures_Gardees = 8;

std::vector<Lecture>& Dernieres_Lectures() {
  static std::vector<Lecture> lectures;
  return lectures;
}

void Garder(const std::string& chemin, const platform::files::FileStamp& empreinte,
            std::shared_ptr<const std::vector<std::string>> lignes) {
  std::vector<Lecture>& lectures = Dernieres_Lectures();
  if (lectures.size() == kLectures_Gardees) lectures.erase(lectures.begin());
  lectures.push_back({chemin, empreinte, std::move(lignes)});
}

// Whether reading the file back gives the line as it was written: one line, every
// character of which has its byte.
bool Relue_Telle(const std::string& ligne) {
  if (ligne.find('\n') != std::string::npos) return false;
  if (std::all_of(ligne.begin(), ligne.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
  return platform::ansi::ToUtf8(platform::ansi::FromUtf8(ligne)) == ligne;
}

}  // namespace

bool Section(const std::string& ligne) {
  const std::size_t premier = ligne.find_first_not_of(' ');
  return premier != std::string::npos && ligne[premier] == '[';
}

std::string Genre(const std::string& ligne) { return platform::vb::UCase(platform::vb::Trim(ligne)); }

bool Est(const std::string& ligne, const char* genre) { return Section(ligne) && Genre(ligne) == genre; }

std::int16_t Entier(const std::string& ligne) { return Arrondi<std::int16_t>(ligne); }

std::int32_t Entier_Long(const std::string& ligne) { return Arrondi<std::int32_t>(ligne); }

std::string Premiere_Table(const std::vector<std::string>& lignes) {
  for (std::size_t i = 0; i + 1 < lignes.size(); ++i) {
    if (!Est(lignes[i], "[TABLE]") || Section(lignes[i + 1])) continue;
    const bool a_nom = i + 2 < lignes.size() && !Section(lignes[i + 2]);
    if (a_nom) return platform::vb::Trim(lignes[i + 2]);
    if (Entier(lignes[i + 1]) == 0) return "";
  }
  return "";
}

std::shared_ptr<const std::vector<std::string>> Lire_Partage(const std::string& chemin, bool absent_signale) {
  std::vector<Lecture>& lectures = Dernieres_Lectures();
  const auto gardee = std::find_if(lectures.begin(), lectures.end(), [&](const Lecture& l) { return l.chemin == chemin; });
  const platform::files::FileStamp empreinte = platform::files::StampOf(chemin);
  if (gardee != lectures.end() && empreinte != platform::files::FileStamp{} && gardee->empreinte == empreinte) {
    return gardee->lignes;
  }
  if (gardee != lectures.end()) lectures.erase(gardee);
  if (!absent_signale && empreinte == platform::files::FileStamp{}) return nullptr;
  const std::int16_t numero = GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Entree, 0, false);
  if (numero == 0) return nullptr;
  auto lignes = std::make_shared<std::vector<std::string>>();
  try {
    while (!platform::files::Eof(numero)) lignes->push_back(platform::files::LineInput(numero));
  } catch (const std::exception&) {
    platform::files::Close(numero);
    throw;
  }
  platform::files::Close(numero);
  Garder(chemin, empreinte, lignes);
  return lignes;
}

std::optional<std::vector<std::string>> Lire(const std::string& chemin) {
  const std::shared_ptr<const std::vector<std::string>> lignes = Lire_Partage(chemin);
  if (!lignes) return std::nullopt;
  return *lignes;
}

bool Reecrire(const std::string& temporaire, const std::string& cible, const std::vector<std::string>& lignes) {
  const std::int16_t numero = GESTFICH::Fichier_Ouvre(temporaire, GESTFICH::Sortie, 0, false);
  if (numero == 0) return false;
  try {
    // One write for the whole file: a write per line costs the system a call each.
    std::string texte;
    for (const std::string& ligne : lignes) texte += ligne + "\r\n";
    if (!texte.empty()) platform::files::Print(numero, {texte}, false);
    platform::files::Close(numero);
    // Both lie in the temporary folder: the rename puts the whole new file in place in one step.
    platform::files::NameOver(temporaire, cible);
    // The lines written are the reading of the new file: the next reader is spared it.
    std::vector<Lecture>& lectures = Dernieres_Lectures();
    std::erase_if(lectures, [&](const Lecture& l) { return l.chemin == cible; });
    if (std::all_of(lignes.begin(), lignes.end(), Relue_Telle)) {
      const platform::files::FileStamp empreinte = platform::files::StampOf(cible);
      if (empreinte != platform::files::FileStamp{}) {
        Garder(cible, empreinte, std::make_shared<const std::vector<std::string>>(lignes));
      }
    }
  } catch (const std::exception&) {
    // The copy goes with the failure, or the next store of this prefix would meet it; the
    // failure reported is the write's.
    try {
      platform::files::Close(numero);
    } catch (const std::exception&) {
    }
    try {
      platform::files::Kill(temporaire);
    } catch (const std::exception&) {
    }
    throw;
  }
  return true;
}

}  // namespace definition_texte
