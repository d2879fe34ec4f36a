// Hexolar prints no element sheet: its main toolbar's "imprime" and F7 send the list of every
// heat pump and the list of every family, in one document, straight to preview.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/app/procedure.h"
#include "platform/ui/screen.h"
#include "printing/cls_imprime.h"

namespace {

using platform::vb::Variant;

// The codes of every element of the store's current table, each followed by ";".
std::string Codes(CLS_Bib_ouverture& magasin) {
  return magasin.Element_Liste_Retourne(1, ";", 0, Variant(), 0, 0, Variant(), 0);
}

}  // namespace

void principale_hexolar::Listes_imprime() {
  CLS_Imprime document;
  if (!document.Document_Debut("")) return;
  const platform::ui::Screen::HourglassPointer sablier;
  GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, "Préparation du document...");
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  bool resultat = false;
  magasin.Imprime_tableau(document, Codes(magasin), "liste des PAC", resultat);
  std::int16_t table = 0;
  if (magasin.Fichier_Propriete_charge("FAMILLE", table)) {
    magasin.Imprime_tableau(document, Codes(magasin), "liste des familles de PAC", resultat);
    table = 0;
    magasin.Fichier_Propriete_charge("", table);
  }
  document.Document_Envoi(0, false, 1, Bibliotheque_Courante->titre(), true, 0, nullptr);
}

void principale_hexolar::Impression_demande() {
  platform::app::Procedure([&] { Listes_imprime(); });
}
