// Undo takes back the last change that wrote, and only that, on the shown window of the
// départements editor: a field committed with Enter, a station linked to or unlinked from a
// département. The catalogue saved after the undo is the one saved before that change.
#include "stations_fenetre.h"

#include "catalogue/operateur_liste.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "recordsheet/details.h"

#include <functional>

namespace {

using platform::vb::Variant;
namespace user = platform::ui::simulated_user;

constexpr std::int16_t kNom = 3;
constexpr std::int16_t kTemperature = 6;

class AnnulationTest;

struct Cas_Annulation {
  std::string nom;
  std::function<void(AnnulationTest&)> changement;
};

class AnnulationTest : public StationsFenetreTest, public testing::WithParamInterface<Cas_Annulation> {
 public:
  void SetUp() override { Demarrer_Stations(); }
  // The département's node of its user family, clicked.
  void Departement(const std::string& famille, std::int16_t code) {
    platform::ui::Node& noeud = Noeud(famille);
    if (!noeud.Expanded()) user::ExpandNode(Arbre(), noeud);
    for (platform::ui::Node* n = noeud.Child(); n != nullptr; n = n->Next()) {
      if (platform::vb::Val(n->Tag()) == code) return user::ClickNode(Arbre(), *n);
    }
    ADD_FAILURE() << "no département " << code;
  }
  void Lier(const std::string& station) {
    Panneau_Montrer();
    Station_Ajouter(station);
  }
  void Delier_Premiere() {
    Panneau_Montrer();
    ASSERT_GE(fenetre->ListView2->ListItems().Count(), 1);
    user::ClickListItem(*fenetre->ListView2, fenetre->ListView2->ListItems()(1));
    user::Click(*fenetre->C_enlever);
  }
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  bool Actif(const std::string& cle) const { return fenetre->Toolbar_principale.Buttons()(cle).Enabled(); }

  // What the catalogue saved now holds of the two départements: their names, Finistère's
  // temperature and the stations linked to it.
  std::string Enregistre() {
    std::string fichier = Magasin().fichier_stockage();
    EXPECT_TRUE(Magasin().Fichier_base_enregistre(fichier));
    CLS_Bib_ouverture relu;
    EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false));
    std::string etat;
    for (std::int16_t code : {22, 29}) {
      std::int32_t enregistrement = 0;
      etat += platform::vb::CStr(relu.Element_Charge(kNom, Variant(code), enregistrement)) + ";";
    }
    std::int32_t enregistrement = 0;
    etat += platform::vb::CStr(relu.Element_Charge(kTemperature, Variant(std::int16_t{29}), enregistrement)) + ";";
    std::int16_t table = 2;
    EXPECT_TRUE(relu.Fichier_Propriete_charge("", table));
    return etat + relu.Element_Liste_Retourne(3, "|", 2, Variant(Cle_Departement(29)), Operateur_Egal, 0, Variant(), 0);
  }
};

const std::vector<Cas_Annulation>& Cas() {
  static const std::vector<Cas_Annulation> cas = {
      {"FieldCommittedWithEnter", [](AnnulationTest& t) { t.Saisir(kTemperature, "-9"); }},
      {"StationLinked", [](AnnulationTest& t) { t.Lier("7005"); }},
      {"StationUnlinked", [](AnnulationTest& t) { t.Delier_Premiere(); }},
  };
  return cas;
}

}  // namespace

TEST_P(AnnulationTest, UndoBringsBackTheCatalogueAsItWasBeforeTheLastChangeOnly) {
  Departement("Bretagne", 22);
  Saisir(kNom, "Armor");
  Departement("Bretagne", 29);
  const std::string avant = Enregistre();
  ASSERT_NE(avant.find("Armor;"), std::string::npos);

  GetParam().changement(*this);
  const std::string apres = Enregistre();
  ASSERT_NE(apres, avant);
  ASSERT_TRUE(Actif("annule"));

  Principal("annule");
  EXPECT_EQ(Enregistre(), avant);
  EXPECT_FALSE(Actif("annule"));
  ASSERT_TRUE(Actif("retablie"));
  Principal("retablie");
  EXPECT_EQ(Enregistre(), apres);
}

INSTANTIATE_TEST_SUITE_P(Changements, AnnulationTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Cas_Annulation>& cas) { return cas.param.nom; });
