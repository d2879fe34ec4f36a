/*
 * Moves the focus to a control, but only when it reports that it can take it.
 */
#include "framework/focus_controle.h"

void Focus_Donner(platform::ui::Control& controle) {
  if (controle.CanTakeFocus()) controle.SetFocus();
}
