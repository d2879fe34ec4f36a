// The rows of Mistrel on its demo stations: STATIONS_METEO (1 N°, 2 Code UNIQUE of width 4,
// 3 Nom, 7 Département STANDARD), TEMPERATURE (1 data type, 2 the station's N°, 3 column,
// 4 value), families "Littoral" and "Montagne".
#include "collateral_gestes.h"
#include "collateral_lignes.h"

#include "test_support/catalogue_attendu.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/variant.h"
#include "stations/principale_mistrel.h"


namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;
using test_support::CatalogueSnapshot;
using test_support::SnapshotRecord;
using test_support::SnapshotTable;

// The preparations name the tree branch by this tag, while the expectations use the stored value
// "75".
const std::string kParis = "##F75##";  // PARIS-MONTSOURIS's département
// Numbers serve to find an element in the tree; the snapshots hold text, so the expectations write
// the same station as "7150".
constexpr std::int16_t kMontsouris = 7150;
constexpr std::int16_t kBrest = 7110;  // BREST-GUIPAVAS, in "Littoral" and the Finistère
const char* kCodeTenu = "Attention, l'élément 7150 existe déjà dans la base de destination !";

SnapshotTable& Stations(CatalogueSnapshot& c) { return c.Table("STATIONS_METEO"); }
SnapshotTable& Lignes(CatalogueSnapshot& c) { return c.Table("TEMPERATURE"); }

// Property 2 of TEMPERATURE holds the station's N°, which is index 1 of a record. This link is
// what makes a deleted station take its lines with it.
const attendu::Lignes_De kLignes{.table = "TEMPERATURE", .propriete = 2};

void Station_Supprimee(CatalogueSnapshot& c, const std::string& code) { attendu::Supprime(c, "STATIONS_METEO", code, kLignes); }

// A copy of a station of `de` written into `vers` with its lines: a new code, its UNIQUE code
// made free in `vers`, its lines under the new code after the last line.
void Station_Copiee(const CatalogueSnapshot& de, CatalogueSnapshot& vers, const std::string& code) {
  // Both this table and the lines belong to `vers`; `de` is only read.
  SnapshotTable& stations = Stations(vers);
  // Kept in a variable because the station and each of its lines must carry the same new N°.
  const std::string nouveau = attendu::Code_Suivant(stations, vers.Parameter(24));
  SnapshotRecord copie = attendu::Enregistrement(de.Table("STATIONS_METEO"), code);
  copie[0] = nouveau;
  // The Code is made unique within a width of 4, against the target's stations and before the copy
  // is added to them.
  copie[1] = attendu::Unique(stations, 2, copie[1], 4, "STATIONS", 0);
  stations.records.push_back(copie);
  // Each line is copied by value, so renumbering it leaves the source intact. `de` and `vers` must
  // be different objects: adding to the table being walked could move its records and break the
  // loop. The paste row therefore passes a temporary copy of the study.
  for (SnapshotRecord ligne : de.Table("TEMPERATURE").records) {
    if (ligne[1] != code) continue;
    // Only the station's N° changes; the type, column and value stay as they are, and the lines
    // keep their order.
    ligne[1] = nouveau;
    Lignes(vers).records.push_back(ligne);
  }
}

// The cast is not checked at run time, so this may be called only when the shown window is
// Mistrel's, as in the rows below.
principale_mistrel& Mistrel(CollateralTest& t) { return static_cast<principale_mistrel&>(t.Fenetre()); }

// The column comes before the row. The click chooses the cell that receives the typing, and Return
// commits it.
void Saisir(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, const std::string& texte) {
  user::ClickCell(grille, col, row);
  user::Type(grille, texte);
  user::PressKey(grille, platform::ui::vbKeyReturn);
}

// Formats a single-precision number as CStr does, so the expectations start from numbers and not
// from hand-written decimal text.
std::string Texte(float valeur) { return platform::vb::CStr(Variant(valeur)); }

// The import file: two stations of the Finistère, each with three frequency values and one
// monthly value, as 90-line blocks.
struct Station_Importee {
  // Serves as both the N° and the Code of the imported station.
  std::string numero;
  // Written to the file with blanks around it, but expected in the table without them.
  std::string nom;
};
const std::vector<Station_Importee> kImportees{{"8001", "KERLAZ"}, {"8002", "LANVEOC"}};

