// Hexolar's activation and tree display: the supplier chooser filled at the first
// activation, store 0 back on its first table at each one, a study's families open on their
// heat pumps, pane frames without a title.
#include "heatpumps/principale_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "platform/files/listing.h"
#include "platform/vb/strings.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// "Rad_<supplier>_std.cat" in any capitals; the entry is the name less "Rad_" and "_std.cat".
constexpr const char* kMotif_Fournisseur = "RAD_*STD.CAT";
constexpr std::size_t kAvant_Nom = 4;
constexpr std::size_t kApres_Nom = 8;

}  // namespace

void principale_hexolar::Activation_Programme() {
  Combo1->Clear();
  Combo1->AddItem("Bibliothèque personnelle des PAC");
  const std::shared_ptr<CLS_Fichier> etude = Bibliotheque_Courante->Fichier_Etude(1);
  const std::string dossier = etude != nullptr ? etude->Chemin_Standard() : "";
  for (const std::string& nom : dossier.empty() ? std::vector<std::string>{}
                                                : platform::files::DirList(dossier, platform::files::kNormal)) {
    const std::size_t longueur = platform::vb::Len(nom);
    // "Rad_std.cat" matches too but names no supplier: it is not listed.
    if (!platform::vb::Like(platform::vb::UCase(nom), kMotif_Fournisseur) || longueur < kAvant_Nom + kApres_Nom) {
      continue;
    }
    Combo1->AddItem(platform::vb::Mid(nom, kAvant_Nom + 1, longueur - kAvant_Nom - kApres_Nom));
  }
  const Chargement_Fiche_Garde chargement;
  Combo1->ListIndex(0);
}

void principale_hexolar::Activation_Avant_Echange() {
  std::int16_t premiere = 0;
  Bib_Ouverte[0]->Fichier_Propriete_charge("", premiere);
}

// SAISIE selects the node of the family and element that the mode change has left to pane 0:
// the catalogue opens on its node, and its remembered family and element are those.
void principale_hexolar::Activation_Mode_Suivre(const std::string& mode) {
  if (mode != "SAISIE") return;
  std::int16_t element = Element_Numero();
  Bib_Ouverte[0]->Arbre_active_ligne(TreeView1(0), element, Famille_Courante[0]);
}

void principale_hexolar::Etude_Deplier(platform::ui::Node& premier) {
  for (platform::ui::Node* noeud = premier.Child(); noeud != nullptr; noeud = noeud->Next()) noeud->Expanded(true);
}

void principale_hexolar::affiche_bibli(std::int16_t& pane) {
  principale::affiche_bibli(pane);
  fond(pane).Caption("");
  fond(pane).Tag("");
}
