#include "printing/preparation_suivie.h"

#include "framework/cls_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/ui/form.h"

#include <string>

namespace {

// The gauge runs from 1 to 99 while the document is prepared; 0 hides it.
constexpr int kPremier = 1;
constexpr int kDernier = 99;

}  // namespace

Preparation_Suivie::Preparation_Suivie(std::size_t parties) : parties_(parties) {
  Avancer(0);
  // The window does not yield while the document is prepared: it is painted now, so that
  // the dialog that asked for the print is gone and the gauge shows from the start.
  if (platform::ui::Form* principale = Feuille_Principale_Existante()) principale->Refresh();
}

Preparation_Suivie::~Preparation_Suivie() { GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, "0"); }

void Preparation_Suivie::Avancer(std::size_t faites) {
  const int pourcentage =
      parties_ == 0 ? kPremier
                    : kPremier + static_cast<int>(static_cast<double>(faites) * (kDernier - kPremier) /
                                                  static_cast<double>(parties_));
  if (pourcentage == montre_) return;
  montre_ = pourcentage;
  GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, std::to_string(pourcentage) + "Préparation du document...");
}
