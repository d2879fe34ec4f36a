// Long jobs through the system's outputs, without a printer and on the offscreen platform:
// the preview shows its first pages while the rest is made and stops the work when it is
// closed; a PDF file follows its progress and is left out when the work is stopped.

#include "impression_essai.h"
#include "platform/print/outputs.h"
#include "spooler/composition.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace print = platform::print;
using impression_essai::Enregistrement;

// Both the compositions and the writers of the tests below receive this one page size, so the
// pages are composed for the same sheet they are shown or written on.
const print::PageSize kA4;

// A table of two columns and `rangees` rows, about thirty rows a page, below a page header.
spooler::Travail_Impression Long_Travail(int rangees) {
  spooler::Travail_Impression travail;
  travail.marges = {1000, 1000, 1000, 1000};
  travail.haut_de_page = {Enregistrement(Nature_Ligne, 0, "Haut de page")};
  travail.document = {Enregistrement(Nature_Titre, 0), Enregistrement(Nature_Titre, 1, "Code"),
                      Enregistrement(Nature_Titre, 2, "Nom")};
  for (int r = 0; r < rangees; ++r) {
    for (std::int16_t c = 1; c <= 2; ++c) {
      Enregistrement_Impression cellule = Enregistrement(Nature_Donnee, c, "Ligne " + std::to_string(r));
      // r = 0 gives 1 and r = 2999 gives 3000, so the two cells of a row share their value and no
      // two rows do.
      cellule.Y = r + 1;
      cellule.Taille = 10;
      travail.document.push_back(cellule);
    }
  }
  return travail;
}

TEST(LongJob, ThePreviewShowsItsFirstPagesBeforeTheLastIsMadeAndClosingItStopsTheWork) {
  const spooler::Travail_Impression travail = Long_Travail(20000);
  spooler::Composition composition(travail, kA4);
  int montrees = 0;
  std::size_t faites = 0;
  // The page count is taken before the window is closed, and Made() is read again once Preview has
  // returned, so work that went on after the closing would show in the second figure.
  print::Preview(composition, kA4, "Visualisation Longue", [&] {
    montrees = print::PreviewPageCount();
    faites = composition.Made();
    print::ClosePreview();
  });
  EXPECT_GE(montrees, 1);
  EXPECT_LT(composition.Progress(), 0.5) << "the work stopped with the window";
  // The same job composed in full gives the measure: 20000 rows at about thirty a page make some
  // 660 pages, so fewer than about 330 may be made.
  const std::size_t toutes = spooler::Pages_Composer(travail, kA4).size();
  EXPECT_LT(faites, toutes / 2);
  EXPECT_LT(composition.Made(), toutes / 2);
}

struct Cas_Pdf {
  const char* nom;
  int arret;  // the progress call that stops the work; 0 never
  bool ecrit;
};

class LongPdf : public ::testing::TestWithParam<Cas_Pdf> {};

TEST_P(LongPdf, FollowsItsProgressAndLeavesNoFileWhenStopped) {
  const Cas_Pdf& cas = GetParam();
  const test_support::TempFolder dossier;
  const fs::path pdf = dossier.host() / "long.pdf";
  const spooler::Travail_Impression travail = Long_Travail(3000);
  spooler::Composition composition(travail, kA4);
  std::vector<double> suivi;
  std::string erreur;
  const bool ecrit = print::WritePdf(composition, kA4, pdf.string(), "Long", erreur, [&](double fait) {
    suivi.push_back(fait);
    // The size after push_back is the number of the call, counted from 1. With arret 3 the third
    // call returns false and stops the work; with 0 the two never match and it runs to its end.
    return static_cast<int>(suivi.size()) != cas.arret;
  });
  EXPECT_EQ(ecrit, cas.ecrit);
  EXPECT_EQ(fs::exists(pdf), cas.ecrit);
  EXPECT_EQ(erreur, "") << "a stopped work is no failure";
  ASSERT_FALSE(suivi.empty());
  // Equal neighbours pass: the progress may stand still between two calls but may not go back.
  EXPECT_TRUE(std::is_sorted(suivi.begin(), suivi.end()));
  EXPECT_GT(suivi.front(), 0.0);
  if (cas.ecrit) {
    // 3000 rows make about a hundred pages, so a writer that told its progress only a few times
    // would fail here.
    EXPECT_GT(suivi.size(), 50u);
    EXPECT_EQ(suivi.back(), 1.0);
  } else {
    // Equality, not a bound: no further progress call may follow the one that returned false.
    EXPECT_EQ(suivi.size(), static_cast<std::size_t>(cas.arret));
    EXPECT_LT(composition.Progress(), 0.1);
  }
}

TEST(LongPdfFile, HoldsOnlyThePagesNotWrittenYet) {
  const test_support::TempFolder dossier;
  const spooler::Travail_Impression travail = Long_Travail(3000);
  spooler::Composition composition(travail, kA4);
  std::vector<std::size_t> tenues;
  std::string erreur;
  ASSERT_TRUE(print::WritePdf(composition, kA4, (dossier.host() / "long.pdf").string(), "Long", erreur, [&](double) {
    std::size_t pleines = 0;
    // A page already written still answers to its index, but with its drawings gone; only pages
    // that still hold drawings are counted.
    for (std::size_t p = 0; p < composition.Made(); ++p) pleines += composition.At(p).drawings.empty() ? 0 : 1;
    tenues.push_back(pleines);
    return true;
  })) << erreur;
  // The bound of two held pages means something only when the job made many more than two.
  ASSERT_GT(composition.Made(), 50u);
  EXPECT_LE(*std::max_element(tenues.begin(), tenues.end()), 2u);
}

INSTANTIATE_TEST_SUITE_P(Runs, LongPdf,
                         ::testing::Values(Cas_Pdf{"ToTheEnd", 0, true}, Cas_Pdf{"StoppedAtTheThirdPage", 3, false}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
