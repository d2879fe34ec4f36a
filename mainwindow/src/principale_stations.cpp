// The weather-station panel of the départements editor: the stations of the current
// département beside the complete list of the stations catalogue, with the add and remove
// buttons between them.
#include "mainwindow/principale.h"
#include "principale_stations_liens.h"
#include "recordsheet/details.h"
#include "taille_controle.h"

#include "bibliotheque/code_bibliotheque.h"
#include "catalogue/operateur_liste.h"
#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

// The panel joins two sources: the links between départements and stations, reached through pane
// 0's library, and the station names, read from a catalogue opened for each fill and released at
// its end. ListView3 lists the whole catalogue and is filled once until it is prepared again;
// ListView2 lists the current département's stations and is rebuilt after each change. A row's Tag
// carries the station code, which is what adding and removing work with. The département's list is
// filled only while the panel is visible, so showing comes first.
constexpr std::int16_t Propriete_Numero = 2;
constexpr std::int16_t Station_Departement = 7;

// The result is one string of the wanted property's values, separated by "|", for the stations
// whose condition property equals the given value.
std::string Stations_Ou(CLS_Bib_ouverture& stations, std::int16_t propriete, std::int16_t condition,
                        const Variant& valeur) {
  return stations.Element_Liste_Retourne(propriete, "|", condition, valeur, Operateur_Egal, 0, Variant(), 0);
}

}  // namespace

void principale::Stations_Relier() {
  // This button is wired before the test because it must work even without the panel.
  Command1.OnClick = [this] { Command1_Click(); };
  if (SSPanel1 == nullptr) return;
  C_ajouter->OnClick = [this] { C_ajouter_Click(); };
  C_enlever->OnClick = [this] { C_enlever_Click(); };
  saisie_cx->OnClick = [this] { saisie_cx_Click(); };
}

std::unique_ptr<CLS_Bib_ouverture> principale::Stations_Ouvrir() const {
  // The caller owns the opened catalogue; null means that the file or its table could not be
  // opened, so each caller tests it.
  std::unique_ptr<CLS_Bib_ouverture> stations = Magasin_Nouveau();
  std::string fichier = Programme().Chemin_parametrage() + "STATIONS_std.cat";
  if (!stations->Fichier_base_ouvre(fichier, "", true)) return nullptr;
  std::int16_t table = 0;
  if (!stations->Fichier_Propriete_charge("STATIONS_METEO", table)) return nullptr;
  return stations;
}

// The key of pane 0's current element; "" when there is none, so that no link is shown or
// written for a département that is not selected.
std::string principale::Departement_Cle() {
  const std::int16_t code = Element_Numero();
  if (code <= 0 || Bib_Ouverte[0] == nullptr) return "";
  std::int32_t enregistrement = 0;
  const Variant numero = Bib_Ouverte[0]->Element_Charge(Propriete_Numero, Variant(code), enregistrement);
  // The record number starts at 0, so a value still not above 0 means that no record was found for
  // the element.
  if (enregistrement <= 0) return "";
  return Cle_Departement(platform::vb::CStr(numero));
}

void principale::Stations_Liste_preparer() {
  if (SSPanel1 == nullptr) return;
  const auto bouton = static_cast<float>(C_ajouter->Width());
  // The list takes half the panel less two thirds of a button, which leaves room for the buttons
  // between the lists: a panel of 6000 and a button of 600 give 3000 - 400 = 2600.
  ListView3->Width(Taille(static_cast<float>(SSPanel1->Width()) / 2 - bouton / 1.5F));
  for (platform::ui::ListView* liste : {ListView3.get(), ListView2.get()}) {
    liste->Height(Taille(static_cast<float>(SSPanel1->Height() - 200)));
    liste->ColumnHeaders()(1).Width(Taille(static_cast<float>(liste->Width() - 60)));
  }
  SSPanel1->Visible(false);
  ListView3->ListItems().Clear();
  // The list has just been emptied, so the next opening must read the catalogue again.
  stations_listees_ = false;
}

