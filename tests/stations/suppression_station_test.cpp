// Deleting one weather station on the shown window, by each command that deletes one: the
// saved catalogue, read back table by table, lost that station's record and its frequency
// and monthly lines, and nothing else; another station's pages still show its values.
#include "arbre_verifie.h"
#include "mistrel_demo.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/events.h"
#include "platform/vb/locale.h"
#include "stations/principale_mistrel.h"
#include "test_support/catalogue_membres.h"
#include "test_support/window_check.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using test_support::Entier_Lu;
using test_support::Membres_Attendus;
using test_support::Membres_Lire;
using test_support::Membres_Relus;
using test_support::Sans;

constexpr std::int16_t kParisMontsouris = 7150;
constexpr std::int16_t kBrest = 7110;
const std::string kParis = "##F75##";      // PARIS-MONTSOURIS's département, which holds it alone
const std::string kFinistere = "##F29##";  // BREST-GUIPAVAS's

// Declared ahead because each case stores a function that takes the fixture, while the fixture
// takes the case as its parameter type.
class SuppressionStationTest;

// One command that deletes the station. `supprimer` performs the gesture and scripts the boxes it
// expects; the test checks afterwards that they came.
struct Suppression_Cas {
  std::string nom;
  std::function<void(SuppressionStationTest&, Arbre_Verifie&)> supprimer;
};

void PrintTo(const Suppression_Cas& cas, std::ostream* os) { *os << cas.nom; }

class SuppressionStationTest : public FenetreDemoTest, public testing::WithParamInterface<Suppression_Cas> {
 public:
  // The commands in Cas() are lambdas outside the class, so they script their boxes through this
  // public method.
  test_support::ScriptedInteraction& Boites() { return boxes; }

  // What the two frequency grids and the monthly grid show of pane 0's station.
  std::vector<std::string> Pages_Vues() {
    // The cast is unchecked: it holds only because the test starts the window with kMistrel.
    auto& mistrel = static_cast<principale_mistrel&>(*fenetre);
    Onglet_Cliquer("FREQUENCE");
    std::vector<std::string> vues = Frequences_Grilles(mistrel);
    Onglet_Cliquer("DM");
    platform::ui::Grid& mois = *mistrel.vaSpread3;
    // Twelve rows of three columns add 36 texts after the frequency ones. Col and Row choose the
    // cell that Text then reads.
    for (std::int32_t r = 1; r <= 12; ++r) {
      for (std::int32_t c = 1; c <= 3; ++c) {
        mois.Col(c);
        mois.Row(r);
        vues.push_back(mois.Text());
      }
    }
    // Both calls leave the window on this tab, so the later window check starts from the same
    // page.
    Onglet_Cliquer("Techniques");
    return vues;
  }
};

const std::vector<Suppression_Cas>& Cas() {
  static const std::vector<Suppression_Cas> cas = {
      {"ElementToolbarDelete",
       [](SuppressionStationTest& t, Arbre_Verifie& arbre) {
         arbre.Cliquer_Element(kParis, kParisMontsouris);
         // The answer is scripted before the button is pressed, since the box comes up during the
         // press.
         t.Boites().ExpectBox("Voulez-vous supprimer définitivement l'élément '7150 \\ PARIS-MONTSOURIS' ?", Answer::Yes);
         arbre.Presser("suppression");
       }},
      {"TreeMenuCut",
       [](SuppressionStationTest& t, Arbre_Verifie& arbre) {
         arbre.Cliquer_Element(kParis, kParisMontsouris);
         // No box is scripted here: the cut is expected to go through without a question.
         arbre.Menu_Choisir(t.Boites(), "Couper la sélection");
       }},
      {"DeleteTheFamily",
       [](SuppressionStationTest& t, Arbre_Verifie& arbre) {
         // The family holds this one station, so deleting it must give the same catalogue as the
         // two other commands.
         arbre.Cliquer_Famille(kParis);
         arbre.Menu_Choisir(t.Boites(), "Supprimer la Famille", [&] {
           t.Boites().ExpectBoxStartingWith("La suppression de la famille 'PARIS' effacera TOTALEMENT ses éléments",
                                            Answer::Yes);
         });
       }},
  };
  return cas;
}

}  // namespace

TEST_P(SuppressionStationTest, TheStationsDeletionTakesItsOwnLinesAndNoOther) {
  platform::vb::SetDecimalSeparator('.');
  Demarrer(kMistrel, "SAISIE");
  const Membres_Relus avant = Membres_Lire(Etude(), Dialecte_Mistrel());
  // The expected tables are built below with at(), which throws on a missing member.
  ASSERT_EQ(avant.count("DON2.CNC"), 1u);
  Fiche_Afficher();
  Arbre_Verifie arbre(*fenetre, 0, Dialecte_Mistrel());
  arbre.Cliquer_Element(kFinistere, kBrest);
  const std::vector<std::string> brest = Pages_Vues();
  // At least one text must not be blank, or the comparison after the deletion would prove nothing.
  ASSERT_NE(std::count(brest.begin(), brest.end(), ""), static_cast<std::ptrdiff_t>(brest.size()));

  GetParam().supprimer(*this, arbre);
  boxes.VerifyAndClear();
  platform::vb::DoEvents();
  // The deletion moved the selection to the other station, so Brest is selected again before its
  // pages are compared.
  arbre.Cliquer_Element(kFinistere, kBrest);
  EXPECT_EQ(Pages_Vues(), brest);
  test_support::CheckWindow(*fenetre, "mistrel_suppression_" + GetParam().nom, kPages);

  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
  // Events are pumped until the program records its exit, 50 rounds at most, so a window that does
  // not close fails the test instead of hanging it.
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  boxes.VerifyAndClear();
  ASSERT_FALSE(fenetre->Loaded());

  // Starting from a full copy means that a change in any other member fails the comparison.
  Membres_Relus attendu = avant;
  const auto de_paris = [](std::size_t position) {
    return [position](const std::string& e) { return Entier_Lu(e, position) == kParisMontsouris; };
  };
  // The station's code is read at position 0 in DON1.CNC and at position 2 in DON2.CNC.
  attendu["DON1.CNC"] = Sans(avant.at("DON1.CNC"), de_paris(0));
  attendu["DON2.CNC"] = Sans(avant.at("DON2.CNC"), de_paris(2));
  // Exactly one station record goes, and at least one line of DON2.CNC; this keeps the expectation
  // from passing with nothing removed.
  ASSERT_EQ(attendu.at("DON1.CNC").size() + 1, avant.at("DON1.CNC").size());
  ASSERT_LT(attendu.at("DON2.CNC").size(), avant.at("DON2.CNC").size());
  Membres_Attendus(Membres_Lire(Etude(), Dialecte_Mistrel()), attendu);
}

INSTANTIATE_TEST_SUITE_P(Suppressions, SuppressionStationTest, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<Suppression_Cas>& cas) { return cas.param.nom; });
