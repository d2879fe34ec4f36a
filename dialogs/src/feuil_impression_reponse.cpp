// The print dialog's reply, and the page-layout utility on the standard layout.
#include "dialogs/feuil_impression.h"

#include "framework/cls_programme.h"
#include "framework/commande_impression.h"
#include "platform/app/procedure.h"
#include "platform/vb/variant.h"
#include "printing/cls_imprime.h"

namespace {

constexpr std::int16_t kFenetre = 2;

// The action word of a button of the toolbar; none for a button that does not answer.
const char* Action(const std::string& cle) {
  if (cle == "imprime") return "IMPRIME";
  if (cle == "visu") return "VISU";
  if (cle == "exporte") return "EXPORTE";
  if (cle == "quitter") return "";
  return nullptr;
}

}  // namespace

void feuil_impression::Toolbar_principale_ButtonClick(platform::ui::Button& Button) {
  CLS_Programme& programme = Programme();
  std::string portee = "ELEMENT";
  std::string forme = "FICH";
  if (opt_select(0).Value()) {
    programme.Parametre_Set(4, "0");
  } else {
    programme.Parametre_Set(4, "1");
    const bool tableau = opt_imp(1).Value();
    programme.Parametre_Set(5, tableau ? "1" : "0");
    portee = "CHEMISE";
    if (tableau) forme = "TAB";
  }

  const char* action = Action(Button.Key());
  if (action == nullptr) return;
  const std::string reponse = *action == '\0' ? "" : Commande_Impression::Reponse(action, portee, forme);
  CLS_Fenetre& entree = *programme.fenetre(kFenetre);
  entree.Fermer(false);
  if (CLS_Fenetre* origine = programme.fenetre(entree.Fenetre_Precedente())) {
    origine->Commande(platform::vb::Variant(reponse));
  }
}

// Checks the request's layout (a missing one is offered for rebuilding), then opens the
// standard layout.
void feuil_impression::Document_c_Click() {
  platform::app::Procedure([&] {
    CLS_Imprime document;
    if (!document.Document_Debut(Commande_Impression::Lire_Demande(Demande()).fichier)) return;
    std::string standard;
    document.pagination_demande(standard, "");
  });
}
