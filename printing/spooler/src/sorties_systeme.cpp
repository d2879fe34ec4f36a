#include "spooler/sorties.h"

#include "platform/files/paths.h"
#include "platform/print/outputs.h"
#include "platform/process/suite_windows.h"

namespace spooler {
namespace {

class Sorties_Du_Systeme : public Sorties {
 public:
  platform::print::PageSize Page() override { return platform::print::PrinterPage(); }

  void Visualiser(const Pages& pages, const platform::print::PageSize& taille,
                  const std::string& titre_fenetre) override {
    // The suite brings the window back or closes it by its title.
    const platform::process::WindowRegistration fenetre(titre_fenetre, [](platform::process::WindowAction action) {
      if (action == platform::process::WindowAction::kClose) {
        platform::print::ClosePreview();
      } else {
        platform::print::RaisePreview();
      }
    });
    platform::print::Preview(pages, taille, titre_fenetre);
  }

  bool Imprimer(const Pages& pages, const platform::print::PageSize& taille, const std::string& titre,
                std::string& erreur) override {
    return platform::print::PrintOnDefaultPrinter(pages, taille, titre, erreur);
  }

  bool Exporter(const Pages& pages, const platform::print::PageSize& taille, const std::string& fichier,
                const std::string& titre, std::string& erreur) override {
    return platform::print::WritePdf(pages, taille, platform::files::HostPath(fichier).string(), titre, erreur);
  }
};

}  // namespace

Sorties& Sorties_Systeme() {
  static Sorties_Du_Systeme sorties;
  return sorties;
}

}  // namespace spooler
