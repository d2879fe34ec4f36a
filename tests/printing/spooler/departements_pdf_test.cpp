// The demo départements table, printed as the main window prints it and exported by the
// spooler as a PDF file, read back page by page.

#include "catalogue/cls_bib_ouverture.h"
#include "impression_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DepartementsPdf : public ImpressionPdf {
 protected:
  DepartementsPdf() : ImpressionPdf("DEPARTEMENTS") {}
};

TEST_F(DepartementsPdf, ReadsBackWithTheLayoutsHeaderOnEveryPageAndEveryName) {
  // The first field of every row, each followed by a semicolon, makes the list given to
  // Imprime_tableau: rows starting 1 and 2 give "1;2;".
  const demo::Tableau_Source source = Source("departements", "departement");
  std::string liste;
  for (const std::vector<std::string>& ligne : source.lignes) liste += ligne[0] + ";";

  CLS_Bib_ouverture magasin(Catalogue("DEPARTEMENTS").bibliotheque.dialecte);
  std::string fichier = Etude() + "DEPARTEMENTS.CAT";
  ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
  const std::string hote = Exporter(
      [&](CLS_Imprime& document) {
        bool imprime = false;
        magasin.Imprime_tableau(document, liste, imprime);
        EXPECT_TRUE(imprime);
      },
      "Départements de l'étude", "departements.pdf");
  ASSERT_FALSE(hote.empty());

  const int pages = pdf::Pages(hote);
  // Two pages at least, or the header checks below would say nothing of a page that follows
  // another, and the first and last page would be the same one.
  ASSERT_GE(pages, 2) << pdf::Info(hote);
  std::string tout;
  for (int p = 1; p <= pages; ++p) {
    const std::string texte = pdf::Texte_Page(hote, p);
    EXPECT_NE(texte.find("Gestion des Départements"), std::string::npos) << "page " << p << ": " << texte;
    EXPECT_NE(texte.find("Bibliothèque STANDARD"), std::string::npos) << "page " << p;
    EXPECT_NE(texte.find("Ventelia - Gestion des Départements"), std::string::npos) << "page " << p;
    tout += texte;
  }
  // The column is found by its heading, not by a fixed position. The heading has to be there:
  // without it the index equals the number of headings, past the last column.
  const std::size_t nom = static_cast<std::size_t>(
      std::find(source.entete.begin(), source.entete.end(), "Nom") - source.entete.begin());
  // The blanks on both sides make a name cut short, or found only inside a longer word, fail;
  // Texte_Page has already turned line ends into blanks.
  for (const std::vector<std::string>& ligne : source.lignes) {
    EXPECT_NE(tout.find(" " + ligne[nom] + " "), std::string::npos) << ligne[nom];
  }
  // The first row on page 1 and the last row on the last page show that the table runs through the
  // whole document.
  EXPECT_NE(pdf::Texte_Page(hote, 1).find(" " + source.lignes.front()[nom] + " "), std::string::npos);
  EXPECT_NE(pdf::Texte_Page(hote, pages).find(" " + source.lignes.back()[nom] + " "), std::string::npos);
}

}  // namespace
