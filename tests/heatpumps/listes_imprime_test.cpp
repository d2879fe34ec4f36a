// Hexolar's print, from the main toolbar's "imprime" or from F7: the heat pumps' list and the
// families' list in one document sent to preview, decoded record by record from the queue
// file that the stand-in spooler is started on.
#include "feuil_multiple_fixture.h"

#include "impression_essai.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/simulated_user.h"
#include "test_support/progress_seen.h"
#include "test_support/standin.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using impression_essai::Lu;

class ListesImprime : public FeuilMultipleTest {
 protected:
  ListesImprime() {
    suite_->Ecrire("PARAMETR\\IMP_STD.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
  }

  test_support::StandIn spooler{suite_->Hote(), "ZOLT_SPL.EXE"};
};

struct Attendu {
  std::int16_t nature;
  std::int16_t sous_nature;
  std::string texte;
};

// The ways a person asks the shown window for a print: its toolbar's button or F7.
struct Demande {
  const char* nom;
  bool touche;
};

const Demande kDemandes[] = {{"ImprimerButton", false}, {"F7", true}};

void PrintTo(const Demande& demande, std::ostream* os) { *os << demande.nom; }

class ListesImprimeDemande : public ListesImprime, public testing::WithParamInterface<Demande> {
 protected:
  void Demander() {
    if (GetParam().touche) {
      platform::ui::simulated_user::PressKeyInWindow(*fenetre, platform::ui::vbKeyF7, 0);
    } else {
      Cliquer_Principal("imprime");
    }
  }
};

TEST_P(ListesImprimeDemande, SendsTheHeatPumpsThenTheFamiliesToPreview) {
  Demarrer_Multiple(Catalogue_Multiple());
  test_support::CheckWindow(*fenetre, "hexolar_impression");
  const test_support::ProgressSeen progres(fenetre->gauge, fenetre->StatusBar1);
  Demander();
  ASSERT_TRUE(spooler.WaitForCommandLines(1));
  EXPECT_EQ(spooler.CommandLines()[0].substr(0, 4), "A;1;");
  EXPECT_NE(spooler.CommandLines()[0].find(";V;"), std::string::npos);

  // The texts of the document's lines and cells, from the first table's title on.
  // Nothing of a départements sheet comes before them.
  std::vector<Attendu> lus;
  for (const Lu& lu : impression_essai::Decoder(Lire(suite_->principal + "TMP\\~~IMPA1.TMP"))) {
    const bool texte = lu.nature == Nature_Ligne || lu.nature == Nature_Titre || lu.nature == Nature_Donnee;
    EXPECT_EQ(lu.texte.find("partement"), std::string::npos) << lu.texte;
    if (lus.empty() && lu.texte != "liste des PAC") continue;
    if (texte) lus.push_back({lu.nature, lu.sous_nature, lu.texte});
  }
  constexpr std::int16_t L = Nature_Ligne;
  constexpr std::int16_t T = Nature_Titre;
  constexpr std::int16_t D = Nature_Donnee;
  const std::vector<Attendu> attendus = {
      {L, 3, "liste des PAC"},
      {T, 0, "3000"}, {T, 1, "Code"}, {T, 2, "Désignation"}, {T, 3, "Type"},
      {T, 1, ""}, {T, 2, ""}, {T, 3, ""},
      {D, 1, "P1"}, {D, 2, "Un"}, {D, 3, "Eau/Eau"},
      {D, 1, "P2"}, {D, 2, ""}, {D, 3, "Air/Eau"},
      {D, 1, "P3"}, {D, 2, "Trois"}, {D, 3, "Air/Air"},
      {D, 1, "P4"}, {D, 2, "Quatre"}, {D, 3, "Eau/Eau"},
      {L, 3, "liste des familles de PAC"},
      {T, 0, "3000"}, {T, 1, "Code"}, {T, 2, "Désignation"},
      {T, 1, ""}, {T, 2, ""},
      {D, 1, "F1"}, {D, 2, "Famille un"},
  };
  ASSERT_EQ(lus.size(), attendus.size());
  for (std::size_t k = 0; k < lus.size(); ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1) + " \"" + attendus[k].texte + "\"");
    EXPECT_EQ(lus[k].nature, attendus[k].nature);
    EXPECT_EQ(lus[k].sous_nature, attendus[k].sous_nature);
    EXPECT_EQ(lus[k].texte, attendus[k].texte);
  }
  // Each list's rows were followed on the gauge, which is gone once the lists are sent.
  const std::vector<float> valeurs = progres.Values();
  EXPECT_EQ(valeurs, (std::vector<float>{25, 50, 74})) << "the heat pumps' rows";
  EXPECT_EQ(progres.Seen().at(0).text, "Préparation du document...");
  EXPECT_FALSE(fenetre->gauge.Visible());
  // The store is back on the heat pumps, the pointer as it was.
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
  EXPECT_EQ(platform::ui::Screen::MousePointer(), platform::ui::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(Hexolar, ListesImprimeDemande, testing::ValuesIn(kDemandes),
                         [](const testing::TestParamInfo<Demande>& cas) { return std::string(cas.param.nom); });

}  // namespace
