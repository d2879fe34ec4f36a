// A département's number stays its own through a paste or a transfer on the shown window: a
// copy of a number the catalogue holds is asked about, takes a free number when the user
// agrees and is left out when he does not; the saved catalogue never holds a number twice,
// and its tree is the shown one.
#include "arbre_verifie.h"
#include "arbres_fixture.h"

#include "framework/gestdde.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/strings.h"

#include <functional>
#include <map>

namespace {

using platform::app::Answer;
namespace user = platform::ui::simulated_user;

constexpr std::int16_t kFinistere = 29;
const std::string kZoneFinistere = "##F1##";  // its own zone: no question about the zone

// The question on a copy whose number the catalogue holds, renumbered as `numero`.
std::string Question(const std::string& numero) {
  return "Attention, l'élément 29 existe déjà dans la base de destination !\rSa propriété Numéro ('29') "
         "nécessairement unique sera transformé en '" +
         numero + "' !\rVoulez-vous le tranfèrer ?";
}

class NumerosUniquesTest;

struct Numero_Cas {
  std::string nom;
  std::string ligne;         // "" for SAISIE, else the caller's run mode
  std::int16_t destination;  // the pane that receives the copy
  std::function<void(NumerosUniquesTest&, Arbre_Verifie&)> commande;
  std::vector<std::string> nouveaux;  // the numbers of the copies made, in order
};

class NumerosUniquesTest : public ArbresTest, public testing::WithParamInterface<Numero_Cas> {
 public:
  test_support::ScriptedInteraction& Boites() { return boxes; }
  principale& Fenetre() { return *fenetre; }

  // How many départements of the saved catalogue of the pane hold each number.
  std::map<std::string, int> Numeros_Sauves(std::int16_t pane) {
    CLS_Bib_ouverture& ouvert = Magasin(pane);
    std::string fichier = ouvert.fichier_stockage();
    EXPECT_TRUE(ouvert.Fichier_base_enregistre(fichier));
    CLS_Bib_ouverture relu(Dialecte_Dovrane());
    EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, ouvert.Code_bibliotheqUE(), false));
    const std::string liste = relu.Element_Liste_Retourne(2, ";", 0, {}, 0, 0, {}, 0);
    std::map<std::string, int> numeros;
    for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, ";"); ++k) {
      ++numeros[platform::vb::Trim(GESTDDE::Champ_Extrait(liste, k, ";"))];
    }
    return numeros;
  }
};

// Finistère copied, then pasted into its zone once per answer to the question on its number.
std::function<void(NumerosUniquesTest&, Arbre_Verifie&)> Coller(std::vector<std::pair<std::string, Answer>> collages) {
  return [collages](NumerosUniquesTest& t, Arbre_Verifie& a) {
    a.Cliquer_Element("Bretagne", kFinistere);
    a.Menu_Choisir(t.Boites(), "Copier la sélection");
    for (const auto& collage : collages) {
      a.Cliquer_Famille(kZoneFinistere);
      a.Menu_Choisir(t.Boites(), "Coller la sélection mémorisée",
                     [&] { t.Boites().ExpectBox(Question(collage.first), collage.second); });
    }
  };
}

// Finistère of pane `source` transferred by its arrow into its zone in the other pane.
std::function<void(NumerosUniquesTest&, Arbre_Verifie&)> Transferer(std::int16_t source, Answer reponse) {
  return [source, reponse](NumerosUniquesTest& t, Arbre_Verifie& a) {
    a.Cliquer_Element("Bretagne", kFinistere, source);
    a.Cliquer_Famille(kZoneFinistere, static_cast<std::int16_t>(1 - source));
    t.Boites().ExpectBox(Question("2900"), reponse);
    user::Click(t.Fenetre().c_transfert(source == 1 ? 0 : 1));
  };
}

const std::vector<Numero_Cas>& Cas() {
  static const std::vector<Numero_Cas> cas = {
      {"APasteAgreedTakesAFreeNumber", "", 0, Coller({{"2900", Answer::Yes}}), {"2900"}},
      {"APasteRefusedMakesNoCopy", "", 0, Coller({{"2900", Answer::No}}), {}},
      {"ASecondPasteTakesTheNextFreeNumber", "", 0, Coller({{"2900", Answer::Yes}, {"2901", Answer::Yes}}),
       {"2900", "2901"}},
      {"AnImportAgreedTakesAFreeNumber", "TRANSFERT", 0, Transferer(1, Answer::Yes), {"2900"}},
      {"AnExportCancelledMakesNoCopy", "TRANSFERT", 1, Transferer(0, Answer::Cancel), {}},
  };
  return cas;
}

}  // namespace

TEST_P(NumerosUniquesTest, TheSavedCatalogueHoldsEachNumberOnce) {
  const Numero_Cas& cas = GetParam();
  Demarrer_Demo(cas.ligne.empty() ? "RIEN" : Etude() + ";;DEMO;;" + cas.ligne);
  std::map<std::string, int> attendus = Numeros_Sauves(cas.destination);
  for (const std::string& numero : cas.nouveaux) ++attendus[numero];
  Arbre_Verifie arbre(*fenetre, cas.destination, Dialecte_Dovrane());

  cas.commande(*this, arbre);

  EXPECT_EQ(Numeros_Sauves(cas.destination), attendus);
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
}

INSTANTIATE_TEST_SUITE_P(Copies, NumerosUniquesTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Numero_Cas>& cas) { return cas.param.nom; });
