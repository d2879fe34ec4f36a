// The suite's temporary folder emptied while Dovrane's window edits the demo study (a cleaner,
// another user): the next edit tells at once that the working files are gone and that the
// changes not saved are lost; nothing is written after that, the window closes without a
// question, and the study's file keeps its last saved content.
#include "stations_fenetre.h"

#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/events.h"
#include "test_support/window_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace user = platform::ui::simulated_user;

const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

constexpr std::int16_t kNom = 3;
constexpr std::int16_t kTemperature = 6;

std::string Octets(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class FichiersDisparusTest : public StationsFenetreTest {};

TEST_F(FichiersDisparusTest, TheNextEditTellsTheLossAndNothingIsWrittenOverTheStudy) {
  Demarrer_Stations(Etude() + ";;DEMO;;SAISIE");
  const std::filesystem::path etude = suite_->Hote("ETUDE.CAT");
  const std::string avant = Octets(etude);
  Departement_Cliquer(29);
  Saisir(kNom, "Penn-ar-Bed");

  // Every file of the temporary folder goes, as a cleaner takes them.
  for (const auto& entree : std::filesystem::directory_iterator(suite_->Hote("TMP"))) {
    if (entree.is_regular_file()) std::filesystem::remove(entree.path());
  }
  const std::string titre = "Liste des Départements";
  boxes.ExpectBox("Les fichiers de travail du catalogue '" + titre + "' ont disparu du dossier temporaire " +
                  suite_->principal + "TMP\\ : les modifications faites depuis son dernier enregistrement sont "
                  "perdues.\rLe catalogue garde le contenu de son dernier enregistrement ; il ne sera plus enregistré.");
  Saisir(kTemperature, "-9");
  boxes.VerifyAndClear();
  // The edits that follow write nothing and ask nothing again.
  Departement_Cliquer(22);
  Saisir(kNom, "Armor");
  EXPECT_EQ(Etat().find("modifiée"), std::string::npos) << Etat();
  test_support::CheckWindow(*fenetre, "principale_fichiers_disparus", kPages);
  EXPECT_TRUE(std::filesystem::is_empty(suite_->Hote("TMP")));

  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  boxes.VerifyAndClear();
  EXPECT_FALSE(fenetre->Loaded());
  EXPECT_TRUE(Octets(etude) == avant);
}

}  // namespace
