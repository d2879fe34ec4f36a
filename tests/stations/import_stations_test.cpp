// The station text import through Mistrel's shown window on the demo stations: files written
// by the tests, imported by a click on Command1; after each, the new stations and their detail
// lines against what the file holds, and one undo that takes them all back.
#include "mistrel_demo.h"

#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "framework/gestdde.h"
#include "platform/ui/idle.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/locale.h"
#include "platform/vb/strings.h"
#include "stations/ligne_detail_station.h"
#include "test_support/catalogue_membres.h"
#include "test_support/file_size_limit.h"
#include "test_support/window_check.h"

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;
using test_support::Entier_Lu;
using test_support::Membres_Attendus;
using test_support::Membres_Lire;
using test_support::Membres_Relus;

// The most memory the test process has held so far, in kilobytes.
long Pic_Memoire_Ko() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One block of the file: the station's lines as the test writes them.
struct Bloc {
  std::vector<std::string> lignes;

  explicit Bloc(const std::string& numero, const std::string& nom = "ESSAI") {
    lignes = {numero, "  " + nom + " ", "29", "94,5", "48.44", "-4", "2390"};
    lignes.resize(90, "0");
    lignes[87] = "0.42";
    lignes[88] = "0.49";
    lignes[89] = "0.92";
  }
  // Days at that temperature, month m of the series of type s.
  Bloc& Jours(int temperature, const std::string& texte) {
    lignes[static_cast<std::size_t>(7 + temperature + 25)] = texte;
    return *this;
  }
  Bloc& Mois(int m, int s, const std::string& texte) {
    lignes[static_cast<std::size_t>(51 + 3 * (m - 1) + (s - 2))] = texte;
    return *this;
  }
};

// A detail line as (type, column, value).
using Ligne = std::tuple<std::int16_t, double, double>;

class ImportStationsTest : public FenetreDemoTest {
 protected:
  void SetUp() override {
    platform::vb::SetDecimalSeparator(',');
    Demarrer(kMistrel);
    stations_avant_ = Stations();
    lignes_avant_ = Lignes_Table();
  }

  std::string Fichier(const std::vector<Bloc>& blocs, std::size_t lignes_coupees = 0) {
    std::string texte;
    std::vector<std::string> lignes;
    for (const Bloc& bloc : blocs) lignes.insert(lignes.end(), bloc.lignes.begin(), bloc.lignes.end());
    lignes.resize(lignes.size() - lignes_coupees);
    for (const std::string& ligne : lignes) texte += ligne + "\r\n";
    suite_->Ecrire("IMPORT.TXT", texte);
    return suite_->principal + "IMPORT.TXT";
  }
  std::string Fichier_Texte(const std::string& texte) {
    suite_->Ecrire("IMPORT.TXT", texte);
    return suite_->principal + "IMPORT.TXT";
  }
  // Chooses the file in the open dialog that a click on Command1 shows.
  void Importer(const std::string& chemin) {
    boxes.ExpectOpenFile(chemin);
    test_support::ClickSeen(fenetre->Command1);
    boxes.VerifyAndClear();
  }
  void Annuler() {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  }

  CLS_Bib_ouverture& Magasin() { return *fenetre->Bib_Ouverte[0]; }
  std::int32_t Stations() {
    return GESTDDE::Champ_Nombre(Magasin().Element_Liste_Retourne(1, "|", 0, Variant(), 0, 0, Variant(), 0), "|");
  }
  std::int32_t Lignes_Table() {
    const Table_Choisie detail(Magasin(), 2);
    return GESTDDE::Champ_Nombre(Magasin().Element_Liste_Retourne(0, "|", 0, Variant(), 0, 0, Variant(), 0), "|");
  }
  Variant Propriete(std::int32_t enregistrement, std::int16_t p) {
    return Magasin().Element_Charge(p, Variant(), enregistrement);
  }
  std::vector<Ligne> Lignes(std::int32_t code) {
    std::vector<Ligne> lignes;
    for (const Ligne_detail_station& l : Lignes_Station(Magasin(), static_cast<std::int16_t>(code), 0)) {
      lignes.emplace_back(l.type, l.colonne, l.donnee.NumberValue());
    }
    return lignes;
  }
  std::string Barre() { return fenetre->StatusBar1.Panels()(3).Text(); }

