// The records of a print data file are written many at a time, and a write that fails
// leaves the document failed: it is never sent short.

#include "impression_essai.h"

#include "platform/files/fault_point.h"
#include "test_support/file_size_limit.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::ImpressionTest;
using impression_essai::Lu;

class RecordWriter : public ImpressionTest {
 protected:
  RecordWriter() {
    Ecrire_Standard();
    EXPECT_TRUE(document.Document_Debut(""));
  }
  void Sauts(std::int32_t nombre) {
    for (std::int32_t k = 0; k < nombre; ++k) document.Saut_ligne(k);
  }
  CLS_Imprime document;
};

TEST_F(RecordWriter, ManyRecordsGoInFewWritesAndTheFileIsWholeWhenRead) {
  const std::int64_t avant = platform::files::FaultPointCalls();
  Sauts(1000);
  EXPECT_LT(platform::files::FaultPointCalls() - avant, 20);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 1000U);
  for (std::int32_t k = 0; k < 1000; ++k) {
    EXPECT_EQ(lus[static_cast<std::size_t>(k)].x, k);
    EXPECT_EQ(lus[static_cast<std::size_t>(k)].y, k);
  }
}

TEST_F(RecordWriter, RecordsHeldBackReachTheSpoolersJob) {
  test_support::StandIn spooler(suite.Hote(), "ZOLT_SPL.EXE");
  spooler.Instruct({"write\t" + suite.Hote("recu.dat").string() + "\t" + suite.Hote("TMP/~~IMPA1.TMP").string()});
  Sauts(500);
  EXPECT_TRUE(document.Document_Envoi(0, true, 1, "T", false, 0));
  ASSERT_TRUE(spooler.WaitForEvent("ready"));
  const auto recu = impression_essai::Decoder(suite.Lire("recu.dat"));
  // The layout up to its third separator, then the records.
  ASSERT_EQ(recu.size(), 8U + 500U);
  for (std::int32_t k = 0; k < 500; ++k) EXPECT_EQ(recu[8U + static_cast<std::size_t>(k)].x, k);
}

TEST_F(RecordWriter, AWriteThatFailsIsShownOnceAndTheDocumentIsNotSent) {
  test_support::StandIn spooler(suite.Hote(), "ZOLT_SPL.EXE");
  boxes.ExpectBox("Disque plein");
  {
    const test_support::FileSizeLimit limite(100000);
    Sauts(1000);
  }
  EXPECT_FALSE(document.Document_Envoi(0, false, 1, "T", false, 0));
  EXPECT_TRUE(spooler.CommandLines().empty());
}

}  // namespace
