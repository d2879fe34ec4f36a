// Reading what the utilities receive: where a job's sections end and its document starts,
// a layout shown as a sample of its styles, and the files that are no print records.

#include "impression_essai.h"
#include "platform/vb/strings.h"
#include "spooler/travail_impression.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::Enregistrement;
using spooler::Enregistrements;
using Textes = std::vector<std::string>;

// Header, margins, then the sections' texts, each closed by a separator; the separator
// that ends the job's sections carries the break flag, as the print document sets it.
Enregistrements Travail(const Textes& sections, const Textes& document) {
  // The first two records stand for the title and the margins. The four margin values differ, so
  // that a mix-up shows: 1000, 800, 600 and 400 must come back as left, right, top and bottom.
  Enregistrements e = {Enregistrement(0, 0, "Mise en forme"), Enregistrement(0, 0)};
  e[1].X = 1000;
  e[1].Y = 800;
  e[1].Attributs = 600;
  e[1].Remplissage = 400;
  for (const std::string& texte : sections) {
    e.push_back(Enregistrement(Nature_Ligne, 0, texte));
    e.push_back(Enregistrement(Nature_Saut, 0));
  }
  // The last record must be a section's separator here, so `sections` needs at least one text;
  // with none the flag would land on the margins record.
  e.back().Attributs = 1;
  for (const std::string& texte : document) {
    // The text "<saut>" is a marker, not a line: it becomes a separator with the same flag as the
    // one that ends the sections. A reader must therefore take the first flagged separator as the
    // end of the sections and leave later ones to the document.
    e.push_back(texte == "<saut>" ? Enregistrement(Nature_Saut, 0) : Enregistrement(Nature_Ligne, 0, texte));
    if (texte == "<saut>") e.back().Attributs = 1;
  }
  // What is left of the layout's copy after the document: blank records.
  e.insert(e.end(), 3, Enregistrement(Nature_Vide, 0));
  return e;
}

// Turns records back into the notation Travail takes, separators as "<saut>", so that input and
// result can be compared as lists. The texts are trimmed because the blanks around them are no
// part of what is expected.
Textes Lus(const Enregistrements& enregistrements) {
  Textes textes;
  for (const Enregistrement_Impression& e : enregistrements) {
    textes.push_back(e.Separateur() ? "<saut>" : platform::vb::Trim(e.Texte));
  }
  return textes;
}

struct Cas_Sections {
  std::string nom;
  Textes sections;
  Textes document;
  // What must be read back; `sections` and `document` are what goes in. `fin` stays empty when the
  // job has two sections only.
  Textes haut, bas, fin, lu;
};

class JobSectionsTest : public ::testing::TestWithParam<Cas_Sections> {};

TEST_P(JobSectionsTest, SplitTheLayoutPartFromTheDocument) {
  const Cas_Sections& cas = GetParam();
  spooler::Travail_Impression travail;
  std::string erreur;
  ASSERT_TRUE(spooler::Travail_Lire(Travail(cas.sections, cas.document), travail, erreur)) << erreur;
  EXPECT_EQ(travail.titre, "Mise en forme");
  EXPECT_EQ(travail.marges.gauche, 1000);
  EXPECT_EQ(travail.marges.droite, 800);
  EXPECT_EQ(travail.marges.haut, 600);
  EXPECT_EQ(travail.marges.bas, 400);
  EXPECT_EQ(Lus(travail.haut_de_page), cas.haut);
  EXPECT_EQ(Lus(travail.bas_de_page), cas.bas);
  EXPECT_EQ(Lus(travail.fin_de_rapport), cas.fin);
  // The three blank records that Travail adds at the end must not appear here, since no expected
  // list holds them.
  EXPECT_EQ(Lus(travail.document), cas.lu);
}

// With two sections the first is the header and the second the footer; a third becomes the end of
// the report. The page break case has a flagged separator inside the document, which must stay
// there as a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobSectionsTest,
    ::testing::Values(
        Cas_Sections{"TwoSectionsKept", {"Haut", "Bas"}, {"Ain", "Aisne"}, {"Haut"}, {"Bas"}, {}, {"Ain", "Aisne"}},
        Cas_Sections{"ThreeSectionsKept", {"Haut", "Bas", "Fin"}, {"Ain"}, {"Haut"}, {"Bas"}, {"Fin"}, {"Ain"}},
        Cas_Sections{"APageBreakOfTheDocumentIsNoSection",
                     {"Haut", "Bas"},
                     {"Ain", "<saut>", "Aisne"},
                     {"Haut"},
                     {"Bas"},
                     {},
                     {"Ain", "<saut>", "Aisne"}},
        Cas_Sections{"AnEmptyDocument", {"Haut", "Bas"}, {}, {"Haut"}, {"Bas"}, {}, {}}),
    [](const ::testing::TestParamInfo<Cas_Sections>& cas) { return cas.param.nom; });

