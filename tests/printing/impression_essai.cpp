/*
 * Makes print records and layouts for the tests, writes them to the suite's folder and decodes
 * print files back into plain values. Writing goes through the record class's own Octets, while
 * reading uses fixed byte offsets and never calls that class, so that an error in it cannot hide
 * itself. The fixture starts the suite first; a layout must then be written before a document is
 * begun on it.
 */
#include "impression_essai.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace impression_essai {

namespace {

template <typename T>
T A(const std::string& octets, std::size_t position) {
  // The bytes are copied because fields lie at odd offsets such as 257, where a direct read as a
  // 32-bit value would be misaligned. The host must be little-endian like the record, and the
  // caller must keep position plus size within the string.
  T valeur;
  std::memcpy(&valeur, octets.data() + position, sizeof(T));
  return valeur;
}

std::string Texte(const std::string& octets, std::size_t position, std::size_t largeur) {
  // The field is cut out before the conversion, since an accented letter grows to two bytes in
  // UTF-8 and would shift the offsets.
  return platform::vb::RTrim(platform::ansi::ToUtf8(octets.substr(position, largeur)));
}

}  // namespace

std::vector<Lu> Decoder(const std::string& octets) {
  std::vector<Lu> lus;
  // A rest shorter than a record is dropped: 700 bytes give two records and the last 18 are
  // ignored. Empty input gives an empty list.
  for (std::size_t debut = 0; debut + 341 <= octets.size(); debut += 341) {
    const std::string e = octets.substr(debut, 341);
    lus.push_back({.nature = A<std::int16_t>(e, 0),
                   .texte = Texte(e, 2, 255),
                   .x = A<std::int32_t>(e, 257),
                   .y = A<std::int32_t>(e, 261),
                   .police = Texte(e, 265, 50),
                   .mode = A<std::int16_t>(e, 315),
                   .attributs = A<std::int16_t>(e, 317),
                   .remplissage = A<std::int16_t>(e, 319),
                   .taille = A<float>(e, 321),
                   .sous_nature = A<std::int16_t>(e, 325),
                   .indicateur = A<std::int16_t>(e, 327),
                   .couleur = A<std::int32_t>(e, 329),
                   .valeur1 = A<float>(e, 333),
                   .valeur2 = A<float>(e, 337)});
  }
  return lus;
}

Enregistrement_Impression Enregistrement(std::int16_t nature, std::int16_t sous_nature, const std::string& texte) {
  Enregistrement_Impression e;
  e.Nature = nature;
  e.Sous_Nature = sous_nature;
  e.Texte = texte;
  return e;
}

std::vector<Enregistrement_Impression> Mise_en_Forme_Standard(const std::string& section1, const std::string& section2,
                                                             const std::string& section3) {
  // The order gives fixed places that tests index directly: header 0, margins 1, texts at 2, 4 and
  // 6, separators at 3, 5 and 7, styles from 8 to 12.
  std::vector<Enregistrement_Impression> m;
  m.push_back(Enregistrement(9, 0, "ENTETE"));
  Enregistrement_Impression marges = Enregistrement(9, 0, "MARGES");
  marges.X = 1000;
  marges.Y = 800;
  marges.Attributs = 600;
  marges.Remplissage = 400;
  m.push_back(marges);
  for (const std::string& texte : {section1, section2, section3}) {
    m.push_back(Enregistrement(Nature_Ligne, 0, texte));
    m.push_back(Enregistrement(Nature_Saut, 0));
  }
  const std::pair<const char*, float> styles[] = {{"S1", 10}, {"S32", 9}, {"S16", 8}, {"S8", 12}, {"S4", 14}};
  for (const auto& [nom, taille] : styles) {
    Enregistrement_Impression style = Enregistrement(Nature_Ligne, 3, nom);
    style.X = 500;
    style.Police = "Arial";
    style.Taille = taille;
    style.Mode = 3;
    style.Attributs = 2;
    style.Remplissage = 5;
    style.Indicateur = 9;
    m.push_back(style);
  }
  return m;
}

std::string Octets(const std::vector<Enregistrement_Impression>& enregistrements) {
  std::string octets;
  for (const auto& e : enregistrements) octets += e.Octets();
  return octets;
}

// Runs before the constructors of derived fixtures, which already write into the suite's folder.
ImpressionTest::ImpressionTest() { suite.Demarrer(); }

void ImpressionTest::Ecrire_Standard(const std::vector<Enregistrement_Impression>& enregistrements) const {
  suite.Ecrire("PARAMETR\\IMP_STD.DAT", Octets(enregistrements));
}

std::vector<Lu> ImpressionTest::Lire(const std::string& nom_windows) const {
  // A file that cannot be opened reads as empty and gives no records, so callers check the count
  // before they index.
  std::ifstream in(platform::files::HostPath(nom_windows), std::ios::binary);
  return Decoder({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

bool ImpressionTest::Existe(const std::string& nom_windows) const {
  return std::filesystem::exists(platform::files::HostPath(nom_windows));
}

std::vector<Lu> ImpressionTest::Donnees(const CLS_Imprime& document) const {
  // Asking for the name is the only contact with the document before its file is read, so records
  // it still holds back must have reached the file by then.
  return Lire(document.Fichier_Impression());
}

}  // namespace impression_essai