  // The station of record stations_avant_ + rang (from 1) holds the block under that code.
  void Station_Attendue(std::int32_t rang, const Bloc& bloc, std::int32_t code, const std::vector<Ligne>& lignes) {
    SCOPED_TRACE("station " + bloc.lignes[0]);
    const std::int32_t r = stations_avant_ + rang;
    EXPECT_EQ(Propriete(r, 1).NumberValue(), code);
    EXPECT_EQ(platform::vb::Trim(platform::vb::CStr(Propriete(r, 2))), std::to_string(code));
    EXPECT_EQ(platform::vb::Trim(platform::vb::CStr(Propriete(r, 3))), platform::vb::Trim(bloc.lignes[1]));
    EXPECT_EQ(Propriete(r, 7).NumberValue(), 29);
    EXPECT_FLOAT_EQ(static_cast<float>(Propriete(r, 4).NumberValue()), 94.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(Propriete(r, 13).NumberValue()), 48.44f);
    EXPECT_EQ(Propriete(r, 5).NumberValue(), -4);
    EXPECT_EQ(Propriete(r, 6).NumberValue(), 2390);
    EXPECT_FLOAT_EQ(static_cast<float>(Propriete(r, 16).NumberValue()), 0.92f);
    EXPECT_EQ(Lignes(code), lignes);
  }
  // One undo leaves the catalogue with the stations and lines it had.
  void Annuler_Tout() {
    Annuler();
    EXPECT_EQ(Stations(), stations_avant_);
    EXPECT_EQ(Lignes_Table(), lignes_avant_);
  }

  std::int32_t stations_avant_ = 0;
  std::int32_t lignes_avant_ = 0;
};

TEST_F(ImportStationsTest, TwoBlocksBecomeTwoStationsWithTheirLinesAndOneUndoTakesThemBack) {
  const Bloc premier = Bloc("7900", "ROSTRENEN").Jours(-25, "12,5").Jours(18, "12.5").Mois(3, 4, "3,5");
  // "12,5" is station 12 for the plain reading of line 1.
  const Bloc second = Bloc("12,5", "CARHAIX").Jours(0, "1").Mois(12, 2, " 7 ");
  Importer(Fichier({premier, second}));
  ASSERT_EQ(Stations(), stations_avant_ + 2);
  Station_Attendue(1, premier, 7900, {{1, -25, 12.5}, {1, 18, 12.5}, {4, 3, 3.5}});
  Station_Attendue(2, second, 12, {{1, 0, 1}, {2, 12, 7}});
  EXPECT_EQ(Barre(), "CARHAIX");
  EXPECT_FALSE(fenetre->gauge.Visible());
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
  Annuler_Tout();
}

TEST_F(ImportStationsTest, ANumberTakenOrThatNoCodeHoldsKeepsTheStoresCodeWithItsLines) {
  const std::vector<Ligne> lignes_7005 = Lignes(7005);
  // 7005 is a demo station; the second 7900 is the first one's by then.
  const std::vector<Bloc> blocs = {Bloc("7005").Jours(-10, "2"), Bloc("7900").Jours(-9, "3"),
                                   Bloc("7900").Jours(-8, "4"), Bloc("40000").Jours(-7, "5"),
                                   Bloc("0").Jours(-6, "6")};
  Importer(Fichier(blocs));
  ASSERT_EQ(Stations(), stations_avant_ + 5);
  std::vector<std::int32_t> codes;
  for (std::int32_t rang = 1; rang <= 5; ++rang) {
    codes.push_back(static_cast<std::int32_t>(Propriete(stations_avant_ + rang, 1).NumberValue()));
  }
  EXPECT_EQ(codes[1], 7900);
  for (std::size_t k : {0u, 2u, 3u, 4u}) {
    EXPECT_NE(codes[k], 7005);
    EXPECT_NE(codes[k], 7900);
    Station_Attendue(static_cast<std::int32_t>(k + 1), blocs[k], codes[k],
                     {{1, -10 + static_cast<double>(k), 2 + static_cast<double>(k)}});
  }
  Station_Attendue(2, blocs[1], 7900, {{1, -9, 3}});
  EXPECT_EQ(Lignes(7005), lignes_7005);
  EXPECT_EQ(Barre(),
            "Numéro de station déjà pris ou impossible, la station garde le code du catalogue : 7005 devient " +
                std::to_string(codes[0]) + ", 7900 devient " + std::to_string(codes[2]) + ", 40000 devient " +
                std::to_string(codes[3]) + ", 0 devient " + std::to_string(codes[4]));
  Annuler_Tout();
}

