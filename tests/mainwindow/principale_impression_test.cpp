// The main window's print request on the demo départements catalogue: what it prints for
// the node selected in pane 0 and the dialog's answer, decoded from the queue file that the
// stand-in spooler is started on.

#include "dialogs/feuil_impression.h"
#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "impression_essai.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "principale_fixture.h"
#include "suite_fixture.h"
#include "test_support/progress_seen.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using impression_essai::Lu;
using platform::ui::Node;
using programme_essai::Entree;

class ImpressionDemande : public PrincipaleTest {
 protected:
  ImpressionDemande() {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "DEPARTEMENTS_STD.CAT", suite_->Hote("DEMO.CAT"));
    suite_->Ecrire("PARAMETR\\IMP_STD.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
  }

  // Starts on the demo catalogue, with the real print dialog as window 2.
  void Ouvrir_Demo(const std::string& suite_ligne = ";;;SAISIE") {
    Demarrer(suite_->principal + "DEMO.CAT;" + suite_ligne);
    Entree(2)->FeuilleVB(&dialogue);
  }
  platform::ui::TreeView& Arbre() { return fenetre->TreeView1(0); }
  Node& Famille(const std::string& nom) {
    for (std::int32_t k = 1; k <= Arbre().Nodes().Count(); ++k) {
      Node& noeud = Arbre().Nodes()(k);
      if (noeud.Tag() == nom) return noeud;
    }
    throw std::invalid_argument(nom);
  }
  // The node below a family by the end of its key. The demo catalogue's elements show no
  // detail lines: "T1" adds one under the element, as the tree keys it.
  Node& Sous_Noeud(Node& parent, const std::string& suffixe) {
    if (suffixe == "T1") return Arbre().Nodes().Add(&parent, platform::ui::tvwChild, parent.Key() + suffixe, "7117");
    parent.Expanded(true);
    return Arbre().Nodes()(parent.Key() + suffixe);
  }
  // Selects the node, presses "imprime" and answers the dialog.
  void Imprimer(Node* noeud, const std::function<void()>& reponse) {
    Arbre().SelectedItem(noeud);
    boxes.WhenShown("feuil_impression", [&] {
      demande = platform::vb::CStr(Entree(2)->Commande());
      reponse();
    });
    Cliquer("imprime");
  }
  void Repondre(std::int16_t selection, std::int16_t forme, const std::string& bouton) {
    dialogue.opt_select(selection).Value(true);
    dialogue.opt_imp(forme).Value(true);
    platform::ui::simulated_user::ClickButton(dialogue.Toolbar_principale,
                                              dialogue.Toolbar_principale.Buttons()(bouton));
  }
  // The document's own records in the queue file: from the heading's conditional break to
  // the last record that is not blank.
  std::vector<Lu> Document_Recu() {
    std::vector<Lu> lus = impression_essai::Decoder(Lire(suite_->principal + "TMP\\~~IMPA1.TMP"));
    std::size_t debut = 0;
    while (debut < lus.size() && !(lus[debut].nature == 5 && lus[debut].sous_nature == 2)) ++debut;
    std::size_t fin = lus.size();
    while (fin > debut && lus[fin - 1].nature == 0) --fin;
    return {lus.begin() + static_cast<std::ptrdiff_t>(debut), lus.begin() + static_cast<std::ptrdiff_t>(fin)};
  }
  // The title lines of the blocks, one per département printed.
  std::vector<std::string> Titres(const std::vector<Lu>& lus) {
    std::vector<std::string> titres;
    for (const Lu& lu : lus) {
      if (lu.nature == 1 && lu.texte.rfind("Departement ", 0) == 0) titres.push_back(lu.texte);
    }
    return titres;
  }
  std::string Barre() { return fenetre->StatusBar1.Panels()(3).Text(); }

  feuil_impression dialogue;
  test_support::StandIn spooler{suite_->Hote(), "ZOLT_SPL.EXE"};
  std::string demande;
};

struct Champ {
  std::int16_t nature;
  std::int16_t sous_nature;
  const char* texte;
  std::int32_t x;
  std::int16_t mode;
  std::int16_t attributs;
};

