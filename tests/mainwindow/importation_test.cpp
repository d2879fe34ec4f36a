// The source library of pane 1: a catalogue picked on entering TRANSFERT or with the
// "disquette" key, and an older library converted by a stand-in import module.
#include "principale_fixture.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "platform/ui/model_watch.h"
#include "platform/vb/conversion.h"
#include "test_support/standin.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;

const std::string Pas_Terminee = "L'importation demandée n'est pas terminée.";

class ImportationTest : public PrincipaleTest {
 protected:
  ImportationTest() { std::filesystem::create_directories(suite_->Hote("SOURCES")); }

  // The path as the program writes it, with backslashes; Hote gives the path of the same place for
  // std::filesystem.
  std::string Source(const std::string& nom) const { return suite_->principal + "SOURCES\\" + nom; }
  std::string Barre() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  // A library of pane 1 whose element 1 bears that name.
  void Bibliotheque_Ecrire(const std::string& nom_fichier, const std::string& nom) {
    // Element 1 has its code in property 1 and its name in property 2, the one Nom_Element reads.
    // Parameter 15 is the text pane 1 shows as its caption: the name SAVOIE gives "Source SAVOIE".
    test_support::CatalogueBuilder source{"DEPARTEMENTS"};
    source.Table(1, "DEPARTEMENT")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
        .Property({.number = 2, .type = 8, .width = 30, .designation = "Nom"})
        .Record(1, {std::int16_t{1}, nom})
        .Parameter(15, "Source " + nom);
    source.WriteContainer(Source(nom_fichier));
  }
  // Starts without a study, so that entering TRANSFERT asks for the source.
  // `boite`: the box expected after the dialog, if any.
  void Transfert(const std::string& choix, const std::string& boite = "") {
    // Queued before Demarrer, because the start itself enters TRANSFERT and opens the dialog; the
    // box, if any, comes after it.
    boxes.ExpectOpenFile(choix);
    if (!boite.empty()) boxes.ExpectBox(boite);
    // The five fields are file, title, study, caller and mode. The three in the middle stay empty,
    // so no study supplies the source.
    Demarrer(Standard() + ";;;;TRANSFERT");
  }
  // TRANSFERT with ANCIENNE.CAT in pane 1, its element 1 renamed from SAVOIE to HAUTE-SAVOIE.
  void Ancienne_Modifiee() {
    // The change is made in the open library only, without a save. The ASSERT leaves just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop there as well.
    Bibliotheque_Ecrire("ANCIENNE.CAT", "SAVOIE");
    Transfert(Source("ANCIENNE.CAT"));
    platform::vb::Variant nom("HAUTE-SAVOIE");
    ASSERT_TRUE(fenetre->Bib_Ouverte[1]->Element_Sauve(platform::vb::Variant(std::int16_t{1}), 2, nom, nullptr, 0));
  }
  // The name of element 1 in the catalogue of that pane.
  std::string Nom_Element(std::size_t pane) {
    // Element_Charge needs a variable for the record number, which is of no use here; only the
    // value of property 2 is returned.
    std::int32_t enregistrement = 0;
    return platform::vb::CStr(
        fenetre->Bib_Ouverte[pane]->Element_Charge(2, platform::vb::Variant(std::int16_t{1}), enregistrement));
  }
  // Asks the window to look at the module now. This is more than a query: once the module has
  // ended, the same call also closes the import, as the test of a module without a target shows.
  bool Termine() {
    bool terminee = false;
    fenetre->Importation_Test(terminee);
    return terminee;
  }
  // Presses the key of pane 1's own toolbar by calling its handler. As in Transfert, the answers
  // must be queued first, because the dialog opens inside the call.
  void Disquette(const std::string& choix, const std::string& boite = "") {
    boxes.ExpectOpenFile(choix);
    if (!boite.empty()) boxes.ExpectBox(boite);
    fenetre->Toolbar_reseau_ButtonClick(1, fenetre->Toolbar_reseau(1).Buttons()("disquette"));
  }
  // The module may have ended already, and an activation seen it.
  void Attendre_Fin() {
    ASSERT_TRUE(zepharin.WaitForEvent("ready"));
    ASSERT_TRUE(test_support::StandIn::WaitForEnd(fenetre->Tache_Importation));
  }

  // Built after the base fixture, whose suite_ it needs, and before the constructor's body. Tests
  // can therefore instruct it before the window has any chance to launch it.
  test_support::StandIn zepharin{suite_->Hote(), "ZEPHARIN.EXE"};
};

