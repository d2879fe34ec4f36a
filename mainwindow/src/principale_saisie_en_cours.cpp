// The one step that commits what the user typed and has not yet committed, before the window
// does anything else: each field, grid cell and the in-place editor is saved through the
// saver its own Enter runs, so that no command, close, reply or page change loses it.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"

bool principale::Saisie_En_Cours_Valider() {
  if (Chargement_Fiche != 0) return true;
  // Closing the in-place editor saves its value, as Escape does.
  if (fond_saisie.Visible()) Check1_Click();
  if (vaSpread1 != nullptr && vaSpread1->EditMode()) vaSpread1->EditMode(false);
  bool acceptee = saisie_modifiee_ < 0 || !Saisie1.Exists(saisie_modifiee_) || Saisie1_Valider(saisie_modifiee_);
  if (fiche_text != nullptr) fiche_text_Valider();
  aide_ss_Valider();
  acceptee = Saisie_Programme_Valider() && acceptee;
  return acceptee;
}