std::string Fichier_Import(CollateralTest& t) {
  std::string texte;
  for (const Station_Importee& station : kImportees) {
    // These seven lines fill, in order, the number and Code, then properties 3, 7, 4, 13, 5 and 6.
    // The decimals use a comma in "94,5" and a point in "48.44", and both are expected to be read
    // as numbers.
    std::vector<std::string> lignes{station.numero, "  " + station.nom + " ", "29", "94,5", "48.44", "-4", "2390"};
    // Brings the block to 90 lines, so the indexes below, up to 89, exist. The zeros that remain
    // must give no line in TEMPERATURE.
    lignes.resize(90, "0");
    // The frequencies start at index 7 with -25 °C and advance one degree per line: index 7 + 13 =
    // 20 is -12 °C, and 7 + 43 = 50 is 18 °C, just before the monthly values.
    lignes[7 + 0] = "0,5";   // -25 °C
    lignes[7 + 13] = "3";    // -12 °C
    lignes[7 + 43] = "1,5";  // 18 °C
    // Monthly values start at index 51, three per month. July has six months before it, and the
    // third value is 2 further on: 51 + 18 + 2 = 71. It is stored as type 4.
    lignes[51 + 3 * 6 + 2] = "19,25";  // July, type 4
    // The last three lines become properties 14, 15 and 16.
    lignes[87] = "0.42";
    lignes[88] = "0.49";
    lignes[89] = "0.92";
    // The blocks follow each other with nothing between them, so the reader can tell where a
    // station ends only by its 90 lines.
    for (const std::string& ligne : lignes) texte += ligne + "\r\n";
  }
  t.Suite().Ecrire("IMPORT.TXT", texte);
  return t.Suite().principal + "IMPORT.TXT";
}

// The first k stations of the file, each with its lines.
void Stations_Importees(CatalogueSnapshot& c, int k) {
  // k may run from 0, which adds nothing, to 2, the size of kImportees. The import row uses it
  // both for the full result and for an import that stopped after k stations.
  for (int s = 0; s < k; ++s) {
    const Station_Importee& station = kImportees[static_cast<std::size_t>(s)];
    // The number comes from the file as it stands; Code_Suivant plays no part, unlike in the rows
    // that add or copy a station.
    Stations(c).records.push_back(attendu::Nouveau(
        Stations(c), station.numero,
        {{2, station.numero}, {3, station.nom}, {4, Texte(94.5F)}, {5, "-4"}, {6, "2390"}, {7, "29"},
         {13, Texte(48.44F)}, {14, Texte(0.42F)}, {15, Texte(0.49F)}, {16, Texte(0.92F)}}));
    // The non-zero values of the block, in file order: type 1 has the temperature as its column,
    // type 4 the month. Each station thus adds four lines, and two stations add eight.
    for (const auto& [type, colonne, valeur] :
         std::vector<std::tuple<std::string, std::string, float>>{{"1", "-25", 0.5F}, {"1", "-12", 3.0F}, {"1", "18", 1.5F},
                                                                   {"4", "7", 19.25F}}) {
      Lignes(c).records.push_back({type, station.numero, colonne, Texte(valeur)});
    }
  }
}

// "Stations importées : k." in a box, -1 when none says it.
int Stations_Dites(CollateralTest&, const std::vector<std::string>& boites) {
  const std::string marque = "Stations importées : ";
  // The mark may stand anywhere in a box, and the first box that has it decides. From "Stations
  // importées : 2." the rest is "2.", which Val reads as 2.
  for (const std::string& texte : boites) {
    const std::size_t position = texte.find(marque);
    if (position != std::string::npos) return static_cast<int>(platform::vb::Val(texte.substr(position + marque.size())));
  }
  return -1;
}

}  // namespace

