// Each département keeps its own stations in the panel of Dovrane's shown window, Corsica's
// two départements and the Aisne included, and a link stored with a département's number
// before is found as it always was.
#include "stations_fenetre.h"

#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::vb::Variant;

constexpr std::int16_t kCorseDuSud = 201;
constexpr std::int16_t kHauteCorse = 202;
constexpr std::int16_t kAisne = 2;
constexpr std::int16_t kFinistere = 29;

// The stations panel lies over the pane it is shown on, and the pages over the tab strip.
const platform::ui::layout::Rules kPanneau{
    {{"SSPanel1", "fond"}, {"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

struct Cas_Departement {
  std::string nom;
  std::int16_t code;
  std::string numero;  // typed over the département's number first; "" keeps the demo's
  std::string cle;     // the key its links are stored with
};

class DepartementsTest : public StationsFenetreTest, public testing::WithParamInterface<Cas_Departement> {
 protected:
  // A link of the Aisne as the catalogues have long stored it, with the key of "02".
  void Lien_Aisne_Stocke() {
    CLS_Bib_ouverture& magasin = Magasin();
    std::int16_t table = 2;
    ASSERT_TRUE(magasin.Fichier_Propriete_charge("", table));
    platform::ui::Node* famille = nullptr;
    std::int32_t enregistrement = 0;
    const Variant code = magasin.Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, enregistrement);
    Variant cle("2");
    Variant station("7015");
    EXPECT_TRUE(magasin.Element_Sauve(code, 2, cle, nullptr, enregistrement));
    EXPECT_TRUE(magasin.Element_Sauve(code, 3, station, nullptr, enregistrement));
    table = 1;
    magasin.Fichier_Propriete_charge("", table);
  }
};

TEST_P(DepartementsTest, AStationAddedToTheDepartementShowsUnderItAlone) {
  const Cas_Departement& cas = GetParam();
  Demarrer_Stations();
  Lien_Aisne_Stocke();
  Departement_Cliquer(cas.code);
  if (!cas.numero.empty()) {
    Saisir(2, cas.numero);
    std::int32_t enregistrement = 0;
    ASSERT_EQ(platform::vb::CStr(Magasin().Element_Charge(2, Variant(cas.code), enregistrement)), cas.numero);
  }
  Panneau_Montrer();
  Station_Ajouter("7790");
  EXPECT_EQ(Affichees().back(), "BASTIA|7790");

  std::map<std::int16_t, std::vector<std::string>> attendues = {
      {kCorseDuSud, {}}, {kHauteCorse, {}}, {kAisne, {"LILLE-LESQUIN|7015"}}, {kFinistere, {"BREST-GUIPAVAS|7110"}}};
  attendues[cas.code].push_back("BASTIA|7790");
  for (const auto& [code, stations] : attendues) {
    Departement_Cliquer(code);
    EXPECT_EQ(Affichees(), stations) << code;
  }

  // The saved catalogue holds BASTIA under the département's key only.
  const std::map<std::string, std::vector<std::string>> liens = Liens_Enregistres();
  for (const std::string cle : {"2", "2A", "2B", "29"}) {
    const auto trouves = liens.find(cle);
    const bool bastia = trouves != liens.end() &&
                        std::count(trouves->second.begin(), trouves->second.end(), "7790|0") == 1;
    EXPECT_EQ(bastia, cle == cas.cle) << cle;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DepartementsTest,
    testing::Values(Cas_Departement{"CorseDuSud2A", kCorseDuSud, "", "2A"},
                    Cas_Departement{"HauteCorse2B", kHauteCorse, "", "2B"},
                    Cas_Departement{"HauteCorseTypedInSmallLetters", kHauteCorse, "2b", "2B"},
                    Cas_Departement{"Aisne02", kAisne, "", "2"},
                    Cas_Departement{"AisneTypedWithoutItsZero", kAisne, "2", "2"},
                    Cas_Departement{"Finistere29", kFinistere, "", "29"}),
    [](const testing::TestParamInfo<Cas_Departement>& cas) { return cas.param.nom; });

// A station unlinked from a département, then the unlink undone and redone from the main
// toolbar: the panel lists what the catalogue holds after each, as the saved catalogue does.
struct Cas_Annulation {
  std::string nom;
  std::int16_t code;
  std::string cle;
  std::string ajoutee;  // the station linked first, "" for the département's own link
  std::string station;  // as the panel lists it, "name|code"
};

class AnnulationLienTest : public StationsFenetreTest, public testing::WithParamInterface<Cas_Annulation> {
 protected:
  void Principal(const std::string& cle) {
    platform::ui::simulated_user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
};

TEST_P(AnnulationLienTest, ThePanelListsTheLinksTheUndoAndTheRedoGiveBack) {
  const Cas_Annulation& cas = GetParam();
  Demarrer_Stations();
  Departement_Cliquer(cas.code);
  Panneau_Montrer();
  if (!cas.ajoutee.empty()) Station_Ajouter(cas.ajoutee);
  ASSERT_EQ(Affichees(), std::vector<std::string>{cas.station});
  platform::ui::simulated_user::ClickListItem(*fenetre->ListView2, fenetre->ListView2->ListItems()(1));
  platform::ui::simulated_user::Click(*fenetre->C_enlever);
  ASSERT_TRUE(Affichees().empty());

  Principal("annule");
  EXPECT_EQ(Affichees(), std::vector<std::string>{cas.station}) << "after Annuler";
  const std::string code = cas.station.substr(cas.station.find('|') + 1);
  const auto enregistres = [&] {
    const std::map<std::string, std::vector<std::string>> liens = Liens_Enregistres();
    const auto trouves = liens.find(cas.cle);
    return trouves == liens.end() ? 0 : std::count_if(trouves->second.begin(), trouves->second.end(),
                                                      [&](const std::string& lien) { return lien.rfind(code + "|", 0) == 0; });
  };
  EXPECT_EQ(enregistres(), 1);
  test_support::CheckWindow(*fenetre, "stations_annulation_lien_" + cas.nom, kPanneau);
  Principal("retablie");
  EXPECT_TRUE(Affichees().empty()) << "after Rétablir";
  EXPECT_EQ(enregistres(), 0);
}

INSTANTIATE_TEST_SUITE_P(Liens, AnnulationLienTest,
                         testing::Values(Cas_Annulation{"HauteCorse2B", kHauteCorse, "2B", "7790", "BASTIA|7790"},
                                         Cas_Annulation{"Finistere29", kFinistere, "29", "", "BREST-GUIPAVAS|7110"}),
                         [](const testing::TestParamInfo<Cas_Annulation>& cas) { return cas.param.nom; });

}  // namespace
