// The queue file read as the spooler composes it: the same pages as the job read whole,
// from a file deleted once open, and a file cut short after it was opened.

#include "impression_essai.h"
#include "spooler/composition.h"
#include "spooler/file_impression.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace print = platform::print;
using impression_essai::Enregistrement;
using spooler::Enregistrements;

const print::PageSize kA4;
constexpr std::size_t kLongueur = Enregistrement_Impression::kLongueur;

struct Forme {
  int rangees = 0;
  int blancs_toutes = 0;       // a blank record after every this many rows; 0 none
  int titres_encore = 0;       // the row before which the titles come again, longer; 0 never
  bool fin_de_rapport = false;  // the job keeps the layout's third section
};

// The layout's part (6 records, 8 with the closing section), then a line, a table of two
// columns (its header, its title row, then the cells of row r at 2r - 2 and 2r - 1 after
// them) and a last line, then the blank records left of the layout's copy.
Enregistrements Travail(const Forme& forme) {
  Enregistrements e = {Enregistrement(0, 0, "Mise en forme"), Enregistrement(0, 0)};
  e[1].X = e[1].Y = e[1].Attributs = e[1].Remplissage = 1000;
  for (const char* section : {"Haut", "Bas", "Fin"}) {
    if (!forme.fin_de_rapport && section == std::string("Fin")) break;
    e.push_back(Enregistrement(Nature_Ligne, 0, section));
    e.push_back(Enregistrement(Nature_Saut, 0));
  }
  if (!forme.fin_de_rapport) e.back().Attributs = 1;
  e.push_back(Enregistrement(Nature_Ligne, 0, "Liste"));
  e.push_back(Enregistrement(Nature_Titre, 0));
  const auto titres = [&](const std::string& code, int y) {
    for (const std::string& texte : {code, std::string("Nom")}) {
      e.push_back(Enregistrement(Nature_Titre, static_cast<std::int16_t>(&texte == &code ? 1 : 2), texte));
      e.back().Y = y;
    }
  };
  titres("Code", 0);
  for (int r = 1; r <= forme.rangees; ++r) {
    if (r == forme.titres_encore) titres("Codetrèslongdesstations", r);
    for (const char* colonne : {"A", "B"}) {
      e.push_back(Enregistrement(Nature_Donnee, colonne[0] == 'A' ? 1 : 2, std::string(colonne) + " " + std::to_string(r)));
      e.back().Y = r;
    }
    if (forme.blancs_toutes > 0 && r % forme.blancs_toutes == 0) e.push_back(Enregistrement(Nature_Vide, 0));
  }
  e.push_back(Enregistrement(Nature_Ligne, 0, "Fin de liste"));
  e.insert(e.end(), 3, Enregistrement(Nature_Vide, 0));
  return e;
}

// Each drawing of each page, where it stands.
std::vector<std::vector<std::string>> Dessins(print::PageSource& pages) {
  while (pages.MakeMore()) {
  }
  std::vector<std::vector<std::string>> dessins;
  for (std::size_t p = 0; p < pages.Made(); ++p) {
    dessins.emplace_back();
    for (const print::Drawing& d : pages.At(p).drawings) {
      if (const auto* t = std::get_if<print::Text>(&d)) {
        dessins.back().push_back(t->text + " @" + std::to_string(t->box.left) + "," + std::to_string(t->box.top) + " " +
                                 std::to_string(t->box.width));
      } else if (const auto* l = std::get_if<print::Line>(&d)) {
        dessins.back().push_back("trait " + std::to_string(l->x1) + "," + std::to_string(l->y1) + " " +
                                 std::to_string(l->x2) + "," + std::to_string(l->y2));
      }
    }
  }
  return dessins;
}

std::vector<std::vector<std::string>> Dessins_Du_Travail_Entier(const Enregistrements& enregistrements) {
  spooler::Travail_Impression travail;
  std::string erreur;
  EXPECT_TRUE(spooler::Travail_Lire(enregistrements, travail, erreur)) << erreur;
  spooler::Composition composition(travail, kA4);
  return Dessins(composition);
}

