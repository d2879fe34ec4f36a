// Mistrel's window closed, nothing changed, on a station catalogue whose table holds a station
// under every code: the close shows no box and leaves the catalogue as full as it was.
#include "mistrel_demo.h"

#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/events.h"
#include "platform/vb/variant.h"
#include "suite_fixture.h"
#include "test_support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

constexpr std::int32_t kCodes = 32000;

// The demo stations grown to 31,999 by the demo tool, then one more through the store: every
// code is taken. Made once for the test program.
const fs::path& Catalogue_Plein() {
  static const test_support::TempFolder dossier;
  static const fs::path catalogue = [] {
    demo::Options_Suite options = Options_Demo(dossier.host() / "ZOLTWIN");
    options.sources.stations = kCodes - 1;
    if (!demo::Suite_Construire(options).reussi) return fs::path();
    const std::string principal = platform::files::WindowsPath(options.dossier) + "\\";
    const platform::app::ProgramIdentity avant = platform::app::Identity();
    platform::app::ProgramIdentity identite = avant;
    identite.temp_folder = principal + "TMP\\";
    platform::app::SetIdentity(identite);
    std::string fichier = principal + "PARAMETR\\STATIONS_STD.CAT";
    bool plein = false;
    {
      CLS_Bib_ouverture magasin(Profil_Bibliotheque_Mistrel().dialecte);
      if (magasin.Fichier_base_ouvre(fichier, "STATIONS", false)) {
        std::int32_t enregistrement = 0;
        platform::ui::Node* famille = nullptr;
        magasin.Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, enregistrement);
        plein = enregistrement == kCodes && magasin.Codes_Libres() == 0 && magasin.Fichier_base_enregistre("");
      }
    }
    platform::app::SetIdentity(avant);
    return plein ? platform::files::HostPath(fichier) : fs::path();
  }();
  return catalogue;
}

struct Fermeture_Cas {
  std::string nom;
  std::string mode;  // "" opens the standard library, "SAISIE" the study
  std::function<void(principale&)> fermer;
  // The unchanged standard library is put back as it was; a study is written anew at every close.
  bool octets_gardes;
};

void PrintTo(const Fermeture_Cas& cas, std::ostream* os) { *os << cas.nom; }

class FermeturePleineTest : public FenetreDemoTest, public testing::WithParamInterface<Fermeture_Cas> {
 protected:
  std::string Fichier() const {
    return GetParam().mode.empty() ? suite_->principal + "PARAMETR\\STATIONS_STD.CAT" : Etude();
  }
  static std::string Octets(const fs::path& fichier) {
    std::ifstream lu(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
  }
};

// An unexpected box fails the test; the program ends, and the catalogue reopened holds a
// station under every code and nothing beyond the last.
TEST_P(FermeturePleineTest, ClosesWithoutABoxAndKeepsEveryStation) {
  ASSERT_FALSE(Catalogue_Plein().empty());
  Demarrer(kMistrel, GetParam().mode, [&] {
    fs::copy_file(Catalogue_Plein(), platform::files::HostPath(Fichier()), fs::copy_options::overwrite_existing);
  });
  GetParam().fermer(*fenetre);
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  boxes.VerifyAndClear();
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  // Compared whole, not printed: the catalogue is a few megabytes.
  if (GetParam().octets_gardes) {
    EXPECT_TRUE(Octets(platform::files::HostPath(Fichier())) == Octets(Catalogue_Plein()));
  }

  CLS_Bib_ouverture relu(Profil_Bibliotheque_Mistrel().dialecte);
  std::string chemin = Fichier();
  ASSERT_TRUE(relu.Fichier_base_ouvre(chemin, "", false));
  EXPECT_EQ(relu.Codes_Libres(), 0);
  std::int32_t derniere = kCodes;
  EXPECT_GT(relu.Element_Charge(1, Variant(), derniere).NumberValue(), 0);
  std::int32_t apres = kCodes + 1;
  EXPECT_EQ(relu.Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
}

void Quitter(principale& fenetre) {
  user::ClickButton(fenetre.Toolbar_principale, fenetre.Toolbar_principale.Buttons()("quitter"));
}

INSTANTIATE_TEST_SUITE_P(
    Fermetures, FermeturePleineTest,
    testing::Values(
        Fermeture_Cas{"EtudeParQuitter", "SAISIE", Quitter, false},
        Fermeture_Cas{"EtudeParEchap", "SAISIE",
                      [](principale& fenetre) { user::PressKeyInWindow(fenetre, platform::ui::vbKeyEscape); }, false},
        Fermeture_Cas{"EtudeParLaCaseDeFermeture", "SAISIE", [](principale& fenetre) { user::CloseWindow(fenetre); },
                      false},
        Fermeture_Cas{"StandardParQuitter", "", Quitter, true}),
    [](const testing::TestParamInfo<Fermeture_Cas>& cas) { return cas.param.nom; });

}  // namespace
