/*
 * Connects the spooler's three outputs, preview, default printer and PDF, to the platform's
 * printing calls. Each output registers its window title for as long as the work lasts, so that a
 * request made by title reaches it. Printing and exporting also open a progress window, whose
 * answer goes back to the running job through a callback.
 */
#include "spooler/sorties.h"

#include "platform/files/paths.h"
#include "platform/print/outputs.h"
#include "platform/print/progress_window.h"
#include "platform/process/suite_windows.h"

namespace spooler {
namespace {

// The window that follows a print or an export, which the suite closes by its title as it
// closes the preview; closing it stops the work.
class Suivi {
 public:
  Suivi(const std::string& titre_fenetre, const std::string& texte)
      : fenetre_(titre_fenetre, texte), inscription_(titre_fenetre, [this](platform::process::WindowAction action) {
          if (action == platform::process::WindowAction::kClose) fenetre_.Close();
        }) {}

  // The function returned refers to this object, which must therefore outlive the print or export
  // that calls it.
  platform::print::Progress Progression() {
    return [this](double fait) { return fenetre_.Follow(fait); };
  }

 private:
  platform::print::ProgressWindow fenetre_;
  // Declared after the window, so it is built after it and destroyed before it: the handler never
  // refers to a window that is already gone.
  const platform::process::WindowRegistration inscription_;
};

class Sorties_Du_Systeme : public Sorties {
 public:
  platform::print::PageSize Page() override { return platform::print::PrinterPage(); }

  void Visualiser(Pages& pages, const platform::print::PageSize& taille, const std::string& titre_fenetre) override {
    // The suite brings the window back or closes it by its title.
    const platform::process::WindowRegistration fenetre(titre_fenetre, [](platform::process::WindowAction action) {
      // An action other than closing brings the preview to the front.
      if (action == platform::process::WindowAction::kClose) {
        platform::print::ClosePreview();
      } else {
        platform::print::RaisePreview();
      }
    });
    platform::print::Preview(pages, taille, titre_fenetre);
  }

  bool Imprimer(Pages& pages, const platform::print::PageSize& taille, const std::string& titre,
                std::string& erreur) override {
    // A local object, so the window and its registration end with the call, whether it succeeds or
    // fails.
    Suivi suivi("Impression " + titre, "Impression en cours...");
    return platform::print::PrintOnDefaultPrinter(pages, taille, titre, erreur, suivi.Progression());
  }

  bool Exporter(Pages& pages, const platform::print::PageSize& taille, const std::string& fichier,
                const std::string& titre, std::string& erreur) override {
    Suivi suivi("Exportation " + titre, "Exportation en cours...");
    return platform::print::WritePdf(pages, taille, platform::files::HostPath(fichier).string(), titre, erreur,
                                     suivi.Progression());
  }
};

}  // namespace

Sorties& Sorties_Systeme() {
  // Built on the first call and shared by all callers afterwards.
  static Sorties_Du_Systeme sorties;
  return sorties;
}

}  // namespace spooler
