// A save that fails when the window closes or leaves TRANSFERT: the changes stay, with the
// window or the run mode, until the user gives them up or a later save succeeds.
#include "principale_fixture.h"

#include "platform/ui/simulated_user.h"
#include "test_support/file_size_limit.h"
#include "test_support/window_check.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
namespace user = platform::ui::simulated_user;
using platform::app::Answer;

constexpr char kConserver[] = "Voulez-vous conserver les modifications apportées au fichier 'Liste des Départements' ?";
// The failure's question, with the cause the disk gives.
std::string Garder(const std::string& cause) {
  return "L'enregistrement du catalogue 'Liste des Départements' a échoué : vos modifications ne sont pas "
         "enregistrées.\r" +
         cause +
         "\rVoulez-vous laisser le programme ouvert afin d'enregistrer une copie du catalogue à un autre "
         "emplacement ?";
}

// What makes the save fail, for as long as the object lives; given the standard library's
// file.
using Panne = std::function<std::shared_ptr<void>(const fs::path&)>;

struct Echec_Cas {
  const char* nom;
  Panne panne;
  bool boite_bibliotheque;  // the library object's own box comes first
  bool disque_plein;        // else the catalogue is write-protected
};

// The cause the box names when the fault keeps `fichier` from being written.
std::string Cause(const Echec_Cas& cas, const std::string& fichier) {
  return cas.disque_plein ? "Le disque est plein." : "L'emplacement '" + fichier + "' est protégé en écriture.";
}

class FermetureEchecTest : public PrincipaleTest, public testing::WithParamInterface<Echec_Cas> {
 protected:
  void Quitter() { user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter")); }
  // Keeps the changes of the standard library, whose save then fails; `garder` answers the
  // failure's question.
  void Quitter_Apres_Echec(Answer garder) {
    boxes.ExpectBox(kConserver, Answer::Yes);
    if (GetParam().boite_bibliotheque) boxes.ExpectBoxStartingWith("L'enregistrement du fichier ");
    const std::shared_ptr<CLS_Fichier> catalogue = fenetre->Bibliotheque_Courante->Fichier_Etude(1);
    boxes.ExpectBox(Garder(Cause(GetParam(), catalogue->chemin_stockage() + catalogue->Nom_Stockage())), garder);
    // Given up, the working copy is still copied back, which a full disk refuses too.
    if (garder == Answer::No && !GetParam().boite_bibliotheque) {
      boxes.ExpectBoxStartingWith("L'enregistrement du fichier ");
    }
    Quitter();
  }
};

TEST_P(FermetureEchecTest, KeepsTheWindowAndItsChangesUntilASaveSucceeds) {
  Demarrer();
  const std::string avant = Lire(Standard());
  Modifier();
  {
    const std::shared_ptr<void> panne = GetParam().panne(suite_->Hote("PARAMETR/DEPARTEMENTS_STD.CAT"));
    Quitter_Apres_Echec(Answer::Yes);
    EXPECT_TRUE(suite_->sorties.empty());
    EXPECT_TRUE(fenetre->Visible());
    ASSERT_NE(fenetre->Bib_Ouverte[0], nullptr);
    EXPECT_EQ(Lire(Standard()), avant);
  }
  boxes.ExpectBox(kConserver, Answer::Yes);
  Quitter();
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  EXPECT_NE(Lire(Standard()), avant);
  EXPECT_TRUE(fs::is_empty(suite_->Hote("TMP")));
}

TEST_P(FermetureEchecTest, ClosesWithoutTheChangesWhenTheUserGivesThemUp) {
  Demarrer();
  const std::string avant = Lire(Standard());
  Modifier();
  const std::shared_ptr<void> panne = GetParam().panne(suite_->Hote("PARAMETR/DEPARTEMENTS_STD.CAT"));
  Quitter_Apres_Echec(Answer::No);
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  EXPECT_EQ(Lire(Standard()), avant);
}

std::shared_ptr<void> Disque_Plein(const fs::path&) { return std::make_shared<test_support::FileSizeLimit>(64); }

std::shared_ptr<void> Lecture_Seule(const fs::path& fichier) {
  fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_read);
  return std::shared_ptr<void>(nullptr, [fichier](void*) { fs::permissions(fichier, fs::perms::owner_all); });
}

INSTANTIATE_TEST_SUITE_P(Pannes, FermetureEchecTest,
                         testing::Values(Echec_Cas{"DisquePlein", Disque_Plein, false, true},
                                         Echec_Cas{"CatalogueEnLectureSeule", Lecture_Seule, true, false}),
                         [](const testing::TestParamInfo<Echec_Cas>& cas) { return cas.param.nom; });

class TransfertEchecTest : public PrincipaleTest, public testing::WithParamInterface<Echec_Cas> {};

// Leaving TRANSFERT saves the second library; when that fails, the box says why, and the mode
// and its library stay.
TEST_P(TransfertEchecTest, LeavingTransfertKeepsTheSecondLibraryWhenItsSaveFails) {
  Demarrer(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  platform::vb::Variant nom("BOURGOGNE");
  ASSERT_TRUE(fenetre->Bib_Ouverte[1]->Element_Sauve(platform::vb::Variant(std::int16_t{1}), 2, nom, nullptr, 0));
  const std::string avant = Lire(Standard());
  const auto saisie = [this] {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("saisie"));
  };
  {
    const std::shared_ptr<void> panne = GetParam().panne(suite_->Hote("PARAMETR/DEPARTEMENTS_STD.CAT"));
    boxes.ExpectBox(kConserver, Answer::Yes);
    boxes.ExpectBox("L'enregistrement de la bibliothèque 'Liste des Départements' a échoué : ses modifications ne "
                    "sont pas enregistrées.\r" +
                        Cause(GetParam(), fenetre->Bib_Ouverte[1]->fichier_stockage()) +
                        "\rVoulez-vous rester en mode transfert afin de les conserver ?",
                    Answer::Yes);
    saisie();
    EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
    ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
    EXPECT_TRUE(fenetre->fond(1).Visible());
    EXPECT_EQ(Lire(Standard()), avant);
  }
  test_support::CheckWindow(*fenetre, std::string("transfert_echec_") + GetParam().nom);
  boxes.ExpectBox(kConserver, Answer::Yes);
  saisie();
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_NE(Lire(Standard()), avant);
}

INSTANTIATE_TEST_SUITE_P(Pannes, TransfertEchecTest,
                         testing::Values(Echec_Cas{"DisquePlein", Disque_Plein, false, true},
                                         Echec_Cas{"BibliothequeEnLectureSeule", Lecture_Seule, false, false}),
                         [](const testing::TestParamInfo<Echec_Cas>& cas) { return cas.param.nom; });

}  // namespace