void principale::Stations_Liste_charge() {
  if (stations_listees_) return;
  // The flag is set before the reading, so a catalogue that fails to open is not tried again until
  // the list is prepared anew.
  stations_listees_ = true;
  platform::app::Procedure([&] {
    const std::unique_ptr<CLS_Bib_ouverture> stations = Stations_Ouvrir();
    if (stations == nullptr) return;
    // Asking for one département at a time groups the rows by département number, from 1 to 99.
    for (std::int16_t departement = 1; departement <= 99; ++departement) {
      const std::string noms = Stations_Ou(*stations, Station_Nom, Station_Departement, Variant(departement));
      // Names and codes are read with the same condition, so that field k of one belongs to field
      // k of the other. A blank name is skipped without shifting the pairs, since k indexes both.
      const std::string codes = Stations_Ou(*stations, Station_Code, Station_Departement, Variant(departement));
      for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(noms, "|"); ++k) {
        const std::string nom = GESTDDE::Champ_Extrait(noms, k, "|");
        if (platform::vb::Trim(nom).empty()) continue;
        const std::string code = GESTDDE::Champ_Extrait(codes, k, "|");
        ListView3->ListItems().Add(-1, "S" + code, nom).Tag(code);
      }
    }
  });
}

void principale::Stations_Departement_affiche() {
  if (SSPanel1 == nullptr || !SSPanel1->Visible() || Bib_Ouverte[0] == nullptr) return;
  // The list stays hidden while its rows change. An early return below leaves just the inner
  // function, so the list is shown again even when it ends up empty.
  ListView2->Visible(false);
  ListView2->ListItems().Clear();
  platform::app::Procedure([&] {
    const std::string cle = Departement_Cle();
    if (cle.empty()) return;
    Liens_Stations liens(*Bib_Ouverte[0], Table_Departements);
    const std::unique_ptr<CLS_Bib_ouverture> stations = Stations_Ouvrir();
    if (stations == nullptr) return;
    const std::string codes = liens.Stations(cle);
    for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(codes, "|"); ++k) {
      const std::string code = GESTDDE::Champ_Extrait(codes, k, "|");
      // The links hold codes alone, so each name is looked up in the catalogue; if several
      // stations share a code, the first name is taken.
      const std::string nom = GESTDDE::Champ_Extrait(Stations_Ou(*stations, Station_Nom, Station_Code, Variant(code)), 1, "|");
      ListView2->ListItems().Add(-1, "Wx" + std::to_string(k), nom).Tag(code);
    }
  });
  ListView2->Refresh();
  ListView2->Visible(true);
}

void principale::C_ajouter_Click() {
  const platform::ui::ListItem* choisie = ListView3->SelectedItem();
  if (choisie == nullptr || Bib_Ouverte[0] == nullptr) return;
  const std::string station = choisie->Tag();
  const std::string cle = Departement_Cle();
  if (cle.empty()) return;
  const bool ajoutee = platform::app::Procedure(false, [&] {
    Liens_Stations liens(*Bib_Ouverte[0], Table_Departements);
    // The duplicate test comes before the snapshot, so a refused station adds no step to undo.
    if (liens.Present(cle, station)) {
      platform::app::MsgBox("Station déjà présente, et ne peut-être sélectionnée deux fois");
      return false;
    }
    Memo_Prendre(0, "Ajout d'une station météorologique");
    return liens.Ajouter(cle, station);
  });
  if (ajoutee) Stations_Departement_affiche();
}

void principale::C_enlever_Click() {
  const platform::ui::ListItem* choisie = ListView2->SelectedItem();
  if (choisie == nullptr || Bib_Ouverte[0] == nullptr) return;
  // The code is copied out of the row because the refresh at the end clears the list.
  const std::string station = choisie->Tag();
  const std::string cle = Departement_Cle();
  platform::app::Procedure([&] {
    if (cle.empty()) return;
    Liens_Stations liens(*Bib_Ouverte[0], Table_Departements);
    // A link already gone is left alone, and no snapshot is taken for it.
    if (!liens.Present(cle, station)) return;
    Memo_Prendre(0, "Suppression d'une station météorologique");
    liens.Enlever(cle, station);
  });
  Stations_Departement_affiche();
}

void principale::saisie_cx_Click() {
  if (SSPanel1 == nullptr) return;
  Stations_Disposer();
  // The same button opens and closes the panel; closing needs neither the lists nor the tree.
  if (SSPanel1->Visible()) {
    SSPanel1->Visible(false);
    return;
  }
  Stations_Liste_charge();
  // The panel is made visible before the tree click is replayed, because
  // Stations_Departement_affiche returns at once while it is hidden.
  SSPanel1->Visible(true);
  Form_Resize();
  TreeView1_Click(0);
}
