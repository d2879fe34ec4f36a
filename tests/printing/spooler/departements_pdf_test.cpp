// The demo départements table, printed as the main window prints it and exported by the
// spooler as a PDF file, read back with poppler's pdftotext and pdfinfo. The file is kept
// in the build folder as a test artefact.

#include "catalogue/cls_bib_ouverture.h"
#include "framework/gestfich_conteneur.h"
#include "platform/files/paths.h"
#include "printing/cls_imprime.h"
#include "spooler/commandes.h"
#include "suite_fixture.h"
#include "test_support/isolated_links.h"
#include "test_support/standin.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>

namespace {

std::string Sortie(const std::string& commande) {
  std::string texte;
  if (FILE* flux = ::popen(commande.c_str(), "r")) {
    std::array<char, 4096> bloc{};
    while (std::size_t lus = std::fread(bloc.data(), 1, bloc.size(), flux)) texte.append(bloc.data(), lus);
    ::pclose(flux);
  }
  return texte;
}

// The text of a page (from 1), blanks and line ends made single blanks, so that a name
// set on two lines of its cell reads as one.
std::string Texte_Page(const std::string& pdf, int page) {
  const std::string brut = Sortie("pdftotext -raw -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                  pdf + "' - 2>&1");
  return std::regex_replace(brut, std::regex("\\s+"), " ");
}

int Pages(const std::string& pdf) {
  std::smatch trouve;
  const std::string info = Sortie("pdfinfo '" + pdf + "' 2>&1");
  return std::regex_search(info, trouve, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(trouve[1]) : 0;
}

class DepartementsPdf : public SuiteTest {
 protected:
  DepartementsPdf() {
    const demo::Catalogue_Demo& departements = Catalogue("DEPARTEMENTS");
    platform::app::ProgramIdentity identite = platform::app::Identity();
    identite.title = departements.programme.titre;
    identite.file_name = departements.programme.nom_fichier;
    identite.product_word = departements.programme.mot_produit;
    platform::app::SetIdentity(identite);
    GESTFICH::Conteneur_Avec_Archive(departements.programme.conteneur_avec_archive);
  }

  test_support::IsolatedLinks liens;
};

TEST_F(DepartementsPdf, ReadsBackWithTheLayoutsHeaderOnEveryPageAndEveryName) {
  const test_support::StandIn spooler(Suite_Demo(), "ZOLT_SPL.EXE");
  const demo::Tableau_Source source = Source("departements", "departement");
  std::string liste;
  for (const std::vector<std::string>& ligne : source.lignes) liste += ligne[0] + ";";

  CLS_Bib_ouverture magasin(Catalogue("DEPARTEMENTS").bibliotheque.dialecte);
  std::string fichier = Etude() + "DEPARTEMENTS.CAT";
  ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
  {
    CLS_Imprime document;
    ASSERT_TRUE(document.Document_Debut(""));
    bool imprime = false;
    magasin.Imprime_tableau(document, liste, imprime);
    ASSERT_TRUE(imprime);
    ASSERT_TRUE(document.Document_Envoi(2, false, 1, "Départements de l'étude", true, 0, nullptr));
  }
  ASSERT_TRUE(spooler.WaitForCommandLines(1));

  const test_support::TempFolder sortie;
  const std::string pdf = sortie.windows("departements.pdf");
  boxes.ExpectSaveFile(pdf);
  ASSERT_EQ(spooler::Spooler_Executer(spooler.CommandLines()[0], platform::app::Identity().main_folder,
                                      spooler::Sorties_Systeme()),
            0);
  const std::string hote = platform::files::HostPath(pdf).string();
  std::filesystem::create_directories(std::filesystem::path(DEPARTEMENTS_PDF).parent_path());
  std::filesystem::copy_file(hote, DEPARTEMENTS_PDF, std::filesystem::copy_options::overwrite_existing);

  const int pages = Pages(hote);
  ASSERT_GE(pages, 2) << Sortie("pdfinfo '" + hote + "' 2>&1");
  std::string tout;
  for (int p = 1; p <= pages; ++p) {
    const std::string texte = Texte_Page(hote, p);
    EXPECT_NE(texte.find("Gestion des Départements"), std::string::npos) << "page " << p << ": " << texte;
    EXPECT_NE(texte.find("Bibliothèque STANDARD"), std::string::npos) << "page " << p;
    EXPECT_NE(texte.find("Ventelia - Gestion des Départements"), std::string::npos) << "page " << p;
    tout += texte;
  }
  const std::size_t nom = static_cast<std::size_t>(
      std::find(source.entete.begin(), source.entete.end(), "Nom") - source.entete.begin());
  for (const std::vector<std::string>& ligne : source.lignes) {
    EXPECT_NE(tout.find(" " + ligne[nom] + " "), std::string::npos) << ligne[nom];
  }
  EXPECT_NE(Texte_Page(hote, 1).find(" " + source.lignes.front()[nom] + " "), std::string::npos);
  EXPECT_NE(Texte_Page(hote, pages).find(" " + source.lignes.back()[nom] + " "), std::string::npos);
}

}  // namespace
