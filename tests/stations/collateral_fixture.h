#pragma once
// The collateral check of a writing command: the command is run through the shown window of
// its editor on the demo study, the window is closed as a person closes it (which saves a
// study's catalogue), and every table of the saved catalogue, its families, definition and
// parameters read back must differ from the catalogue before exactly as the row names.
// The same rows run with a write failing at each write point of the command in turn: the
// catalogue is then the one before or the one after, whole, and a failure is told in a box.

#include "fenetre_demo_fixture.h"
#include "test_support/catalogue_snapshot.h"

#include "platform/app/interaction.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CollateralTest;

// The study and, in TRANSFERT, the second library (the standard catalogue of the editor).
struct Catalogues {
  test_support::CatalogueSnapshot etude;
  test_support::CatalogueSnapshot bibliotheque;
  bool operator==(const Catalogues&) const = default;
};

// What the command meets on its way, told to the boxes of the run: strictly in order when
// nothing fails, as far as it goes when a write fails.
class Script {
 public:
  virtual ~Script() = default;
  virtual void Boite(const std::string& debut, platform::app::Answer reponse = platform::app::Answer::OK) = 0;
  virtual void Menu(const std::string& legende) = 0;
  virtual void Fichier(const std::string& chemin) = 0;
  virtual void Libelle(const std::string& texte) = 0;
  virtual void Fenetre(const std::string& nom, std::function<void()> actions) = 0;
};

struct Collateral_Cas {
  std::string nom;       // of the test case
  std::string editeur;   // "Dovrane", "Hexolar", "Mistrel"
  std::string commande;  // what the person does, as the table shows it
  std::string change;    // what the command changes, as the table shows it
  std::string mode = "SAISIE";  // or "TRANSFERT"
  // Runs on the study file and the standard library before the window opens.
  std::function<void(CollateralTest&)> avant_ouverture;
  // What the person does before the command: not counted among its write points.
  std::function<void(CollateralTest&)> preparer;
  std::function<void(CollateralTest&, Script&)> commande_faite;
  // The catalogues after the command, from those before.
  std::function<void(Catalogues&)> attendu;
  bool annulable = true;   // "Annuler" takes the command back, "Rétablir" gives it again
  // What a person does to take the command back when "Annuler" cannot (its snapshot failed).
  std::function<void(CollateralTest&, Script&)> retour;
  bool codes_nouveaux = false;  // the command gives new element codes
  // The question that closing the window asks once the command is done, answered Yes.
  std::string question_fermeture;
  // An import of `unites` units (stations, links) stopped by a failure keeps the units before
  // it, each whole: the catalogues after the first k, and the count the window told (the
  // boxes shown, or its status bar), -1 when it told none.
  int unites = 0;
  std::function<void(Catalogues&, int k)> attendu_jusqu_a;
  std::function<int(CollateralTest&, const std::vector<std::string>& boites)> compte_dit;
  std::string defaut;         // a known fault that another branch mends: the row is skipped
  std::string defaut_pannes;  // the same, for its run with faults only
};

void PrintTo(const Collateral_Cas& cas, std::ostream* os);

class CollateralTest : public FenetreDemoTest, public testing::WithParamInterface<Collateral_Cas> {
 public:
  // The window closes the program's other windows: they are still there then.
  ~CollateralTest() override;

  // The row run once: the command, its undo and redo, the window closed, the catalogues read.
  void Verifier_Ligne();
  // The row run with a write failing at each write point of the command in turn.
  void Verifier_Pannes();

  // What the rows do through the window.
  principale& Fenetre() { return *fenetre; }
  test_support::ScriptedInteraction& Boites() { return boxes; }
  programme_essai::Suite_Essai& Suite() { return *suite_; }
  std::string Chemin_Etude() const { return Etude(); }
  std::string Chemin_Bibliotheque() const;
  platform::ui::Node& Famille(const std::string& tag, std::int16_t pane = 0);
  // The element's node of that code under the family of that tag, the family unfolded.
  platform::ui::Node& Element(const std::string& tag_famille, std::int16_t code, std::int16_t pane = 0);
  void Cliquer(platform::ui::Node& noeud, std::int16_t pane = 0);
  // The right click on the pane's selected node whose menu item the script names.
  void Clic_Droit(std::int16_t pane = 0);
  void Bouton(const std::string& cle, std::int16_t pane = 0) { Bouton_Cliquer(cle, pane); }
  void Principal(const std::string& cle);
  void Onglet(const std::string& cle) { Onglet_Cliquer(cle); }
  void Fiche() { Fiche_Afficher(); }
  // The status bar's message panel.
  std::string Barre() const;
  // A further window of the program, given its instance at each start and kept until the
  // window that uses it has closed.
  void Garder(std::shared_ptr<void> fenetre, std::function<void(Profil_Programme&)> declarer) {
    gardee_ = std::move(fenetre);
    fenetres_en_plus = std::move(declarer);
  }
  template <typename Fenetre>
  Fenetre* Gardee() const {
    return static_cast<Fenetre*>(gardee_.get());
  }
  // The layout check of a further window the row shows, once a row.
  void Disposition(platform::ui::Form& fenetre, const std::string& nom);

 private:
  const Programme_Demo& Programme() const;
  Dialecte_Catalogue Dialecte() const;
  void Ouvrir();
  // The catalogues as the saved files hold them, the window closed first when it is open.
  Catalogues Lire_Apres_Fermeture();
  // The working files of the open window's stores that hold the catalogue, by pane and
  // name, their tables that wait in memory written first.
  using Fichiers = std::map<std::string, std::string>;
  Fichiers Fichiers_Ouverts();
  // The catalogues as the open window would save them, each pane's store saved to a copy.
  std::string Copie(std::size_t pane) const;
  Catalogues Lire_Ouvert();
  void Quitter();
  // Equal but for the parameters a session writes by itself.
  static bool Pareils(const Catalogues& a, const Catalogues& b);
  static std::string Difference(const Catalogues& avant, const Catalogues& apres);
  std::string Tableau() const;
  // Whether the catalogue holds the first units of an import, each whole, as the boxes say.
  bool Import_Arrete(const Catalogues& etat, const std::vector<std::string>& boites);
  // The catalogues after the command, its new codes where the session's counters put them.
  Catalogues Attendu_Apres(const Catalogues& etat) const;
  // What the trees show: each unfolded node's children, by pane and the node's tag.
  using Arbres = std::map<std::string, std::vector<std::string>>;
  Arbres Arbres_Vus();
  // The preparation of the row, and the working files and trees after it.
  void Preparer();
  bool Ouvert_Avant();
  // The command taken back through the window, and whether that gave the catalogue before.
  bool Revenir();

  std::shared_ptr<void> gardee_;
  std::set<std::string> disposees_;
  Catalogues avant_;
  Catalogues attendu_;
  Fichiers fichiers_avant_;
  Arbres arbres_avant_;
};
