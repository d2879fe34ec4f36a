// The weather-station panel of the départements editor and the import of station links
// from a text file, on the demo suite's départements and stations catalogues.
#include "stations_fenetre.h"

#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "sources_demo.h"
#include "suite_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

constexpr const char* kDejaPresente = "Station déjà présente, et ne peut-être sélectionnée deux fois";

class StationsTest : public ArbresTest {
 protected:
  // The stations catalogue is put in the suite's settings folder before the window starts, over
  // any copy already there, so it is in place when the panel first reads it.
  void SetUp() override {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                               platform::files::HostPath(suite_->principal + "PARAMETR\\STATIONS_std.cat"),
                               std::filesystem::copy_options::overwrite_existing);
    Demarrer_Demo();
  }

  // Clicks the département's node in its family of the climatic zone.
  void Departement(std::int16_t code) {
    // The match is on the number read from the node's tag, not on its text: Val gives 4 for "04"
    // as for "4". The return leaves the whole method at the first match, so the failure below is
    // reached only when none of the three families holds the code.
    for (const char* zone : {"##F0##", "##F1##", "##F2##"}) {
      for (platform::ui::Node* n = Noeud(zone).Child(); n != nullptr; n = n->Next()) {
        if (platform::vb::Val(n->Tag()) == code) return Choisir(*n);
      }
    }
    ADD_FAILURE() << "no département " << code;
  }
  // Selects through the item's key, "S" followed by the station code, without simulating a click.
  void Station_Choisir(const std::string& code) { fenetre->ListView3->ListItems()("S" + code).Selected(true); }

  // The stations of the département's list, as "name|code".
  std::vector<std::string> Affichees() const {
    std::vector<std::string> lignes;
    const platform::ui::ListItemCollection& items = fenetre->ListView2->ListItems();
    // Item collections count from 1. The expected keys Wx1, Wx2 and so on without a gap mean that
    // the list must be numbered afresh after a link is removed.
    for (std::int32_t k = 1; k <= items.Count(); ++k) {
      EXPECT_EQ(items(k).Key(), "Wx" + std::to_string(k));
      lignes.push_back(items(k).Text() + "|" + items(k).Tag());
    }
    return lignes;
  }

  // The links written with that département key, as "station|rank", in record order.
  std::vector<std::string> Liens(const std::string& cle) {
    // A département without any link has no entry in the map and gives an empty list, so callers
    // can compare the result directly.
    const std::map<std::string, std::vector<std::string>> liens = Liens_Par_Departement(Magasin());
    const auto trouves = liens.find(cle);
    return trouves == liens.end() ? std::vector<std::string>() : trouves->second;
  }

  std::string Fichier_Import(const std::string& contenu) {
    const std::string chemin = suite_->principal + "LIENS.TXT";
    // Binary mode keeps each "\r\n" as written. The stream is a temporary, so the file is flushed
    // and closed at the end of this statement, before the window opens it.
    std::ofstream(platform::files::HostPath(chemin), std::ios::binary) << contenu;
    return chemin;
  }
};

// Thirty lines: the département, nine ignored lines, then station values from line 11.
std::string Enregistrement(const std::string& departement, const std::map<int, std::string>& valeurs, int lignes = 30) {
  std::string texte = departement + "\r\n";
  for (int ligne = 2; ligne <= lignes; ++ligne) {
    const auto valeur = valeurs.find(ligne);
    texte += (valeur != valeurs.end() ? valeur->second : ligne <= 10 ? "ignorée" : "0") + "\r\n";
  }
  return texte;
}

TEST_F(StationsTest, CompleteListHoldsEveryNamedStationInTheOrderOfItsDepartementOnceThePanelIsShown) {
  EXPECT_FALSE(fenetre->SSPanel1->Visible());
  // The hidden panel's stations catalogue is read when the panel is first shown.
  EXPECT_EQ(fenetre->ListView3->ListItems().Count(), 0);
  fenetre->saisie_cx_Click();
  ASSERT_TRUE(fenetre->SSPanel1->Visible());
  const demo::Tableau_Source source =
      demo::Tableau_Lire(std::filesystem::path(DEMO_SOURCES_DIR) / "catalogues" / "stations" / "stations_meteo.csv");
  std::map<std::string, int> departement_de;
  // Field 1 of a source line is the station code and field 6 its département number.
  for (const std::vector<std::string>& ligne : source.lignes) departement_de[ligne[1]] = std::stoi(ligne[6]);

  const platform::ui::ListItemCollection& items = fenetre->ListView3->ListItems();
  ASSERT_EQ(static_cast<std::size_t>(items.Count()), source.lignes.size());
  int precedent = 0;
  for (std::int32_t k = 1; k <= items.Count(); ++k) {
    ASSERT_EQ(departement_de.count(items(k).Tag()), 1u) << items(k).Tag();
    EXPECT_EQ(items(k).Key(), "S" + items(k).Tag());
    // Equal numbers pass, so stations of one département may stand in any order among themselves;
    // only a step back to a lower département fails.
    EXPECT_GE(departement_de[items(k).Tag()], precedent) << items(k).Text();
    precedent = departement_de[items(k).Tag()];
  }
  EXPECT_EQ(fenetre->ListView3->ListItems()("S7005").Text(), "ABBEVILLE");
}

