// A small form with one control of most kinds, shown until it is drawn; then the
// screen is saved as the PNG file named on the command line. Run by screenshot_test.

#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/saisie.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"
#include "test_support/settled_screen.h"

#include <cstdio>

namespace {

using namespace platform::ui;

// A form is filled with sample data in its constructor, shown, and photographed to a PNG file. The
// constructor gives each visible control a place and some content, so that the picture has
// something to show. The main function starts the application before it builds the form, then
// moves and shows the form and saves the screen. Its exit code tells the caller the outcome: 0 for
// a saved picture, 1 for a failed save, 2 for a wrong command line.
struct SampleForm : Form {
  SampleForm() : Form("principale") {
    // The order here sets the image numbers used below, counted from one: 55 becomes image 1 and
    // 10 becomes image 4, for the buttons, while 1000, 1001 and 1002 become 5, 6 and 7, for the
    // tree. Inserting an icon in the middle would shift the later ones.
    for (int icon : {55, 56, 600, 10, 1000, 1001, 1002}) ImageList3.ListImages().Add(LoadResPicture(icon, vbResIcon));
    Toolbar_principale.ImageList(&ImageList3);
    Toolbar_principale.Move(0, 0, 7000, 700);
    Toolbar_principale.Buttons().Add(-1, "annule", "Annuler", tbrDefault, 1);
    Toolbar_principale.Buttons().Add(-1, "retablie", "Rétablir", tbrDefault, 2);
    Toolbar_principale.Buttons().Add(-1, "", "", tbrSeparator);
    Toolbar_principale.Buttons().Add(-1, "imprime", "Imprimer", tbrDefault, 3);
    Toolbar_principale.Buttons().Add(-1, "quitter", "Quitter", tbrDefault, 4);

    fond.Move(100, 800, 3500, 4200);
    fond.Caption("Catalogue des départements");
    // The tree lies inside the frame and its position counts from there: 100 + 3300 stays within
    // the frame's width of 3500, and 300 + 3800 within its height of 4200.
    TreeView1.Move(100, 300, 3300, 3800);
    TreeView1.ImageList(&ImageList3);
    Node& root = TreeView1.Nodes().Add("N0", "Départements", 5);
    Node& family = TreeView1.Nodes().Add(&root, tvwChild, "N0F1", "Liste complète", 6);
    for (const char* name : {"01 Ain", "02 Aisne", "03 Allier"}) TreeView1.Nodes().Add(&family, tvwChild, "", name, 7);
    // The root is not expanded by this code, so this call is what brings the family into sight.
    family.EnsureVisible();

    ListView1.Move(3800, 800, 5000, 2000);
    ListView1.ColumnHeaders().Add(-1, "C1", "Numéro", 1200);
    ListView1.ColumnHeaders().Add(-1, "C2", "Nom", 2400);
    ListItem& row = ListView1.ListItems().Add(-1, "1;", "01");
    // Sub-items start at the second column, so 1 puts the name under "Nom".
    row.SubItems(1, "Ain");

    Saisie1.Move(3800, 3000, 5000, 400);
    Saisie1.Intitule("Température de base");
    Saisie1.unite("°C");
    Saisie1.Text("-8");
    Fiche_Check.Move(3800, 3500, 3000, 300);
    Fiche_Check.Caption("Département côtier");
    Fiche_Check.Value(vbChecked);
    vaSpread1.Move(3800, 3900, 5000, 1300);
    vaSpread1.MaxCols(3);
    vaSpread1.MaxRows(2);
    // Row and Col choose the current cell, and Text then writes into it; they must come first.
    vaSpread1.Row(1);
    vaSpread1.Col(1);
    vaSpread1.Text("Béton");
    Lbl_titre.Move(100, 5100, 3500, 300);
    Lbl_titre.Caption("Appareils sanitaires");
    StatusBar1.Move(0, 5500, 9000, 400);
    StatusBar1.Panels().Add(-1, "", "");
    StatusBar1.Panels().Add(-1, "", "!");
    StatusBar1.Panels().Add(-1, "", "Prêt");
  }
  // The image list is declared before the toolbar and the tree, which hold its address, so it is
  // destroyed after them.
  ImageList ImageList3{*this, "ImageList3"};
  Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  Frame fond{*this, "fond", 0};
  TreeView TreeView1{fond, "TreeView1", 0};
  ListView ListView1{*this, "ListView1", 0};
  Saisie Saisie1{*this, "Saisie1", 1};
  CheckBox Fiche_Check{*this, "Fiche_Check", 1};
  Grid vaSpread1{*this, "vaSpread1"};
  Label Lbl_titre{*this, "Lbl_titre"};
  StatusBar StatusBar1{*this, "StatusBar1"};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
    return 2;
  }
  const char* output = argv[1];
  StartApplication(argc, argv);
  SampleForm form;
  // At 15 twips per pixel this is about 613 x 427 pixels, which fits the 1024 x 768 screen of the
  // screenshot test.
  form.Move(0, 0, 9200, 6400);
  form.Show();
  if (!test_support::SaveSettledScreen(output)) {
    std::fprintf(stderr, "the screen could not be saved\n");
    return 1;
  }
  return 0;
}
