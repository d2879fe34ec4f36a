// bench_multiple: on a heat-pump catalogue of CATALOGUE_BENCH_ELEMENTS heat pumps (32000 by
// default), the multiple edit of one property over a family that holds them all (its undo
// snapshot, the family read and the values rewritten; and without the snapshot) and the check of the families with
// one heat pump in ten in no family (the heat pumps read, the question's count, the undo
// snapshot and the deletion in one pass), each against one read and one write of the whole
// table file, the two in turn, with the medians and their ratio.

#include "bench_common/catalogue_banc.h"
#include "bench_common/mesure.h"
#include "catalogue/cls_bib_ouverture.h"
#include "heatpumps/modification_multiple.h"
#include "heatpumps/pompes_sans_famille.h"
#include "platform/files/paths.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::Petit_Boutien;
using platform::vb::Variant;

constexpr int kTours = 7;
constexpr int kFamilles = 10;
constexpr std::int16_t kPuissance = 3;

std::string Propriete(int numero, int type, int largeur, const std::string& nom, const std::string& format = "") {
  return "[PROPRIETE]\r\n" + std::to_string(numero) + "\r\n" + std::to_string(type) + "\r\n0\r\n0\r\n" + format +
         "\r\n" + std::to_string(largeur) + "\r\n1000\r\n" + nom + "\r\n\r\n\r\n0|||\r\n1\r\n";
}

// Heat pumps: code, text code, eight decimals (3 to 10), family link (11).
std::string Definition() {
  std::string texte = "[TABLE]\r\n1\r\nPAC\r\n" + Propriete(1, 1, 2, "N°") + Propriete(2, 8, 8, "Code");
  for (int p = 3; p <= 10; ++p) texte += Propriete(p, 2, 4, std::string(1, 'P').append(std::to_string(p)));
  texte += Propriete(11, 210, 2, "Famille", "FAMILLE");
  texte += "[TABLE]\r\n2\r\nFAMILLE\r\n" + Propriete(1, 1, 2, "N°") + Propriete(2, 8, 4, "Code");
  return texte;
}

std::string Pompe(int code) {
  std::string octets = Petit_Boutien(static_cast<std::uint16_t>(code), 2);
  std::string texte = "PAC" + std::to_string(code);
  texte.resize(8, ' ');
  octets += texte;
  for (int p = 3; p <= 10; ++p) {
    octets += Petit_Boutien(std::bit_cast<std::uint32_t>(static_cast<float>(code % 500 + p * 100)), 4);
  }
  const int famille = code % 10 == 0 ? 0 : code % kFamilles + 1;
  return octets + Petit_Boutien(static_cast<std::uint16_t>(famille), 2);
}

void Ecrire_Catalogue(const fs::path& chemin, int pompes) {
  std::string table;
  std::string liste;
  for (int code = 1; code <= pompes; ++code) {
    table += Pompe(code);
    liste += std::to_string(code) + ";";
  }
  std::string familles;
  for (int numero = 1; numero <= kFamilles; ++numero) {
    std::string code = std::string(1, 'F').append(std::to_string(numero));
    code.resize(4, ' ');
    familles += Petit_Boutien(static_cast<std::uint16_t>(numero), 2) + code;
  }
  const std::string chemises = "\r\n[CHEMISE]\r\nToutes\r\nToutes les pompes\r\n 1 \r\n[DONNEES]\r\n" + liste + "\r\n";
  bench::Conteneur_Ecrire(
      chemin, {{"PACCHE.CNC", chemises}, {"PACDEF.CNC", Definition()}, {"PACDON1.CNC", table}, {"PACDON2.CNC", familles}},
      "PAC\tBanc des pompes\t");
}

// The baseline: the table file read whole and written whole.
void Lire_Ecrire(const fs::path& table, const fs::path& copie) {
  std::ifstream lu(table, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  std::ofstream(copie, std::ios::binary | std::ios::trunc) << octets;
}

}  // namespace

int main() {
  const int pompes = bench::Taille();
  const fs::path racine = bench::Dossier_Banc("bench_multiple", "PAC");
  Ecrire_Catalogue(racine / "PAC.CAT", pompes);

  CLS_Bib_ouverture magasin(Dialecte_Hexolar());
  std::string fichier = platform::files::WindowsPath(racine / "PAC.CAT");
  if (!magasin.Fichier_base_ouvre(fichier, "", false)) return 1;
  const fs::path table = platform::files::HostPath(magasin.fichier_donnees());
  const fs::path copie = racine / "TMP" / "copie.dat";
  const auto reference = [&] { Lire_Ecrire(table, copie); };

  // What the dialog's "appliquer" runs for "Diminuer en pourcentage de" 10: with its undo
  // snapshot, and the pass over the family alone.
  std::int32_t ecrits = 0;
  const auto passe = [&] {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    magasin.Chemise_suivante(position, titre, liste, "Toutes", 0);
    ecrits = magasin.Elements_Modifier(liste, kPuissance, [](const Variant& stockee) {
      return Modification_Multiple::Nombre_Modifie(2, 1, 10, stockee.NumberValue()).valeur;
    });
  };
  const bench::Mesure edition = bench::Entrelacer(
      kTours,
      [&] {
        magasin.Fichier_Memo("Recherche d'une famille", nullptr, nullptr);
        passe();
      },
      reference);
  const bench::Mesure edition_passe = bench::Entrelacer(kTours, passe, reference);

  // What the menu's check runs once the question is answered; the undo of the run before
  // puts the deleted heat pumps back, untimed.
  std::int32_t supprimes = 0;
  bool premiere = true;
  const bench::Mesure verification = bench::Entrelacer(
      kTours,
      [&] {
        const Pompes_Sans_Famille sans_famille = Pompes_Sans_Famille_Lire(magasin);
        supprimes = sans_famille.nombre;
        magasin.Fichier_Memo("Restructuration de la base", nullptr, nullptr);
        std::int16_t sans_filtre = 0;
        magasin.Element_supprime(sans_famille.codes, nullptr, nullptr, "", sans_filtre);
      },
      reference,
      [&] {
        if (!premiere) magasin.fichier_undo(nullptr, nullptr);
        premiere = false;
      });

  std::printf("%d heat pumps: the edit wrote %d of them, the check deleted %d, median of %d runs in turn\n", pompes,
              ecrits, supprimes, kTours);
  bench::Figure("multiple edit", pompes, edition, "table read+write", 3);
  bench::Figure("multiple edit, pass", pompes, edition_passe, "table read+write", 3);
  bench::Figure("family check", pompes, verification, "table read+write", 3);
  fs::remove_all(racine);
  return 0;
}