// The file on disk is ANCIENNE.CAT and the pick is ancienne.cat: neither finding it nor
// recognising its extension may depend on case. No task and no command line prove that the module
// was bypassed.
TEST_F(ImportationTest, ACatalogueInLowerCaseIsOpenedDirectlyBesideTheCatalogue) {
  Bibliotheque_Ecrire("ANCIENNE.CAT", "SAVOIE");
  Transfert(Source("ancienne.cat"));
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(Nom_Element(1), "SAVOIE");
  EXPECT_EQ(fenetre->Tache_Importation, 0);
  EXPECT_TRUE(zepharin.CommandLines().empty());
}

TEST_F(ImportationTest, EnteringTransfertByPickingACatalogueFillsPaneOneOnce) {
  Bibliotheque_Ecrire("ANCIENNE.CAT", "SAVOIE");
  Demarrer(Standard() + ";;;;SAISIE");
  // The watch starts after the window is open in SAISIE, so it counts only the rows that entering
  // TRANSFERT inserts.
  const platform::ui::ModelWatch entree(fenetre->TreeView1(1), false);
  boxes.ExpectOpenFile(Source("ANCIENNE.CAT"));
  Cliquer("maj");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  const int a_l_entree = entree.RowsInserted();
  // Without this, two counts of 0 would agree and the comparison below would prove nothing.
  ASSERT_GT(a_l_entree, 0);
  // What one fill of pane 1 announces, measured by a fill of its own.
  const platform::ui::ModelWatch une_fois(fenetre->TreeView1(1), false);
  // affiche_bibli takes its pane by reference, hence a variable. If one fill inserts 3 rows, an
  // entry that filled the pane twice would have counted 6 and the comparison would fail.
  std::int16_t seconde = 1;
  fenetre->affiche_bibli(seconde);
  EXPECT_EQ(a_l_entree, une_fois.RowsInserted());
}

// `nom` becomes the end of the test's name, which GoogleTest limits to letters, digits and
// underscores; the file name cannot serve because of its dot.
struct Ancienne {
  std::string nom;
  std::string fichier;
};

class ModuleTest : public ImportationTest, public testing::WithParamInterface<Ancienne> {};

