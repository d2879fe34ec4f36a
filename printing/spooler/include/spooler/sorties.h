#pragma once
// Where the utilities send the pages they composed: the system's print outputs in the
// programs, a record of the calls in tests.

#include "platform/print/page.h"
#include "platform/print/page_source.h"

#include <string>

namespace spooler {

// The pages of a job, made as the output asks for them.
using Pages = platform::print::PageSource;

class Sorties {
 public:
  virtual ~Sorties() = default;
  virtual platform::print::PageSize Page() = 0;
  // Shows the pages in a window of that title until it is closed; the window shows the first
  // page while the rest is made, and closing it stops the work.
  virtual void Visualiser(Pages& pages, const platform::print::PageSize& taille,
                          const std::string& titre_fenetre) = 0;
  // The work follows its progress in a window titled as the suite looks for it; closing
  // that window stops the work. False, with the reason, when the pages did not reach the
  // printer or the file; with no reason when the user stopped the work.
  virtual bool Imprimer(Pages& pages, const platform::print::PageSize& taille, const std::string& titre,
                        std::string& erreur) = 0;
  // `fichier` is in Windows form.
  virtual bool Exporter(Pages& pages, const platform::print::PageSize& taille, const std::string& fichier,
                        const std::string& titre, std::string& erreur) = 0;
};

// The printer's page, the print preview (a window the suite finds by its title), the
// system's default printer and PDF files.
Sorties& Sorties_Systeme();

}  // namespace spooler
