// The weather stations of each département in its row of the table, as the stations panel
// lists them: the link property whose lines hang on the département's number holds nothing
// of its own to show.
#include "mainwindow/principale.h"
#include "principale_stations_liens.h"

#include "catalogue/cle_departement.h"
#include "framework/cls_programme.h"
#include "framework/gestfich.h"
#include "framework/numero_texte.h"
#include "platform/app/procedure.h"

#include <vector>

const std::map<std::string, std::string>& principale::Noms_Stations() {
  if (noms_stations_) return *noms_stations_;
  noms_stations_.emplace();
  // A table shown asks nothing: without the stations catalogue it names no station.
  if (GESTFICH::Fichier_Existe(Programme().Chemin_parametrage() + "STATIONS_std.cat").empty()) return *noms_stations_;
  platform::app::Procedure([&] {
    const std::unique_ptr<CLS_Bib_ouverture> stations = Stations_Ouvrir();
    if (stations == nullptr) return;
    // Every station: the element's own code (property 1) is above 0.
    const std::vector<std::string> codes = Valeurs_En_Ordre(*stations, Station_Code, 1);
    const std::vector<std::string> noms = Valeurs_En_Ordre(*stations, Station_Nom, 1);
    // The panel names a station by the first station of its code.
    for (std::size_t k = 0; k < codes.size() && k < noms.size(); ++k) noms_stations_->emplace(codes[k], noms[k]);
  });
  return *noms_stations_;
}

void principale::Stations_Tableau_Montrer(std::int16_t pane) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  platform::ui::ListView& vue = ListView1(pane);
  if (SSPanel1 == nullptr || magasin == nullptr || vue.ListItems().Count() == 0) return;
  std::vector<std::int16_t> colonnes;
  for (std::int16_t c = 2; c <= vue.ColumnHeaders().Count(); ++c) {
    if (magasin->Propriete_Lien_Par_Numero(Numero(vue.ColumnHeaders()(c).Tag()))) colonnes.push_back(c);
  }
  if (colonnes.empty()) return;
  const std::map<std::string, std::string>& noms = Noms_Stations();
  std::map<std::string, std::string> textes;
  platform::app::Procedure([&] {
    Liens_Stations liens(*magasin, Table_Departements);
    for (const auto& [cle, stations] : liens.Stations_Par_Cle()) {
      std::string texte;
      for (const std::string& station : stations) {
        const auto nom = noms.find(station);
        if (nom == noms.end() || nom->second.empty()) continue;
        if (!texte.empty()) texte += ", ";
        texte += nom->second;
      }
      textes.emplace(cle, std::move(texte));
    }
  });
  for (std::int32_t r = 1; r <= vue.ListItems().Count(); ++r) {
    platform::ui::ListItem& rangee = vue.ListItems()(r);
    const auto texte = textes.find(Cle_Departement(rangee.Text()));
    for (const std::int16_t c : colonnes) {
      rangee.SubItems(static_cast<std::int16_t>(c - 1), texte != textes.end() ? texte->second : "");
    }
  }
}
