/*
 * Shows a layout file as a preview: its records become a job whose document is one sample line per
 * style, which is composed on the printer's page size and handed to the outputs. A file that
 * cannot be read as a layout ends in a box and 1, before any page is made.
 */
#include "messages.h"
#include "platform/app/procedure.h"
#include "spooler/commandes.h"
#include "spooler/composition.h"

namespace spooler {
namespace {

using detail::Champ;

int Executer(const std::string& ligne, const std::string& principal, Sorties& sorties) {
  std::string fichier = Champ(ligne, 1);
  if (fichier.empty()) fichier = principal + "PARAMETR\\IMP_STD.DAT";
  std::string titre = Champ(ligne, 2);
  if (titre.empty()) titre = "Mise en Forme Standard Ventelia";
  Enregistrements enregistrements;
  Travail_Impression travail;
  std::string erreur;
  // The layout is read only if the records were, and both steps fill the same `erreur`, so the box
  // gives the reason of the step that failed.
  if (!Enregistrements_Lire(fichier, enregistrements, erreur) ||
      !Mise_en_Forme_Lire(enregistrements, travail, erreur)) {
    detail::Message("La mise en forme ne peut pas être montrée : " + erreur + ".");
    return 1;
  }
  const platform::print::PageSize taille = sorties.Page();
  Composition pages(travail, taille);
  sorties.Visualiser(pages, taille, "Gestionnaire de Rapports :  " + titre);
  return 0;
}

}  // namespace

int Pagination_Executer(const std::string& ligne, const std::string& principal, Sorties& sorties) {
  return platform::app::Procedure(1, [&] { return Executer(ligne, principal, sorties); });
}

}  // namespace spooler
