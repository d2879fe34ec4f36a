// The rows of Dovrane on its demo départements: DEPARTEMENT (1 Code, 2 Numéro UNIQUE of width
// 8, 3 Nom, 4 Zone climatique STANDARD, 9 its station links), STATION (1 Code, 2 the
// département key, 3 the station's code, 4 its rank), families "Île-de-France", "Bretagne"
// (22;29;35;56), "Arc méditerranéen", "Massif alpin" and "Outre-mer".
#include "collateral_gestes.h"
#include "collateral_lignes.h"

#include "test_support/catalogue_attendu.h"
#include "suite_fixture.h"

#include "platform/files/paths.h"
#include "test_support/temp_folder.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"

#include <filesystem>

namespace {

namespace user = platform::ui::simulated_user;
using test_support::CatalogueSnapshot;
using test_support::SnapshotRecord;
using test_support::SnapshotTable;

const std::string kZone = "##F1##";  // the Finistère's climatic zone, H2
constexpr std::int16_t kFinistere = 29;  // its code and its number; linked to BREST-GUIPAVAS 7110

// Returns a reference into the snapshot, so what a row changes through it becomes part of the
// expected catalogue.
SnapshotTable& Departements(CatalogueSnapshot& c) { return c.Table("DEPARTEMENT"); }
SnapshotTable& Liens(CatalogueSnapshot& c) { return c.Table("STATION"); }

// The weather stations the links name, in the settings folder where the panel reads them.
void Stations_Installer(CollateralTest& t) {
  // Without the overwrite option the copy would throw when the settings folder already has the
  // file. The rows that use the stations panel or the import run this before the editor opens.
  std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                             platform::files::HostPath(t.Suite().principal + "PARAMETR\\STATIONS_std.cat"),
                             std::filesystem::copy_options::overwrite_existing);
}

// The study of a suite whose départements the builder grew to 400, made once for the run.
const std::filesystem::path& Departements_Grandis() {
  // Declared before the path so that it is built first and destroyed last: the folder, and the
  // study in it, last until the end of the run.
  static const test_support::TempFolder racine;
  static const std::filesystem::path etude = [] {
    demo::Options_Suite options = Options_Demo(racine.host() / "ZOLTWIN");
    options.sources.departements = 400;
    // A failed build is reported in the test that first asks for the study. An ASSERT could not
    // stand in a lambda that returns a path.
    EXPECT_TRUE(demo::Suite_Construire(options).reussi);
    return platform::files::HostPath(platform::files::WindowsPath(options.dossier) + "\\" + demo::kDossier_Etude_Demo +
                                     "DEPARTEMENTS.CAT");
  }();
  return etude;
}

// A département's links hang on its Numéro read as a number.
const attendu::Lignes_De kLiens{.table = "STATION", .propriete = 2, .par_numero = true};

// The links go by the département's key, property 2 of STATION, and not by its code. The two are
// both 29 for the Finistère, but the rule must hold for the other départements removed with a
// zone.
void Departement_Supprime(CatalogueSnapshot& c, const std::string& code) { attendu::Supprime(c, "DEPARTEMENT", code, kLiens); }

// A copy of a département of `de` written into `vers`: a new code, its Numéro made free, and
// the links of its key copied under the key of the copy.
void Departement_Copie(const CatalogueSnapshot& de, CatalogueSnapshot& vers, const std::string& code) {
  // `de` and `vers` must be two distinct snapshots: the loop below walks the links of `de` while
  // it appends to those of `vers`, and appending to the vector being walked would invalidate the
  // walk. A paste within the study therefore passes a copy of it as `de`.
  SnapshotTable& departements = Departements(vers);
  const std::string nouveau = attendu::Code_Suivant(departements, vers.Parameter(24));
  // A copy by value, so the source record keeps its code and Numéro. Fields are indexed from 0:
  // property 1 is copie[0], property 2 is copie[1].
  SnapshotRecord copie = attendu::Enregistrement(de.Table("DEPARTEMENT"), code);
  // The old key has to be read before copie[1] changes, because it is what finds the links to
  // copy. Read later, it would be the key of the copy, under which `de` has no links.
  const std::string cle = attendu::Cle(copie, kLiens);
  copie[0] = nouveau;
  copie[1] = attendu::Unique(departements, 2, copie[1], 8, "", 0);
  departements.records.push_back(copie);
  // Each link is taken by value, as its code and its key are rewritten before it is added to
  // `vers`.
  for (SnapshotRecord lien : de.Table("STATION").records) {
    if (lien[1] != cle) continue;
    lien[0] = attendu::Code_Suivant(Liens(vers), vers.Parameter(25));
    // The record now holds its new Numéro, so this gives the key of the copy.
    lien[1] = attendu::Cle(copie, kLiens);
    Liens(vers).records.push_back(lien);
    // The code just given becomes the starting point for the next link's code. Links keep the
    // order they have in `de`.
    vers.Parameter(25) = lien[0];
  }
}

