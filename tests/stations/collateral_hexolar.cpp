// The rows of Hexolar on its demo heat pumps: PAC (1 N°, 2 Code UNIQUE of width 8, 3
// Désignation, 4 Type STANDARD, 11 its family in FAMILLE), FAMILLE (1 N°, 2 Code UNIQUE, 3
// Désignation, 4 Date), COEFFICIENT; families "Résidentiel" (1;2;11;12;13;21;22) and
// "Collectif" (34 to 39).
#include "collateral_gestes.h"
#include "collateral_lignes.h"

#include "test_support/catalogue_attendu.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "heatpumps/feuil_famille.h"
#include "heatpumps/feuil_multiple.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"

#include <memory>

namespace {

namespace user = platform::ui::simulated_user;
using test_support::CatalogueSnapshot;
using test_support::SnapshotRecord;
using test_support::SnapshotTable;

const std::string kEauEau = "##F0##";  // the Type of AQ060
constexpr std::int16_t kAq060 = 1;     // in "Résidentiel"
// Shared by the paste and transfer rows, which both write AQ060 where its Code is already present.
const char* kCodeTenu = "Attention, l'élément AQ060 existe déjà dans la base de destination !";

// Returned by reference, so an expectation that adds or changes records edits the snapshot itself.
SnapshotTable& Pompes(CatalogueSnapshot& c) { return c.Table("PAC"); }
SnapshotTable& Familles(CatalogueSnapshot& c) { return c.Table("FAMILLE"); }

// A heat pump's family is a family of the table FAMILLE, which its deletion leaves.
void Pompe_Supprimee(CatalogueSnapshot& c, const std::string& code) { attendu::Supprime(c, "PAC", code, std::nullopt); }

// A copy of a heat pump of `de` written into `vers`: a new N°, its Code made free; its family
// link is a value, copied as it is.
void Pompe_Copiee(const CatalogueSnapshot& de, CatalogueSnapshot& vers, const std::string& code) {
  // The paste row passes a separate copy of the study as `de`, so the source stays as it was while
  // `vers` grows; the transfer row passes two different catalogues.
  SnapshotTable& pompes = Pompes(vers);
  // Taken by value, so the changes below leave the source record alone. Records count from 0 and
  // properties from 1: copie[0] is property 1, the N°, and copie[1] is property 2, the Code.
  SnapshotRecord copie = attendu::Enregistrement(de.Table("PAC"), code);
  // The N° and the Code are both worked out against the target's records before the copy joins
  // them, so the copy cannot clash with itself.
  copie[0] = attendu::Code_Suivant(pompes, vers.Parameter(24));
  copie[1] = attendu::Unique(pompes, 2, copie[1], 8, "PAC", 1);
  pompes.records.push_back(copie);
}

// A dialog as the program's window of that number, made again for each start of the program.
template <typename Dialogue, int numero>
void Dialogue_Garder(CollateralTest& t) {
  // The test is handed the shared pointer and so keeps the dialog alive; the closures hold only a
  // plain pointer, which is valid as long as the test keeps its share.
  auto dialogue = std::make_shared<Dialogue>();
  t.Garder(dialogue, [fenetre = dialogue.get()](Profil_Programme& profil) {
    for (Fenetre_Declaree& declaree : profil.fenetres) {
      // Only the declaration with this number is redirected; the program's other windows keep
      // their own way of being made.
      if (declaree.numero == numero) declaree.instance = [fenetre] { return fenetre; };
    }
  });
}
// Each name is a pointer to one instance of the template, ready to be a row's avant_ouverture.
const auto Dialogue_Familles = Dialogue_Garder<Feuil_Famille, 9>;
const auto Dialogue_Multiple = Dialogue_Garder<Feuil_multiple, 8>;

// Finds the dialog that Dialogue_Garder registered, so a row that comes through here needs
// Dialogue_Familles as its avant_ouverture. Disposition is called on each use, before the caller's
// first click.
Feuil_Famille& Dialogue(CollateralTest& t) {
  t.Disposition(*t.Gardee<Feuil_Famille>(), "feuil_famille");
  return *t.Gardee<Feuil_Famille>();
}

// In the multiple-edit dialog: the property of that designation set "Egale à" the value, then "ok".
void Multiple_Appliquer(CollateralTest& t, const std::string& designation, const std::string& valeur) {
  // Needs Dialogue_Multiple as the row's avant_ouverture, since the dialog is looked up among the
  // objects the test keeps.
  Feuil_multiple& dialogue = *t.Gardee<Feuil_multiple>();
  platform::ui::ComboBox& proprietes = dialogue.rech_Combo(0);
  // The property is found by its text, so the row does not depend on the order of the list.
  for (std::int16_t k = 0; k < proprietes.ListCount(); ++k) {
    if (proprietes.List(k) == designation) user::ChooseItem(proprietes, k);
  }
  // The comparison is taken by position instead: item 0 is "Egale à".
  user::ChooseItem(dialogue.rech_Combo(1), 0);
  // Remplacer ends with Return, so the value is committed before "ok" applies it.
  geste::Remplacer(dialogue, dialogue.rech_ss(2), valeur);
  t.Disposition(dialogue, "feuil_multiple");
  user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()("ok"));
}