TEST_F(ImpressionDemande, AnElementSheetReachesTheSpoolerRecordByRecord) {
  Ouvrir_Demo();
  Imprimer(&Sous_Noeud(Famille("Bretagne"), "D22"), [&] { Repondre(0, 0, "visu"); });
  ASSERT_TRUE(spooler.WaitForCommandLines(1));
  EXPECT_EQ(demande, ";;");
  EXPECT_EQ(spooler.CommandLines()[0], "A;1;V;3;Gestion des Départements; 1;1.223;");

  // Styles of the standard layout: X 0, mode 3, attributes 2; the reload leaves the last one
  // read in the working record, and a record that is not built from a style keeps the
  // fields of the one before it. Texts read without trailing blanks.
  const Champ attendus[] = {
      {5, 2, "4000", 0, 3, 2},
      {5, 1, "", 500, 3, 2},
      {1, 3, "Liste des Départements", 0, 3, 2},
      {5, 1, "", 250, 3, 2},
      {5, 2, "4000", 250, 3, 2},
      {5, 1, "", 250, 3, 2},
      {1, 3, "Departement 22 / Côtes-d'Armor", 0, 3, 2},
      {5, 1, "", 250, 3, 2},
      {1, 3, "Code", 0, 3, 2},
      {1, 3, ": 22", 3000, 3, 1},
      {1, 3, "Zone de base", 0, 3, 2},
      {1, 3, ": H2", 3000, 3, 1},
      {1, 3, "Région de base", 0, 3, 2},
      {1, 3, ": B", 3000, 3, 1},
      {1, 3, "Température extérieure", 0, 1, 2},
      {1, 3, ": -4,0°C", 3000, 1, 1},
      {1, 3, "Température extérieure (2)", 0, 1, 2},
      {1, 3, ": -6,0°C", 3000, 4, 1},
      {1, 3, "Département côtier", 0, 1, 2},
      {1, 3, ": OUI", 3000, 4, 1},
      {5, 1, "", 100, 4, 1},
      {1, 3, "Détail du calcul du K :", 0, 1, 2},
      {5, 1, "", 100, 1, 2},
      // The demo's links hold the département's key: its two stations, by their rank.
      {2, 0, "3000", 0, 3, 0},
      {2, 1, "Station météo", 8000, 2, 2},
      {3, 1, "7117", 0, 2, 2},
      {3, 1, "7100", 0, 2, 2},
      {5, 1, "", 250, 2, 2},
  };
  const std::vector<Lu> lus = Document_Recu();
  ASSERT_EQ(lus.size(), std::size(attendus));
  for (std::size_t k = 0; k < lus.size(); ++k) {
    const Champ& a = attendus[k];
    SCOPED_TRACE("record " + std::to_string(k + 1) + " " + a.texte);
    EXPECT_EQ(lus[k].nature, a.nature);
    EXPECT_EQ(lus[k].sous_nature, a.sous_nature);
    if (a.nature != 5 || a.sous_nature != 1) {
      EXPECT_EQ(lus[k].texte, a.texte);
    }
    EXPECT_EQ(lus[k].x, a.x);
    EXPECT_EQ(lus[k].mode, a.mode);
    EXPECT_EQ(lus[k].attributs, a.attributs);
  }
  // A value sits on its label's line; the table's rows go down one line each.
  for (std::size_t k = 9; k < 20; k += 2) EXPECT_EQ(lus[k].y, lus[k - 1].y) << lus[k].texte;
  EXPECT_EQ(lus[10].y, lus[9].y + 1);
  EXPECT_EQ(Barre(), "Visualisation du Rapport effectuée.");
}

struct Cas_Demande {
  const char* nom;
  const char* famille;
  const char* chemin;  // below the family: "" the family itself, "D22" an element, "D22T1" a detail line
  std::int16_t selection;
  const char* bouton;
  const char* mode;  // letter of the spooler's command line
  std::vector<std::string> titres;
};

const std::vector<std::string> kBretagne = {"Departement 22 / Côtes-d'Armor", "Departement 29 / Finistère",
                                            "Departement 35 / Ille-et-Vilaine", "Departement 56 / Morbihan"};

class CeQuiEstImprime : public ImpressionDemande, public ::testing::WithParamInterface<Cas_Demande> {};

TEST_P(CeQuiEstImprime, PrintsTheSheetsOfTheNodeAsTheDialogChose) {
  const Cas_Demande& cas = GetParam();
  Ouvrir_Demo();
  Node* noeud = &Famille(cas.famille);
  const std::string chemin = cas.chemin;
  if (!chemin.empty()) {
    const std::size_t detail = chemin.find('T');
    noeud = &Sous_Noeud(*noeud, chemin.substr(0, detail));
    if (detail != std::string::npos) noeud = &Sous_Noeud(*noeud, chemin.substr(detail));
  }
  Imprimer(noeud, [&] { Repondre(cas.selection, 0, cas.bouton); });
  ASSERT_TRUE(spooler.WaitForCommandLines(1));
  EXPECT_EQ(GESTDDE::Champ_Extrait(spooler.CommandLines()[0], 3, ";"), cas.mode);
  EXPECT_EQ(Titres(Document_Recu()), cas.titres);
}

