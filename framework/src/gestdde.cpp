/*
 * Treats a text as a list of fields, numbered from 1 and ended by a separator of one or more
 * characters, and also takes paths apart and creates folders. Champ_Extrait and Champ_Position
 * supply a missing final separator, whereas Champ_Nombre, Champ_Debut and Champ_Suite take the
 * text as it stands. The list functions work purely on their arguments and return new texts;
 * Repertoire_Creer is the one that changes the disk.
 */
#include "framework/gestdde.h"

#include "framework/gestfich.h"
#include "platform/files/file_system.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <cstddef>
#include <exception>

namespace GESTDDE {

namespace {

using platform::vb::RTrim;
using platform::vb::Trim;

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The length is tested first, because the subtraction would wrap round for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Byte offset just past the k-th separator, npos when the text has fewer than k.
std::size_t AfterSeparator(const std::string& text, int k, const std::string& separator) {
  // With k at 0 the answer is 0, the start of the first field; for "a;b;" and k at 1 it is 2, the
  // start of "b".
  std::size_t after = 0;
  for (int found = 0; found < k; ++found) {
    const std::size_t at = text.find(separator, after);
    if (at == std::string::npos) return std::string::npos;
    after = at + separator.size();
  }
  return after;
}

// The separator must not be empty, or the search would stay on the same spot for ever. Callers
// rule that out first.
int CountSeparators(const std::string& text, const std::string& separator) {
  int count = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, at + separator.size())) {
    ++count;
  }
  return count;
}

// The text with its final separator supplied, unless it already ends with one once its
// trailing spaces are set aside.
std::string WithFinalSeparator(const std::string& text, const std::string& separator) {
  // The trimming serves the test alone; the text returned keeps its trailing spaces.
  return EndsWith(RTrim(text), separator) ? text : text + separator;
}

}  // namespace

// For "a;b" and k at 2 the text becomes "a;b;", the field runs from offset 2 to 3, and "b" is
// returned. The field is not trimmed.
std::string Champ_Extrait(const std::string& texte, std::int16_t k, const std::string& separateur) {
  if (k <= 0 || texte.empty() || separateur.empty()) return "";
  const std::string text = WithFinalSeparator(texte, separateur);
  const std::size_t start = AfterSeparator(text, k - 1, separateur);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(separateur, start);
  if (end == std::string::npos) return "";
  return text.substr(start, end - start);
}

// Counts separators, so a last field counts only when it is closed: "a;b;" gives 2 and "a;b" gives
// 1. Text without a separator is one field, blank text none.
std::int16_t Champ_Nombre(const std::string& texte, const std::string& separateur) {
  if (separateur.empty()) return 0;
  const int count = CountSeparators(texte, separateur);
  if (count == 0) return Trim(texte).empty() ? 0 : 1;
  return static_cast<std::int16_t>(std::min(count, 32767));
}

// Returns the first k fields with their separators, "a;b;" for "a;b;c;" and 2, or the whole text
// when it has fewer.
std::string Champ_Debut(const std::string& texte, std::int16_t k, const std::string& separateur) {
  if (k <= 0 || separateur.empty()) return "";
  const std::size_t end = AfterSeparator(texte, k, separateur);
  return end == std::string::npos ? texte : texte.substr(0, end);
}

// Returns everything from field k on, "c;" for "a;b;c;" and 3. Champ_Debut with k - 1 gives
// exactly the part left out here.
std::string Champ_Suite(const std::string& texte, std::int16_t k, const std::string& separateur) {
  if (k <= 1 || separateur.empty()) return texte;
  const std::size_t start = AfterSeparator(texte, k - 1, separateur);
  return start == std::string::npos ? "" : texte.substr(start);
}

// Returns the number of the first field equal to the value, 0 if there is none. In "a;b;c;" the
// value "c" is found as ";c;" at offset 3; the text from offset 1 up to there, ";b;", holds two
// separators, so the answer is 3.
std::int16_t Champ_Position(const std::string& liste, const std::string& valeur,
                            const std::string& separateur) {
  if (separateur.empty() || Trim(liste).empty()) return 0;
  const std::string value =
      EndsWith(valeur, separateur) ? Trim(valeur) : Trim(valeur) + separateur;
  const std::string list = WithFinalSeparator(liste, separateur);

  // The earliest of the four kinds of match, so that the first equal field wins even when
  // a later field matches a kind that is tried first.
  std::size_t match = std::string::npos;
  // The separators on both sides keep "b" from matching inside "ab" or "bc". The second form
  // allows one space before the field.
  for (const std::string& needle : {separateur + value, separateur + " " + value}) {
    match = std::min(match, list.find(needle));
  }
  // The first field has no separator ahead of it, so it is tested by itself, and offset 0 comes
  // before any other match.
  if (list.rfind(value, 0) == 0 || list.rfind(" " + value, 0) == 0) match = 0;
  if (match == std::string::npos) return 0;

  // 1 plus the separators that stand after the first character, up to the match itself.
  const std::string before = list.substr(1, match);
  return static_cast<std::int16_t>(std::min(1 + CountSeparators(before, separateur), 32767));
}

// Drops every closed field equal to the value, not just the first: "a;b;a;" without "a" gives
// "b;". Fields that stay keep their spaces.
std::string Liste_Retire(const std::string& liste, const std::string& valeur,
                         const std::string& separateur) {
  if (separateur.empty()) return liste;
  const std::string value =
      EndsWith(valeur, separateur) ? valeur : Trim(valeur) + separateur;
  std::string result;
  std::size_t start = 0;
  for (std::size_t at = liste.find(separateur); at != std::string::npos;
       at = liste.find(separateur, start)) {
    const std::string piece = liste.substr(start, at + separateur.size() - start);
    if (Trim(piece) != value) result += piece;
    start = at + separateur.size();
  }
  // Text after the last separator is added unchanged, without being compared.
  return result + liste.substr(start);
}

std::string Fichier_Nom(const std::string& chemin) {
  const std::size_t slash = chemin.rfind('\\');
  return slash == std::string::npos ? chemin : chemin.substr(slash + 1);
}

// Keeps the final backslash: "C:\A\b.txt" gives "C:\A\". A bare file name gives an empty text.
std::string Fichier_Repertoire(const std::string& chemin) {
  return chemin.substr(0, chemin.size() - Fichier_Nom(chemin).size());
}

// Creates missing parents first by calling itself: "D:\X\Y\" asks for "D:\X\", which asks for
// "D:\". The climb ends at a folder that exists or has no parent part.
bool Repertoire_Creer(const std::string& dossier) {
  if (GESTFICH::Repertoire_Existe(dossier)) return true;

  // Without this cut, the parent of "D:\X\" would be "D:\X\" itself and the calls would not end.
  const std::string without_final =
      EndsWith(dossier, "\\") ? dossier.substr(0, dossier.size() - 1) : dossier;
  const std::string parent = Fichier_Repertoire(without_final);
  if (!parent.empty() && !Repertoire_Creer(parent)) return false;

  try {
    platform::files::MkDir(dossier);
  } catch (const std::exception&) {
    // Reported through the result below: the folder is still missing.
  }
  return GESTFICH::Repertoire_Existe(dossier);
}

}  // namespace GESTDDE
