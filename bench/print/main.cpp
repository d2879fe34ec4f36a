// bench_print: the store prints the table of its elements (CATALOGUE_BENCH_ELEMENTS, 32000
// by default) of 15 columns into a print data file, against writing as many 341-byte records
// with one buffered write each; the two in turn a few times, the medians and their ratio.
// Then the spooler's part: the preview of that table until its first page is shown, the
// preview of the record sheets of as many départements until their first page is shown, and
// a list of as many stations made a PDF file against Qt painting the same pages.

#include "bench_common/catalogue_banc.h"
#include "bench_common/mesure.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/paths.h"
#include "printing/cls_imprime.h"
#include "printing/enregistrement_impression.h"
#include "fiches_row.h"
#include "spooler_rows.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace {

namespace fs = std::filesystem;
using bench::Petit_Boutien;

constexpr int kRuns = 5;

// The 15 printed properties (2 to 16): type, storage width, display format or value list,
// and whether a value-list property prints its code.
struct Colonne {
  int type;
  int largeur;
  const char* format;
  bool codes;
};
constexpr Colonne kColonnes[] = {
    {8, 30, "", false},     {20, 2, "ZONE", false}, {2, 4, "0.0", false},  {3, 4, "0.00", false},
    {9, 4, "0", false},     {1, 2, "0", false},     {8, 12, "", false},    {2, 4, "0.0", false},
    {300, 2, "", false},    {8, 20, "", false},     {9, 4, "0", false},    {2, 4, "0.0", false},
    {20, 2, "ZONE", true},  {4, 2, "", false},      {8, 8, "", false},
};

std::string Definition() {
  std::string texte = "[QCM]\r\nZONE\r\nZones\r\nPARAMETRABLE\r\n";
  for (int code = 0; code < 10; ++code) {
    texte += "[PROPRIETE]\r\n" + std::to_string(code) + "\r\nZone " + std::to_string(code) + "\r\n";
  }
  texte += "[TABLE]\r\n1\r\nBENCH\r\n[PROPRIETE]\r\n1\r\n1\r\n0\r\n0\r\n\r\n2\r\n100\r\nCode\r\n\r\n\r\n0|||\r\n0\r\n";
  int numero = 2;
  for (const Colonne& c : kColonnes) {
    const std::string n = std::to_string(numero++);
    texte += "[PROPRIETE]\r\n" + n + "\r\n" + std::to_string(c.type) + "\r\n11\r\n0\r\n" + c.format + "\r\n" +
             std::to_string(c.largeur) + "\r\n1000\r\nP" + n + "\r\n\r\n\r\n" + n + "|Titre " + n + "|ligne|" +
             (c.codes ? "1" : "0") + "\r\n0\r\n";
  }
  return texte;
}

std::string Enregistrement(int code) {
  std::string octets = Petit_Boutien(static_cast<std::uint16_t>(code), 2);
  for (const Colonne& c : kColonnes) {
    const auto v = static_cast<std::uint32_t>(code * 37 + c.largeur);
    switch (c.type) {
      case 8: {
        std::string texte = "Texte " + std::to_string(v);
        texte.resize(static_cast<std::size_t>(c.largeur), ' ');
        octets += texte;
        break;
      }
      case 2:
      case 3:
        octets += Petit_Boutien(std::bit_cast<std::uint32_t>(static_cast<float>(v % 3000) / 7.0F), 4);
        break;
      case 20:
        octets += Petit_Boutien(code % 10, 2);
        break;
      case 4:
        octets += Petit_Boutien(code % 2, 2);
        break;
      default:
        octets += Petit_Boutien(v % 30000, c.largeur);
    }
  }
  return octets;
}

void Ecrire_Catalogue(const fs::path& chemin, int elements) {
  std::string table;
  for (int code = 1; code <= elements; ++code) table += Enregistrement(code);
  bench::Conteneur_Ecrire(chemin, {{"BENCHCHE.CNC", ""}, {"BENCHDEF.CNC", Definition()}, {"BENCHDON1.CNC", table}},
                          "BENCH\tBanc d'impression\t");
}

// Header, margins, three sections and the five styles.
void Ecrire_Mise_en_Forme(const fs::path& chemin) {
  std::string octets;
  const auto ajouter = [&](std::int16_t nature, std::int16_t sous_nature, float taille) {
    Enregistrement_Impression e;
    e.Nature = nature;
    e.Sous_Nature = sous_nature;
    e.Police = "Arial";
    e.Taille = taille;
    e.Remplissage = 3;
    octets += e.Octets();
  };
  ajouter(9, 0, 0);
  ajouter(9, 0, 0);
  for (int section = 0; section < 3; ++section) {
    ajouter(Nature_Ligne, 0, 10);
    ajouter(Nature_Saut, 0, 0);
  }
  for (const float taille : {10.0F, 9.0F, 8.0F, 12.0F, 14.0F}) ajouter(Nature_Ligne, 0, taille);
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

}  // namespace

int main() {
  const int elements = bench::Taille();
  const fs::path racine = bench::Dossier_Banc("bench_print", "BENCH");
  Ecrire_Catalogue(racine / "BENCH.CAT", elements);
  Ecrire_Mise_en_Forme(racine / "PARAMETR" / "IMP_STD.DAT");

  CLS_Bib_ouverture store;
  std::string fichier = platform::files::WindowsPath(racine / "BENCH.CAT");
  if (!store.Fichier_base_ouvre(fichier, "", false)) return 1;
  std::string liste;
  for (int code = 1; code <= elements; ++code) liste += std::to_string(code) + ";";

  // The records of one printed table, which the baseline writes as many of.
  const auto imprimer = [&] {
    CLS_Imprime document;
    if (!document.Document_Debut("")) std::exit(1);
    bool resultat = false;
    store.Imprime_tableau(document, liste, resultat);
    if (!resultat) std::exit(1);
    return fs::file_size(platform::files::HostPath(document.Fichier_Impression())) / Enregistrement_Impression::kLongueur;
  };
  const std::uintmax_t enregistrements = imprimer();

  const fs::path base = racine / "TMP" / "base.dat";
  const std::string enregistrement(Enregistrement_Impression::kLongueur, 'x');
  const bench::Mesure mesure = bench::Entrelacer(
      kRuns, [&] { imprimer(); },
      [&] {
        std::FILE* sortie = std::fopen(base.c_str(), "wb");
        if (sortie == nullptr) std::exit(1);
        for (std::uintmax_t k = 0; k < enregistrements; ++k) std::fwrite(enregistrement.data(), 1, enregistrement.size(), sortie);
        std::fclose(sortie);
        fs::remove(base);
      });

  std::printf("table of %d elements, 15 columns: %ju records, median of %d runs in turn\n", elements, enregistrements, kRuns);
  bench::Figure("print table", elements, mesure, "buffered write", 3);

  {
    CLS_Imprime document;
    if (!document.Document_Debut("")) return 1;
    bool resultat = false;
    store.Imprime_tableau(document, liste, resultat);
    bench_print::Print_Preview_Row(document, racine / "PARAMETR" / "IMP_STD.DAT", elements,
                                   "print preview first page", "a list");
  }
  bench_print::Print_Sheets_Preview_Row(racine, racine / "PARAMETR" / "IMP_STD.DAT", elements);
  bench_print::Print_Pdf_Row(racine, racine / "PARAMETR" / "IMP_STD.DAT", elements);
  fs::remove_all(racine);
  return 0;
}