// The Finistère shown with its stations panel.
void Panneau_Du_Finistere(CollateralTest& t) {
  geste::Element_Choisir(t, kZone, kFinistere);
  if (!t.Fenetre().SSPanel1->Visible()) user::Click(*t.Fenetre().saisie_cx);
  // An ASSERT here leaves only this helper and not the test that called it, but the failure is
  // still recorded.
  ASSERT_TRUE(t.Fenetre().SSPanel1->Visible());
}

// A link of the Finistère to a station, as a new record gets it: its rank is 0.
void Lien_Ajoute(CatalogueSnapshot& c, const std::string& station, const std::string& rang) {
  // Used for both ways of adding a link: the button gives rank "0", the import gives "2".
  SnapshotTable& liens = Liens(c);
  const std::string code = attendu::Code_Suivant(liens, c.Parameter(25));
  // The pairs carry property numbers, counted from 1, unlike the indexes of a record.
  liens.records.push_back(attendu::Nouveau(liens, code, {{2, "29"}, {3, station}, {4, rang}}));
  c.Parameter(25) = code;
}

// The import file: the Finistère's record with ABBEVILLE (7005) on line 12.
std::string Fichier_Liens(CollateralTest& t) {
  std::string texte = "29\r\n";
  for (int ligne = 2; ligne <= 30; ++ligne) texte += std::string(ligne == 12 ? "7005" : ligne <= 10 ? "ignorée" : "0") + "\r\n";
  t.Suite().Ecrire("LIENS.TXT", texte);
  return t.Suite().principal + "LIENS.TXT";
}

// Reads the number of links that the status bar announces. It gives -1 when the bar says something
// else, so a missing message is not taken for an import of 0 links.
int Liens_Dits(CollateralTest& t, const std::vector<std::string>&) {
  const std::string marque = "Liens de stations importés : ";
  const std::string barre = t.Barre();
  return barre.rfind(marque, 0) == 0 ? static_cast<int>(platform::vb::Val(barre.substr(marque.size()))) : -1;
}

// The message expected when a paste or a transfer meets code 29 in the destination. The copy is
// then expected under a new code, beside the record already there.
const char* kCodeTenu = "Attention, l'élément 29 existe déjà dans la base de destination !";

}  // namespace

