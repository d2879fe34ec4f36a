// Mistrel's detail-lines toolbar: the template's adding and removal; the line's selection in
// a catalogue, which Mistrel has no chooser for, is disabled and does nothing.
#include "stations/principale_mistrel.h"

void principale_mistrel::Toolbar_details_ButtonClick(Button& bouton) {
  if (bouton.Key() == "selection") return;
  principale::Toolbar_details_ButtonClick(bouton);
}
