// A copy of a station, pasted or transferred on the shown window, carries its frequency and
// monthly lines: the saved catalogue holds them under the copy's code, the copy's pages show
// the station's values, and the tree is the tree of the saved catalogue. A deleted station
// takes its lines along, and "Annuler" brings them back with it.
#include "arbre_verifie.h"
#include "mistrel_demo.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/locale.h"
#include "stations/ligne_detail_station.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using platform::vb::Variant;

constexpr std::int16_t kNice = 7690;
const std::string kAlpesMaritimes = "##F6##";  // NICE's département
const std::string kAllier = "##F3##";
// The question on a copy whose code "7690" the catalogue holds.
const std::string kCodeTenu = "Attention, l'élément 7690 existe déjà dans la base de destination !";

// A detail line as the store holds it: data type, column, value.
using Ligne = std::tuple<std::int16_t, double, double>;

class CopiesStationTest;

struct Copie_Cas {
  std::string nom;
  std::string mode;          // the run mode of the command line
  std::int16_t destination;  // the pane that receives the copy
  std::function<void(CopiesStationTest&, Arbre_Verifie&)> copier;
};

class LignesStationTest : public FenetreDemoTest {
 public:
  test_support::ScriptedInteraction& Boites() { return boxes; }
  principale& Fenetre() { return *fenetre; }

  // Every station code of the pane's catalogue.
  std::set<std::int16_t> Codes(std::int16_t pane) {
    CLS_Bib_ouverture& magasin = *fenetre->Bib_Ouverte[static_cast<std::size_t>(pane)];
    std::set<std::int16_t> codes;
    const std::string liste = magasin.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
    for (std::size_t debut = 0, fin; (fin = liste.find(';', debut)) != std::string::npos; debut = fin + 1) {
      codes.insert(static_cast<std::int16_t>(platform::vb::Val(liste.substr(debut, fin - debut))));
    }
    return codes;
  }

  // The station's lines in the pane's catalogue saved and read again by a store of its own.
  std::vector<Ligne> Lignes_Sauvees(std::int16_t pane, std::int16_t station) {
    CLS_Bib_ouverture& ouvert = *fenetre->Bib_Ouverte[static_cast<std::size_t>(pane)];
    std::string fichier = ouvert.fichier_stockage();
    EXPECT_TRUE(ouvert.Fichier_base_enregistre(fichier));
    CLS_Bib_ouverture relu(Dialecte_Mistrel());
    EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, ouvert.Code_bibliotheqUE(), false));
    std::vector<Ligne> lignes;
    for (const Ligne_detail_station& ligne : Lignes_Station(relu, station, 0)) {
      lignes.emplace_back(ligne.type, ligne.colonne, ligne.donnee.NumberValue());
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }

  // What the two frequency grids show of pane 0's station, on its "Fréquence" page.
  std::vector<std::string> Frequences_Vues() {
    Onglet_Cliquer("FREQUENCE");
    std::vector<std::string> vues = Frequences_Grilles(static_cast<principale_mistrel&>(*fenetre));
    Onglet_Cliquer("Techniques");
    return vues;
  }
};

class CopiesStationTest : public LignesStationTest, public testing::WithParamInterface<Copie_Cas> {};

// NICE copied from its département, then pasted on the family of that tag: its code "7690"
// is held already, and another département changes its own.
std::function<void(CopiesStationTest&, Arbre_Verifie&)> Coller_Dans(const std::string& famille) {
  return [famille](CopiesStationTest& t, Arbre_Verifie& a) {
    a.Cliquer_Element(kAlpesMaritimes, kNice);
    a.Menu_Choisir(t.Boites(), "Copier la sélection");
    a.Cliquer_Famille(famille);
    a.Menu_Choisir(t.Boites(), "Coller la sélection mémorisée", [&] {
      t.Boites().ExpectBoxStartingWith(kCodeTenu, Answer::Yes);
      // No: the copy takes the family's département, and so stays in it.
      if (famille != kAlpesMaritimes) t.Boites().ExpectBoxStartingWith("Attention, le déplacement", Answer::No);
    });
  };
}

// NICE of pane `source` transferred by its arrow into its département in the other pane.
std::function<void(CopiesStationTest&, Arbre_Verifie&)> Transferer(std::int16_t source) {
  return [source](CopiesStationTest& t, Arbre_Verifie& a) {
    a.Cliquer_Element(kAlpesMaritimes, kNice, source);
    a.Cliquer_Famille(kAlpesMaritimes, static_cast<std::int16_t>(1 - source));
    t.Boites().ExpectBoxStartingWith(kCodeTenu, Answer::Yes);
    user::Click(t.Fenetre().c_transfert(source == 1 ? 0 : 1));
  };
}

