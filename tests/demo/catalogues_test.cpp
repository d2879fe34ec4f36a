// Each demo catalogue opens in the program that edits it without a box, reads back as its
// sources say, and saves to the same bytes.

#include "suite_fixture.h"

#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/type_propriete.h"
#include "framework/gestfich_conteneur.h"
#include "platform/ansi/windows1252.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"
#include "test_support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using platform::vb::Variant;

// Checks the demo catalogues, one test run per catalogue code, by opening them, comparing them
// with the source texts they come from and saving them again. The code given as parameter selects
// the description that supplies the file names, the dialect, the source folder and the container
// setting. SetUp applies that setting before a test opens its first container. The tests then read
// through a store or a library object, and most end by checking that no box was shown.
class DemoCatalogueTest : public SuiteTest, public ::testing::WithParamInterface<std::string> {
 protected:
  const demo::Catalogue_Demo& catalogue() const { return Catalogue(GetParam()); }
  void SetUp() override { GESTFICH::Conteneur_Avec_Archive(catalogue().programme.conteneur_avec_archive); }
  fs::path Sources() const { return fs::path(DEMO_SOURCES_DIR) / "catalogues" / catalogue().dossier_source; }
  // The name is taken by value because the opening needs a variable it can fill in. A failed
  // ASSERT leaves this helper but not the test that called it.
  void Ouvrir(CLS_Bib_ouverture& magasin, std::string fichier) const {
    ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false)) << fichier;
  }
};