TEST_P(ModuleTest, AnOlderLibraryGoesToTheModuleWhoseCatalogueIsShownOnceItHasEnded) {
  Bibliotheque_Ecrire("CONVERTIE.CAT", "ISERE");
  suite_->Ecrire("SOURCES\\" + GetParam().fichier, "ancien format");
  zepharin.Instruct({"write\tfield:2\t" + suite_->Hote("SOURCES/CONVERTIE.CAT").string()});
  Transfert(Source(GetParam().fichier));
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  // The module is another process, so its command line may not be recorded yet when the start
  // returns; reading entry 0 without waiting could go past the end.
  ASSERT_TRUE(zepharin.WaitForCommandLines(1));
  const std::string cible = Source("DEPARTEMENTS_IMPORT.CAT");
  EXPECT_EQ(zepharin.CommandLines()[0], "DEPARTEMENTS;" + cible + ";" + Source(GetParam().fichier) + ";");
  EXPECT_EQ(fenetre->CommonDialog1.Tag(), cible);
  Attendre_Fin();

  // The window notices the module's end when it repaints. If an earlier repaint has already done
  // the work, this one changes nothing and the checks still hold.
  fenetre->Form_Paint();
  EXPECT_EQ(fenetre->Tache_Importation, 0);
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(fenetre->Bib_Ouverte[1]->fichier_stockage(), cible);
  EXPECT_EQ(Nom_Element(1), "ISERE");
  EXPECT_EQ(Barre(), "Les données à importer sont affichées...");
  EXPECT_GT(fenetre->TreeView1(1).Nodes().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, ModuleTest,
                         testing::Values(Ancienne{"Dat", "DEPTS.dat"}, Ancienne{"SansExtension", "DEPTS"},
                                         Ancienne{"Seize_Bits", "DEPTSSTD.DAT"}),
                         [](const testing::TestParamInfo<Ancienne>& cas) { return cas.param.nom; });

// The plain name counts as the first candidate, then come 1, 2 and so on. With the plain name and
// 1 present, even as empty files, the target is DEPARTEMENTS_IMPORT2.CAT.
TEST_F(ImportationTest, TheTargetTakesTheFirstFreeNumber) {
  suite_->Ecrire("SOURCES\\DEPARTEMENTS_IMPORT.CAT", "");
  suite_->Ecrire("SOURCES\\DEPARTEMENTS_IMPORT1.CAT", "");
  suite_->Ecrire("SOURCES\\DEPTS", "ancien format");
  Transfert(Source("DEPTS"));
  EXPECT_EQ(fenetre->CommonDialog1.Tag(), Source("DEPARTEMENTS_IMPORT2.CAT"));
}

TEST_F(ImportationTest, WhileTheModuleRunsEachActivationReportsItAndBringsItForward) {
  suite_->Ecrire("SOURCES\\DEPTS", "ancien format");
  zepharin.Instruct({"window\tImportation"});
  Transfert(Source("DEPTS"));
  ASSERT_TRUE(zepharin.WaitForEvent("ready"));
  fenetre->Form_Activate();
  EXPECT_EQ(Barre(), Pas_Terminee);
  EXPECT_TRUE(zepharin.WaitForEvent("activate Importation"));
  EXPECT_FALSE(Termine());
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  // Pane 1 already has its library object while the module runs, but no storage file: the empty
  // name tells a pending import from a finished one.
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(fenetre->Bib_Ouverte[1]->fichier_stockage(), "");
}

TEST_F(ImportationTest, AModuleThatEndsWithoutATargetClosesPaneOneSilently) {
  suite_->Ecrire("SOURCES\\DEPTS", "ancien format");
  Transfert(Source("DEPTS"));
  Attendre_Fin();
  EXPECT_TRUE(Termine());
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(fenetre->Tache_Importation, 0);
}

// A module that ends having written a file that is no catalogue.
struct Cible_Abimee {
  std::string nom;
  std::string sorte;  // the kind of file the stand-in writes
  std::vector<std::string> boites;
};

const std::string Version_Incompatible = "Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.";

class CibleAbimeeTest : public ImportationTest, public testing::WithParamInterface<Cible_Abimee> {
 protected:
  // What a store of the target could leave in the temporary folder: files of its working
  // prefix ("~" and the target's name) and members unpacked under the library code.
  std::vector<std::string> Restes() const {
    // rfind with position 0 tests only the start of the name. "~DEPARTEMENTS_IMPORT1" is reported,
    // while a working file "~DEPARTEMENTS_STD" of pane 0, which is rightly there, is not.
    std::vector<std::string> restes;
    for (const auto& entree : std::filesystem::directory_iterator(suite_->Hote("TMP"))) {
      const std::string nom = entree.path().filename().string();
      if (nom.rfind("~DEPARTEMENTS_IMPORT", 0) == 0 || nom.rfind("DEPARTEMENTS", 0) == 0) restes.push_back(nom);
    }
    return restes;
  }
};

TEST_P(CibleAbimeeTest, ATargetThatIsNoCatalogueCancelsTheImportAndLeavesPaneZeroAsItWas) {
  const Cible_Abimee& cas = GetParam();
  Bibliotheque_Ecrire("CONVERTIE.CAT", "ISERE");
  suite_->Ecrire("SOURCES\\DEPTS", "ancien format");
  zepharin.Instruct({"write-broken\tfield:2\t" + cas.sorte + "\t" + suite_->Hote("SOURCES/CONVERTIE.CAT").string()});
  // The end may be seen by any repaint from the start on: the boxes are expected at once.
  boxes.ExpectOpenFile(Source("DEPTS"));
  for (const std::string& boite : cas.boites) boxes.ExpectBox(boite);
  Demarrer(Standard() + ";;;;TRANSFERT");
  // Read once the window is open, as the reference for the last check: cancelling the import must
  // not write to pane 0's file.
  const std::string catalogue = Lire(Standard());
  Attendre_Fin();

  fenetre->Form_Paint();
  EXPECT_EQ(fenetre->Tache_Importation, 0);
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(Barre(), "L'importation a été annulée...");
  EXPECT_TRUE(Restes().empty()) << testing::PrintToString(Restes());
  ASSERT_NE(fenetre->Bib_Ouverte[0], nullptr);
  EXPECT_EQ(Nom_Element(0), "AIN");
  EXPECT_EQ(Lire(Standard()), catalogue);
}

// The first three kinds are refused with one box. "hollow" brings a second one, and the order of
// the list is the order in which the boxes must appear.
INSTANTIATE_TEST_SUITE_P(
    Sortes, CibleAbimeeTest,
    testing::Values(Cible_Abimee{"Vide", "empty", {Version_Incompatible}},
                    Cible_Abimee{"Octets_Quelconques", "garbage", {Version_Incompatible}},
                    Cible_Abimee{"Conteneur_Tronque", "truncated", {Version_Incompatible}},
                    Cible_Abimee{"Membres_Perdus", "hollow",
                                 {Version_Incompatible,
                                  "La lecture de la bibliothèque est impossible sous cette version du programme..."}}),
    [](const testing::TestParamInfo<Cible_Abimee>& cas) { return cas.param.nom; });

// The pending change must survive although the import fails after the module has run. That late
// failure leaves TRANSFERT, unlike a pick refused at once, so the test enters the mode again and
// picks the same file to read the change back.
TEST_F(ImportationTest, AfterAFailedImportTheLibraryShownBeforeKeepsItsChangesAndOpensAgain) {
  ASSERT_NO_FATAL_FAILURE(Ancienne_Modifiee());
  suite_->Ecrire("SOURCES\\DEPTS", "ancien format");
  zepharin.Instruct({"write-broken\tfield:2\tgarbage"});
  Disquette(Source("DEPTS"), Version_Incompatible);
  Attendre_Fin();
  fenetre->Form_Paint();
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);

  boxes.ExpectOpenFile(Source("ANCIENNE.CAT"));
  fenetre->Mode_Change(Mode_Transfert, fenetre->Mode_Courant);
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(Nom_Element(1), "HAUTE-SAVOIE");
}