// A queue file written in a folder of its own, then opened.
struct File_Ouverte {
  explicit File_Ouverte(const Enregistrements& enregistrements) {
    dossier.Write("~~IMPA1.TMP", impression_essai::Octets(enregistrements));
    ouverte = file.Ouvrir(dossier.windows("~~IMPA1.TMP"), travail, erreur);
  }
  fs::path Chemin() const { return dossier.host() / "~~IMPA1.TMP"; }

  const test_support::TempFolder dossier;
  spooler::File_Impression file;
  spooler::Travail_Impression travail;
  std::string erreur;
  bool ouverte = false;
};

struct Cas_Forme {
  const char* nom;
  Forme forme;
};

class QueueFileStream : public ::testing::TestWithParam<Cas_Forme> {};

TEST_P(QueueFileStream, ComposesThePagesOfTheJobReadWholeFromAFileDeletedOnceOpen) {
  const Enregistrements enregistrements = Travail(GetParam().forme);
  File_Ouverte file(enregistrements);
  ASSERT_TRUE(file.ouverte) << file.erreur;
  fs::remove(file.Chemin());
  spooler::Composition composition(file.travail, file.file, kA4);
  const auto dessins = Dessins(composition);
  EXPECT_EQ(dessins, Dessins_Du_Travail_Entier(enregistrements));
  EXPECT_GT(dessins.size(), 1u);
  EXPECT_EQ(composition.Progress(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, QueueFileStream,
    ::testing::Values(Cas_Forme{"ATableOverManyBlocks", {.rangees = 2000}},
                      Cas_Forme{"BlankRecordsInsideATable", {.rangees = 900, .blancs_toutes = 7}},
                      Cas_Forme{"TitlesFurtherDownWidenTheColumnsFromTheFirstPage", {.rangees = 1500, .titres_encore = 1200}},
                      Cas_Forme{"TheClosingSectionKept", {.rangees = 100, .fin_de_rapport = true}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Cuts past the first block of records, which the opening reads.
struct Cas_Coupure {
  const char* nom;
  std::size_t cellules_entieres;  // the table's cells left whole
  std::size_t octets_en_plus;     // bytes of the next record left
  bool apres_premiere_page;       // cut once the first page is made, else before composing
  std::string dernier_texte;
};

class QueueFileCutShort : public ::testing::TestWithParam<Cas_Coupure> {};

// What the preview shows of a file cut short once open: the pages of its whole records,
// without a crash.
TEST_P(QueueFileCutShort, EndsTheDocumentAtItsLastWholeRecord) {
  const Cas_Coupure& cas = GetParam();
  const Enregistrements enregistrements = Travail({.rangees = 2000});
  const std::size_t entiers = 10 + cas.cellules_entieres;
  File_Ouverte file(enregistrements);
  ASSERT_TRUE(file.ouverte) << file.erreur;
  spooler::Composition composition(file.travail, file.file, kA4);
  if (cas.apres_premiere_page) {
    ASSERT_TRUE(composition.MakeMore());
  }
  fs::resize_file(file.Chemin(), entiers * kLongueur + cas.octets_en_plus);

  const auto dessins = Dessins(composition);
  EXPECT_EQ(composition.Progress(), 1.0);
  ASSERT_FALSE(dessins.empty());
  EXPECT_EQ(dessins.back().back().substr(0, cas.dernier_texte.size() + 1), cas.dernier_texte + " ");
  const Enregistrements gardes(enregistrements.begin(), enregistrements.begin() + static_cast<std::ptrdiff_t>(entiers));
  EXPECT_EQ(dessins, Dessins_Du_Travail_Entier(gardes));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, QueueFileCutShort,
    ::testing::Values(Cas_Coupure{"InTheMiddleOfARecordOfARow", 3001, 100, false, "A 1501"},
                      Cas_Coupure{"BetweenTwoRows", 3000, 0, false, "B 1500"},
                      Cas_Coupure{"WhileThePagesAreMade", 3001, 200, true, "A 1501"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
