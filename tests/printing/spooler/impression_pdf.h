#pragma once
// A print document filled as an editor fills it, exported by the spooler as a PDF file in
// the demo suite, and its pages' text read back with poppler's pdftotext and pdfinfo. The
// file is kept in the build folder as a test artefact.

#include "printing/cls_imprime.h"
#include "suite_fixture.h"
#include "test_support/isolated_links.h"
#include "test_support/temp_folder.h"

#include <functional>
#include <string>

class ImpressionPdf : public SuiteTest {
 protected:
  // The program identity of the editor of that demo catalogue.
  explicit ImpressionPdf(const std::string& catalogue);

  // The PDF file of the document that `remplir` fills, sent as an export titled `titre` and
  // kept as `artefact` in the build's artefacts; "" (with the test failed) when there is none.
  std::string Exporter(const std::function<void(CLS_Imprime&)>& remplir, const std::string& titre,
                       const std::string& artefact);

  test_support::IsolatedLinks liens;

 private:
  test_support::TempFolder sortie_;
};

namespace pdf {

int Pages(const std::string& fichier);
std::string Info(const std::string& fichier);
// The text of a page (from 1), blanks and line ends made single blanks, so that a text set
// on two lines of its cell reads as one.
std::string Texte_Page(const std::string& fichier, int page);
// Every page's text, one after the other.
std::string Texte(const std::string& fichier);

}  // namespace pdf
