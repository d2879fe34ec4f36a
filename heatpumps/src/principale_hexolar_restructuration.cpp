// The tree menu's check of the families: the heat pumps whose family number is no existing
// family's are deleted for good, once the user has agreed to their number, in one pass and
// after one undo snapshot; then the display is rebuilt and the number reported.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestwin_barre_etat.h"
#include "heatpumps/pompes_sans_famille.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"

namespace {

bool Suppression_Acceptee(std::int32_t nombre) {
  const std::string qui = nombre == 1 ? std::string("la pompe à chaleur qui n'a pas de famille existante")
                                      : "les " + std::to_string(nombre) + " pompes à chaleur qui n'ont pas de famille existante";
  return platform::app::MsgBox("La restructuration de la base supprime définitivement " + qui + ".\rVoulez-vous continuer ?",
                               platform::app::Buttons::YesNo, platform::app::Icon::Stop,
                               platform::app::Identity().title + " : Restructuration de la base") ==
         platform::app::Answer::Yes;
}

}  // namespace

void principale_hexolar::VERIFFAMILLE_Click() {
  const platform::ui::Screen::HourglassPointer sablier;
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  const Pompes_Sans_Famille sans_famille = Pompes_Sans_Famille_Lire(magasin);
  // The count told is of the heat pumps deleted: a deletion that failed, after its box,
  // deleted none.
  std::int32_t supprimees = 0;
  if (sans_famille.nombre > 0) {
    if (!Suppression_Acceptee(sans_famille.nombre)) return;
    Memo_Prendre(0, "Restructuration de la base");
    std::int16_t sans_filtre = 0;
    if (magasin.Element_supprime(sans_famille.codes, nullptr, nullptr, "", sans_filtre)) supprimees = sans_famille.nombre;
  }
  Fiche_Services->Fiche_init(magasin);
  std::int16_t pane = 0;
  affiche_bibli(pane);
  if (TreeView1(0).Nodes().Count() >= 1) TreeView1(0).Nodes()(1).Selected(true);
  TreeView1_Click(0);
  GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information,
                              "La base est restructurée (" + std::to_string(supprimees) + ")");
}