const std::vector<Copie_Cas>& Cas() {
  static const std::vector<Copie_Cas> cas = {
      {"PasteIntoItsDepartement", "SAISIE", 0, Coller_Dans(kAlpesMaritimes)},
      {"PasteIntoAnotherDepartement", "SAISIE", 0, Coller_Dans(kAllier)},
      {"TransferFromTheLibrary", "TRANSFERT", 0, Transferer(1)},
      {"TransferIntoTheLibrary", "TRANSFERT", 1, Transferer(0)},
  };
  return cas;
}

}  // namespace

TEST_P(CopiesStationTest, TheCopyCarriesItsFrequencyAndMonthlyLines) {
  const Copie_Cas& cas = GetParam();
  platform::vb::SetDecimalSeparator('.');
  Demarrer(kMistrel, cas.mode);
  if (cas.mode == "SAISIE") Fiche_Afficher();
  const std::set<std::int16_t> avant = Codes(cas.destination);
  const std::int16_t source = static_cast<std::int16_t>(cas.mode == "SAISIE" ? 0 : 1 - cas.destination);
  Arbre_Verifie arbre(*fenetre, cas.destination, Dialecte_Mistrel());
  const std::vector<std::string> vues = cas.destination == 0 && cas.mode == "SAISIE" ? [&] {
    arbre.Cliquer_Element(kAlpesMaritimes, kNice);
    return Frequences_Vues();
  }() : std::vector<std::string>{};

  cas.copier(*this, arbre);

  std::set<std::int16_t> nouveaux = Codes(cas.destination);
  for (std::int16_t code : avant) nouveaux.erase(code);
  ASSERT_EQ(nouveaux.size(), 1u);
  const std::int16_t copie = *nouveaux.begin();
  const std::vector<Ligne> station = Lignes_Sauvees(source, kNice);
  ASSERT_EQ(station.size(), 62u);
  EXPECT_EQ(Lignes_Sauvees(cas.destination, copie), station);
  if (!vues.empty()) {
    // The pasted copy is the station the window shows.
    ASSERT_EQ(platform::vb::Val(fenetre->Element_Courant[0]), copie);
    EXPECT_EQ(Frequences_Vues(), vues);
  }
  // Read last: folding the family of the station shown selects the family.
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
}

INSTANTIATE_TEST_SUITE_P(Copies, CopiesStationTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Copie_Cas>& cas) { return cas.param.nom; });

TEST_F(LignesStationTest, ADeletedStationTakesItsLinesAndAnnulerBringsThemBack) {
  platform::vb::SetDecimalSeparator('.');
  Demarrer(kMistrel, "SAISIE");
  Fiche_Afficher();
  Arbre_Verifie arbre(*fenetre, 0, Dialecte_Mistrel());
  arbre.Cliquer_Element(kAlpesMaritimes, kNice);
  const std::vector<std::string> vues = Frequences_Vues();
  const std::vector<Ligne> lignes = Lignes_Sauvees(0, kNice);
  ASSERT_EQ(lignes.size(), 62u);
  const auto supprimer = [&] {
    arbre.Cliquer_Element(kAlpesMaritimes, kNice);
    boxes.ExpectBoxStartingWith("Voulez-vous supprimer définitivement l'élément", Answer::Yes);
    arbre.Presser("suppression");
    boxes.VerifyAndClear();
    ASSERT_EQ(Codes(0).count(kNice), 0u);
    EXPECT_EQ(Lignes_Sauvees(0, kNice), std::vector<Ligne>{});
  };

  supprimer();
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  platform::vb::DoEvents();
  EXPECT_EQ(Lignes_Sauvees(0, kNice), lignes);
  arbre.Cliquer_Element(kAlpesMaritimes, kNice);
  EXPECT_EQ(Frequences_Vues(), vues);
  EXPECT_EQ(arbre.Montre(), arbre.Relu());

  // A station later given the freed code, as the import gives it, finds no line of the
  // station that held it.
  supprimer();
  std::string fichier = fenetre->Bib_Ouverte[0]->fichier_stockage();
  ASSERT_TRUE(fenetre->Bib_Ouverte[0]->Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu(Dialecte_Mistrel());
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, fenetre->Bib_Ouverte[0]->Code_bibliotheqUE(), false));
  std::int32_t enregistrement = 0;
  platform::ui::Node* famille = nullptr;
  ASSERT_EQ(relu.Element_nouveau(Variant(kNice), nullptr, famille, enregistrement).NumberValue(), kNice);
  EXPECT_TRUE(Lignes_Station(relu, kNice, 0).empty());
}