TEST_F(StationsTest, PanelListsTheDemoLinksOfTheDepartementClickedWhileItIsShown) {
  Departement(80);
  // The département is chosen but its list stays empty, because the panel is still hidden; showing
  // it fills the list for the node already chosen.
  EXPECT_TRUE(Affichees().empty());
  fenetre->saisie_cx_Click();
  ASSERT_TRUE(fenetre->SSPanel1->Visible());
  EXPECT_EQ(Affichees(), std::vector<std::string>{"ABBEVILLE|7005"});
  Departement(5);
  EXPECT_EQ(Affichees(), std::vector<std::string>{"EMBRUN|7591"});

  // Hidden, the panel keeps its list; shown again, it follows the tree.
  fenetre->saisie_cx_Click();
  EXPECT_FALSE(fenetre->SSPanel1->Visible());
  Departement(80);
  EXPECT_EQ(Affichees(), std::vector<std::string>{"EMBRUN|7591"});
  fenetre->saisie_cx_Click();
  EXPECT_EQ(Affichees(), std::vector<std::string>{"ABBEVILLE|7005"});
}

TEST_F(StationsTest, DepartementZeroFourIsLinkedFoundAndUnlinkedWithTheKeyFour) {
  fenetre->saisie_cx_Click();
  Departement(4);
  Station_Choisir("7591");
  fenetre->C_ajouter_Click();
  // A link made with the add button has rank 0, unlike an imported one, whose rank comes from its
  // line in the file.
  EXPECT_EQ(Liens("4"), std::vector<std::string>{"7591|0"});
  EXPECT_TRUE(Liens("04").empty());
  EXPECT_EQ(Affichees(), std::vector<std::string>{"EMBRUN|7591"});

  // The box must be expected before the click that raises it. The refused second add leaves the
  // single link as it was.
  boxes.ExpectBox(kDejaPresente);
  fenetre->C_ajouter_Click();
  EXPECT_EQ(Liens("4"), std::vector<std::string>{"7591|0"});

  fenetre->ListView2->ListItems()(1).Selected(true);
  fenetre->C_enlever_Click();
  EXPECT_TRUE(Liens("4").empty());
  EXPECT_TRUE(Affichees().empty());
  // Station 7591 is also linked to département 5, so removing it from 4 must match the département
  // as well as the station.
  EXPECT_EQ(Liens("5"), std::vector<std::string>{"7591|1"});
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
}

TEST_F(StationsTest, NoLinkIsWrittenWithoutADepartementOrAStationChosen) {
  fenetre->saisie_cx_Click();
  // A climatic zone's node is a family, not a département, so there is nothing to link the chosen
  // station to.
  Choisir(Noeud("##F0##"));
  Station_Choisir("7591");
  fenetre->C_ajouter_Click();
  EXPECT_TRUE(Liens("0").empty());
  Departement(4);
  // The station chosen for the first half of the test is still selected and has to be cleared, or
  // the add would have both a département and a station.
  fenetre->ListView3->ListItems()("S7591").Selected(false);
  fenetre->C_ajouter_Click();
  EXPECT_TRUE(Liens("4").empty());
}

TEST_F(StationsTest, ImportingAFileTwiceLinksEachStationOnceWithTheRankOfItsLine) {
  const std::string chemin = Fichier_Import(Enregistrement("04", {{12, "7591"}, {13, ""}, {14, " "}, {15, "9999"}}) +
                                            Enregistrement("5", {}) +
                                            Enregistrement("80", {{11, "7015"}}, 11));
  for (int fois = 1; fois <= 2; ++fois) {
    boxes.ExpectOpenFile(chemin);
    fenetre->Command1_Click();
    EXPECT_EQ(Liens("4"), (std::vector<std::string>{"7591|2", "9999|5"})) << fois;
    // A record without stations leaves the links the département already had.
    EXPECT_EQ(Liens("5"), std::vector<std::string>{"7591|1"}) << fois;
    EXPECT_EQ(Liens("80"), (std::vector<std::string>{"7005|1", "7015|1"})) << fois;
    EXPECT_EQ(Magasin().quel_numero_table(), 1);
  }
  // A link to a station the stations catalogue lacks shows without a name.
  fenetre->saisie_cx_Click();
  Departement(4);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"EMBRUN|7591", "|9999"}));
}

TEST_F(StationsTest, ImportCancelledOrOfAMissingFileAddsNothing) {
  const std::size_t avant = Liens("80").size();
  // An empty answer stands for a cancelled dialog; the other answer names a file that does not
  // exist.
  for (const std::string& reponse : {std::string(), suite_->principal + "ABSENT.TXT"}) {
    boxes.ExpectOpenFile(reponse);
    fenetre->Command1_Click();
    EXPECT_EQ(Liens("80").size(), avant) << reponse;
    EXPECT_EQ(Magasin().quel_numero_table(), 1);
  }
}

}  // namespace
