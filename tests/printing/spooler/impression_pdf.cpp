#include "impression_pdf.h"

#include "framework/gestfich_conteneur.h"
#include "platform/files/paths.h"
#include "spooler/commandes.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>

namespace {

// Gives what the command writes to its standard output, or "" when it can't be started. The exit
// status is dropped, so callers add 2>&1 to have a tool's error message in the text.
std::string Sortie(const std::string& commande) {
  std::string texte;
  if (FILE* flux = ::popen(commande.c_str(), "r")) {
    std::array<char, 4096> bloc{};
    while (std::size_t lus = std::fread(bloc.data(), 1, bloc.size(), flux)) texte.append(bloc.data(), lus);
    ::pclose(flux);
  }
  return texte;
}

// The stand-in of the spooler, put in the program's one suite folder once: each export is
// told by the command line it adds.
const test_support::StandIn& Spooler() {
  static const test_support::StandIn spooler(Suite_Demo(), "ZOLT_SPL.EXE");
  return spooler;
}

}  // namespace

ImpressionPdf::ImpressionPdf(const std::string& catalogue) {
  const demo::Catalogue_Demo& demo = Catalogue(catalogue);
  // The identity is shared by the whole program: a copy is changed and set back, which keeps its
  // other fields, such as the main folder that Exporter reads.
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.title = demo.programme.titre;
  identite.file_name = demo.programme.nom_fichier;
  identite.product_word = demo.programme.mot_produit;
  platform::app::SetIdentity(identite);
  GESTFICH::Conteneur_Avec_Archive(demo.programme.conteneur_avec_archive);
}

std::string ImpressionPdf::Exporter(const std::function<void(CLS_Imprime&)>& remplir, const std::string& titre,
                                    const std::string& artefact) {
  const test_support::StandIn& spooler = Spooler();
  const std::size_t avant = spooler.CommandLines().size();
  {
    CLS_Imprime document;
    if (!document.Document_Debut("")) {
      ADD_FAILURE() << "the standard layout does not open";
      return "";
    }
    remplir(document);
    if (!document.Document_Envoi(2, false, 1, titre, true, 0, nullptr)) {
      ADD_FAILURE() << "the document is not sent";
      return "";
    }
  }
  if (!spooler.WaitForCommandLines(avant + 1)) {
    ADD_FAILURE() << "the spooler is not started";
    return "";
  }
  const std::string fichier = sortie_.windows(artefact);
  // The answer to the save box has to be ready before the spooler runs, as the run asks for the
  // file name.
  boxes.ExpectSaveFile(fichier);
  if (spooler::Spooler_Executer(spooler.CommandLines()[avant], platform::app::Identity().main_folder,
                                spooler::Sorties_Systeme()) != 0) {
    ADD_FAILURE() << "the spooler fails";
    return "";
  }
  const std::string hote = platform::files::HostPath(fichier).string();
  const std::filesystem::path garde = std::filesystem::path(ARTEFACTS) / artefact;
  std::filesystem::create_directories(garde.parent_path());
  // Overwriting lets a second run replace the artefact. The path returned is still the one in
  // `sortie_`, not this copy.
  std::filesystem::copy_file(hote, garde, std::filesystem::copy_options::overwrite_existing);
  return hote;
}

namespace pdf {

std::string Info(const std::string& fichier) { return Sortie("pdfinfo '" + fichier + "' 2>&1"); }

int Pages(const std::string& fichier) {
  std::smatch trouve;
  const std::string info = Info(fichier);
  // A tool that fails prints no page count, which gives 0, and Texte then returns "".
  return std::regex_search(info, trouve, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(trouve[1]) : 0;
}

std::string Texte_Page(const std::string& fichier, int page) {
  const std::string brut = Sortie("pdftotext -raw -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                  fichier + "' - 2>&1");
  return std::regex_replace(brut, std::regex("\\s+"), " ");
}

std::string Texte(const std::string& fichier) {
  std::string tout;
  for (int p = 1, n = Pages(fichier); p <= n; ++p) tout += Texte_Page(fichier, p);
  return tout;
}

}  // namespace pdf
