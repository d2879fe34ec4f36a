// Hexolar's supplier catalogues on the demo heat pumps, made, copied, switched and deleted in
// the suite's standard folder. The window keeps the chooser and its buttons hidden, so their
// handlers are run as the program would run them.
#include "hexolar_clics.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "platform/app/interaction.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

constexpr const char* kPersonnelle = "Bibliothèque personnelle des PAC";
constexpr const char* kNom_Demande = "Nom du nouveau Fournisseur";
constexpr const char* kCreation_Impossible = "Impossible de créer un nouveau Fournisseur";

class HexolarFournisseurTest : public HexolarClicsTest {
 protected:
  std::string Standard_Dossier() const { return suite_->principal + "PARAMETR\\"; }
  std::filesystem::path Hote(const std::string& nom) const {
    return platform::files::HostPath(Standard_Dossier() + nom);
  }
  // A supplier file of the standard folder, a copy of the demo heat pumps, before the start.
  void Fournisseur_Installer(const std::string& nom) {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "PAC_STD.CAT", Hote(nom));
  }
  // The names of the standard folder's files that begin with "Rad_" in any capitals.
  std::set<std::string> Fichiers_Fournisseurs() const {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(platform::files::HostPath(Standard_Dossier()))) {
      const std::string nom = entree.path().filename().string();
      if (platform::vb::UCase(nom).rfind("RAD_", 0) == 0) noms.insert(nom);
    }
    return noms;
  }
  std::vector<std::string> Entrees() {
    std::vector<std::string> entrees;
    for (std::int16_t k = 0; k < Hexolar().Combo1->ListCount(); ++k) entrees.push_back(Hexolar().Combo1->List(k));
    return entrees;
  }
  std::string Parametre(std::int16_t numero) {
    return platform::vb::Trim(platform::vb::CStr(Magasin().Parametrage_get(numero, 0)));
  }
  // The program's choice of an entry raises the chooser's click, as a person's would.
  void Choisir_Entree(std::int16_t entree) { Hexolar().Combo1->ListIndex(entree); }
  // Asks for a new supplier with that button's handler, answers the name box, then expects the
  // boxes that `ensuite` names.
  using Bouton = void (principale_hexolar::*)();
  void Creer(Bouton bouton, const std::string& nom, const std::function<void()>& ensuite = {}) {
    boxes.ExpectInput(kNom_Demande, nom);
    if (ensuite) ensuite();
    (Hexolar().*bouton)();
  }
  void Renommer(std::int16_t code, const std::string& nom) {
    platform::vb::Variant valeur(nom);
    ASSERT_TRUE(Magasin().Element_Sauve(platform::vb::Variant(code), 3, valeur, nullptr, 0));
  }
  void Conserver_Modifications() {
    boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier '", Answer::Yes);
  }
};

// An empty supplier catalogue: the name in capitals in its file, as typed in its entry; the
// families of the personal library without their elements; pane 0 on it.
TEST_F(HexolarFournisseurTest, ANewSupplierCatalogueIsEmptyButKeepsTheFamilies) {
  Demarrer_Hexolar();
  Creer(&principale_hexolar::Command2_Click, " acme ");
  EXPECT_EQ(Fichiers_Fournisseurs(), (std::set<std::string>{"Rad_ ACME _STD.CAT"}));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, " acme "}));
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 1);
  EXPECT_EQ(platform::vb::UCase(Magasin().fichier_stockage()), platform::vb::UCase(Standard_Dossier() + "Rad_ acme _std.cat"));
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(Parametre(16), "Radiateurs acme");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), "1;2;11;12;13;21;22;");
}

// The copy of the personal library keeps its heat pumps; a copy of a supplier's copies that
// supplier's catalogue as it was saved.
TEST_F(HexolarFournisseurTest, ACopyKeepsTheElementsOfTheChosenCatalogue) {
  Demarrer_Hexolar();
  const std::vector<std::int16_t> pac = Codes();
  ASSERT_FALSE(pac.empty());
  Creer(&principale_hexolar::Command3_Click, "Boreal");
  EXPECT_EQ(Hexolar().Combo1->Text(), "Boreal");
  EXPECT_EQ(Codes(), pac);
  EXPECT_EQ(Parametre(16), "Radiateurs Boreal");
  Renommer(pac.front(), "Modifiée non enregistrée");
  Creer(&principale_hexolar::Command3_Click, "Ciel", [this] { Conserver_Modifications(); });
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "Boreal", "Ciel"}));
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 2);
  EXPECT_EQ(Codes(), pac);
  EXPECT_EQ(Parametre(16), "Radiateurs Ciel");
  // The change was kept in Boreal's file when pane 0 left it, after the copy was made.
  EXPECT_NE(Propriete(pac.front(), 3), "Modifiée non enregistrée");
  Choisir_Entree(1);
  EXPECT_EQ(Propriete(pac.front(), 3), "Modifiée non enregistrée");
}

