/*
 * Gives the test windows the event handlers that tie them to the program's window table. The main
 * window's load creates the program object, and its unload closes it unless the flag is down. The
 * other handlers look up their entry at each event and do nothing when there is none, since the
 * windows can exist before and after the program. Replies travel through an entry's Commande: a
 * dialog or chooser writes one, and the main window collects its own on activation.
 */
#include "programme_essai/feuilles_essai.h"

#include "framework/cls_programme.h"

namespace programme_essai {

CLS_Fenetre* Entree(std::int16_t numero) {
  CLS_Programme* programme = Programme_Existant();
  return programme ? programme->fenetre(numero) : nullptr;
}

Principale_Essai::Principale_Essai() : Form("principale") {
  for (int k = 0; k < 3; ++k) StatusBar1.Panels().Add();
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
  gauge.Visible(false);
  Support_Link.Visible(false);
  // Placed before the handlers are attached, so this first sizing does not reach the window table.
  Move(0, 0, 9000, 7500);

  OnLoad = [] {
    CLS_Programme& programme = Programme();
    if (CLS_Fenetre* entree = programme.fenetre(1)) entree->chargee(true);
  };
  OnResize = [] {
    if (CLS_Fenetre* entree = Entree(1)) entree->MaJ_Dimensions();
  };
  OnActivate = [this] {
    CLS_Fenetre* entree = Entree(1);
    if (entree == nullptr) return;
    entree->Ouvrir(true);
    const platform::vb::Variant reponse = entree->Commande();
    if (reponse.IsString() && !reponse.StringValue().empty()) {
      reponses.push_back(reponse.StringValue());
      // Emptied once noted, otherwise the next activation would record the same reply again.
      entree->Commande(platform::vb::Variant(""));
    }
  };
  OnUnload = [this](std::int16_t&) {
    if (!fermer_au_dechargement) return;
    CLS_Programme* programme = Programme_Existant();
    if (programme == nullptr) return;
    if (CLS_Fenetre* entree = programme->fenetre(1)) entree->chargee(false);
    programme->Fermer();
  };
}

Feuille_Essai::Feuille_Essai(std::string nom, std::int16_t numero) : Form(std::move(nom)), numero_(numero) {
  Move(0, 0, 5000, 4000);
  OnLoad = [this] {
    CLS_Fenetre* entree = Entree(numero_);
    if (entree == nullptr) return;
    const platform::vb::Variant demande = entree->Commande();
    // A request that is not text is noted as an empty one, which keeps one record for each load
    // that finds its entry.
    demandes.push_back(demande.IsString() ? demande.StringValue() : "");
    entree->chargee(true);
  };
  OnResize = [this] {
    if (CLS_Fenetre* entree = Entree(numero_)) entree->MaJ_Dimensions();
  };
  OnUnload = [this](std::int16_t&) {
    if (CLS_Fenetre* entree = Entree(numero_)) entree->chargee(false);
  };
}

void Feuille_Essai::Terminer(const std::string& reponse) {
  CLS_Fenetre* entree = Entree(numero_);
  entree->Commande(platform::vb::Variant(reponse));
  entree->Fermer(false);
}

void Feuille_Essai::Repondre(const std::string& reponse) {
  CLS_Fenetre* entree = Entree(numero_);
  // The opener is looked up and given its reply before the chooser closes, so the reply is in
  // place when its entry is opened again.
  CLS_Fenetre* origine = Entree(entree->Fenetre_Precedente());
  origine->Commande(platform::vb::Variant(reponse));
  entree->Fermer(false);
  origine->Ouvrir(true);
}

}  // namespace programme_essai
