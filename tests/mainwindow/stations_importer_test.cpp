// The import of the stations' links through the "importer" button of Dovrane's shown window:
// the button stands beside the title, links the stations of the chosen file at once in the
// saved catalogue and in the panel, and a cancelled import asks nothing and imports nothing,
// whatever the window's file dialog was used for before.
#include "stations_fenetre.h"

#include "catalogue/cle_departement.h"
#include "platform/files/paths.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "test_support/catalogue_membres.h"
#include "test_support/file_size_limit.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using test_support::Membres_Attendus;
using test_support::Membres_Lire;
using test_support::Membres_Relus;

const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

class ImporterTest : public StationsFenetreTest {
 protected:
  // A file of thirty-line records: the département, nine ignored lines, then the station
  // codes from line 11, each given by its line.
  std::string Fichier(const std::vector<std::pair<std::string, std::map<int, std::string>>>& enregistrements) {
    std::string texte;
    for (const auto& [departement, stations] : enregistrements) {
      texte += departement + "\r\n";
      for (int ligne = 2; ligne <= 30; ++ligne) {
        const auto station = stations.find(ligne);
        texte += (station != stations.end() ? station->second : ligne <= 10 ? "ignorée" : "0") + "\r\n";
      }
    }
    const std::string chemin = suite_->principal + "LIENS.TXT";
    std::ofstream(platform::files::HostPath(chemin), std::ios::binary) << texte;
    return chemin;
  }

 public:
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  // A copy of the catalogue from the tree's menu, saved or cancelled in its dialog.
  void Copier(bool enregistree) {
    boxes.ExpectMenuChoice("Copie du fichier Liste des Départements")
        .ExpectSaveFile(enregistree ? suite_->principal + "COPIE.CAT" : "");
    user::ClickNode(Arbre(), Noeud("##F0##"), platform::ui::vbRightButton);
  }
  // The standard library picked as the source of the transfer pane.
  void Source_Choisir() {
    Principal("maj");
    ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
    boxes.ExpectOpenFile(Standard());
    user::ClickButton(fenetre->Toolbar_reseau(1), fenetre->Toolbar_reseau(1).Buttons()("disquette"));
  }
};

TEST_F(ImporterTest, TheImporterBesideTheTitleLinksTheStationsOfTheChosenFileAndOneUndoTakesThemBack) {
  Demarrer_Stations();
  test_support::CheckWindow(*fenetre, "principale_importer", kPages);
  EXPECT_EQ(fenetre->Command1.Caption(), "importer");
  Departement_Cliquer(29);
  Panneau_Montrer();
  EXPECT_EQ(Affichees(), std::vector<std::string>{"BREST-GUIPAVAS|7110"});
  const auto avant = Liens_Enregistres();

  boxes.ExpectOpenFile(Fichier({{"29", {{12, "7005"}}}, {"80", {{11, "7015"}}}}));
  test_support::ClickSeen(fenetre->Command1);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"BREST-GUIPAVAS|7110", "ABBEVILLE|7005"}));
  auto liens = Liens_Enregistres();
  EXPECT_EQ(liens["29"], (std::vector<std::string>{"7110|1", "7005|2"}));
  EXPECT_EQ(liens["80"], (std::vector<std::string>{"7005|1", "7015|1"}));

  Principal("annule");
  EXPECT_EQ(Liens_Enregistres(), avant);
}

// A line that is no code stops the import with a box naming it; the links read before it
// stay, and the status bar tells how many links were made.
struct Ligne_Refusee_Cas {
  std::string nom;
  std::vector<std::pair<std::string, std::map<int, std::string>>> enregistrements;
  std::int32_t ligne;
  std::string texte;
  std::vector<std::string> liens_29;  // Finistère's links afterwards
  std::int32_t importes;
  std::string motif = "n'est pas un code";
};

class LigneRefuseeTest : public ImporterTest, public testing::WithParamInterface<Ligne_Refusee_Cas> {};