TEST_F(ImportStationsTest, AShortLastBlockMakesNoStationAndTheStatusBarSaysSo) {
  const Bloc entier = Bloc("7900").Jours(5, "8");
  Importer(Fichier({entier, Bloc("7901").Jours(5, "9")}, 40));
  ASSERT_EQ(Stations(), stations_avant_ + 1);
  Station_Attendue(1, entier, 7900, {{1, 5, 8}});
  EXPECT_TRUE(Lignes(7901).empty());
  EXPECT_EQ(Barre(), "La dernière station du fichier, ligne 91, est incomplète : elle n'est pas importée.");
  Annuler_Tout();
}

struct Cas_Refus {
  const char* nom;
  std::size_t ligne;  // in the second block, from 0
  std::string texte;
  std::string montre;  // as the box shows it
};

class LigneRefuseeImport : public ImportStationsTest, public testing::WithParamInterface<Cas_Refus> {};

// The first block is imported, the box names the line of the second and shows it cut to a
// readable length, and one undo takes the import back.
TEST_P(LigneRefuseeImport, StopsAtItsBlockWithABoxAndWhatCameBeforeStaysUndoable) {
  const Cas_Refus& cas = GetParam();
  const Bloc entier = Bloc("7900").Jours(5, "8");
  Bloc refuse = Bloc("7901").Jours(5, "9");
  refuse.lignes[cas.ligne] = cas.texte;
  boxes.ExpectOpenFile(Fichier({entier, refuse, Bloc("7902")}));
  boxes.ExpectBox("La ligne " + std::to_string(91 + cas.ligne) + " du fichier n'est pas un nombre :\r" + cas.montre +
                  "\rL'importation s'arrête à la station de cette ligne ; les stations qui la précèdent sont "
                  "importées.");
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  ASSERT_EQ(Stations(), stations_avant_ + 1);
  Station_Attendue(1, entier, 7900, {{1, 5, 8}});
  EXPECT_TRUE(Lignes(7901).empty());
  Annuler_Tout();
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneRefuseeImport,
    testing::Values(Cas_Refus{"Word", 29, "beaucoup", "beaucoup"},
                    Cas_Refus{"NumberBeyondADouble", 0, "1e309", "1e309"},
                    Cas_Refus{"FourHundredDigits", 2, std::string(400, '9'), std::string(60, '9') + "…"},
                    Cas_Refus{"OneMegabyteLine", 3, std::string(1 << 20, 'x'), std::string(60, 'x') + "…"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A file of 100 MB is read a block at a time: its first block is imported and the reading
// stops at the second's refused line, the rest of the file never held in memory.
TEST_F(ImportStationsTest, AHundredMegabyteFileIsReadInBoundedMemory) {
  Bloc refuse = Bloc("7901");
  refuse.lignes[4] = "nord";
  std::string texte;
  for (const Bloc& bloc : {Bloc("7900"), refuse}) {
    for (const std::string& ligne : bloc.lignes) texte += ligne + "\r\n";
  }
  while (texte.size() < 100'000'000) texte += "12\r\n";
  const std::string chemin = Fichier_Texte(texte);
  texte = std::string();
  boxes.ExpectOpenFile(chemin);
  boxes.ExpectBoxStartingWith("La ligne 95 du fichier n'est pas un nombre :\rnord\r");
  const long pic_avant = Pic_Memoire_Ko();
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  EXPECT_LT(Pic_Memoire_Ko() - pic_avant, 50'000);
  EXPECT_EQ(Stations(), stations_avant_ + 1);
}

// Copies of a station's record fill the table up to `remplies` records, each copy under the
// code of its record; the codes of free codes left, of those whose text a 4-character "Code"
// holds.
struct Codes_Restants {
  std::int32_t libres = 0;
  std::int32_t courts = 0;
};

class ImportCatalogueRempli : public ImportStationsTest {
 protected:
  Codes_Restants Remplir(std::int32_t remplies) {
    const std::string modele = Magasin().Ligne_Element_charge(1);
    for (std::int32_t n = stations_avant_ + 1; n <= remplies; ++n) {
      Magasin().Ligne_Element_sauve(static_cast<std::int16_t>(n), modele);
    }
    return Restants();
  }
  Codes_Restants Restants() {
    Codes_Restants restants;
    for (std::int32_t code = 1; code <= 32000; ++code) {
      std::int32_t tenu = 0;
      Magasin().Element_Charge(0, Variant(static_cast<std::int16_t>(code)), tenu);
      if (tenu != 0) continue;
      ++restants.libres;
      if (code <= 9999) ++restants.courts;
    }
    return restants;
  }
  std::string Blocs_Sans_Numero(int nombre) {
    std::string texte;
    for (int k = 0; k < nombre; ++k) {
      for (const std::string& ligne : Bloc("0", "S" + std::to_string(k)).lignes) texte += ligne + "\r\n";
    }
    return Fichier_Texte(texte);
  }
  // The full catalogue closes without a word, and reopened holds the records up to `derniere`.
  void Fermer_Et_Relire(std::int32_t derniere) {
    boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", platform::app::Answer::Yes);
    fenetre->Unload();
    boxes.VerifyAndClear();
    CLS_Bib_ouverture relu(Profil_Bibliotheque_Mistrel().dialecte);
    std::string standard = suite_->principal + "PARAMETR\\STATIONS_STD.CAT";
    ASSERT_TRUE(relu.Fichier_base_ouvre(standard, "", false));
    std::int32_t enregistree = derniere;
    EXPECT_GT(relu.Element_Charge(0, Variant(), enregistree).NumberValue(), 0);
    std::int32_t apres = derniere + 1;
    EXPECT_EQ(relu.Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
  }
};

// Every code is held but those of the demo's first records, all of four digits or fewer: of
// 40,000 blocks, those that find a code are imported, the import stops at the next with one
// box and leaves no record without a code.
TEST_F(ImportCatalogueRempli, BeyondTheLastCodeTheImportStopsWithOneBoxAndLeavesNoBlankRecord) {
  const Codes_Restants avant = Remplir(32000);
  ASSERT_GE(avant.libres, 10);
  ASSERT_EQ(avant.courts, avant.libres);
  boxes.ExpectOpenFile(Blocs_Sans_Numero(40000));
  boxes.ExpectBox(
      "La base contient maintenant plus de 32000 enregistrements : l'importation s'arrête à la station de la ligne " +
      std::to_string(avant.libres * 90 + 1) + " du fichier.\rStations importées : " + std::to_string(avant.libres) + ".");
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  EXPECT_EQ(Restants().libres, 0);
  // The imported records follow the copies, each with its code, and nothing after them.
  const std::int32_t derniere = 32000 + avant.libres;
  for (std::int32_t n = 32001; n <= derniere; ++n) EXPECT_GT(Propriete(n, 1).NumberValue(), 0) << n;
  std::int32_t apres = derniere + 1;
  EXPECT_EQ(Magasin().Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
  Fermer_Et_Relire(derniere);
}

// In a catalogue of 31,990 stations the codes left above the demo's first records have five
// digits, which the 4-character "Code" cannot hold: the stations that find a shorter code are
// imported, each with its code whole, and the import stops at the next with one box, keeping
// no station with a code blank or cut. A station whose number is held ("8000") stops a later
// import at once.
TEST_F(ImportCatalogueRempli, WhenNoCodeLeftFitsTheCodeFieldTheImportStopsWithOneBoxAndKeepsNoCutCode) {
  const Codes_Restants avant = Remplir(31990);
  ASSERT_GE(avant.courts, 1);
  ASSERT_EQ(avant.libres, avant.courts + 10);
  const auto boite = [](std::int32_t importees) {
    return "Aucune valeur libre ne peut être donnée à la propriété 'Code' de la station de la ligne " +
           std::to_string(importees * 90 + 1) + " du fichier : l'importation s'arrête à cette station.\rStations "
           "importées : " + std::to_string(importees) + ".";
  };
  boxes.ExpectOpenFile(Blocs_Sans_Numero(avant.courts + 5));
  boxes.ExpectBox(boite(avant.courts));
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  const std::int32_t derniere = 31990 + avant.courts;
  for (std::int32_t n = 31991; n <= derniere; ++n) {
    const std::string code = platform::vb::Trim(platform::vb::CStr(Propriete(n, 2)));
    EXPECT_EQ(code, platform::vb::CStr(Propriete(n, 1))) << n;
    EXPECT_LE(code.size(), 4u) << n;
  }
  std::int32_t apres = derniere + 1;
  EXPECT_EQ(Magasin().Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
  EXPECT_EQ(Restants().libres, 10);

  boxes.ExpectOpenFile(Fichier({Bloc("8000"), Bloc("8001")}));
  boxes.ExpectBox(boite(0));
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  EXPECT_EQ(Magasin().Element_Charge(0, Variant(), apres), Variant(std::int16_t{0}));
  Fermer_Et_Relire(derniere);
}

// An import whose stations find no code writes nothing and takes no undo snapshot: after a
// first import, a second one of a station whose number is held, with no short code left,
// stops at once with its box, and "Annuler" still takes back the first import.
TEST_F(ImportCatalogueRempli, AnImportThatWritesNoStationLeavesTheChangeBeforeItUndoable) {
  const Codes_Restants avant = Remplir(31990);
  ASSERT_GE(avant.courts, 1);
  Importer(Blocs_Sans_Numero(avant.courts));
  ASSERT_EQ(Restants().courts, 0);
  ASSERT_TRUE(fenetre->Toolbar_principale.Buttons()("annule").Enabled());

  boxes.ExpectOpenFile(Fichier({Bloc("8000")}));
  boxes.ExpectBox("Aucune valeur libre ne peut être donnée à la propriété 'Code' de la station de la ligne 1 du "
                  "fichier : l'importation s'arrête à cette station.\rStations importées : 0.");
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();

  Annuler();
  EXPECT_EQ(Restants().courts, avant.courts);
  EXPECT_EQ(Restants().libres, avant.libres);
  Fermer_Et_Relire(31990);
}

// Looking at a station just imported gives its field the focus; with nothing typed there, the
// undo still takes the import back.
TEST_F(ImportStationsTest, LookingAtAnImportedStationKeepsTheImportUndoable) {
  Importer(Fichier({Bloc("7900", "ROSTRENEN")}));
  ASSERT_EQ(Stations(), stations_avant_ + 1);
  Fiche_Afficher();
  platform::ui::Node* station = nullptr;
  platform::ui::NodeCollection& noeuds = fenetre->TreeView1(0).Nodes();
  for (std::int32_t k = 1; k <= noeuds.Count() && station == nullptr; ++k) {
    if (noeuds(k).Key().find('F') != std::string::npos && noeuds(k).Key().find('D') == std::string::npos) {
      user::ExpandNode(fenetre->TreeView1(0), noeuds(k));
    }
    if (noeuds(k).Text().find("ROSTRENEN") != std::string::npos) station = &noeuds(k);
  }
  ASSERT_NE(station, nullptr);
  user::ClickNode(fenetre->TreeView1(0), *station);
  platform::vb::DoEvents();
  // The station's sheet is shown, not the family's; its name field is clicked, and left as it is.
  EXPECT_FALSE(fenetre->Fiche_intro->Visible());
  platform::ui::Saisie* nom = nullptr;
  for (std::int16_t k = fenetre->Saisie1.LBound(); k <= fenetre->Saisie1.UBound() && nom == nullptr; ++k) {
    if (fenetre->Saisie1.Exists(k) && fenetre->Saisie1(k).Tag() == "3") nom = &fenetre->Saisie1(k);
  }
  ASSERT_NE(nom, nullptr);
  test_support::ClickSeen(*nom);
  nom->SetFocus();
  platform::vb::DoEvents();
  EXPECT_EQ(platform::vb::Trim(nom->Text()), "ROSTRENEN");
  Annuler_Tout();
}

TEST_F(ImportStationsTest, AnEmptyFileOrNoFileChangesNothing) {
  for (const std::string& chemin : {Fichier({}), std::string(), suite_->principal + "ABSENT.TXT"}) {
    Importer(chemin);
    EXPECT_EQ(Stations(), stations_avant_) << chemin;
    EXPECT_FALSE(Magasin().Fichier_modifie()) << chemin;
    EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()("annule").Enabled()) << chemin;
  }
}

// While 500 stations are imported the window paints and runs its events: the gauge and the
// station's name show the progress, and the window takes no input until the end.
TEST_F(ImportStationsTest, FiveHundredStationsShowTheirProgressWhileTheWindowStaysResponsive) {
  std::vector<Bloc> blocs;
  for (int k = 0; k < 500; ++k) {
    Bloc bloc(std::to_string(10 + k), "STATION " + std::to_string(k));
    for (int t = -5; t < 15; ++t) bloc.Jours(t, std::to_string(k % 7 + 1));
    blocs.push_back(bloc);
  }
  struct Vu {
    std::int32_t stations = 0;
    bool jauge = false;
    bool active = true;
    std::string barre;
  };
  // Idle work runs at the import's first yield to the event loop.
  std::optional<Vu> vu;
  const std::string chemin = Fichier(blocs);
  boxes.ExpectOpenFile(chemin);
  EXPECT_EQ(user::ControlSeenAt(fenetre->Command1), &fenetre->Command1);
  platform::ui::CallWhenIdle([&] { vu = Vu{Stations(), fenetre->gauge.Visible(), fenetre->Enabled(), Barre()}; });
  user::Click(fenetre->Command1);
  boxes.VerifyAndClear();
  ASSERT_EQ(Stations(), stations_avant_ + 500);
  ASSERT_TRUE(vu.has_value());
  EXPECT_EQ(vu->stations, stations_avant_ + 1);
  EXPECT_TRUE(vu->jauge);
  EXPECT_FALSE(vu->active);
  EXPECT_EQ(vu->barre, "STATION 0");
  EXPECT_TRUE(fenetre->Enabled());
  EXPECT_FALSE(fenetre->gauge.Visible());
  EXPECT_EQ(Lignes(509).size(), 20u);
  test_support::CheckWindow(*fenetre, "mistrel_import", kPages);
}

// A disk that fills up while the stations are written, in the station table or in the detail
// table: one box tells it and how many stations were imported; the catalogue saved at the
// close holds those stations whole with their lines, and nothing of the station being written.
struct Cas_Disque_Plein {
  const char* nom;
  int jours;  // frequency values of each station, each a detail line
  // The room each file of the folder gets beyond its size, from the sizes of the station
  // table and of the detail table before the import.
  std::function<std::uintmax_t(std::uintmax_t stations, std::uintmax_t lignes)> limite;
  std::int32_t importees;
};

constexpr std::uintmax_t kStation = 174;  // bytes of a station record
constexpr std::uintmax_t kLigne = 12;     // bytes of a detail line

class ImportDisquePlein : public ImportStationsTest, public testing::WithParamInterface<Cas_Disque_Plein> {};

void PrintTo(const Cas_Disque_Plein& cas, std::ostream* os) { *os << cas.nom; }

TEST_P(ImportDisquePlein, StopsWithOneBoxAndKeepsTheStationsWrittenWhole) {
  const Cas_Disque_Plein& cas = GetParam();
  const std::string standard = suite_->principal + "PARAMETR\\STATIONS_STD.CAT";
  const Membres_Relus avant = Membres_Lire(standard, Dialecte_Mistrel());
  const std::uintmax_t stations = avant.at("DON1.CNC").size() * kStation;
  const std::uintmax_t lignes = avant.at("DON2.CNC").size() * kLigne;
  std::vector<Bloc> blocs;
  for (int k = 0; k < 600; ++k) {
    Bloc bloc(std::to_string(9000 + k), "PLEIN " + std::to_string(k));
    for (int t = -25; t < -25 + cas.jours; ++t) bloc.Jours(t, "1");
    blocs.push_back(bloc);
  }
  boxes.ExpectOpenFile(Fichier(blocs));
  boxes.ExpectBox("Disque plein : l'importation s'arrête à la station de la ligne " +
                  std::to_string(cas.importees * 90 + 1) + " du fichier.\rStations importées : " +
                  std::to_string(cas.importees) + ".");
  {
    const test_support::FileSizeLimit plein(cas.limite(stations, lignes));
    test_support::ClickSeen(fenetre->Command1);
  }
  boxes.VerifyAndClear();
  EXPECT_EQ(Stations(), stations_avant_ + cas.importees);

  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", platform::app::Answer::Yes);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
  for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  boxes.VerifyAndClear();
  ASSERT_FALSE(fenetre->Loaded());
  const Membres_Relus apres = Membres_Lire(standard, Dialecte_Mistrel());
  // The stations imported follow the catalogue's, each under its number, and their lines
  // follow the catalogue's lines.
  Membres_Relus attendu = avant;
  const std::vector<std::string>& stations_lues = apres.at("DON1.CNC");
  const std::vector<std::string>& lignes_lues = apres.at("DON2.CNC");
  ASSERT_EQ(stations_lues.size(), avant.at("DON1.CNC").size() + static_cast<std::size_t>(cas.importees));
  ASSERT_EQ(lignes_lues.size(), avant.at("DON2.CNC").size() + static_cast<std::size_t>(cas.importees * cas.jours));
  for (std::int32_t k = 0; k < cas.importees; ++k) {
    const std::string& station = stations_lues[avant.at("DON1.CNC").size() + static_cast<std::size_t>(k)];
    EXPECT_EQ(Entier_Lu(station, 0), 9000 + k);
    EXPECT_NE(station.find("PLEIN " + std::to_string(k)), std::string::npos) << k;
    attendu["DON1.CNC"].push_back(station);
  }
  for (std::size_t k = avant.at("DON2.CNC").size(); k < lignes_lues.size(); ++k) {
    const std::size_t rang = k - avant.at("DON2.CNC").size();
    EXPECT_EQ(Entier_Lu(lignes_lues[k], 2), 9000 + static_cast<int>(rang) / cas.jours) << k;
    attendu["DON2.CNC"].push_back(lignes_lues[k]);
  }
  Membres_Attendus(apres, attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ImportDisquePlein,
    testing::Values(
        // The station table fills up in the third group of stations, which have no lines.
        Cas_Disque_Plein{"InTheStationTable", 0,
                         [](std::uintmax_t stations, std::uintmax_t lignes) {
                           return std::max(stations + 357 * kStation + 98, lignes + kLigne);
                         },
                         257},
        // The detail table fills up with the second group's lines, its stations already written.
        Cas_Disque_Plein{"InTheDetailTable", 44,
                         [](std::uintmax_t stations, std::uintmax_t lignes) {
                           return std::max(lignes + 101 * 44 * kLigne + 5, stations + 257 * kStation);
                         },
                         1},
        // The first station's lines find no room.
        Cas_Disque_Plein{"AtTheFirstStation", 44,
                         [](std::uintmax_t stations, std::uintmax_t lignes) {
                           return std::max(lignes + 5, stations + kStation);
                         },
                         0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
