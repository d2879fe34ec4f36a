#pragma once
// Where the utilities send the pages they composed: the system's print outputs in the
// programs, a record of the calls in tests.

#include "platform/print/page.h"

#include <string>
#include <vector>

namespace spooler {

using Pages = std::vector<platform::print::Page>;

class Sorties {
 public:
  virtual ~Sorties() = default;
  virtual platform::print::PageSize Page() = 0;
  // Shows the pages in a window of that title until it is closed.
  virtual void Visualiser(const Pages& pages, const platform::print::PageSize& taille,
                          const std::string& titre_fenetre) = 0;
  // False, with the reason, when the pages did not reach the printer or the file.
  virtual bool Imprimer(const Pages& pages, const platform::print::PageSize& taille, const std::string& titre,
                        std::string& erreur) = 0;
  // `fichier` is in Windows form.
  virtual bool Exporter(const Pages& pages, const platform::print::PageSize& taille, const std::string& fichier,
                        const std::string& titre, std::string& erreur) = 0;
};

// The printer's page, the print preview (a window the suite finds by its title), the
// system's default printer and PDF files.
Sorties& Sorties_Systeme();

}  // namespace spooler
