// The family page renames the selected family when its name is committed.
#include "fiche_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

namespace user = platform::ui::simulated_user;

// Types a new name into the family field, commits it with Enter, Tab or a loss of focus, and reads
// the outcome back from the store, the tree, the window's current family and the status bar. The
// setup has to open the page on Bretagne first, because the tests find its tree node by the key
// saved there. Accepted and refused names run as two parameterized suites over the same helpers.
constexpr const char* kRefus = "Impossible de modifier le nom et la description de cette famille...";

class FamilleTest : public FicheTest {
 protected:
  // A fatal ASSERT here makes GoogleTest skip the test body, so no test runs without the Bretagne
  // node. The tree must be filled before the node is looked up in it.
  void SetUp() override {
    Afficher(2);
    Arbre_Afficher();
    platform::ui::Node* bretagne = Noeud("Bretagne");
    ASSERT_NE(bretagne, nullptr);
    // A rename changes the node's text and tag, so the key is kept as the one handle that still
    // finds it afterwards.
    cle_ = bretagne->Key();
    fenetre->TreeView1(0).SelectedItem(bretagne);
    fenetre->Element_Courant[0] = "";
    fenetre->Famille_Courante[0] = "Bretagne";
    fenetre->Table_Courante[0] = 1;
    fenetre->Fiche_intro->Move(0, 0, 6000, 4000);
    std::int16_t aucun = 0;
    sheet->Fiche_Affiche(0, aucun, "Bretagne", 1, *bib);
    ASSERT_EQ(Nom().Text(), "Bretagne");
  }

  platform::ui::TextBox& Nom() { return fenetre->aide_ss(0); }

  // Nodes count from 1. The first node with exactly this tag wins, and nullptr means that none has
  // it.
  platform::ui::Node* Noeud(const std::string& tag) {
    platform::ui::TreeView& arbre = fenetre->TreeView1(0);
    for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
      if (arbre.Nodes()(k).Tag() == tag) return &arbre.Nodes()(k);
    }
    return nullptr;
  }
  // The node of the family the page was opened on, whatever its name now.
  platform::ui::Node& Noeud_Bretagne() { return fenetre->TreeView1(0).Nodes()(cle_); }

  // The family of that name in the families file: its element list, or nullopt when none.
  std::optional<std::string> Famille_Stockee(const std::string& nom) {
    std::int16_t position = 0;
    std::string titre, liste;
    // The name handed back is compared with the one asked for, so a family without elements gives
    // an empty string and a missing family gives nullopt.
    if (bib->Chemise_suivante(position, titre, liste, nom, 0) != nom) return std::nullopt;
    return liste;
  }

  // Replaces the whole name by typing, as a person selecting it and typing over it would.
  void Taper_Nom(const std::string& nom) {
    Nom().SetFocus();
    // The events of the focus change run before the selection is set, so that they cannot disturb
    // it.
    user::ProcessEvents();
    Nom().SelStart(0);
    Nom().SelLength(static_cast<std::int32_t>(Nom().Text().size()));
    // Typing an empty string would press no key and leave the old name in place; Backspace deletes
    // the selection instead.
    if (nom.empty()) {
      user::PressKey(Nom(), platform::ui::vbKeyBack);
    } else {
      user::Type(Nom(), nom);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Nom().Text(), nom);
  }

  bool Alerte_Visible() const { return fenetre->StatusBar1.Panels()(2).Visible(); }

 private:
  std::string cle_;
};

// Compared as a whole string, so the order of the codes and the final semicolon count too.
const std::string kListe_Bretagne = "22;29;35;56;";

TEST_F(FamilleTest, TypingAloneRenamesNothing) {
  Taper_Nom("Armorique");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kListe_Bretagne);
  EXPECT_EQ(Famille_Stockee("Armorique"), std::nullopt);
  EXPECT_EQ(Noeud_Bretagne().Text(), "Bretagne");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Bretagne");
}

// The window is passed in as an argument because the table of cases is built before any fixture
// has opened one.
struct Validation {
  const char* nom;
  std::function<void(principale&)> valider;
};

void PrintTo(const Validation& cas, std::ostream* os) { *os << cas.nom; }