TEST_F(HexolarFournisseurTest, ACopyOfASupplierWhoseFileIsGoneIsRefused) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Demarrer_Hexolar();
  Choisir_Entree(1);
  std::filesystem::remove(Hote("Rad_ACME_STD.CAT"));
  Creer(&principale_hexolar::Command3_Click, "Boreal", [this] { boxes.ExpectBox(kCreation_Impossible); });
  EXPECT_TRUE(Fichiers_Fournisseurs().empty());
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "ACME"}));
}

struct Nom_Refuse_Cas {
  std::string nom;
  std::string saisie;
  bool copie;  // asked by the copy button, otherwise by the new list's
};

class HexolarNomRefuseTest : public HexolarFournisseurTest, public testing::WithParamInterface<Nom_Refuse_Cas> {};

// A name that would put the file in another folder, make a pattern of its name, break the
// catalogue's own lists (";") or not be written in the catalogue's code page creates nothing
// anywhere.
TEST_P(HexolarNomRefuseTest, ANameThatIsNoFileNameIsRefused) {
  Demarrer_Hexolar();
  const auto fichiers = [this] {
    std::set<std::string> chemins;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(platform::files::HostPath(suite_->principal))) {
      if (entree.path().string().find("TMP") == std::string::npos) chemins.insert(entree.path().string());
    }
    return chemins;
  };
  const std::set<std::string> avant = fichiers();
  Creer(GetParam().copie ? &principale_hexolar::Command3_Click : &principale_hexolar::Command2_Click, GetParam().saisie,
        [this] { boxes.ExpectBox(kCreation_Impossible); });
  EXPECT_EQ(fichiers(), avant);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle}));
  EXPECT_EQ(Magasin().fichier_stockage(), fenetre->Bibliotheque_Courante->Fichier_Etude(1)->Chemin_Travail() +
                                              fenetre->Bibliotheque_Courante->Fichier_Etude(1)->Nom_Travail());
}

INSTANTIATE_TEST_SUITE_P(
    Noms, HexolarNomRefuseTest,
    testing::Values(Nom_Refuse_Cas{"BarreOblique", "Acme/Nord", false},
                    Nom_Refuse_Cas{"BarreInverseVersLeDossierParent", "..\\..\\Acme", false},
                    Nom_Refuse_Cas{"Lecteur", "C:Acme", false}, Nom_Refuse_Cas{"Etoile", "Ac*", false},
                    Nom_Refuse_Cas{"PointDInterrogation", "Ac?e", false},
                    Nom_Refuse_Cas{"Guillemets", "\"Acme\"", false}, Nom_Refuse_Cas{"Chevrons", "<Acme>", false},
                    Nom_Refuse_Cas{"BarreVerticale", "Ac|me", false}, Nom_Refuse_Cas{"Tabulation", "Ac\tme", false},
                    Nom_Refuse_Cas{"PointVirgule", "Acme;Nord", false},
                    Nom_Refuse_Cas{"HorsDuJeuDeCaracteres", "日本", false},
                    Nom_Refuse_Cas{"CopieHorsDuJeuDeCaracteres", "Acme 日本", true},
                    Nom_Refuse_Cas{"CopieBarreInverse", "..\\Acme", true}),
    [](const testing::TestParamInfo<Nom_Refuse_Cas>& cas) { return cas.param.nom; });

TEST_F(HexolarFournisseurTest, ANameOfBlanksCreatesNothing) {
  Demarrer_Hexolar();
  Creer(&principale_hexolar::Command2_Click, "   ");
  EXPECT_TRUE(Fichiers_Fournisseurs().empty());
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle}));
}

// The supplier's file is replaced only once the user agrees, and its entry is not doubled.
TEST_F(HexolarFournisseurTest, AnExistingSupplierIsReplacedOnlyAfterAQuestion) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Demarrer_Hexolar();
  const auto octets = [this] {
    std::ifstream fichier(Hote("Rad_ACME_STD.CAT"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), {});
  };
  const std::string avant = octets();
  const auto remplacer = [this](Answer reponse) {
    return [this, reponse] { boxes.ExpectBox("Le Fournisseur 'acme' existe déjà.\rVoulez-vous remplacer sa liste ?", reponse); };
  };
  Creer(&principale_hexolar::Command2_Click, "acme", remplacer(Answer::No));
  EXPECT_EQ(octets(), avant);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "ACME"}));
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 0);

  Creer(&principale_hexolar::Command2_Click, "acme", remplacer(Answer::Yes));
  EXPECT_NE(octets(), avant);
  EXPECT_EQ(Fichiers_Fournisseurs(), (std::set<std::string>{"Rad_ACME_STD.CAT"}));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "ACME"}));
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 1);
  EXPECT_TRUE(Codes().empty());
}