std::vector<Collateral_Cas> Lignes_Dovrane() {
  // Each row prepares the window, runs one command and states the result by changing the snapshots
  // in `attendu`; an empty `attendu` expects no change at all. A field left out keeps its default,
  // and those given must follow the order in which the structure declares them.
  std::vector<Collateral_Cas> lignes{
      {.nom = "SupprimerUnDepartement",
       .editeur = "Dovrane",
       .commande = "delete the Finistère from its climatic zone",
       .change = "DEPARTEMENT loses 29, STATION loses the links of key 29 only, Bretagne loses 29",
       .preparer = geste::Element_Choisi(kZone, kFinistere),
       .commande_faite = geste::Suppression("Voulez-vous supprimer définitivement l'élément '"),
       .attendu = [](Catalogues& c) { Departement_Supprime(c.etude, "29"); }},
      {.nom = "SupprimerParmiQuatreCents",
       .editeur = "Dovrane",
       .commande = "delete the Finistère from its climatic zone, among 400 départements",
       .change = "DEPARTEMENT loses 29, STATION loses the links of key 29 only, Bretagne loses 29",
       .avant_ouverture =
           [](CollateralTest& t) {
             // The grown study is shared by the whole run, so the row works on a copy of it, put
             // in place of its own study before the editor opens.
             std::filesystem::copy_file(Departements_Grandis(), platform::files::HostPath(t.Chemin_Etude()),
                                        std::filesystem::copy_options::overwrite_existing);
           },
       .preparer = geste::Element_Choisi(kZone, kFinistere),
       .commande_faite = geste::Suppression("Voulez-vous supprimer définitivement l'élément '"),
       .attendu = [](Catalogues& c) { Departement_Supprime(c.etude, "29"); }},
      {.nom = "RetirerDeLaFamille",
       .editeur = "Dovrane",
       .commande = "delete the Finistère from the family Bretagne",
       .change = "the family Bretagne loses 29; no table changes",
       .preparer = geste::Element_Choisi("Bretagne", kFinistere),
       .commande_faite = geste::Suppression("Voulez-vous supprimer l'élément '"),
       .attendu = [](Catalogues& c) { attendu::Hors_De_La_Famille(c.etude, "Bretagne", {"29"}); },
       .defaut_pannes = "a failed removal from a family still takes the element off the tree"},
      {.nom = "Couper",
       .editeur = "Dovrane",
       .commande = "cut the Finistère from the tree's menu",
       .change = "DEPARTEMENT loses 29, STATION loses the links of key 29 only, Bretagne loses 29",
       .preparer = geste::Element_Choisi(kZone, kFinistere),
       .commande_faite = geste::Menu("Couper la sélection"),
       .attendu = [](Catalogues& c) { Departement_Supprime(c.etude, "29"); }},
      {.nom = "Copier",
       .editeur = "Dovrane",
       .commande = "copy the Finistère",
       .change = "nothing",
       .preparer = geste::Element_Choisi(kZone, kFinistere),
       .commande_faite = geste::Menu("Copier la sélection"),
       .attendu = [](Catalogues&) {},
       .annulable = false},
      {.nom = "Coller",
       .editeur = "Dovrane",
       .commande = "paste the Finistère, copied, into its climatic zone",
       .change = "DEPARTEMENT gains a copy of 29 under a new Code and Numéro; STATION gains the links of key 29 "
                 "under the copy's key",
       .preparer = geste::Copie_Puis_Sa_Famille(kZone, kFinistere),
       .commande_faite = geste::Menu("Coller la sélection mémorisée", kCodeTenu),
       .attendu = [](Catalogues& c) { Departement_Copie(CatalogueSnapshot(c.etude), c.etude, "29"); },
       .codes_nouveaux = true},
      {.nom = "Ajouter",
       .editeur = "Dovrane",
       .commande = "add a département in the climatic zone H2",
       .change = "DEPARTEMENT gains one département of zone 1, its Numéro the first free one; STATION unchanged",
       .preparer = geste::Famille_Choisie(kZone),
       .commande_faite = geste::Ajout(),
       .attendu =
           [](Catalogues& c) {
             // Only the code, the Numéro and the zone are given. An empty wish passed to Unique
             // asks for the first free number, and zone "1" is that of the family chosen in the
             // tree.
             SnapshotTable& departements = Departements(c.etude);
             departements.records.push_back(attendu::Nouveau(
                 departements, attendu::Code_Suivant(departements, c.etude.Parameter(24)),
                 {{2, attendu::Unique(departements, 2, "", 8, "", 0)}, {4, "1"}}));
           },
       .codes_nouveaux = true},
      {.nom = "ModifierLeNom",
       .editeur = "Dovrane",
       .commande = "type a new name into the Finistère's record sheet",
       .change = "the Nom of 29 only",
       .preparer = geste::Element_Choisi(kZone, kFinistere),
       .commande_faite = geste::Champ(3, "Penn-ar-Bed"),
       .attendu = [](Catalogues& c) { Departements(c.etude).Record("29")[2] = "Penn-ar-Bed"; },
       .retour = geste::Champ(3, "Finistère")},
      {.nom = "LierUneStation",
       .editeur = "Dovrane",
       .commande = "link ABBEVILLE to the Finistère with \"C_ajouter\"",
       .change = "STATION gains the link (29, 7005) of rank 0; nothing else",
       .avant_ouverture = Stations_Installer,
       .preparer = [](CollateralTest& t) { Panneau_Du_Finistere(t); },
       .commande_faite =
           [](CollateralTest& t, Script&) {
             // The list's items are keyed by the station's code after an "S". The station is
             // selected first, as the button carries no station of its own.
             user::ClickListItem(*t.Fenetre().ListView3, t.Fenetre().ListView3->ListItems()("S7005"));
             user::Click(*t.Fenetre().C_ajouter);
           },
       .attendu = [](Catalogues& c) { Lien_Ajoute(c.etude, "7005", "0"); },
       .codes_nouveaux = true},
      {.nom = "DelierUneStation",
       .editeur = "Dovrane",
       .commande = "take BREST-GUIPAVAS off the Finistère with \"C_enlever\"",
       .change = "STATION loses the link (29, 7110) only",
       .avant_ouverture = Stations_Installer,
       .preparer = [](CollateralTest& t) { Panneau_Du_Finistere(t); },
       .commande_faite =
           [](CollateralTest& t, Script&) {
             // Taken by its position: the row counts on BREST-GUIPAVAS being the first station
             // linked to the Finistère.
             user::ClickListItem(*t.Fenetre().ListView2, t.Fenetre().ListView2->ListItems()(1));
             user::Click(*t.Fenetre().C_enlever);
           },
       .attendu =
           [](Catalogues& c) {
             // Both conditions are needed: the other links of the Finistère, and any link of
             // another département to station 7110, must stay.
             Liens(c.etude).Remove([](const SnapshotRecord& r) { return r[1] == "29" && r[2] == "7110"; });
           }},
      {.nom = "ImporterDesLiens",
       .editeur = "Dovrane",
       .commande = "import a link of the Finistère with \"importer\"",
       .change = "STATION gains the link (29, 7005) of rank 2; nothing else",
       .avant_ouverture = Stations_Installer,
       .commande_faite =
           [](CollateralTest& t, Script& s) {
             s.Fichier(Fichier_Liens(t));
             user::Click(t.Fenetre().Command1);
           },
       .attendu = [](Catalogues& c) { Lien_Ajoute(c.etude, "7005", "2"); },
       .codes_nouveaux = true,
       .unites = 1,
       .compte_dit = Liens_Dits},
      {.nom = "SupprimerZone",
       .editeur = "Dovrane",
       .commande = "delete the family of the climatic zone H3",
       .change = "DEPARTEMENT loses the départements of zone 2, STATION the links of their keys only, the families "
                 "their codes",
       .preparer = geste::Famille_Choisie("##F2##"),
       .commande_faite = geste::Menu("Supprimer la Famille", "La suppression de la famille '"),
       .attendu =
           [](Catalogues& c) {
             // The family ##F2## is zone "2" in property 4, read here as r[3]. The list of codes
             // is worked out once, before the first removal, so the loop does not depend on the
             // table it is shrinking.
             for (const std::string& code :
                  attendu::Valeurs(Departements(c.etude), 1, [](const SnapshotRecord& r) { return r[3] == "2"; })) {
               // Links are removed one département at a time by its key, so those of the other
               // zones are left as they are.
               Departement_Supprime(c.etude, code);
             }
           }},
      {.nom = "TransfererAvecLiens",
       .editeur = "Dovrane",
       .commande = "transfer the Finistère into its climatic zone of the second library",
       .change = "the library's DEPARTEMENT gains a copy of 29, its STATION the links of key 29 under the copy's "
                 "key; the study unchanged",
       .mode = "TRANSFERT",
       .preparer = geste::Transfert_Choisi(kZone, kFinistere),
       .commande_faite = geste::Transfert(kCodeTenu),
       .attendu = [](Catalogues& c) { Departement_Copie(c.etude, c.bibliotheque, "29"); },
       .codes_nouveaux = true,
       .question_fermeture = "Voulez-vous conserver les modifications apportées au fichier 'Liste des Départements' ?"},
  };
  // Kept in a variable because the two iterators of the insertion must come from the same vector;
  // calling the function twice would give iterators of two different ones.
  const std::vector<Collateral_Cas> familles = Lignes_Des_Familles("Dovrane", "Bretagne", "Armorique", true);
  // The rows shared with the other editors come after Dovrane's own.
  lignes.insert(lignes.end(), familles.begin(), familles.end());
  return lignes;
}