INSTANTIATE_TEST_SUITE_P(
    Noeuds, CeQuiEstImprime,
    ::testing::Values(
        Cas_Demande{"ADetailLinePrintsItsElement", "Bretagne", "D22T1", 0, "imprime", "I",
                    {"Departement 22 / Côtes-d'Armor"}},
        Cas_Demande{"AnElementWithTheFamilyChosenPrintsTheWholeFamily", "Bretagne", "D29", 1, "exporte", "E",
                    kBretagne},
        Cas_Demande{"AFamilyWithTheElementChosenPrintsTheFamilyAllTheSame", "Bretagne", "", 0, "visu", "V",
                    kBretagne}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The window does not yield while the sheets are prepared: the gauge and the status bar are
// seen as they are painted.
TEST_F(ImpressionDemande, TheSheetsOfAFamilyShowTheirPreparationOnTheGaugeFromTheStart) {
  Ouvrir_Demo();
  const test_support::ProgressSeen progres(fenetre->gauge, fenetre->StatusBar1);
  Imprimer(&Famille("Bretagne"), [&] { Repondre(1, 0, "visu"); });
  ASSERT_TRUE(spooler.WaitForCommandLines(1));
  EXPECT_EQ(Titres(Document_Recu()), kBretagne);
  const std::vector<float> valeurs = progres.Values();
  ASSERT_GE(valeurs.size(), kBretagne.size() - 1) << "a step a département";
  EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end()));
  EXPECT_GT(valeurs.back(), 70.0f) << "three of the four sheets are done before the last";
  EXPECT_EQ(progres.Seen().front().text, "Préparation du document...");
  EXPECT_FALSE(fenetre->gauge.Visible()) << "the gauge goes once the sheets are sent";
}

TEST_F(ImpressionDemande, AFamilyAsATableIsPrintedByTheStoreAndSentAsTheSheetsAre) {
  Ouvrir_Demo();
  Imprimer(&Famille("Bretagne"), [&] { Repondre(1, 1, "imprime"); });
  ASSERT_TRUE(spooler.WaitForCommandLines(1));
  EXPECT_EQ(spooler.CommandLines()[0], "A;1;I;3;Gestion des Départements; 1;1.223;");
  const std::vector<Lu> lus = impression_essai::Decoder(Lire(suite_->principal + "TMP\\~~IMPA1.TMP"));
  EXPECT_TRUE(Titres(lus).empty());
  // Column 2 of the table holds the names.
  std::vector<std::string> cellules;
  for (const Lu& lu : lus) {
    if (lu.nature == 3 && lu.sous_nature == 2) cellules.push_back(lu.texte);
  }
  EXPECT_EQ(cellules, (std::vector<std::string>{"Côtes-d'Armor", "Finistère", "Ille-et-Vilaine", "Morbihan"}));
}

TEST_F(ImpressionDemande, WithoutAFamilyOrAnElementSelectedTheUserIsToldAndNothingOpens) {
  Ouvrir_Demo();
  boxes.ExpectBox("Sélectionnez une famille ou un élément à imprimer...");
  Arbre().SelectedItem(&Arbre().Nodes()(1));
  Cliquer("imprime");
  boxes.VerifyAndClear();
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Départements");
  EXPECT_FALSE(dialogue.Loaded());
}

TEST_F(ImpressionDemande, QuittingTheDialogCancelsThePrint) {
  Ouvrir_Demo();
  Imprimer(&Famille("Bretagne"), [&] { Repondre(1, 0, "quitter"); });
  EXPECT_EQ(Barre(), "Impression du document annulée.");
  EXPECT_TRUE(spooler.CommandLines().empty());
}

TEST_F(ImpressionDemande, AStudysCatalogueNamesItsLayoutAndInTransfertPane1IsNeverPrinted) {
  Ouvrir_Demo(";DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  platform::ui::TreeView& seconde = fenetre->TreeView1(1);
  for (std::int32_t k = 1; k <= seconde.Nodes().Count(); ++k) {
    if (seconde.Nodes()(k).Key().find('F') != std::string::npos) {
      seconde.SelectedItem(&seconde.Nodes()(k));
      break;
    }
  }
  ASSERT_NE(seconde.SelectedItem(), nullptr);
  Arbre().SelectedItem(&Arbre().Nodes()(1));
  boxes.ExpectBox("Sélectionnez une famille ou un élément à imprimer...");
  Cliquer("imprime");
  boxes.VerifyAndClear();

  Imprimer(&Famille("Bretagne"), [&] { Repondre(1, 0, "quitter"); });
  const std::shared_ptr<CLS_Fichier> parametres = fenetre->Bibliotheque_Courante->Fichier_Etude(2);
  EXPECT_EQ(demande, "Pagination de l'étude DEMO;" + parametres->Chemin_Travail() + parametres->Nom_Travail() + ";");
}

}  // namespace
