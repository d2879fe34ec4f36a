/*
 * Runs one row of the collateral table through the real window and compares whole catalogues
 * before and after it. Opening a row takes the reference snapshot `avant_`, and the row's own
 * `attendu` turns a copy of it into what the command should leave. The plain check tries the
 * command, its undo and redo, then reads what closing saved. The fault check first counts the
 * command's write points, then repeats the command with one chosen write failing and sorts each
 * outcome as before, after, stopped or torn. Both need the suite started by `Ouvrir`, and the
 * fault check compares against the files and trees that `Preparer` recorded last.
 */
#include "collateral_fixture.h"

#include "trois_editeurs.h"
#include "write_fault.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/status_bar.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "test_support/window_check.h"

#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using platform::app::Buttons;

// The stations panel lies over the pane it is shown on, the pages over the tab strip and the
// family page over the page it replaces.
const platform::ui::layout::Rules kFenetre{
    {{"SSPanel1", "fond"}, {"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// Compared as a prefix with the first unnamed box of a faulted run: a command that left the
// catalogue as it was may not have shown it.
constexpr const char* kMemorisation_Impossible = "La mémorisation du catalogue est impossible";

using test_support::WithoutSessionParameters;

// The script of a run without fault: every box, menu and dialog in order, nothing else.
class Script_Strict final : public Script {
 public:
  // The script keeps no state beyond this reference, so one instance can serve several commands in
  // a row, as `Revenir` does, provided `boites` outlives it.
  explicit Script_Strict(test_support::ScriptedInteraction& boites) : boites_(boites) {}
  void Boite(const std::string& debut, Answer reponse) override { boites_.ExpectBoxStartingWith(debut, reponse); }
  void Menu(const std::string& legende) override { boites_.ExpectMenuChoice(legende); }
  void Fichier(const std::string& chemin) override { boites_.ExpectOpenFile(chemin); }
  void Libelle(const std::string& texte) override { boites_.ExpectLabelEdit(texte); }
  void Fenetre(const std::string& nom, std::function<void()> actions) override {
    boites_.WhenShown(nom, std::move(actions));
  }

 private:
  test_support::ScriptedInteraction& boites_;
};

// The script of a run whose write fails: what the script names is answered as far as the
// command goes, and every other box is kept, answered by its safe button.
class Script_Tolerant final : public Script, public platform::app::Interaction {
 public:
  // All four kinds wait in one queue, so order counts across kinds: a file expected behind a menu
  // is not given until the menu has been taken. `texte` is the start of a box's text, or the whole
  // caption, path or label.
  struct Attente {
    enum class Genre { Boite, Menu, Fichier, Libelle } genre;
    std::string texte;
    Answer reponse = Answer::OK;
  };

  void Boite(const std::string& debut, Answer reponse) override { attentes_.push_back({Attente::Genre::Boite, debut, reponse}); }
  void Menu(const std::string& legende) override { attentes_.push_back({Attente::Genre::Menu, legende}); }
  void Fichier(const std::string& chemin) override { attentes_.push_back({Attente::Genre::Fichier, chemin}); }
  void Libelle(const std::string& texte) override { attentes_.push_back({Attente::Genre::Libelle, texte}); }
  // Window actions are kept by window name, outside the queue, so a step lost to a fault does not
  // stop a later window from being driven.
  void Fenetre(const std::string& nom, std::function<void()> actions) override {
    fenetres_[nom].push_back(std::move(actions));
  }

  // Only the front of the queue can match. A box that does not match leaves the front in place, so
  // an error box shown before a scripted question is recorded and the question still gets its
  // scripted answer afterwards.
  Answer MessageBox(const std::string& text, Buttons buttons, platform::app::Icon, const std::string&) override {
    if (Suivante(Attente::Genre::Boite) && text.rfind(attentes_.front().texte, 0) == 0) {
      const Answer reponse = attentes_.front().reponse;
      attentes_.pop_front();
      return reponse;
    }
    // The text is recorded before a button is chosen, since a faulted run is later judged on
    // whether some box told of the failure.
    autres.push_back(text);
    switch (buttons) {
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return Answer::No;
      case Buttons::OKCancel:
      case Buttons::RetryCancel: return Answer::Cancel;
      case Buttons::OK: return Answer::OK;
    }
    return Answer::OK;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string OpenFileName(const platform::app::FileRequest&) override {
    return Suivante(Attente::Genre::Fichier) ? Prendre() : "";
  }
  std::string SaveFileName(const platform::app::FileRequest&) override { return ""; }
  bool PrinterSetup() override { return false; }
  int PopupMenuChoice(const std::vector<platform::app::MenuEntry>& entrees, const platform::app::ScreenArea&) override {
    // The expected caption is consumed even when no usable entry bears it. The result is a
    // position in the whole list, separators included: in {Couper, separator, Coller}, "Coller"
    // gives 2, and -1 if it is disabled.
    if (!Suivante(Attente::Genre::Menu)) return -1;
    const std::string legende = Prendre();
    for (std::size_t i = 0; i < entrees.size(); ++i) {
      if (entrees[i].caption == legende && entrees[i].enabled && !entrees[i].separator) return static_cast<int>(i);
    }
    return -1;
  }
  std::optional<std::string> EditLabel(const std::string&, const platform::app::ScreenArea&) override {
    if (!Suivante(Attente::Genre::Libelle)) return std::nullopt;
    return Prendre();
  }
  bool ModalWindowShown(const std::string& nom) override {
    auto trouvee = fenetres_.find(nom);
    if (trouvee == fenetres_.end() || trouvee->second.empty()) return false;
    // The action leaves the queue before it runs, so if it shows a window of the same name again,
    // that one takes the next action and not this one.
    const std::function<void()> actions = std::move(trouvee->second.front());
    trouvee->second.pop_front();
    actions();
    return false;
  }

  std::vector<std::string> autres;  // the boxes the script does not name

 private:
  bool Suivante(Attente::Genre genre) const { return !attentes_.empty() && attentes_.front().genre == genre; }
  // The queue must not be empty: each caller first checks the front with `Suivante`.
  std::string Prendre() {
    std::string texte = attentes_.front().texte;
    attentes_.pop_front();
    return texte;
  }

  std::deque<Attente> attentes_;
  std::map<std::string, std::deque<std::function<void()>>> fenetres_;
};

// Installed for as long as it lives.
class Script_Installe {
 public:
  Script_Installe() : script_(std::make_shared<Script_Tolerant>()), avant_(platform::app::InstallInteraction(script_)) {}
  // Puts the earlier interaction back, so the boxes shown after the scope are again answered by
  // the test's own script.
  ~Script_Installe() { platform::app::InstallInteraction(avant_); }
  Script_Installe(const Script_Installe&) = delete;
  Script_Installe& operator=(const Script_Installe&) = delete;
  Script_Tolerant& operator*() { return *script_; }

 private:
  // Declared before `avant_` because members are initialised in this order: the script must exist
  // when it is installed.
  std::shared_ptr<Script_Tolerant> script_;
  std::shared_ptr<platform::app::Interaction> avant_;
};

std::string Lignes(const std::vector<std::string>& textes) {
  std::string texte;
  for (const std::string& t : textes) texte += "  \"" + t + "\"\n";
  return texte.empty() ? "  (none)\n" : texte;
}

}  // namespace

// GoogleTest finds this overload when it prints a parameter, so a failing row reads as its editor
// and command and not as raw bytes.
void PrintTo(const Collateral_Cas& cas, std::ostream* os) { *os << cas.editeur << " | " << cas.commande; }

// `gardee_` belongs to this class and `fenetre` to its base, so without this reset the kept window
// would be destroyed first, while the main window could still use it.
CollateralTest::~CollateralTest() { fenetre.reset(); }

// A name other than the first two gives Mistrel. `Dialecte` makes the same choice, and the two
// must stay in step or the catalogue would be read in another editor's dialect.
const Programme_Demo& CollateralTest::Programme() const {
  const std::string& editeur = GetParam().editeur;
  return editeur == "Dovrane" ? kDovrane : editeur == "Hexolar" ? kHexolar : kMistrel;
}

Dialecte_Catalogue CollateralTest::Dialecte() const {
  const std::string& editeur = GetParam().editeur;
  return editeur == "Dovrane" ? Dialecte_Dovrane() : editeur == "Hexolar" ? Dialecte_Hexolar() : Dialecte_Mistrel();
}

// The path hangs on the running suite's folder, so it can be asked for only while `suite_` is set,
// and must be computed again after a restart.
std::string CollateralTest::Chemin_Bibliotheque() const {
  return suite_->principal + "PARAMETR\\" + Programme().code + "_STD.CAT";
}

std::string CollateralTest::Tableau() const {
  const Collateral_Cas& cas = GetParam();
  return cas.editeur + " | " + cas.commande + " | " + cas.change + "\n";
}

// Starts the row's program afresh, ending the one that is open. Its final assertion returns from
// this method alone, so callers test `HasFatalFailure` before they use the window.
void CollateralTest::Ouvrir() {
  const Collateral_Cas& cas = GetParam();
  // An entry in `sorties` means that the program has already ended, and it is then not asked to
  // quit a second time.
  if (fenetre != nullptr && suite_->sorties.empty()) {
    // The program ends with its window before it starts again; what it asks is refused.
    Script_Installe refus;
    Principal("quitter");
    // Ending needs events to be processed. The limit of 50 rounds keeps a program that refuses to
    // end from hanging the test.
    for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  }
  // The suite before goes before the next one takes the process's folders and hooks.
  fenetre.reset();
  // The order matters: the window goes first, then the further window it may use, then the suite
  // whose folders both work in.
  gardee_.reset();
  suite_.reset();
  Demarrer(Programme(), cas.mode, [&] {
    // The stores of the test work in the suite's temporary folder, as the program's do.
    platform::app::ProgramIdentity identite = platform::app::Identity();
    identite.temp_folder = suite_->principal + "TMP\\";
    platform::app::SetIdentity(identite);
    // The row's own changes to the files come before the snapshot, so they count as part of the
    // catalogue before and not as an effect of the command.
    if (cas.avant_ouverture) cas.avant_ouverture(*this);
    // Each start of the row is on the same catalogues.
    if (avant_.etude.opened) return;
    avant_.etude = test_support::ReadSnapshot(Etude(), Dialecte());
    if (cas.mode == "TRANSFERT") avant_.bibliotheque = test_support::ReadSnapshot(Chemin_Bibliotheque(), Dialecte());
  });
  ASSERT_TRUE(avant_.etude.opened);
}

// Closes the window by its button and requires exactly one recorded exit, with code 0. A second
// exit or another code fails like no exit at all.
void CollateralTest::Quitter() {
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  EXPECT_EQ(suite_->sorties, std::vector<int>{0}) << "the program did not end";
}

// The window is closed first because closing is what saves the study. Outside TRANSFERT the
// library stays an empty snapshot, as it does in `avant_`, so the two compare equal.
Catalogues CollateralTest::Lire_Apres_Fermeture() {
  if (suite_->sorties.empty()) Quitter();
  Catalogues lus;
  lus.etude = test_support::ReadSnapshot(Etude(), Dialecte());
  if (GetParam().mode == "TRANSFERT") lus.bibliotheque = test_support::ReadSnapshot(Chemin_Bibliotheque(), Dialecte());
  return lus;
}

// Gives the raw bytes of the catalogue's working files, a quick way to see that nothing moved
// without saving and parsing a copy.
CollateralTest::Fichiers CollateralTest::Fichiers_Ouverts() {
  Fichiers fichiers;
  for (std::size_t pane = 0; pane < fenetre->Bib_Ouverte.size(); ++pane) {
    CLS_Bib_ouverture* magasin = fenetre->Bib_Ouverte[pane].get();
    if (magasin == nullptr) continue;
    // Must come before the folder is read: tables still waiting in memory would otherwise be
    // missing from the bytes compared.
    magasin->fichier_donnees();
    const std::string prefixe = platform::vb::UCase(magasin->Fichier_Nom_temporaire());
    for (const auto& entree : std::filesystem::directory_iterator(suite_->Hote("TMP"))) {
      const std::string nom = platform::vb::UCase(entree.path().filename().string());
      // Both names are in capitals, so the match does not depend on case. The prefix is what
      // separates this store's files from others in the same folder.
      if (nom.rfind(prefixe, 0) != 0) continue;
      const std::string suffixe = nom.substr(prefixe.size());
      // The catalogue's own files: its parameters hold the selection and the code counters.
      const bool table = suffixe.size() == 8 && suffixe.rfind("DON", 0) == 0 && std::isdigit(static_cast<unsigned char>(suffixe[3]));
      // What follows the prefix decides: "DEF.CNC", "CHE.CNC" and an eight-character name such as
      // "DON1.CNC" are kept. Other files are left out, so that a change of selection does not look
      // like a change of catalogue.
      if (suffixe != "DEF.CNC" && suffixe != "CHE.CNC" && !table) continue;
      std::ifstream lu(entree.path(), std::ios::binary);
      // The key is the pane and the suffix, such as "0DON1.CNC". It leaves out the temporary
      // prefix, so results from two starts can be compared, and the pane number keeps the two
      // stores apart.
      fichiers[std::to_string(pane) + suffixe] = {std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
    }
  }
  return fichiers;
}

// The copies lie beside the TMP folder and not in it, so `Fichiers_Ouverts` does not meet them.
std::string CollateralTest::Copie(std::size_t pane) const { return suite_->principal + "COPIE" + std::to_string(pane) + ".CAT"; }

// Each pane's store is saved to a copy and the copy is parsed, which shows the catalogue as it
// would be saved while the window stays open. A pane without a store gives an empty snapshot.
Catalogues CollateralTest::Lire_Ouvert() {
  Catalogues lus;
  const auto lire = [&](std::size_t pane) {
    CLS_Bib_ouverture* magasin = fenetre->Bib_Ouverte[pane].get();
    if (magasin == nullptr) return test_support::CatalogueSnapshot{};
    EXPECT_TRUE(magasin->Fichier_base_enregistre(Copie(pane))) << "pane " << pane << " cannot be saved";
    return test_support::ReadSnapshot(Copie(pane), Dialecte());
  };
  lus.etude = lire(0);
  if (GetParam().mode == "TRANSFERT") lus.bibliotheque = lire(1);
  return lus;
}

bool CollateralTest::Pareils(const Catalogues& a, const Catalogues& b) {
  return WithoutSessionParameters(a.etude) == WithoutSessionParameters(b.etude) &&
         WithoutSessionParameters(a.bibliotheque) == WithoutSessionParameters(b.bibliotheque);
}

std::string CollateralTest::Difference(const Catalogues& avant, const Catalogues& apres) {
  const auto difference = [](const test_support::CatalogueSnapshot& a, const test_support::CatalogueSnapshot& b) {
    return test_support::SnapshotDifference(WithoutSessionParameters(a), WithoutSessionParameters(b));
  };
  std::string texte = difference(avant.etude, apres.etude);
  const std::string bibliotheque = difference(avant.bibliotheque, apres.bibliotheque);
  if (!bibliotheque.empty()) texte += "second library:\n" + bibliotheque;
  return texte.empty() ? "(nothing)\n" : texte;
}

// Nodes are numbered from 1. A missing tag fails the test without stopping it, and the first node
// is returned because a reference must refer to something.
platform::ui::Node& CollateralTest::Famille(const std::string& tag, std::int16_t pane) {
  platform::ui::NodeCollection& noeuds = fenetre->TreeView1(pane).Nodes();
  for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
    if (noeuds(k).Tag() == tag) return noeuds(k);
  }
  ADD_FAILURE() << "no family node tagged " << tag << " in pane " << pane;
  return noeuds(1);
}

platform::ui::Node& CollateralTest::Element(const std::string& tag_famille, std::int16_t code, std::int16_t pane) {
  platform::ui::Node& famille = Famille(tag_famille, pane);
  if (!famille.Expanded()) user::ExpandNode(fenetre->TreeView1(pane), famille);
  for (platform::ui::Node* n = famille.Child(); n != nullptr; n = n->Next()) {
    // `Val` reads the number that the tag begins with, so a tag such as "12 A" is found by code
    // 12.
    if (platform::vb::Val(n->Tag()) == code) return *n;
  }
  ADD_FAILURE() << "no element " << code << " under " << tag_famille;
  return famille;
}

void CollateralTest::Cliquer(platform::ui::Node& noeud, std::int16_t pane) { user::ClickNode(fenetre->TreeView1(pane), noeud); }

void CollateralTest::Clic_Droit(std::int16_t pane) {
  platform::ui::TreeView& arbre = fenetre->TreeView1(pane);
  if (arbre.SelectedItem() == nullptr) {
    ADD_FAILURE() << "no node is selected in pane " << pane;
    return;
  }
  user::ClickNode(arbre, *arbre.SelectedItem(), platform::ui::vbRightButton);
}

void CollateralTest::Principal(const std::string& cle) {
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
}

// Looks for a k at which the catalogue equals the one before plus the first k units. With 3 units
// it tries 1 and 2: 0 and 3 are the catalogues before and after, which the caller has already
// ruled out.
bool CollateralTest::Import_Arrete(const Catalogues& etat, const std::vector<std::string>& boites) {
  const Collateral_Cas& cas = GetParam();
  if (!cas.attendu_jusqu_a) return false;
  for (int k = 1; k < cas.unites; ++k) {
    Catalogues jusqu_a = avant_;
    cas.attendu_jusqu_a(jusqu_a, k);
    if (!Pareils(etat, jusqu_a)) continue;
    // A silent stop is a failure of its own, yet the method still answers true: the catalogue is
    // whole, and the caller must not also report it as torn.
    EXPECT_FALSE(boites.empty()) << Tableau() << "the import stopped after " << k << " and no box said so";
    if (cas.compte_dit) EXPECT_EQ(cas.compte_dit(*this, boites), k) << Tableau() << "the count told";
    return true;
  }
  return false;
}

void CollateralTest::Disposition(platform::ui::Form& fenetre_vue, const std::string& nom) {
  // `insert` reports true for a new name only, so a window shown again by each faulted run is
  // checked once.
  if (disposees_.insert(nom).second) test_support::CheckWindow(fenetre_vue, "collateral_" + nom);
}

std::string CollateralTest::Barre() const { return fenetre->StatusBar1.Panels()(3).Text(); }

void CollateralTest::Verifier_Ligne() {
  const Collateral_Cas& cas = GetParam();
  if (!cas.defaut.empty()) GTEST_SKIP() << cas.defaut;
  Ouvrir();
  // A failed assertion in `Ouvrir` does not leave this method, and the window may then be
  // unusable.
  if (HasFatalFailure()) return;
  if (cas.preparer) cas.preparer(*this);
  Script_Strict script(boxes);
  cas.commande_faite(*this, script);
  boxes.VerifyAndClear();
  if (cas.compte_dit) {
    std::vector<std::string> textes;
    for (const test_support::ShownBox& boite : boxes.Shown()) textes.push_back(boite.text);
    const int dit = cas.compte_dit(*this, textes);
    // A negative count means that the window told none, which is accepted here. A count that was
    // told must be the full number of units.
    if (dit >= 0) EXPECT_EQ(dit, cas.unites) << Tableau() << "the count told";
  }
  test_support::CheckWindow(*fenetre, "collateral_" + cas.nom, kFenetre);
  Catalogues attendu = avant_;
  cas.attendu(attendu);
  // The command is undone and then redone, because closing saves the current state: without the
  // redo, the saved catalogue would be the one before. The redo itself is judged by that saved
  // catalogue.
  if (cas.annulable) {
    const Catalogues fait = Lire_Ouvert();
    EXPECT_TRUE(Pareils(fait, attendu)) << Tableau() << "after the command, it changed:\n" << Difference(avant_, fait)
                                        << "where it should have changed:\n" << Difference(avant_, attendu);
    Principal("annule");
    const Catalogues annule = Lire_Ouvert();
    EXPECT_TRUE(Pareils(annule, avant_)) << Tableau() << "after \"Annuler\", it still differs:\n" << Difference(avant_, annule);
    Principal("retablie");
  }
  // Announced just before closing, since the question comes from the click on "quitter" made by
  // `Lire_Apres_Fermeture`.
  if (!cas.question_fermeture.empty()) boxes.ExpectBoxStartingWith(cas.question_fermeture, Answer::Yes);
  const Catalogues sauve = Lire_Apres_Fermeture();
  EXPECT_TRUE(Pareils(sauve, attendu)) << Tableau() << "the saved catalogue changed:\n" << Difference(avant_, sauve)
                                       << "where it should have changed:\n" << Difference(avant_, attendu);
}

// Applies the row's `attendu` to a copy of `avant_`. For commands that give new codes, the copy's
// counters are first set from what `etat` shows, since earlier runs in the same session may have
// moved them.
Catalogues CollateralTest::Attendu_Apres(const Catalogues& etat) const {
  const Collateral_Cas& cas = GetParam();
  Catalogues depart = avant_;
  if (cas.codes_nouveaux) {
    // The counters are the session's: the new codes start where the first one stands.
    const auto compteurs = [](test_support::CatalogueSnapshot& base, const test_support::CatalogueSnapshot& vu) {
      for (std::size_t t = 0; t < 2 && t < base.tables.size() && t < vu.tables.size(); ++t) {
        std::int32_t premier = 0;
        for (const test_support::SnapshotRecord& r : vu.tables[t].records) {
          const std::int32_t code = platform::vb::CLng(platform::vb::Val(r.at(0)));
          // Keeps the lowest code that the catalogue before does not hold. With 3 and 7 before and
          // 3, 7, 12, 13 now, it is 12.
          if (!base.tables[t].Holds(r.at(0)) && (premier == 0 || code < premier)) premier = code;
        }
        // The counter holds the last code given, so a first new code of 12 sets it to 11. Table 0
        // uses parameter 24 and table 1 uses 25. When no code is new, the counter stays as it was.
        if (premier > 0) base.Parameter(24 + static_cast<int>(t)) = std::to_string(premier - 1);
      }
    };
    compteurs(depart.etude, etat.etude);
    compteurs(depart.bibliotheque, etat.bibliotheque);
  }
  cas.attendu(depart);
  return depart;
}

// Identical bytes settle it cheaply. Different bytes can still hold the same catalogue, so only
// then is a copy saved and parsed. `Preparer` must have run, as it records the bytes compared.
bool CollateralTest::Ouvert_Avant() {
  return Fichiers_Ouverts() == fichiers_avant_ || Pareils(Lire_Ouvert(), avant_);
}

// Tries "Annuler" first, then the row's manual way back. False means that the window cannot serve
// the next run, and the caller then opens a new one.
bool CollateralTest::Revenir() {
  const Collateral_Cas& cas = GetParam();
  if (cas.annulable) {
    Principal("annule");
    if (Ouvert_Avant()) return true;
  }
  if (!cas.retour) return false;
  Script_Strict script(boxes);
  cas.retour(*this, script);
  boxes.VerifyAndClear();
  const bool rendu = Ouvert_Avant();
  if (!rendu || !cas.annulable) return rendu;
  // The command again and its undo: every run then starts from the same snapshot files.
  Preparer();
  cas.commande_faite(*this, script);
  boxes.VerifyAndClear();
  Principal("annule");
  return Ouvert_Avant();
}

// Only unfolded nodes get an entry. An unfolded family without elements gives an empty list, which
// is not the same as a folded family with no entry.
CollateralTest::Arbres CollateralTest::Arbres_Vus() {
  Arbres arbres;
  for (std::int16_t pane = 0; pane < 2; ++pane) {
    if (fenetre->Bib_Ouverte[static_cast<std::size_t>(pane)] == nullptr) continue;
    platform::ui::NodeCollection& noeuds = fenetre->TreeView1(pane).Nodes();
    for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
      platform::ui::Node& famille = noeuds(k);
      if (!famille.Expanded()) continue;
      std::vector<std::string>& elements = arbres[std::to_string(pane) + " " + famille.Tag()];
      for (platform::ui::Node* n = famille.Child(); n != nullptr; n = n->Next()) elements.push_back(n->Tag() + " " + n->Text());
    }
  }
  return arbres;
}

// The row's own preparation comes first, so what its clicks change in files and trees belongs to
// the state before the command.
void CollateralTest::Preparer() {
  const Collateral_Cas& cas = GetParam();
  if (cas.preparer) cas.preparer(*this);
  fichiers_avant_ = Fichiers_Ouverts();
  arbres_avant_ = Arbres_Vus();
}

// Verifies the command once without a fault, which gives the number of write points and the bytes
// expected after it, then explores those points through `essayer`. The issue of a run is its
// outcome joined to the first unnamed box, so two points with the same outcome but different
// messages count as different.
void CollateralTest::Verifier_Pannes() {
  const Collateral_Cas& cas = GetParam();
  if (!cas.defaut.empty()) GTEST_SKIP() << cas.defaut;
  if (!cas.defaut_pannes.empty()) GTEST_SKIP() << cas.defaut_pannes;
  // Every run starts from a window whose last command was taken back: the first command of a
  // session also writes what the session keeps in memory, and the snapshot after an undo
  // copies every working file.
  const auto ouvrir = [&] {
    Ouvrir();
    if (HasFatalFailure() || !cas.annulable) return;
    Preparer();
    Script_Strict script(boxes);
    cas.commande_faite(*this, script);
    boxes.VerifyAndClear();
    Principal("annule");
    ASSERT_TRUE(Ouvert_Avant()) << Tableau() << "\"Annuler\" does not give the catalogue before";
  };
  ouvrir();
  if (HasFatalFailure()) return;
  Preparer();
  Script_Strict strict(boxes);
  // Only the command is inside the count. The preparation runs before it here and in the faulted
  // runs, so point k is the same write in both.
  const std::int64_t points = WritePoints([&] { cas.commande_faite(*this, strict); });
  boxes.VerifyAndClear();
  const Fichiers fichiers_apres = Fichiers_Ouverts();
  {
    const Catalogues fait = Lire_Ouvert();
    const Catalogues attendu = Attendu_Apres(fait);
    // Kept for the faulted runs, which need to know whether the command changes anything at all.
    attendu_ = attendu;
    ASSERT_TRUE(Pareils(fait, attendu)) << Tableau() << "without a fault, the command changed:\n" << Difference(avant_, fait)
                                        << "where it should have changed:\n" << Difference(avant_, attendu);
  }
  // The window serves the next run when the command can be taken back; otherwise the next
  // run starts a new one.
  bool ouvert_avant = Revenir();
  // The command with its k-th write failing, and what came of it: the catalogue before,
  // after or between (an import stopped), and the first box shown.
  const auto essayer = [&](std::int64_t point) -> std::string {
    SCOPED_TRACE("write point " + std::to_string(point) + " of " + std::to_string(points));
    if (!ouvert_avant) {
      ouvrir();
      if (HasFatalFailure()) return "";
    }
    Preparer();
    std::vector<std::string> autres;
    {
      // This scope ends the fault and then the tolerant script before the window is examined,
      // since saving a copy writes too and must not meet the fault. `autres` is copied out because
      // the script dies with the scope.
      Script_Installe script;
      const WriteFault panne = WriteFault::AtCall(point);
      cas.commande_faite(*this, *script);
      EXPECT_TRUE(panne.Happened()) << Tableau() << "the command met fewer write points than without a fault";
      autres = (*script).autres;
    }
    const std::string boite = autres.empty() ? "" : autres.front();
    const Fichiers fichiers = Fichiers_Ouverts();
    ouvert_avant = fichiers == fichiers_avant_;
    std::string issue = "after";
    // Bytes equal to those of the run without a fault prove "after" at once, except for commands
    // with new codes, whose catalogue is read and compared whatever the bytes.
    if (!ouvert_avant && (cas.codes_nouveaux || fichiers != fichiers_apres)) {
      const Catalogues etat = Lire_Ouvert();
      ouvert_avant = Pareils(etat, avant_);
      if (!ouvert_avant && !Pareils(etat, Attendu_Apres(etat))) {
        if (!Import_Arrete(etat, autres)) {
          ADD_FAILURE() << Tableau() << "the catalogue is neither the one before nor the one after; it changed:\n"
                        << Difference(avant_, etat) << "boxes shown:\n" << Lignes(autres);
          issue = "torn";
        } else {
          issue = "stopped";
        }
        ouvert_avant = false;
        return issue + "|" + boite;
      }
    }
    if (ouvert_avant) {
      issue = "before";
      // A command that changes nothing cannot tell a write that failed from one whose failure
      // loses nothing (the sync of a folder).
      if (!Pareils(attendu_, avant_)) {
        // Required only where before and after differ: then a catalogue left as before proves that
        // the command failed, and the person must have been told.
        EXPECT_FALSE(autres.empty()) << Tableau() << "the command did nothing and no box said that it failed";
      }
      // The families the person had unfolded show the elements they showed, where they show them.
      const Arbres arbres = Arbres_Vus();
      for (const auto& [famille, elements] : arbres_avant_) {
        const auto vue = arbres.find(famille);
        if (vue != arbres.end()) EXPECT_EQ(vue->second, elements) << Tableau() << "the tree shows family " << famille;
      }
      EXPECT_NE(boite.rfind(kMemorisation_Impossible, 0), 0U) << Tableau() << "the snapshot failed and the command did nothing";
      // With nothing changed, a count that was told must be 0. A negative value again means that
      // none was told.
      if (cas.compte_dit && cas.compte_dit(*this, autres) >= 0) {
        EXPECT_EQ(cas.compte_dit(*this, autres), 0) << Tableau() << "the count told";
      }
      if (cas.annulable) {
        // The snapshot the command took, when it took one, is the catalogue before: the next
        // run starts after an undo, as the others do.
        Principal("annule");
        ouvert_avant = Ouvert_Avant();
        EXPECT_TRUE(ouvert_avant) << Tableau() << "\"Annuler\" after the failed command changed the catalogue";
      }
    } else {
      // The command went through in spite of the fault, so it is taken back to let the same window
      // serve the next run.
      ouvert_avant = Revenir();
    }
    return issue + "|" + boite;
  };
  // Consecutive writes of one file that fail alike (those of the undo snapshot, of the
  // clipboard, of a table rewritten whole) are many: a stretch that gives the same issue is
  // crossed in growing steps, and where the issue changes its first write is found by halving.
  std::string issue = essayer(1);
  // Suppose 20 points whose issue changes at 10. From 1 the steps try 2, 4, 8 and 16, where it
  // differs. Halving between 8 and 16 tries 12, 10 and 9, which leaves 10, and the search starts
  // again from there with a step of 1.
  for (std::int64_t point = 1; point < points && !HasFatalFailure();) {
    std::int64_t pas = 1;
    std::int64_t pareil = point;
    std::int64_t autre = 0;
    std::string issue_autre;
    while (pareil < points) {
      // Capped at `points`, so a stretch that reaches the end has its last write tried too.
      const std::int64_t essai = std::min(pareil + pas, points);
      const std::string vue = essayer(essai);
      if (vue != issue) {
        autre = essai;
        issue_autre = vue;
        break;
      }
      pareil = essai;
      pas *= 2;
    }
    // No different issue up to the last point: the stretch is the final one.
    if (autre == 0) break;
    // Throughout the halving, `pareil` gives the stretch's issue and `autre` another one, so they
    // end up side by side with `autre` as the first write found to differ.
    while (autre - pareil > 1) {
      const std::int64_t milieu = pareil + (autre - pareil) / 2;
      const std::string vue = essayer(milieu);
      if (vue == issue) {
        pareil = milieu;
      } else {
        autre = milieu;
        // The middle point may give a third issue, so the value kept must be the one seen at the
        // new `autre`: the next stretch is compared with it.
        issue_autre = vue;
      }
    }
    point = autre;
    issue = issue_autre;
  }
}
