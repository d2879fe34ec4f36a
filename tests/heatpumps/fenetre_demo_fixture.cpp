/*
 * Puts a demo catalogue in a fresh suite folder, opens a program's main window on it and drives
 * that window with simulated clicks. Demarrer prepares the files and the command line, then hands
 * over to Redemarrer, which makes the window, installs the profile that points to it and shows it.
 * The node, tab and button helpers work on the current `fenetre`, so they need a start first.
 * Vue_Montrer chains a start with the clicks that lead to one display and asserts that it was
 * reached.
 */
#include "fenetre_demo_fixture.h"

#include "framework/declaration.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "suite_fixture.h"

#include <filesystem>

namespace user = platform::ui::simulated_user;

// The window goes first, while the suite that holds window 2's instance still exists.
FenetreDemoTest::~FenetreDemoTest() {
  fenetre.reset();
  suite_.reset();
}

void FenetreDemoTest::Demarrer(const Programme_Demo& programme, const std::string& mode,
                               const std::function<void()>& preparer) {
  programme_essai::Options_Suite options;
  options.nom_fichier = programme.nom_fichier;
  suite_ = std::make_unique<programme_essai::Suite_Essai>(programme.profil(), options);
  std::filesystem::create_directories(suite_->Hote("TMP"));
  const std::filesystem::path demo = Suite_Demo() / "PARAMETR" / (programme.code + "_STD.CAT");
  // With code "PAC", the same demo file lands in PARAMETR\PAC_STD.CAT and in ETUDE.CAT. Without
  // overwrite_existing, copy_file would fail on a file that is already there.
  for (const std::string& copie : {suite_->principal + "PARAMETR\\" + programme.code + "_STD.CAT", Etude()}) {
    std::filesystem::copy_file(demo, platform::files::HostPath(copie), std::filesystem::copy_options::overwrite_existing);
  }
  if (preparer) preparer();
  platform::app::ProgramIdentity identite = platform::app::Identity();
  // Mode "TRANSFERT" gives the study's path followed by ";;DEMO;;TRANSFERT"; an empty mode gives
  // "RIEN" and names no study. The identity is read, changed and set again so that its other
  // fields keep their values.
  identite.command_line = mode.empty() ? "RIEN" : Etude() + ";;DEMO;;" + mode;
  platform::app::SetIdentity(identite);
  Redemarrer(programme);
}

// Leaves the suite's files and the command line alone, so the new window starts on what the former
// session saved. The former window is destroyed before the next one is made.
void FenetreDemoTest::Redemarrer(const Programme_Demo& programme) {
  fenetre.reset();
  fenetre = programme.fenetre();
  Profil_Programme profil = programme.profil();
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    // The lambda reads `fenetre` when it is called, so it gives the window current at that moment.
    if (declaree.numero == 1) declaree.instance = [this] { return fenetre.get(); };
    if (declaree.numero == 2) declaree.instance = [this] { return &suite_->impression; };
  }
  // Comes after the loop, so it can also replace the instances of windows 1 and 2, and before the
  // profile is moved away.
  if (fenetres_en_plus) fenetres_en_plus(profil);
  Declaration::Profil_Installer(std::move(profil));
  fenetre->Show();
}

platform::ui::Node& FenetreDemoTest::Noeud(const std::string& texte, std::int16_t pane) {
  platform::ui::NodeCollection& noeuds = fenetre->TreeView1(pane).Nodes();
  for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
    if (noeuds(k).Text() == texte) return noeuds(k);
  }
  // ADD_FAILURE marks the test failed without stopping it; the first node is returned because the
  // caller needs a reference.
  ADD_FAILURE() << "no node " << texte;
  return noeuds(1);
}

platform::ui::Node& FenetreDemoTest::Premier_Element(const std::string& famille) {
  platform::ui::Node& noeud = Noeud(famille);
  // The family is expanded before Child() is read, as its elements are expected only then.
  user::ExpandNode(fenetre->TreeView1(0), noeud);
  if (noeud.Child() == nullptr) {
    ADD_FAILURE() << "no element in " << famille;
    return noeud;
  }
  return *noeud.Child();
}

std::vector<std::string> FenetreDemoTest::Cles(const platform::ui::Toolbar& barre) {
  std::vector<std::string> cles;
  for (std::int16_t k = 1; k <= barre.Buttons().Count(); ++k) cles.push_back(barre.Buttons()(k).Key());
  return cles;
}

std::vector<std::pair<std::string, std::string>> FenetreDemoTest::Onglets() const {
  std::vector<std::pair<std::string, std::string>> onglets;
  for (std::int16_t k = 1; k <= fenetre->onglet->Tabs().Count(); ++k) {
    onglets.emplace_back(fenetre->onglet->Tabs()(k).Key(), fenetre->onglet->Tabs()(k).Caption());
  }
  return onglets;
}

void FenetreDemoTest::Bouton_Cliquer(const std::string& cle, std::int16_t pane) {
  user::ClickButton(fenetre->Toolbar_reseau(pane), fenetre->Toolbar_reseau(pane).Buttons()(cle));
}

void FenetreDemoTest::Onglet_Cliquer(const std::string& cle) {
  user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cle));
}

void FenetreDemoTest::Fiche_Afficher() {
  // The button is a toggle: clicking it while the sheet is visible would hide it.
  if (!fenetre->onglet->Visible()) Bouton_Cliquer("fiche");
  ASSERT_TRUE(fenetre->onglet->Visible());
}

void FenetreDemoTest::Vue_Montrer(const Programme_Demo& programme, Vue vue, const std::string& elements,
                                  const std::string& famille) {
  Demarrer(programme, vue == Vue::Transfert ? "TRANSFERT" : "");
  switch (vue) {
    case Vue::Techniques:
      Fiche_Afficher();
      user::ClickNode(fenetre->TreeView1(0), Premier_Element(elements));
      Onglet_Cliquer("Techniques");
      ASSERT_TRUE(fenetre->fiche(0).CanTakeFocus());
      break;
    case Vue::Rechercher:
      Fiche_Afficher();
      user::ClickNode(fenetre->TreeView1(0), Premier_Element(elements));
      Onglet_Cliquer("rechercher");
      ASSERT_TRUE(fenetre->fiche(3).CanTakeFocus());
      break;
    case Vue::Famille:
      Fiche_Afficher();
      user::ClickNode(fenetre->TreeView1(0), Noeud(famille));
      ASSERT_TRUE(fenetre->Fiche_intro->CanTakeFocus());
      break;
    case Vue::Tableau:
      Bouton_Cliquer("tableau");
      ASSERT_TRUE(fenetre->ListView1(0).CanTakeFocus());
      break;
    case Vue::Arbre:
      // Showing the sheet first makes the second click hide it, whichever state the window started
      // in.
      Fiche_Afficher();
      Bouton_Cliquer("fiche");
      ASSERT_FALSE(fenetre->onglet->Visible());
      break;
    case Vue::Transfert:
      Bouton_Cliquer("tableau", 0);
      Bouton_Cliquer("tableau", 1);
      ASSERT_TRUE(fenetre->fond(1).CanTakeFocus());
      break;
  }
}
