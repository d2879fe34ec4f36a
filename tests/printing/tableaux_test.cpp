// Tables: buffered cells written out as header, title rows and data rows.

#include "impression_essai.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::ImpressionTest;

class Table : public ImpressionTest {
 protected:
  // The layout must be on disk before Document_Debut, which refuses to start without it. EXPECT is
  // used because the ASSERT macros cannot be used in a constructor.
  Table() {
    Ecrire_Standard();
    EXPECT_TRUE(document.Document_Debut(""));
  }
  CLS_Imprime document;
};

TEST_F(Table, RowsFollowTheHeaderEachRowOnItsOwnLineAndCellsInColumnOrder) {
  // The arguments come back in the header record: 3000 as its text, the 2 before the frame as its
  // mode, and the frame as the attributes 999.
  document.Tableau_Creation(16, 2, -1, 3000, 2, true);
  // Titles are given in the order 2, 1 on purpose; they must come out in column order.
  document.Tableau_titre(1, 2, "Nom", 2500, 16);
  document.Tableau_titre(1, 1, "N°", 800, 16);
  document.Tableau_Donnee(1, 1, "01", 32);
  document.Tableau_Donnee(1, 2, "Ain", 32);
  document.Tableau_Donnee(2, 2, "Aisne", 32);
  document.Tableau_Fin();
  const auto lus = Donnees(document);
  // One header, two titles and two rows of two cells. The cell never given in row 2 is written as
  // well, because a row is completed to the number of columns.
  ASSERT_EQ(lus.size(), 7U);
  EXPECT_EQ(lus[0].nature, Nature_Titre);
  EXPECT_EQ(lus[0].sous_nature, 0);
  EXPECT_EQ(lus[0].attributs, 999);
  EXPECT_EQ(lus[0].mode, 2);
  EXPECT_EQ(lus[0].texte, "3000");
  EXPECT_EQ(lus[0].y, 0);
  EXPECT_EQ(lus[1].texte, "N°");
  EXPECT_EQ(lus[1].x, 800);
  EXPECT_EQ(lus[1].sous_nature, 1);
  EXPECT_EQ(lus[2].texte, "Nom");
  EXPECT_EQ(lus[2].nature, Nature_Titre);
  EXPECT_EQ(lus[2].y, 0);
  EXPECT_EQ(lus[3].texte, "01");
  EXPECT_EQ(lus[3].nature, Nature_Donnee);
  EXPECT_EQ(lus[3].y, 1);
  EXPECT_FLOAT_EQ(lus[3].taille, 9);  // style 32
  EXPECT_EQ(lus[5].texte, "");        // never written: an empty cell
  EXPECT_EQ(lus[5].sous_nature, 1);
  EXPECT_EQ(lus[5].y, 2);
  EXPECT_EQ(lus[6].texte, "Aisne");
  EXPECT_EQ(lus[6].sous_nature, 2);
}

TEST_F(Table, ATableWithoutDataIsNotWrittenAndWithoutFrameItsHeaderHasNoAttributes) {
  document.Tableau_Creation(16, 1);
  document.Tableau_titre(1, 1, "Seul", -1, 16);
  // With no data this writes nothing, but the table and its title are kept: the cell added next
  // comes out with both.
  document.Tableau_Fin();
  EXPECT_TRUE(Donnees(document).empty());
  document.Tableau_Donnee(1, 1, "v", 32);
  document.Tableau_Fin();
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 3U);
  EXPECT_EQ(lus[0].attributs, 0);
}

TEST_F(Table, CellsAddedAfterAFlushComeBelowARepeatedHeaderAndTitles) {
  document.Tableau_Creation(16, 1);
  document.Tableau_titre(1, 1, "T", -1, 16);
  document.Tableau_Donnee(1, 1, "a", 32);
  document.Tableau_Fin();
  document.Tableau_Donnee(1, 1, "b", 32);
  // Writing a line ends the pending table first, so "b" is written ahead of it without a call to
  // Tableau_Fin.
  document.Ligne_Texte("après", 1);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 7U);
  EXPECT_EQ(lus[3].sous_nature, 0);
  EXPECT_EQ(lus[3].nature, Nature_Titre);
  EXPECT_EQ(lus[4].texte, "T");
  EXPECT_EQ(lus[5].texte, "b");
  EXPECT_EQ(lus[6].texte, "après");
  EXPECT_EQ(lus[6].y, 4);
}

TEST_F(Table, ACellOfStyleMinusOneStartsFromTheStoredCellAndALaterCallReplacesIt) {
  document.Tableau_Creation(16, 1);
  document.Tableau_Donnee(1, 1, "premier", 32, 3, 1, 6, "Courier", 7, 100);
  // Style -1 keeps what the first call stored: mode 6, Courier and position 100. The -5 stands
  // where the first call gave 3, and being negative leaves the 3 in place.
  document.Tableau_Donnee(1, 1, "second", -1, -5);
  document.Tableau_Fin();
  const auto lus = Donnees(document);
  // The header and one cell: no title was set, so no title record is written, and the second call
  // replaced the first cell instead of adding one.
  ASSERT_EQ(lus.size(), 2U);
  EXPECT_EQ(lus[1].texte, "second");
  EXPECT_EQ(lus[1].remplissage, 3);
  EXPECT_EQ(lus[1].mode, 6);
  EXPECT_EQ(lus[1].police, "Courier");
  EXPECT_EQ(lus[1].x, 100);
}

TEST_F(Table, AConditionalBreakOfAnOpenTableComesBeforeItsRows) {
  document.Tableau_Creation(16, 1);
  document.Tableau_Donnee(1, 1, "a", 32);
  // The break is written at once while the cell still waits in the buffer, which puts it ahead of
  // the header. Saut_ligne then writes the table out before its own record.
  document.Saut_conditionnel(4000);
  document.Saut_ligne(100);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 4U);
  EXPECT_EQ(lus[0].sous_nature, 2);
  EXPECT_EQ(lus[0].texte, "4000");
  EXPECT_EQ(lus[1].nature, Nature_Titre);
  EXPECT_EQ(lus[2].texte, "a");
  EXPECT_EQ(lus[3].sous_nature, 1);
}

TEST_F(Table, ATitleOutsideTheColumnsIsRefusedWithItsBoxAndADataCellOutsideIsDropped) {
  document.Tableau_Creation(16, 2);
  boxes.ExpectBox("Err : CLS_imprime / Tableau_titre / Indice de colonne incorrect sur titre");
  document.Tableau_titre(1, 3, "hors", -1, 16);
  document.Tableau_Donnee(1, 3, "hors", 32);
  document.Tableau_Donnee(1, 1, "dedans", 32);
  document.Tableau_Fin();
  const auto lus = Donnees(document);
  // The header and the two cells of row 1. Neither the refused title nor the dropped cell leaves a
  // record, and column 2 is filled with an empty cell.
  ASSERT_EQ(lus.size(), 3U);
  EXPECT_EQ(lus[1].texte, "dedans");
  EXPECT_EQ(lus[2].texte, "");
}

}  // namespace