// Each change is kept when the user says so at the switch, whichever file pane 0 was on: the
// working copy of the personal library at the start, then the personal library itself.
TEST_F(HexolarFournisseurTest, AChangeKeptAtASwitchIsThereAfterSwitchingBack) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Demarrer_Hexolar();
  const std::int16_t code = Codes().front();
  for (const std::string nom : {"Première modification", "Seconde modification"}) {
    Renommer(code, nom);
    Conserver_Modifications();
    Choisir_Entree(1);
    EXPECT_EQ(Hexolar().Combo1->Text(), "ACME");
    Choisir_Entree(0);
    EXPECT_EQ(platform::vb::UCase(Magasin().fichier_stockage()), platform::vb::UCase(Standard_Pac()));
    EXPECT_EQ(Propriete(code, 3), nom);
  }
  // The closing saves it once more into the personal library, and nothing older over it.
  Renommer(code, "Modification finale");
  Conserver_Modifications();
  fenetre->Unload();
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  std::string fichier = Standard_Pac();
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  std::int32_t enregistrement = 0;
  EXPECT_EQ(platform::vb::Trim(platform::vb::CStr(relu.Element_Charge(3, platform::vb::Variant(code), enregistrement))),
            "Modification finale");
}

TEST_F(HexolarFournisseurTest, AChangeDroppedAtASwitchIsGone) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Demarrer_Hexolar();
  const std::int16_t code = Codes().front();
  const std::string avant = Propriete(code, 3);
  Choisir_Entree(1);
  Renommer(code, "Abandonnée");
  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier '", Answer::No);
  Choisir_Entree(0);
  Choisir_Entree(1);
  EXPECT_EQ(Propriete(code, 3), avant);
}

// The deleted supplier's unsaved changes go with its file: no question, the personal library
// opened in pane 0.
TEST_F(HexolarFournisseurTest, DeletingTheChosenSupplierOpensThePersonalLibrary) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Fournisseur_Installer("Rad_BOREAL_STD.CAT");
  Demarrer_Hexolar();
  Choisir_Entree(1);
  Renommer(Codes().front(), "Perdue avec le fichier");
  boxes.ExpectBox("Supprimer ACME ?", Answer::Yes);
  Hexolar().Command4_Click();
  EXPECT_EQ(Fichiers_Fournisseurs(), (std::set<std::string>{"Rad_BOREAL_STD.CAT"}));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "BOREAL"}));
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 0);
  EXPECT_EQ(platform::vb::UCase(Magasin().fichier_stockage()), platform::vb::UCase(Standard_Pac()));
}

TEST_F(HexolarFournisseurTest, ThePersonalLibraryIsNeverDeleted) {
  Fournisseur_Installer("Rad_ACME_STD.CAT");
  Demarrer_Hexolar();
  boxes.ExpectBox(std::string("Supprimer ") + kPersonnelle + " ?", Answer::No);
  Hexolar().Command4_Click();
  boxes.ExpectBox(std::string("Supprimer ") + kPersonnelle + " ?", Answer::Yes);
  boxes.ExpectBox("Impossible de supprimer ce Fournisseur");
  Hexolar().Command4_Click();
  EXPECT_TRUE(std::filesystem::exists(platform::files::HostPath(Standard_Pac())));
  EXPECT_EQ(Entrees(), (std::vector<std::string>{kPersonnelle, "ACME"}));
}

// The store says why the supplier's file cannot be opened; pane 0 keeps its catalogue and the
// chooser shows it again.
TEST_F(HexolarFournisseurTest, ASupplierThatCannotBeOpenedLeavesPaneZeroOnItsCatalogue) {
  std::ofstream(Hote("Rad_ACME_STD.CAT")) << "x";
  Demarrer_Hexolar();
  const std::string ouvert = Magasin().fichier_stockage();
  boxes.ExpectBox("Ouverture impossible, le code de la bibliothèque est nécessaire...");
  Choisir_Entree(1);
  EXPECT_EQ(Magasin().fichier_stockage(), ouvert);
  EXPECT_EQ(Hexolar().Combo1->ListIndex(), 0);
  EXPECT_TRUE(fenetre->fond(0).Visible());
  EXPECT_FALSE(Codes().empty());
}

// The button beside the gauge has no action in Hexolar: a click changes neither the catalogue
// nor the display.
TEST_F(HexolarFournisseurTest, Command1ChangesNothing) {
  Demarrer_Hexolar();
  const std::vector<std::int16_t> codes = Codes();
  const std::string ouvert = Magasin().fichier_stockage();
  const std::string famille = fenetre->Famille_Courante[0];
  fenetre->Command1_Click();
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Magasin().fichier_stockage(), ouvert);
  EXPECT_EQ(fenetre->Famille_Courante[0], famille);
  EXPECT_FALSE(fenetre->Command1.Visible());
}

}  // namespace
