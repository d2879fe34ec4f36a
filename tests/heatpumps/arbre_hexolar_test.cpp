// Hexolar's family tree after a paste, a cut and a deletion, as a person unfolds it again,
// holds what the saved catalogue holds: no node twice, none of a deleted heat pump in a
// family that listed it, none without a heat pump behind it.
#include "../mainwindow/arbre_verifie.h"
#include "hexolar_fixture.h"

#include "platform/ui/simulated_user.h"

#include <functional>

namespace {

using platform::app::Answer;
namespace user = platform::ui::simulated_user;

class ArbreHexolarTest;

struct Cas_Arbre_Hexolar {
  std::string nom;
  std::function<void(ArbreHexolarTest&, Arbre_Verifie&)> commande;
};

class ArbreHexolarTest : public HexolarTest, public testing::WithParamInterface<Cas_Arbre_Hexolar> {
 public:
  test_support::ScriptedInteraction& Boites() { return boxes; }
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
};

// CA025 is also listed in the user family "Collectif", shown unfolded.
void Supprimer_CA025(ArbreHexolarTest& t, Arbre_Verifie& a) {
  a.Cliquer_Element("Collectif", 35);
  a.Cliquer_Element("##F1##", 34);
  t.Boites().ExpectBoxStartingWith("Voulez-vous supprimer définitivement l'élément", Answer::Yes);
  a.Presser("suppression");
}

const std::vector<Cas_Arbre_Hexolar>& Cas() {
  static const std::vector<Cas_Arbre_Hexolar> cas = {
      {"CutThenPasteIntoAFoldedUserFamily",
       [](ArbreHexolarTest& /*t*/, Arbre_Verifie& a) {
         a.Cliquer_Famille("Résidentiel");
         a.Presser("ajout");
         a.Presser("couper");
         a.Cliquer_Famille("Collectif");
         a.Presser("coller");
       }},
      {"DeletionFromAnAutomaticFamilyListedInAUserFamily", Supprimer_CA025},
      {"DeletionUndoneRedoneThenAnAddition",
       [](ArbreHexolarTest& t, Arbre_Verifie& a) {
         Supprimer_CA025(t, a);
         t.Principal("annule");
         t.Principal("retablie");
         a.Cliquer_Famille("Collectif");
         a.Presser("ajout");
       }},
  };
  return cas;
}

}  // namespace

TEST_P(ArbreHexolarTest, TheShownTreeIsTheTreeOfTheSavedCatalogue) {
  Demarrer_Hexolar();
  Arbre_Verifie arbre(*fenetre, 0, Dialecte_Hexolar());
  GetParam().commande(*this, arbre);
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
}

INSTANTIATE_TEST_SUITE_P(Commandes, ArbreHexolarTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Cas_Arbre_Hexolar>& cas) { return cas.param.nom; });