TEST_P(DemoCatalogueTest, OpensThroughTheLibraryObjectAsStandardAndAsTheStudysCopy) {
  // Two openings: with everything empty, which must lead to the standard catalogue, and with the
  // study's own file and name.
  for (const auto& [fichier, etude, titre] :
       {std::tuple<std::string, std::string, std::string>{"", "", ""},
        {Etude() + catalogue().Nom_Etude(), "DEMO", "DEMO : Catalogue de l'étude DEMO"}}) {
    CLS_Bibliotheque bibliotheque(catalogue().bibliotheque);
    std::unique_ptr<CLS_Bib_ouverture> magasin;
    std::int32_t type = catalogue().type;
    ASSERT_TRUE(bibliotheque.creation(type, magasin, fichier, etude, "")) << fichier;
    EXPECT_EQ(bibliotheque.Code_bibli(), catalogue().code);
    // The title is compared for the study's copy alone; the standard case gives none to expect.
    if (!titre.empty()) {
      EXPECT_EQ(bibliotheque.titre(), titre);
    }
    EXPECT_EQ(bibliotheque.Fichier_Etude(1)->Nom_Stockage(),
              fichier.empty() ? catalogue().Nom_Standard() : catalogue().Nom_Etude());
    // Setting 14 holds the name of the study, and is empty for the standard.
    EXPECT_EQ(platform::vb::CStr(magasin->Parametrage_get(14, 0)), etude);
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

// The value the sources give a property, in the form the store reads it back.
void Valeur_Attendue(std::int32_t type, const std::string& format, const std::string& texte, const Variant& lue,
                     const std::string& ou) {
  if (type == Type_Texte) {
    // A value that is no text is replaced by a marker, so the check fails with a readable message
    // instead of reading text from a number.
    EXPECT_EQ(lue.IsString() ? lue.StringValue() : "<non texte>", texte) << ou;
  } else if (type == Type_Reel || type == Type_Reel_Positif) {
    // The source number is rounded to float first, to the precision expected of the value read,
    // and the small margin absorbs what difference is left.
    EXPECT_NEAR(lue.NumberValue(), static_cast<float>(std::stod(texte)), 1e-4) << ou;
  } else if (format == "dd/mm/yyyy") {
    // A date is read back as a number, so the source text is parsed to one before comparing.
    EXPECT_EQ(lue.NumberValue(), *platform::vb::ParseDate(texte)) << ou;
  } else {
    EXPECT_EQ(lue.NumberValue(), std::stod(texte)) << ou;
  }
}

TEST_P(DemoCatalogueTest, EveryRecordReadsBackAsInItsSources) {
  CLS_Bib_ouverture magasin(catalogue().bibliotheque.dialecte);
  Ouvrir(magasin, Parametrage() + catalogue().Nom_Standard());
  int tables = 0;
  for (const fs::directory_entry& entree : fs::directory_iterator(Sources())) {
    const std::string nom = entree.path().stem().string();
    // Each .csv file is one table named after the file, except these two, which hold no table
    // records.
    if (entree.path().extension() != ".csv" || nom == "parametres" || nom == "icones") continue;
    ++tables;
    std::int16_t numero = 0;
    // The number is zero and the name decides: departements.csv would load the table DEPARTEMENTS.
    ASSERT_TRUE(magasin.Fichier_Propriete_charge(platform::vb::UCase(nom), numero)) << nom;
    const demo::Tableau_Source source = demo::Tableau_Lire(entree.path());
    for (std::size_t r = 0; r < source.lignes.size(); ++r) {
      for (std::int16_t p = 1; p <= magasin.Propriete_Nombre(); ++p) {
        // The column is found by its heading, so the order of columns in the source need not
        // follow that of the properties.
        const auto colonne = std::find(source.entete.begin(), source.entete.end(), magasin.Propriete_designation(p));
        ASSERT_NE(colonne, source.entete.end()) << nom << " : " << magasin.Propriete_designation(p);
        // Code 0 asks for the record by its position, which counts from 1 where the rows count
        // from 0. The variable is set anew for each property, since the call takes it by
        // reference.
        std::int32_t n = static_cast<std::int32_t>(r + 1);
        Valeur_Attendue(magasin.Propriete_type(p), magasin.Propriete_affichage_format(p),
                        source.lignes[r][static_cast<std::size_t>(colonne - source.entete.begin())],
                        magasin.Element_Charge(p, std::int16_t{0}, n),
                        nom + ", enregistrement " + std::to_string(r + 1) + ", propriété " + std::to_string(p));
      }
    }
    // Asks for one position past the last row: with 3 rows, record 4 must give 0, or the table
    // holds more than its source.
    std::int32_t apres = static_cast<std::int32_t>(source.lignes.size() + 1);
    EXPECT_EQ(magasin.Element_Charge(0, std::int16_t{0}, apres).NumberValue(), 0) << nom << " : enregistrements en trop";
  }
  // Without a single table found, the loop would have compared nothing and the test would still
  // pass.
  EXPECT_GE(tables, 1);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_P(DemoCatalogueTest, TheFamiliesFileIsItsSourceText) {
  CLS_Bib_ouverture magasin(catalogue().bibliotheque.dialecte);
  Ouvrir(magasin, Parametrage() + catalogue().Nom_Standard());
  std::string attendu;
  // Every line gets its line end, the last one included.
  for (const std::string& ligne : demo::Lignes_Lire(Sources() / "chemises.txt")) attendu += ligne + "\r\n";
  // Read while the store is still open, since its working files go away with it.
  std::ifstream flux(platform::files::HostPath(platform::app::Identity().temp_folder + magasin.Fichier_Nom_temporaire() + "CHE.CNC"),
                     std::ios::binary);
  const std::string lu(std::istreambuf_iterator<char>(flux), {});
  // The source is UTF-8 and the working file Windows-1252, so the expected text is converted
  // before the comparison.
  EXPECT_EQ(lu, platform::ansi::FromUtf8(attendu));
}

TEST_P(DemoCatalogueTest, SavesToTheSameBytesAndReopens) {
  const test_support::TempFolder ailleurs;
  const std::string copie = ailleurs.windows("COPIE.CAT");
  {
    // The block ends this store before the copy is opened by another.
    CLS_Bib_ouverture magasin(catalogue().bibliotheque.dialecte);
    Ouvrir(magasin, Parametrage() + catalogue().Nom_Standard());
    ASSERT_TRUE(magasin.Fichier_base_enregistre(copie));
  }
  const auto octets = [](const fs::path& chemin) {
    // Binary mode, so that no line end is translated and the comparison is of the true bytes.
    std::ifstream flux(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(flux), {});
  };
  EXPECT_EQ(octets(ailleurs.host() / "COPIE.CAT"), octets(Suite_Demo() / "PARAMETR" / catalogue().Nom_Standard()));
  CLS_Bib_ouverture reouvert(catalogue().bibliotheque.dialecte);
  Ouvrir(reouvert, copie);
  EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Catalogues, DemoCatalogueTest, ::testing::Values("DEPARTEMENTS", "SITES", "STATIONS", "PAC"),
                         Nom_Du_Code());

}  // namespace
