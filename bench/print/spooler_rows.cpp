/*
 * Times what the spooler does with a finished print document. Each row first merges the layout's
 * opening records and the document's records into one queue file, and has Pages_Composer compose
 * the whole job untimed. The timed part then opens the queue file afresh and composes it through
 * Composition, into a preview or a PDF file. The queue file's name is fixed, so a row on the same
 * layout overwrites the one before it and the rows must run one after the other.
 */
#include "spooler_rows.h"

#include "bench_common/mesure.h"
#include "platform/files/paths.h"
#include "platform/print/outputs.h"
#include "spooler/composition.h"
#include "spooler/file_impression.h"
#include "spooler/travail_impression.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench_print {
namespace {

namespace fs = std::filesystem;
namespace print = platform::print;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
// The goal of the first page: shown within a second.
constexpr double kFirstPageMs = 1000;

// Takes a Windows-style path: Queue_Ecrire converts the layout's path first, while the document's
// data file name comes in that form already.
spooler::Enregistrements Lire(const std::string& fichier) {
  spooler::Enregistrements lus;
  std::string erreur;
  if (!spooler::Enregistrements_Lire(fichier, lus, erreur)) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    std::exit(1);
  }
  return lus;
}

// The queue file that the print document hands the spooler: the layout's header and its two
// page sections, then the document's records.
std::string Queue_Ecrire(const fs::path& mise_en_forme, const std::string& donnees) {
  std::string octets;
  int separateurs = 0;
  for (Enregistrement_Impression e : Lire(platform::files::WindowsPath(mise_en_forme))) {
    // The size test lets the first two records through before separators are counted. The second
    // separator after them is marked and ends the copy, so the layout's later sections and styles
    // stay out of the queue file.
    if (octets.size() >= 2 * Enregistrement_Impression::kLongueur && e.Separateur() && ++separateurs == 2) e.Attributs = 1;
    octets += e.Octets();
    if (separateurs == 2) break;
  }
  for (const Enregistrement_Impression& e : Lire(donnees)) octets += e.Octets();
  // Two levels up from the layout: PARAMETR/IMP_STD.DAT gives TMP beside PARAMETR, a folder that
  // must already exist because the stream does not create it.
  const fs::path file = mise_en_forme.parent_path().parent_path() / "TMP" / "~~IMPA1.TMP";
  // The unnamed stream is flushed and closed at the end of this statement, so the file is complete
  // before its path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << octets;
  return platform::files::WindowsPath(file);
}

// The job held whole in memory, for the pages it makes.
spooler::Travail_Impression Travail(const std::string& file) {
  spooler::Travail_Impression travail;
  std::string erreur;
  if (!spooler::Travail_Lire(Lire(file), travail, erreur)) std::exit(1);
  return travail;
}

// The job as the spooler opens its queue file, its document read as it is composed.
void Ouvrir(const std::string& file, spooler::File_Impression& document, spooler::Travail_Impression& travail) {
  // The caller owns both objects, since the composition goes on using them after the opening.
  std::string erreur;
  if (!document.Ouvrir(file, travail, erreur)) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    std::exit(1);
  }
}

}  // namespace

void Print_Preview_Row(const CLS_Imprime& document, const fs::path& mise_en_forme, int elements,
                       const std::string& figure, const std::string& quoi) {
  const std::string file = Queue_Ecrire(mise_en_forme, document.Fichier_Impression());
  const print::PageSize taille = print::PrinterPage();
  const std::size_t pages = spooler::Pages_Composer(Travail(file), taille).size();
  // From the queue file opened to the first page on screen; the preview is then closed.
  const auto premiere_page = [&] {
    const Clock::time_point debut = Clock::now();
    // Declared before the composition, so both are destroyed after it.
    spooler::File_Impression lue;
    spooler::Travail_Impression travail;
    Ouvrir(file, lue, travail);
    spooler::Composition composition(travail, lue, taille);
    double montree = 0;
    print::Preview(composition, taille, "Visualisation banc", [&] {
      // The clock is read first, which keeps the page check and the closing of the preview out of
      // the figure.
      montree = std::chrono::duration<double, std::milli>(Clock::now() - debut).count();
      if (print::PreviewPageCount() < 1) std::exit(1);
      print::ClosePreview();
    });
    return montree;
  };
  // The second callback measures nothing: it returns the goal as a constant duration, so a median
  // of 250 ms stands at a quarter of it.
  const bench::Mesure mesure = bench::Entrelacer_Durees(kRuns, premiere_page, [] { return kFirstPageMs; });
  std::printf("preview of %s, %zu pages: first page shown in %.0f ms\n", quoi.c_str(), pages, mesure.notre);
  bench::Figure(figure, elements, mesure, "1 s", 1);
}

void Print_Pdf_Row(const fs::path& racine, const fs::path& mise_en_forme, int elements) {
  // A list of stations as Mistrel prints it: a title and a table of three columns.
  CLS_Imprime document;
  if (!document.Document_Debut(platform::files::WindowsPath(mise_en_forme))) std::exit(1);
  document.Style_initialise(63);
  document.Saut_conditionnel(4000);
  document.Saut_ligne(500);
  document.Ligne_Texte("STATIONS METEOROLOGIQUES", 4, -1, false, -1, 2);
  document.Saut_ligne(250);
  document.Tableau_Creation(16, 3, -1, 5000, 2, false, -1);
  document.Tableau_titre(1, 2, "Station", 4000, 1, 15, 1, 2);
  document.Tableau_titre(1, 3, "Département", 4000, 1, 15, 1, 2);
  document.Tableau_titre(1, 1, "Code", 1000, 1, 15, 1, 2);
  for (int i = 1; i <= elements; ++i) {
    // Row numbers are 16-bit, so `elements` must not exceed 32,767.
    const auto ligne = static_cast<std::int16_t>(i);
    document.Tableau_Donnee(ligne, 2, "STATION " + std::to_string(i), 1, 15, 0, 2);
    // Cycles through 1 to 95: station 94 gets 95 and station 95 gets 1.
    document.Tableau_Donnee(ligne, 3, "DEPARTEMENT " + std::to_string(i % 95 + 1), 1, 15, 0, 2);
    document.Tableau_Donnee(ligne, 1, std::to_string(i), 1, 15, 1, 2);
  }
  document.Tableau_Fin();
  const std::string file = Queue_Ecrire(mise_en_forme, document.Fichier_Impression());
  const print::PageSize taille = print::PrinterPage();
  const std::string pdf = (racine / "TMP" / "liste.pdf").string();
  // Composed once, outside the timing, so the baseline pays only for painting these pages while
  // the spooler's side also pays for reading and composing.
  const std::vector<print::Page> composees = spooler::Pages_Composer(Travail(file), taille);
  std::string erreur;
  const bench::Mesure mesure = bench::Entrelacer(
      kRuns,
      [&] {
        spooler::File_Impression lue;
        spooler::Travail_Impression travail;
        Ouvrir(file, lue, travail);
        spooler::Composition composition(travail, lue, taille);
        if (!print::WritePdf(composition, taille, pdf, "banc", erreur, [](double) { return true; })) std::exit(1);
      },
      [&] {
        // Both sides write to the same path in turn, and the file is removed only after the last
        // run.
        print::ReadyPages pages(composees);
        if (!print::WritePdf(pages, taille, pdf, "banc", erreur)) std::exit(1);
      });
  std::printf("list of %d stations, %zu pages, to a PDF file\n", elements, composees.size());
  bench::Figure("station list PDF", elements, mesure, "Qt PDF", 2);
  fs::remove(pdf);
}

}  // namespace bench_print