// The expectations follow both tables: whatever removes or copies a station does the same to its
// lines in TEMPERATURE, while renaming or adding one leaves them alone. The grid rows do the
// reverse and touch a single line.
std::vector<Collateral_Cas> Lignes_Mistrel() {
  std::vector<Collateral_Cas> lignes{
      {.nom = "SupprimerUneStation",
       .editeur = "Mistrel",
       .commande = "delete PARIS-MONTSOURIS from its département",
       .change = "STATIONS_METEO loses 7150, TEMPERATURE loses the lines of 7150 only",
       .preparer = geste::Element_Choisi(kParis, kMontsouris),
       .commande_faite = geste::Suppression("Voulez-vous supprimer définitivement l'élément '7150 \\ PARIS-MONTSOURIS' ?"),
       .attendu = [](Catalogues& c) { Station_Supprimee(c.etude, "7150"); }},
      {.nom = "RetirerDeLaFamille",
       .editeur = "Mistrel",
       .commande = "delete BREST-GUIPAVAS from the family Littoral",
       .change = "the family Littoral loses 7110; no table changes",
       .preparer = geste::Element_Choisi("Littoral", kBrest),
       .commande_faite =
           geste::Suppression("Voulez-vous supprimer l'élément '7110 \\ BREST-GUIPAVAS' de la famille en cours ?"),
       .attendu = [](Catalogues& c) { attendu::Hors_De_La_Famille(c.etude, "Littoral", {"7110"}); },
       .defaut_pannes = "a failed removal from a family still takes the element off the tree"},
      {.nom = "Couper",
       .editeur = "Mistrel",
       .commande = "cut PARIS-MONTSOURIS from the tree's menu",
       .change = "STATIONS_METEO loses 7150, TEMPERATURE loses the lines of 7150 only",
       .preparer = geste::Element_Choisi(kParis, kMontsouris),
       .commande_faite = geste::Menu("Couper la sélection"),
       .attendu = [](Catalogues& c) { Station_Supprimee(c.etude, "7150"); }},
      {.nom = "Copier",
       .editeur = "Mistrel",
       .commande = "copy PARIS-MONTSOURIS",
       .change = "nothing",
       .preparer = geste::Element_Choisi(kParis, kMontsouris),
       .commande_faite = geste::Menu("Copier la sélection"),
       .attendu = [](Catalogues&) {},
       .annulable = false},
      {.nom = "Coller",
       .editeur = "Mistrel",
       .commande = "paste PARIS-MONTSOURIS, copied, into its département",
       .change = "STATIONS_METEO gains a copy of 7150 under a new N° and Code; TEMPERATURE gains the lines of 7150 "
                 "under the copy's N°",
       .preparer = geste::Copie_Puis_Sa_Famille(kParis, kMontsouris),
       .commande_faite = geste::Menu("Coller la sélection mémorisée", kCodeTenu),
       .attendu = [](Catalogues& c) { Station_Copiee(CatalogueSnapshot(c.etude), c.etude, "7150"); },
       .codes_nouveaux = true},
      {.nom = "Ajouter",
       .editeur = "Mistrel",
       .commande = "add a station in the département of Paris",
       .change = "STATIONS_METEO gains one station of département 75, its Code the first free one; TEMPERATURE "
                 "unchanged",
       .preparer = geste::Famille_Choisie(kParis),
       .commande_faite = geste::Ajout(),
       .attendu =
           [](Catalogues& c) {
             // The new station gets its N°, its Code and the département "75" of the chosen
             // branch, and no line in TEMPERATURE.
             SnapshotTable& stations = Stations(c.etude);
             stations.records.push_back(attendu::Nouveau(
                 stations, attendu::Code_Suivant(stations, c.etude.Parameter(24)),
                 {{2, attendu::Unique(stations, 2, "", 4, "STATIONS", 0)}, {7, "75"}}));
           },
       .codes_nouveaux = true},
      {.nom = "ModifierLeNom",
       .editeur = "Mistrel",
       .commande = "type a new name into PARIS-MONTSOURIS's record sheet",
       .change = "the Nom of 7150 only",
       .preparer = geste::Element_Choisi(kParis, kMontsouris, "Techniques"),
       .commande_faite = geste::Champ(3, "MONTSOURIS"),
       .attendu = [](Catalogues& c) { Stations(c.etude).Record("7150")[2] = "MONTSOURIS"; },
       .retour = geste::Champ(3, "PARIS-MONTSOURIS")},
      {.nom = "FrequenceNouvelle",
       .editeur = "Mistrel",
       .commande = "type the days at -12 °C, which has no line, on PARIS-MONTSOURIS's \"Fréquence\" page",
       .change = "TEMPERATURE gains the line (1, 7150, -12); nothing else",
       .preparer = geste::Element_Choisi(kParis, kMontsouris, "FREQUENCE"),
       .commande_faite = [](CollateralTest& t, Script&) { Saisir(Mistrel(t).vaSpread2(0), 14, 1, "3"); },
       .attendu = [](Catalogues& c) { Lignes(c.etude).records.push_back({"1", "7150", "-12", "3"}); }},
      {.nom = "Frequence",
       .editeur = "Mistrel",
       .commande = "type the days at -5 °C on PARIS-MONTSOURIS's \"Fréquence\" page",
       .change = "the line (1, 7150, -5) takes its new value; nothing else",
       .preparer = geste::Element_Choisi(kParis, kMontsouris, "FREQUENCE"),
       .commande_faite = [](CollateralTest& t, Script&) { Saisir(Mistrel(t).vaSpread2(0), 21, 1, "0,25"); },
       .attendu =
           [](Catalogues& c) {
             // The grid's column is the temperature plus 26: -5 °C is column 21, as -12 °C is
             // column 14 in the row before. This line already exists, so its value is replaced,
             // where the row before adds one.
             for (SnapshotRecord& ligne : Lignes(c.etude).records) {
               // Type, station and column together identify a line; a test on fewer of them would
               // change other values too.
               if (ligne[0] == "1" && ligne[1] == "7150" && ligne[2] == "-5") ligne[3] = Texte(0.25F);
             }
           }},
      {.nom = "Mensuelle",
       .editeur = "Mistrel",
       .commande = "type July's temperature on PARIS-MONTSOURIS's \"Donnée mensuelle\" page",
       .change = "the line (4, 7150, 7) takes its new value; nothing else",
       .preparer = geste::Element_Choisi(kParis, kMontsouris, "DM"),
       .commande_faite = [](CollateralTest& t, Script&) { Saisir(*Mistrel(t).vaSpread3, 3, 7, "19,5"); },
       .attendu =
           [](Catalogues& c) {
             // This grid has the months as rows, so July is row 7, and its column 3 holds type 4.
             for (SnapshotRecord& ligne : Lignes(c.etude).records) {
               if (ligne[0] == "4" && ligne[1] == "7150" && ligne[2] == "7") ligne[3] = Texte(19.5F);
             }
           }},
      {.nom = "SupprimerDepartement",
       .editeur = "Mistrel",
       .commande = "delete the family of the département PARIS",
       .change = "STATIONS_METEO loses the stations of département 75, TEMPERATURE their lines only",
       .preparer = geste::Famille_Choisie(kParis),
       .commande_faite =
           geste::Menu("Supprimer la Famille", "La suppression de la famille 'PARIS' effacera TOTALEMENT ses éléments du fichier"),
       .attendu =
           [](Catalogues& c) {
             // The list of codes is complete before the first deletion, which changes the table it
             // was read from. Index 6 is property 7, the département; each deletion also removes
             // that station's lines.
             for (const std::string& code :
                  attendu::Valeurs(Stations(c.etude), 1, [](const SnapshotRecord& r) { return r[6] == "75"; })) {
               Station_Supprimee(c.etude, code);
             }
           }},
      {.nom = "Importer",
       .editeur = "Mistrel",
       .commande = "import two stations with \"Command1\"",
       .change = "STATIONS_METEO gains 8001 and 8002, TEMPERATURE gains their non-zero values only",
       .commande_faite =
           [](CollateralTest& t, Script& s) {
             // The import file is written when the command runs, and its path is given to the
             // script before the click on Command1 asks for a file.
             s.Fichier(Fichier_Import(t));
             user::Click(t.Fenetre().Command1);
           },
       .attendu = [](Catalogues& c) { Stations_Importees(c.etude, 2); },
       .unites = 2,
       .attendu_jusqu_a = [](Catalogues& c, int k) { Stations_Importees(c.etude, k); },
       .compte_dit = Stations_Dites},
      {.nom = "TransfererAvecLignes",
       .editeur = "Mistrel",
       .commande = "transfer PARIS-MONTSOURIS into its département of the second library",
       .change = "the library's STATIONS_METEO gains a copy of 7150, its TEMPERATURE the lines of 7150 under the "
                 "copy's N°; the study unchanged",
       .mode = "TRANSFERT",
       .preparer = geste::Transfert_Choisi(kParis, kMontsouris),
       .commande_faite = geste::Transfert(kCodeTenu),
       .attendu = [](Catalogues& c) { Station_Copiee(c.etude, c.bibliotheque, "7150"); },
       .codes_nouveaux = true,
       .question_fermeture = "Voulez-vous conserver les modifications apportées au fichier 'Liste des Stations météo' ?"},
  };
  // The last argument is true because Mistrel's menu makes the new family itself, without a
  // dialog, so the shared rows cover "Nouvelle Famille" here.
  const std::vector<Collateral_Cas> familles = Lignes_Des_Familles("Mistrel", "Littoral", "Côtes", true);
  lignes.insert(lignes.end(), familles.begin(), familles.end());
  return lignes;
}
