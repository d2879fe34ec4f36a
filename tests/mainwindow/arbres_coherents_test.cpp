// After each paste, cut, transfer and deletion the family tree of the shown window holds
// what the saved catalogue holds, also in a family that was still folded, once a person
// folds and unfolds its families again.
#include "arbre_verifie.h"
#include "arbres_fixture.h"

#include "platform/ui/simulated_user.h"

#include <functional>

namespace {

using platform::app::Answer;
namespace user = platform::ui::simulated_user;

class ArbresCoherentsTest;

struct Cas_Arbre {
  std::string nom;
  std::string ligne;  // "" for SAISIE, else the caller's run mode
  std::int16_t pane;  // the pane whose tree the command changes
  std::function<void(ArbresCoherentsTest&, Arbre_Verifie&)> commande;
};

class ArbresCoherentsTest : public ArbresTest, public testing::WithParamInterface<Cas_Arbre> {
 public:
  test_support::ScriptedInteraction& Boites() { return boxes; }
  principale& Fenetre() { return *fenetre; }
};

// Finistère copied, then pasted on the family of that tag, still folded, from the tree's menu
// (SAISIE hides the clipboard buttons); `reponses` answers the paste's questions.
std::function<void(ArbresCoherentsTest&, Arbre_Verifie&)> Coller_Dans(
    const std::string& famille, const std::function<void(test_support::ScriptedInteraction&)>& reponses) {
  return [famille, reponses](ArbresCoherentsTest& t, Arbre_Verifie& a) {
    a.Cliquer_Element("Bretagne", 29);
    a.Menu_Choisir(t.Boites(), "Copier la sélection");
    a.Cliquer_Famille(famille);
    a.Menu_Choisir(t.Boites(), "Coller la sélection mémorisée", [&] { reponses(t.Boites()); });
  };
}

const std::vector<Cas_Arbre>& Cas() {
  static const std::vector<Cas_Arbre> cas = {
      {"PasteIntoAFoldedUserFamily", "", 0, Coller_Dans("Île-de-France", [](test_support::ScriptedInteraction&) {})},
      {"PasteIntoAFoldedAutomaticFamily", "", 0,
       Coller_Dans("##F2##",
                   [](test_support::ScriptedInteraction& b) {
                     b.ExpectBoxStartingWith("Attention, l'élément 29 existe déjà", Answer::Yes);
                     // The copy takes the family's zone.
                     b.ExpectBoxStartingWith("Attention, le déplacement", Answer::No);
                   })},
      {"CutFromAUserFamily", "", 0,
       [](ArbresCoherentsTest& t, Arbre_Verifie& a) {
         a.Cliquer_Element("Bretagne", 22);
         a.Menu_Choisir(t.Boites(), "Couper la sélection");
       }},
      {"DeletionFromAnAutomaticFamily", "", 0,
       [](ArbresCoherentsTest& t, Arbre_Verifie& a) {
         a.Cliquer_Element("##F1##", 29);
         t.Boites().ExpectBoxStartingWith("Voulez-vous supprimer définitivement l'élément", Answer::Yes);
         a.Presser("suppression");
       }},
      {"TransferIntoAFoldedUserFamily", "TRANSFERT", 0,
       [](ArbresCoherentsTest& t, Arbre_Verifie& a) {
         a.Cliquer_Element("Bretagne", 29, 1);
         a.Cliquer_Famille("Île-de-France");
         t.Boites().ExpectBoxStartingWith("Attention, l'élément 29 existe déjà dans la base de destination !",
                                          Answer::Yes);
         user::Click(t.Fenetre().c_transfert(0));
       }},
  };
  return cas;
}

}  // namespace

TEST_P(ArbresCoherentsTest, TheShownTreeIsTheTreeOfTheSavedCatalogue) {
  const Cas_Arbre& cas = GetParam();
  Demarrer_Demo(cas.ligne.empty() ? "RIEN" : Etude() + ";;DEMO;;" + cas.ligne);
  Arbre_Verifie arbre(*fenetre, cas.pane, Dialecte_Dovrane());
  cas.commande(*this, arbre);
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
}

INSTANTIATE_TEST_SUITE_P(Commandes, ArbresCoherentsTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Cas_Arbre>& cas) { return cas.param.nom; });