// The designation of the family shown typed over and committed, then "ok".
void Designation_Saisir(CollateralTest& t, const std::string& texte) {
  Feuil_Famille& dialogue = Dialogue(t);
  // Saisie1(2) belongs to whichever family the dialog shows when it opens; nothing here selects
  // one.
  geste::Remplacer(dialogue, dialogue.Saisie1(2), texte);
  user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()("ok"));
}

// The study's heat pump AQ085 (2) given a family number that no family has.
void Orpheline(CollateralTest& t) {
  // Changes the study's file directly through the catalogue class, because the row needs a broken
  // link to exist before its command runs.
  CLS_Bib_ouverture magasin(Dialecte_Hexolar());
  std::string fichier = t.Chemin_Etude();
  // ASSERT_TRUE leaves the function on failure, so no later step works on a file that did not
  // open.
  ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "PAC", false));
  // Family 99 goes into property 11, the heat pump's link to FAMILLE. The restructuring row then
  // expects record 2 to be deleted.
  platform::vb::Variant famille(std::int16_t{99});
  ASSERT_TRUE(magasin.Element_Sauve(platform::vb::Variant(std::int16_t{2}), 11, famille, nullptr, 0));
  ASSERT_TRUE(magasin.Fichier_base_enregistre(fichier));
}

// "La base est restructurée (k)" on the status bar, -1 when it says something else.
int Restructurees(CollateralTest& t, const std::vector<std::string>&) {
  const std::string marque = "La base est restructurée (";
  // The count is read from the status bar alone; the list of box texts is not used.
  const std::string barre = t.Barre();
  // rfind with position 0 tests whether the text starts with the mark. For "La base est
  // restructurée (1)" the rest is "1)", and Val stops at the parenthesis and gives 1, the row's
  // unites.
  return barre.rfind(marque, 0) == 0 ? static_cast<int>(platform::vb::Val(barre.substr(marque.size()))) : -1;
}

// "La modification a été effectué sur les k éléments de la chemise." on the status bar, 0
// for "Aucun élément de la chemise n'a été modifié.", -1 when it says something else.
int Modifiees(CollateralTest& t, const std::vector<std::string>&) {
  // The mark ends before the space in front of the number. The rest, " 6 éléments de la chemise.",
  // still gives 6, because Val skips leading blanks.
  const std::string marque = "La modification a été effectué sur les";
  const std::string barre = t.Barre();
  // The message for no change carries no number, so it has to be recognised by its own text;
  // otherwise it would come out as -1.
  if (barre.rfind("Aucun élément de la chemise n'a été modifié.", 0) == 0) return 0;
  return barre.rfind(marque, 0) == 0 ? static_cast<int>(platform::vb::Val(barre.substr(marque.size()))) : -1;
}