TEST(LayoutFile, IsShownAsItsSectionsAndOneSampleLinePerStyleInTheStylesOrder) {
  spooler::Travail_Impression travail;
  std::string erreur;
  ASSERT_TRUE(spooler::Mise_en_Forme_Lire(impression_essai::Mise_en_Forme_Standard(), travail, erreur)) << erreur;
  EXPECT_EQ(Lus(travail.haut_de_page), Textes{"Titre ##20##"});
  EXPECT_EQ(Lus(travail.bas_de_page), Textes{"Page"});
  EXPECT_EQ(Lus(travail.fin_de_rapport), Textes{"Fin"});
  // The order is that of the layout's records, not of the style numbers: 1, 32, 16, 8, 4. Style 2
  // has no line.
  EXPECT_EQ(Lus(travail.document), (Textes{"Style 1 : Arial 10 pt", "Style 32 : Arial 9 pt", "Style 16 : Arial 8 pt",
                                           "Style 8 : Arial 12 pt", "Style 4 : Arial 14 pt"}));
  for (std::size_t k = 0; k < travail.document.size(); ++k) {
    EXPECT_EQ(travail.document[k].Nature, Nature_Ligne);
    // The sample lines are numbered from 0 in steps of one, so the fifth style stands at 4.
    EXPECT_EQ(travail.document[k].Y, static_cast<std::int32_t>(k)) << "one line each";
    EXPECT_EQ(travail.document[k].X, 0);
  }
}

TEST(LayoutFile, WithoutItsThirdSectionIsRefused) {
  spooler::Travail_Impression travail;
  std::string erreur;
  // The same two sections are enough for Travail_Lire; a layout read by itself needs its third.
  EXPECT_FALSE(spooler::Mise_en_Forme_Lire(Travail({"Haut", "Bas"}, {"Ain"}), travail, erreur));
  EXPECT_EQ(erreur, "la mise en forme ne contient pas ses trois sections");
}

struct Cas_Fichier {
  std::string nom;
  bool present;
  std::string octets;
  std::string erreur;  // after the file's name
};

class RecordFileTest : public ::testing::TestWithParam<Cas_Fichier> {};

TEST_P(RecordFileTest, ThatIsNoPrintRecordsIsRefusedWithItsReason) {
  const test_support::TempFolder dossier;
  // The missing case writes nothing, so its `octets` are not used.
  if (GetParam().present) dossier.Write("JOB.TMP", GetParam().octets);
  spooler::Enregistrements lus;
  std::string erreur;
  EXPECT_FALSE(spooler::Enregistrements_Lire(dossier.windows("JOB.TMP"), lus, erreur));
  // The message is put together from the Windows form of the path, the one passed to the reader,
  // followed by the reason of the case.
  EXPECT_EQ(erreur, "le fichier " + dossier.windows("JOB.TMP") + GetParam().erreur);
}

// An empty file is refused although zero is a multiple of any record size. The last case has 361
// bytes, one record of 341 and 20 more, so its length is no whole number of records.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileTest,
    ::testing::Values(Cas_Fichier{"Missing", false, "", " est absent ou illisible"},
                      Cas_Fichier{"Empty", true, "", " n'est pas fait d'enregistrements d'impression"},
                      Cas_Fichier{"ARecordAndABit", true, std::string(341 + 20, 'x'),
                                  " n'est pas fait d'enregistrements d'impression"}),
    [](const ::testing::TestParamInfo<Cas_Fichier>& cas) { return cas.param.nom; });

TEST(RecordFile, OfWholeRecordsReadsThemInOrder) {
  const test_support::TempFolder dossier;
  // Goes through real bytes on disk; the accented letter must come back unchanged from the file's
  // encoding.
  dossier.Write("JOB.TMP", impression_essai::Octets(Travail({"Haut", "Bas"}, {"Finistère"})));
  spooler::Enregistrements lus;
  std::string erreur;
  ASSERT_TRUE(spooler::Enregistrements_Lire(dossier.windows("JOB.TMP"), lus, erreur)) << erreur;
  spooler::Travail_Impression travail;
  // Two steps, as for a received job: the bytes become records first, and only then are the
  // records split into sections and document.
  ASSERT_TRUE(spooler::Travail_Lire(lus, travail, erreur)) << erreur;
  EXPECT_EQ(Lus(travail.document), Textes{"Finistère"});
}

TEST(JobRecords, WithASingleSectionAreRefused) {
  spooler::Travail_Impression travail;
  std::string erreur;
  // The separator after "Haut" is both the first and the one that carries the flag, so the
  // sections end before a footer has been seen.
  EXPECT_FALSE(spooler::Travail_Lire(Travail({"Haut"}, {"Ain"}), travail, erreur));
  EXPECT_EQ(erreur, "l'impression ne contient pas les sections de sa mise en forme");
}

}  // namespace
