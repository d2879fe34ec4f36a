// One step of undo and redo, with the toolbar's two buttons.

#include "store_fixture.h"

#include "platform/ui/form.h"
#include "platform/ui/toolbar.h"

#include <filesystem>

namespace {

using platform::vb::Variant;
namespace ui = platform::ui;

struct Window : ui::Form {
  Window() : Form("principale") {
    Toolbar_principale.Buttons().Add(-1, "annule", "Annuler").ToolTipText("Annule la dernière action effectuée");
    Toolbar_principale.Buttons().Add(-1, "retablie", "Rétablir").ToolTipText("Rétablie la dernière action annulée");
  }
  ui::Button& annule() { return Toolbar_principale.Buttons()("annule"); }
  ui::Button& retablie() { return Toolbar_principale.Buttons()("retablie"); }
  ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
};

class StoreUndo : public StoreTest {
 protected:
  void SetUp() override {
    Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"}));
  }
  std::string Codes() { return store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0); }
  Variant Name(std::int16_t code) {
    std::int32_t n = 0;
    return store.Element_Charge(2, code, n);
  }
  void Rename(std::int16_t code, const std::string& name) {
    Variant value = name;
    ASSERT_TRUE(store.Element_Sauve(code, 2, value, nullptr, 0));
  }
  CLS_Bib_ouverture store;
  Window window;
};

TEST_F(StoreUndo, NothingToUndoOrRedoRightAfterOpening) {
  EXPECT_FALSE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_FALSE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(window.annule().ToolTipText(), "Annule la dernière action effectuée");
}

TEST_F(StoreUndo, UndoAndRedoExchangeTheStatesAndTellTheButtons) {
  store.Fichier_Memo("  Modification de l'élément de code '1' ", &window.annule(), &window.retablie());
  EXPECT_EQ(window.annule().Tag(), "Modification de l'élément de code '1'");
  EXPECT_EQ(window.annule().ToolTipText(), "Annule la dernière action : Modification de l'élément de code '1'");
  EXPECT_TRUE(window.annule().Enabled());
  EXPECT_FALSE(window.retablie().Enabled());
  Rename(1, "AINE");

  ASSERT_TRUE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AIN"));
  EXPECT_EQ(window.retablie().ToolTipText(), "Rétablie Modification de l'élément de code '1'");
  EXPECT_TRUE(window.retablie().Enabled());
  EXPECT_FALSE(window.annule().Enabled());
  EXPECT_EQ(window.annule().ToolTipText().find("Annule la dernière action"), std::string::npos);
  EXPECT_FALSE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AIN"));

  ASSERT_TRUE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AINE"));
  EXPECT_EQ(window.annule().ToolTipText(), "Annule Modification de l'élément de code '1'");
  EXPECT_TRUE(window.annule().Enabled());
  EXPECT_FALSE(window.retablie().Enabled());
  EXPECT_FALSE(store.fichier_redo(&window.annule(), &window.retablie()));
}

TEST_F(StoreUndo, ChangeAfterAnUndoLeavesNothingToRedo) {
  store.Fichier_Memo("Ajout d'un élément", nullptr, nullptr);
  Rename(1, "AINE");
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  store.Fichier_Memo("Renommer", nullptr, nullptr);
  Rename(1, "AUTRE");
  EXPECT_FALSE(store.fichier_redo(nullptr, nullptr));
  EXPECT_EQ(Name(1), Variant("AUTRE"));
}

TEST_F(StoreUndo, EveryKindOfChangeIsUndone) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> check_undone;
  };
  std::int32_t n = 0;
  ui::Node* node = nullptr;
  const std::vector<Case> cases = {
      {"new element", [&] { store.Element_nouveau(std::int16_t{0}, nullptr, node, n); },
       [&] { EXPECT_EQ(Codes(), "1;2;"); }},
      {"property", [&] { Rename(1, "AINE"); }, [&] { EXPECT_EQ(Name(1), Variant("AIN")); }},
      {"value list", [&] { store.QCM_Sauve("ZONE", 0, 1, "Z1"); },
       [&] { EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2;H3;"); }},
      {"display width",
       [&] {
         store.Propriete_affichage_largeur(2, 5);
         store.Propriete_Parametrage_Sauve();
       },
       [&] { EXPECT_EQ(store.Propriete_affichage_largeur(2), 1000); }},
      {"parameters",
       [&] {
         store.Parametrage_Set(18, "2", 0);
         store.Parametrage_Enregistre();
       },
       [&] {
         EXPECT_EQ(store.Parametrage_get(18, 0), Variant(""));
         EXPECT_TRUE(store.Propriete_visible(2));
       }},
      {"sort", [&] { store.Fichier_tri(-1); },
       [&] {
         EXPECT_EQ(Codes(), "1;2;");
         EXPECT_EQ(Name(2), Variant("AISNE"));
       }},
  };
  for (const Case& c : cases) {
    store.Fichier_Memo(c.what, nullptr, nullptr);
    c.change();
    ASSERT_TRUE(store.fichier_undo(nullptr, nullptr)) << c.what;
    c.check_undone();
  }
}

TEST_F(StoreUndo, SaveAfterUndoWritesTheRestoredParametersAndDefinition) {
  store.Fichier_Memo("Titre", nullptr, nullptr);
  store.Parametrage_Set(15, "Titre changé", 0);
  store.Parametrage_Enregistre();
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("APRES.CAT")));
  CLS_Bib_ouverture again;
  std::string path = Study("APRES.CAT");
  ASSERT_TRUE(again.Fichier_base_ouvre(path, "", false));
  EXPECT_EQ(again.Parametrage_get(15, 0), Variant("Liste des Départements"));
}

TEST_F(StoreUndo, FileMadeByTheUndoneChangeStaysAndSnapshotsAreNeverPacked) {
  store.Fichier_Memo("Icône", nullptr, nullptr);
  folder.Write("TMP\\" + store.Fichier_Nom_temporaire() + "ICO1.CNC", "icone");
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "ICO1.CNC"), "icone");
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("PAQUET.CAT")));
  EXPECT_EQ(folder.Read("ETUDES\\PAQUET.CAT").find(".REDO"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(StoreUndo, AParameterSetSinceTheLastSaveSurvivesUndoAndRedo) {
  store.Parametrage_Set(13, "Catalogue de l'étude E1", 0);
  store.Fichier_Memo("Ajout d'un élément", &window.annule(), &window.retablie());
  store.Parametrage_Set(13, "changé après la mémoire", 0);
  ASSERT_TRUE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(store.Parametrage_get(13, 0), Variant("Catalogue de l'étude E1"));
  ASSERT_TRUE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(store.Parametrage_get(13, 0), Variant("changé après la mémoire"));
}

}  // namespace
