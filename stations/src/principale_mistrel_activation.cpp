// Mistrel's first activation heads its station grids.
#include "stations/principale_mistrel.h"

void principale_mistrel::Activation_Programme() {
  for (platform::ui::Grid* grille : vaSpread2.Elements()) {
    grille->Row(0);
    grille->Col(0);
    grille->Text("Temp. Ext");
    grille->Row(1);
    grille->Col(0);
    grille->Text("Nb jours");
  }
}