TEST_P(LigneRefuseeTest, ALineThatIsNoCodeStopsTheImportThereWithItsBox) {
  const Ligne_Refusee_Cas& cas = GetParam();
  Demarrer_Stations();
  auto avant = Liens_Enregistres();
  boxes.ExpectOpenFile(Fichier(cas.enregistrements));
  boxes.ExpectBox("La ligne " + std::to_string(cas.ligne) + " du fichier " + cas.motif + " :\r" + cas.texte +
                  "\rL'importation s'arrête à cette ligne ; les liens des lignes qui la précèdent sont importés.");
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  EXPECT_EQ(fenetre->StatusBar1.Panels()(3).Text(), "Liens de stations importés : " + std::to_string(cas.importes) + ".");
  auto liens = Liens_Enregistres();
  EXPECT_EQ(liens["29"], cas.liens_29);
  EXPECT_EQ(liens["80"], avant["80"]);
  EXPECT_EQ(liens.count("ZZ"), 0U);
  EXPECT_EQ(liens.count("100"), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneRefuseeTest,
    testing::Values(
        Ligne_Refusee_Cas{"LettersForADepartement", {{"29", {{12, "7005"}}}, {"zz", {{11, "7005"}}}, {"80", {{11, "7015"}}}},
                          31, "zz", {"7110|1", "7005|2"}, 1},
        Ligne_Refusee_Cas{"ALetterAfterAStationCode", {{"29", {{12, "7222x"}}}}, 12, "7222x", {"7110|1"}, 0},
        Ligne_Refusee_Cas{"TwentyDigits",
                          {{"29", {{12, "7005"}}}, {"80", {{12, "12345678901234567890"}}}},
                          42, "12345678901234567890", {"7110|1", "7005|2"}, 1},
        // The catalogue holds no département 100.
        Ligne_Refusee_Cas{"ADepartementTheCatalogueDoesNotHold",
                          {{"29", {{12, "7005"}}}, {"100", {{11, "7015"}}}, {"80", {{11, "7015"}}}},
                          31, "100", {"7110|1", "7005|2"}, 1, "n'est le numéro d'aucun département du catalogue"}),
    [](const testing::TestParamInfo<Ligne_Refusee_Cas>& cas) { return cas.param.nom; });

// What the window's file dialog was used for before the import.
struct Usage_Avant {
  std::string nom;
  std::function<void(ImporterTest&)> faire;
};

class ImportAnnuleTest : public ImporterTest, public testing::WithParamInterface<Usage_Avant> {};

TEST_P(ImportAnnuleTest, AsksNothingImportsNothingAndShowsNoneOfTheEarlierDialog) {
  Demarrer_Stations(Etude() + ";;DEMO;;SAISIE");
  GetParam().faire(*this);
  const auto avant = Liens_Enregistres();
  const std::size_t boites = boxes.Shown().size();
  const std::size_t dialogues = boxes.FileRequests().size();

  boxes.ExpectOpenFile("");
  test_support::ClickSeen(fenetre->Command1);
  EXPECT_EQ(boxes.Shown().size(), boites);
  ASSERT_EQ(boxes.FileRequests().size(), dialogues + 1);
  const platform::app::FileRequest& demande = boxes.FileRequests().back();
  EXPECT_EQ(demande.title, "");
  EXPECT_EQ(demande.filter, "");
  EXPECT_EQ(demande.file_name, "");
  EXPECT_EQ(Liens_Enregistres(), avant);
}

INSTANTIATE_TEST_SUITE_P(
    Usages, ImportAnnuleTest,
    testing::Values(Usage_Avant{"Nothing", [](ImporterTest&) {}},
                    Usage_Avant{"CopySaved", [](ImporterTest& essai) { essai.Copier(true); }},
                    Usage_Avant{"CopyCancelled", [](ImporterTest& essai) { essai.Copier(false); }},
                    Usage_Avant{"SourcePicked", [](ImporterTest& essai) { essai.Source_Choisir(); }}),
    [](const testing::TestParamInfo<Usage_Avant>& cas) { return cas.param.nom; });

// A disk that fills up while the links are written: the store's one box, the import stopped
// at the link that found no room, the status bar telling the links written, and the catalogue
// saved at the close holding those links whole, and nothing of the next one.
TEST_F(ImporterTest, AFullDiskStopsTheImportAtTheLinkThatFindsNoRoomWithOneBox) {
  Demarrer_Stations();
  std::map<std::string, std::uintmax_t> tailles;
  const Membres_Relus avant = Membres_Lire(Standard(), Dialecte_Dovrane(), &tailles);
  const std::vector<std::string>& liens_avant = avant.at("DON2.CNC");
  ASSERT_FALSE(liens_avant.empty());
  const std::uintmax_t longueur = liens_avant.front().size();
  // Each working file can be copied for the undo; the link table then takes ten links or more,
  // and four bytes of the next.
  std::uintmax_t limite = tailles.at("DON2.CNC") + 10 * longueur + 4;
  for (const auto& [membre, taille] : tailles) limite = std::max(limite, taille + 4);
  const std::uintmax_t ecrits = (limite - tailles.at("DON2.CNC")) / longueur;
  // Twenty stations for each of thirty départements of the catalogue.
  std::vector<std::string> departements;
  const std::string numeros = Magasin().Element_Liste_Retourne(2, "|", 0, {}, 0, 0, {}, 0);
  for (std::size_t debut = 0, fin; departements.size() < 30 && (fin = numeros.find('|', debut)) != std::string::npos;
       debut = fin + 1) {
    departements.push_back(numeros.substr(debut, fin - debut));
  }
  ASSERT_EQ(departements.size(), 30u);
  std::vector<std::pair<std::string, std::map<int, std::string>>> enregistrements;
  for (const std::string& departement : departements) {
    std::map<int, std::string> stations;
    for (int rang = 1; rang <= 20; ++rang) stations[10 + rang] = std::to_string(9000 + rang);
    enregistrements.emplace_back(departement, stations);
  }
  ASSERT_LT(ecrits, 600u);

  boxes.ExpectOpenFile(Fichier(enregistrements));
  boxes.ExpectBox("Disque plein");
  {
    const test_support::FileSizeLimit plein(limite);
    test_support::ClickSeen(fenetre->Command1);
  }
  boxes.VerifyAndClear();
  EXPECT_EQ(fenetre->StatusBar1.Panels()(3).Text(), "Liens de stations importés : " + std::to_string(ecrits) + ".");

  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", platform::app::Answer::Yes);
  Principal("quitter");
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  boxes.VerifyAndClear();
  ASSERT_FALSE(fenetre->Loaded());
  const Membres_Relus apres = Membres_Lire(Standard(), Dialecte_Dovrane());
  const std::vector<std::string>& liens_lus = apres.at("DON2.CNC");
  ASSERT_EQ(liens_lus.size(), liens_avant.size() + ecrits);
  Membres_Relus attendu = avant;
  for (std::size_t k = 0; k < ecrits; ++k) {
    // The link's département key and station, as texts of 30 characters after its code.
    const std::string& lien = liens_lus[liens_avant.size() + k];
    EXPECT_EQ(platform::vb::Trim(lien.substr(4, 30)), Cle_Departement(departements[k / 20])) << k;
    EXPECT_EQ(platform::vb::Trim(lien.substr(34, 30)), std::to_string(9001 + k % 20)) << k;
    attendu.at("DON2.CNC").push_back(lien);
  }
  Membres_Attendus(apres, attendu);
}

}  // namespace