// Today as the family table's dates read.
std::string Aujourd_Hui() { return platform::vb::CStr(platform::vb::Variant(platform::vb::Today())); }

}  // namespace

// Each row pairs a gesture with the edit its success should make to a snapshot of the catalogues.
// The same button or menu can mean different things depending on the branch chosen first:
// "suppression" under the Type deletes the heat pump from PAC, while under "Résidentiel" it only
// takes it out of that family. The preparation is therefore part of what a row checks.
std::vector<Collateral_Cas> Lignes_Hexolar() {
  // Designated initialisers must follow the order in which Collateral_Cas declares its members; a
  // member left out takes its default.
  std::vector<Collateral_Cas> lignes{
      {.nom = "SupprimerUnePompe",
       .editeur = "Hexolar",
       .commande = "delete AQ060 from its Type",
       .change = "PAC loses 1, Résidentiel loses 1; FAMILLE and COEFFICIENT unchanged",
       .preparer = geste::Element_Choisi(kEauEau, kAq060),
       .commande_faite = geste::Suppression("Voulez-vous supprimer définitivement l'élément '"),
       .attendu = [](Catalogues& c) { Pompe_Supprimee(c.etude, "1"); }},
      {.nom = "RetirerDeLaFamille",
       .editeur = "Hexolar",
       .commande = "delete AQ060 from the family Résidentiel",
       .change = "the family Résidentiel loses 1; no table changes",
       .preparer = geste::Element_Choisi("Résidentiel", kAq060),
       .commande_faite = geste::Suppression("Voulez-vous supprimer l'élément '"),
       .attendu = [](Catalogues& c) { attendu::Hors_De_La_Famille(c.etude, "Résidentiel", {"1"}); },
       .defaut_pannes = "a failed removal from a family still takes the element off the tree"},
      {.nom = "Couper",
       .editeur = "Hexolar",
       .commande = "cut AQ060 from the tree's menu",
       .change = "PAC loses 1, Résidentiel loses 1; FAMILLE and COEFFICIENT unchanged",
       .preparer = geste::Element_Choisi(kEauEau, kAq060),
       .commande_faite = geste::Menu("Couper la sélection"),
       .attendu = [](Catalogues& c) { Pompe_Supprimee(c.etude, "1"); }},
      {.nom = "Copier",
       .editeur = "Hexolar",
       .commande = "copy AQ060",
       .change = "nothing",
       .preparer = geste::Element_Choisi(kEauEau, kAq060),
       .commande_faite = geste::Menu("Copier la sélection"),
       .attendu = [](Catalogues&) {},
       .annulable = false},
      {.nom = "Coller",
       .editeur = "Hexolar",
       .commande = "paste AQ060, copied, into its Type",
       .change = "PAC gains a copy of 1 under a new N° and Code; nothing else",
       .preparer = geste::Copie_Puis_Sa_Famille(kEauEau, kAq060),
       .commande_faite = geste::Menu("Coller la sélection mémorisée", kCodeTenu),
       .attendu = [](Catalogues& c) { Pompe_Copiee(CatalogueSnapshot(c.etude), c.etude, "1"); },
       .codes_nouveaux = true},
      {.nom = "Ajouter",
       .editeur = "Hexolar",
       .commande = "add a heat pump in the Type of AQ060",
       .change = "PAC gains one heat pump of Type 0, its Code the first free one, its Temp. ext 2 -7 as shown; "
                 "nothing else",
       .preparer = geste::Famille_Choisie(kEauEau),
       .commande_faite = geste::Ajout(),
       .attendu =
           [](Catalogues& c) {
             // A reference into the study, so the push_back below changes the expected catalogue.
             SnapshotTable& pompes = Pompes(c.etude);
             // The pairs are property number and text: the Code, the Type "0" and property 6 at
             // "-7". The N° and the Code are computed before push_back, so they look only at the
             // existing records. The Code starts from an empty text, where Pompe_Copiee starts
             // from the source's own Code.
             pompes.records.push_back(attendu::Nouveau(pompes, attendu::Code_Suivant(pompes, c.etude.Parameter(24)),
                                                       {{2, attendu::Unique(pompes, 2, "", 8, "PAC", 1)}, {4, "0"}, {6, "-7"}}));
           },
       .codes_nouveaux = true},
      {.nom = "ModifierLaDesignation",
       .editeur = "Hexolar",
       .commande = "type a new designation into AQ060's record sheet",
       .change = "the Désignation of 1 only",
       .preparer = geste::Element_Choisi(kEauEau, kAq060),
       .commande_faite = geste::Champ(3, "Aquaterm 6 kW"),
       .attendu = [](Catalogues& c) { Pompes(c.etude).Record("1")[2] = "Aquaterm 6 kW"; },
       .retour = geste::Champ(3, "Aquaterm 6 kW nappe phréatique")},
      {.nom = "NouvelleFamille",
       .editeur = "Hexolar",
       .commande = "\"Nouvelle Famille\" from the tree's menu, then \"ajouter\" and \"ok\" in the family dialog",
       .change = "FAMILLE gains one family dated today, its Code the first free one; nothing else",
       .avant_ouverture = Dialogue_Familles,
       .preparer = geste::Famille_Choisie("Collectif"),
       .commande_faite =
           [](CollateralTest& t, Script& s) {
             // The menu item and the dialog's steps are both given to the script before the right
             // click, since that click sets off the menu and then the dialog.
             s.Menu("Nouvelle Famille");
             // The lambda holds the test by reference and runs while the dialog is open, within
             // the command.
             s.Fenetre("Feuil_Famille", [&t] {
               Feuil_Famille& dialogue = Dialogue(t);
               // "ajouter" creates the family and "ok" closes the entry; no field is typed, so the
               // expected record holds nothing but the values filled in for a new family.
               user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()("ajouter"));
               user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()("ok"));
             });
             t.Clic_Droit();
           },
       .attendu =
           [](Catalogues& c) {
             // Families take their next N° with parameter 25, heat pumps with 24, and their Code
             // has a width of 4 instead of 8. Aujourd_Hui is called when the expectation runs, not
             // when the list of rows is built.
             SnapshotTable& familles = Familles(c.etude);
             familles.records.push_back(
                 attendu::Nouveau(familles, attendu::Code_Suivant(familles, c.etude.Parameter(25)),
                                  {{2, attendu::Unique(familles, 2, "", 4, "PAC", 1)}, {4, Aujourd_Hui()}}));
           },
       .codes_nouveaux = true},
      {.nom = "ModificationMultiple",
       .editeur = "Hexolar",
       .commande = "the multiple edit of the family Collectif: \"Puissance fournie 2\" \"Egale à\" 20000, then \"ok\"",
       .change = "the Puissance fournie 2 of 34 to 39 only; nothing else",
       .avant_ouverture = Dialogue_Multiple,
       .preparer = geste::Famille_Choisie("Collectif"),
       .commande_faite =
           [](CollateralTest& t, Script& s) {
             // The dialog's steps are set before the click on c_aide(2), which opens it.
             s.Fenetre("Feuil_multiple", [&t] { Multiple_Appliquer(t, "Puissance fournie 2", "20000"); });
             test_support::ClickSeen(t.Fenetre().c_aide(2));
           },
       .attendu =
           [](Catalogues& c) {
             // Index 7 is property 8. The six codes are the whole family "Collectif" and match
             // unites = 6, the number that Modifiees reads back from the status bar.
             for (const char* code : {"34", "35", "36", "37", "38", "39"}) Pompes(c.etude).Record(code)[7] = "20000";
           },
       .unites = 6,
       .compte_dit = Modifiees},
      {.nom = "SupprimerType",
       .editeur = "Hexolar",
       .commande = "delete the family of the Type of AQ060",
       .change = "PAC loses the heat pumps of Type 0, the families their codes; FAMILLE and COEFFICIENT unchanged",
       .preparer = geste::Famille_Choisie(kEauEau),
       .commande_faite = geste::Menu("Supprimer la Famille", "La suppression de la famille '"),
       .attendu =
           [](Catalogues& c) {
             // The codes are collected once, before the first deletion, because Pompe_Supprimee
             // removes records from the table being searched. Index 3 is property 4, the Type,
             // compared as text.
             for (const std::string& code :
                  attendu::Valeurs(Pompes(c.etude), 1, [](const SnapshotRecord& r) { return r[3] == "0"; })) {
               Pompe_Supprimee(c.etude, code);
             }
           }},
      {.nom = "DesignationDeFamille",
       .editeur = "Hexolar",
       .commande = "type a new designation of the family AQUA in the family dialog, then \"ok\"",
       .change = "the Désignation of FAMILLE 1 only",
       .avant_ouverture = Dialogue_Familles,
       .preparer = geste::Famille_Choisie("Collectif"),
       .commande_faite =
           [](CollateralTest& t, Script& s) {
             // The expectation changes FAMILLE record 1, although "Collectif" is what the tree has
             // selected: the dialog, opened from "Familles", works on the family it shows itself.
             s.Fenetre("Feuil_Famille", [&t] { Designation_Saisir(t, "Aquaterm"); });
             t.Principal("Familles");
           },
       .attendu = [](Catalogues& c) { Familles(c.etude).Record("1")[2] = "Aquaterm"; },
       .retour =
           [](CollateralTest& t, Script& s) {
             // The way back takes the same path as the command and types the full earlier
             // designation, so that FAMILLE record 1 reads as it did before.
             s.Fenetre("Feuil_Famille", [&t] { Designation_Saisir(t, "Aquaterm : pompes eau/eau sur nappe"); });
             t.Principal("Familles");
           }},
      {.nom = "VerifierLesFamilles",
       .editeur = "Hexolar",
       .commande = "\"Restructutration de la base\" with AQ085 in a family that does not exist",
       .change = "PAC loses 2, Résidentiel loses 2; nothing else",
       .avant_ouverture = Orpheline,
       .preparer = geste::Famille_Choisie("Collectif"),
       .commande_faite = geste::Menu("Restructutration de la base", "La restructuration de la base supprime définitivement"),
       .attendu = [](Catalogues& c) { Pompe_Supprimee(c.etude, "2"); },
       .unites = 1,
       .compte_dit = Restructurees},
      {.nom = "TransfererUnePompe",
       .editeur = "Hexolar",
       .commande = "transfer AQ060 into its Type of the second library",
       .change = "the library's PAC gains a copy of 1 under a new N° and Code; the study unchanged",
       .mode = "TRANSFERT",
       .preparer = geste::Transfert_Choisi(kEauEau, kAq060),
       .commande_faite = geste::Transfert(kCodeTenu),
       .attendu = [](Catalogues& c) { Pompe_Copiee(c.etude, c.bibliotheque, "1"); },
       .codes_nouveaux = true,
       .question_fermeture = "Voulez-vous conserver les modifications apportées au fichier 'Liste des pompes à chaleur' ?"},
  };
  // The last argument is false because "Nouvelle Famille" goes through a dialog here and has its
  // own row above. The result is kept in a variable since begin and end must come from the same
  // vector.
  const std::vector<Collateral_Cas> familles = Lignes_Des_Familles("Hexolar", "Collectif", "Tertiaire", false);
  lignes.insert(lignes.end(), familles.begin(), familles.end());
  return lignes;
}