class FamilleValideeTest : public FamilleTest, public ::testing::WithParamInterface<Validation> {};

TEST_P(FamilleValideeTest, RenamesTheFamilyInTheFileAndTheTree) {
  Taper_Nom("Armorique");
  GetParam().valider(*fenetre);
  EXPECT_EQ(Famille_Stockee("Armorique"), kListe_Bretagne) << "the family keeps its elements";
  EXPECT_EQ(Famille_Stockee("Bretagne"), std::nullopt);
  EXPECT_EQ(Noeud_Bretagne().Text(), "Armorique");
  EXPECT_EQ(Noeud_Bretagne().Tag(), "Armorique");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Armorique");
  EXPECT_FALSE(Alerte_Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Commits, FamilleValideeTest,
    ::testing::Values(Validation{"Enter", [](principale& f) { user::PressKey(f.aide_ss(0), platform::ui::vbKeyReturn); }},
                      Validation{"Tab", [](principale& f) { user::PressKey(f.aide_ss(0), platform::ui::vbKeyTab); }},
                      Validation{"LeavingTheField",
                                 [](principale& f) {
                                   f.aide_ss(1).SetFocus();
                                   user::ProcessEvents();
                                 }}),
    [](const ::testing::TestParamInfo<Validation>& cas) { return std::string(cas.param.nom); });

struct Nom_Refuse {
  const char* cas;
  const char* nom;
};

// The quotes make the empty and blank names visible in GoogleTest's output.
void PrintTo(const Nom_Refuse& cas, std::ostream* os) { *os << '"' << cas.nom << '"'; }

class FamilleRefuseeTest : public FamilleTest, public ::testing::WithParamInterface<Nom_Refuse> {};

TEST_P(FamilleRefuseeTest, KeepsTheFamilyAndSaysSo) {
  Taper_Nom(GetParam().nom);
  // The description is changed along with the refused name, so the checks below show that both
  // fields go back to what is stored.
  fenetre->aide_ss(1).Text("Une autre description");
  user::PressKey(Nom(), platform::ui::vbKeyReturn);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kListe_Bretagne);
  EXPECT_EQ(Famille_Stockee("Massif alpin"), "4;5;6;38;73;74;") << "the other family is left alone";
  EXPECT_EQ(Noeud_Bretagne().Text(), "Bretagne");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Bretagne");
  EXPECT_EQ(Etat(), kRefus);
  EXPECT_TRUE(Alerte_Visible());
  EXPECT_EQ(Nom().Text(), "Bretagne") << "the page shows the stored name again";
  EXPECT_EQ(fenetre->aide_ss(1).Text(), "Départements de la région Bretagne");
}

INSTANTIATE_TEST_SUITE_P(Names, FamilleRefuseeTest,
                         ::testing::Values(Nom_Refuse{"Empty", ""}, Nom_Refuse{"Blank", "   "},
                                           Nom_Refuse{"AnotherFamilysName", "Massif alpin"},
                                           Nom_Refuse{"AnotherFamilysNameInSpaces", "  Massif alpin "}),
                         [](const ::testing::TestParamInfo<Nom_Refuse>& cas) { return std::string(cas.param.cas); });

// The store cleans a name ("[" cannot start one); the sheet goes on with the family under
// the name the store gave it.
TEST_F(FamilleTest, ANameTheStoreCleansIsTheOneTheSheetGoesOnWith) {
  Nom().SetFocus();
  Nom().Text("[Armorique");  // pasted
  user::PressKey(Nom(), platform::ui::vbKeyReturn);
  EXPECT_EQ(Famille_Stockee("Armorique"), kListe_Bretagne);
  EXPECT_EQ(Noeud_Bretagne().Tag(), "Armorique");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Armorique");
  // Had the window kept "[Armorique" as the current family, this rename would look for a name the
  // store does not hold.
  Taper_Nom("Breizh");
  user::PressKey(Nom(), platform::ui::vbKeyReturn);
  EXPECT_EQ(Famille_Stockee("Breizh"), kListe_Bretagne) << "a second rename still finds the family";
  EXPECT_EQ(Noeud_Bretagne().Text(), "Breizh");
}

}  // namespace