// `message` holds only the reason; the test adds the closing line common to all refusals.
struct Refus {
  std::string nom;
  std::string fichier;  // in SOURCES; written unless `absent`
  bool absent;
  bool sans_module;
  std::string message;
};

class RefusTest : public ImportationTest, public testing::WithParamInterface<Refus> {};

TEST_P(RefusTest, ARefusedImportShowsWhyAndGoesBackToSaisie) {
  const Refus& cas = GetParam();
  // The folder is made for each case, though only the last one uses it. Its ';' is the separator
  // of the module's command line: a source "A;B\DEPTS.DAT" would be cut after "A".
  std::filesystem::create_directories(suite_->Hote("SOURCES/A;B"));
  if (!cas.absent) suite_->Ecrire("SOURCES\\" + cas.fichier, "ancien format");
  if (cas.sans_module) std::filesystem::remove(suite_->Hote("ZEPHARIN.EXE"));
  Transfert(Source(cas.fichier), cas.message + "\rL'importation est annulée !");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(fenetre->Tache_Importation, 0);
  // The refusal comes before any launch, so the module has received nothing.
  EXPECT_TRUE(zepharin.CommandLines().empty());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RefusTest,
    testing::Values(Refus{"SourceAbsente", "DEPTS.DAT", true, false, "Le fichier à importer n'est pas présent..."},
                    Refus{"ModuleAbsent", "DEPTS.DAT", false, true,
                          "Le module d'importation de la Ventelia n'est pas présent...\r"
                          "Réinstallez les disquettes d'origine (version 32bits)..."},
                    Refus{"PointVirguleDansLeChemin", "A;B\\DEPTS.DAT", false, false,
                          "Le chemin du fichier à importer ne peut pas contenir de ';'..."}),
    [](const testing::TestParamInfo<Refus>& cas) { return cas.param.nom; });

// The source is missing, so the pick fails before the module starts and the window stays in
// TRANSFERT. ANCIENNE.CAT is shown again with its new element name; the caption still says SAVOIE
// because it comes from parameter 15, which the rename did not touch.
TEST_F(ImportationTest, ANewPickSavesTheShownLibraryAndAFailedOneShowsItAgain) {
  ASSERT_NO_FATAL_FAILURE(Ancienne_Modifiee());
  // The last context menu was pane 0's: the key still picks a source for pane 1.
  fenetre->Menu_rien0.Tag(" 0");
  Disquette(Source("ABSENT.DAT"), "Le fichier à importer n'est pas présent...\rL'importation est annulée !");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_EQ(GESTDDE::Fichier_Nom(fenetre->Bib_Ouverte[1]->fichier_stockage()), "ANCIENNE.CAT");
  EXPECT_EQ(Nom_Element(1), "HAUTE-SAVOIE");
  EXPECT_EQ(fenetre->fond(1).Caption(), "Source SAVOIE");
}

// Nothing was changed in ANCIENNE.CAT, so no question is expected before it is replaced. The
// folder of the pick also becomes the program's current folder, with its final backslash.
TEST_F(ImportationTest, TheKeyShowsAnotherCatalogueInPaneOne) {
  Bibliotheque_Ecrire("ANCIENNE.CAT", "SAVOIE");
  Bibliotheque_Ecrire("AUTRE.CAT", "DROME");
  Transfert(Source("ANCIENNE.CAT"));
  Disquette(Source("AUTRE.CAT"));
  EXPECT_EQ(Nom_Element(1), "DROME");
  EXPECT_EQ(fenetre->fond(1).Caption(), "Source DROME");
  EXPECT_EQ(Programme().Chemin_courant(), suite_->principal + "SOURCES\\");
}

}  // namespace
