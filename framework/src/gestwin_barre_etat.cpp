#include "framework/gestwin_barre_etat.h"

#include "framework/cls_programme.h"
#include "platform/ui/form.h"
#include "platform/ui/idle.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace GESTWIN {
namespace {

using platform::ui::Form;
using platform::ui::ProgressBar;
using platform::ui::StatusBar;

// The status bar of the window, with the three panels the messages use.
StatusBar* Barre(const Form& fenetre) {
  StatusBar* barre = fenetre.Find<StatusBar>("StatusBar1");
  return barre != nullptr && barre->Panels().Count() >= 3 ? barre : nullptr;
}

// Set from an alert until the event that wrote it is done.
bool alerte_tenue = false;

void Message(Form& fenetre, std::int16_t niveau, const std::string& texte) {
  StatusBar* barre = Barre(fenetre);
  if (barre == nullptr) return;
  // An alert answers what the user just did (a value saved or refused): the hint of the
  // field that takes the focus next, in the same event, does not wipe it before it is read.
  if (niveau == Information && alerte_tenue) return;
  if (niveau == Alerte && !alerte_tenue) {
    alerte_tenue = true;
    platform::ui::CallWhenIdle([] { alerte_tenue = false; });
  }
  platform::ui::Panel& alerte = barre->Panels()(2);
  if (niveau == Information && alerte.Visible()) alerte.Visible(false);
  if (niveau == Alerte && !alerte.Visible()) alerte.Visible(true);
  const std::string message = platform::vb::Trim(texte);
  barre->ToolTipText(message);
  barre->Panels()(3).Text(message);
}

void Progression_Montrer(const std::string& texte) {
  Form* principale = Feuille_Principale_Existante();
  if (principale == nullptr || !principale->Visible()) return;
  StatusBar* barre = Barre(*principale);
  ProgressBar* jauge = principale->Find<ProgressBar>("gauge");
  if (barre == nullptr || jauge == nullptr) return;

  const double pourcentage = platform::vb::Val(texte);
  if (pourcentage < jauge->Min() || pourcentage > jauge->Max()) return;
  platform::ui::Panel& zone = barre->Panels()(1);
  if (pourcentage == 0) {
    jauge->Visible(false);
    zone.Visible(false);
    jauge->Value(0);
    return;
  }
  jauge->Value(static_cast<float>(pourcentage));
  if (!zone.Visible()) {
    const std::size_t chiffres = platform::vb::Len(platform::vb::CStr(platform::vb::Variant(pourcentage)));
    barre->Panels()(3).Text(platform::vb::Mid(texte, chiffres + 1));
    zone.Visible(true);
    jauge->Visible(true);
  }
  jauge->Refresh();
}

}  // namespace

void Barre_Etat_Message(Form*& fenetre, std::int16_t niveau, const std::string& texte) {
  if (niveau == Progression) {
    Progression_Montrer(texte);
    return;
  }
  if (fenetre == nullptr) fenetre = Feuille_Principale_Existante();
  if ((niveau == Information || niveau == Alerte) && fenetre != nullptr) Message(*fenetre, niveau, texte);
}

void Barre_Etat_Message(Form& fenetre, std::int16_t niveau, const std::string& texte) {
  Form* choisie = &fenetre;
  Barre_Etat_Message(choisie, niveau, texte);
}

void Barre_Etat_Message(std::nullptr_t, std::int16_t niveau, const std::string& texte) {
  Form* choisie = nullptr;
  Barre_Etat_Message(choisie, niveau, texte);
}

}  // namespace GESTWIN
