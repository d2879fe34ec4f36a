#include "framework/gestdde_dde.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/dde/conversation.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

#include <exception>

namespace GESTDDE {

std::int32_t DDE_Execute(platform::ui::Form* fenetre, const std::string& sujet, const std::string& commande,
                         bool montrer) {
  const std::string lien = platform::vb::Trim(sujet);
  const auto sans_reponse = [&] {
    if (montrer) {
      GESTWIN::Barre_Etat_Message(fenetre, GESTWIN::Alerte, "Le module " + platform::vb::Left(lien, 6) + " ne répond pas...");
    }
    return -1;
  };
  bool ouverte = false;
  try {
    platform::dde::Conversation conversation;
    if (conversation.Open(lien) != platform::dde::Outcome::kAcknowledged) return sans_reponse();
    ouverte = true;
    platform::vb::DoEvents();
    const platform::dde::Outcome execution = conversation.Execute(platform::vb::Trim(commande));
    platform::vb::DoEvents();
    conversation.Close();
    if (execution != platform::dde::Outcome::kAcknowledged) {
      if (montrer) GESTWIN::Barre_Etat_Message(fenetre, GESTWIN::Alerte, "La demande a été annulée...");
      return 0;
    }
    return 1;
  } catch (const std::exception&) {
    // No conversation at all is told apart from a command that was not carried out.
    if (!ouverte) return sans_reponse();
    if (montrer) GESTWIN::Barre_Etat_Message(fenetre, GESTWIN::Alerte, "La demande a été annulée...");
    return 0;
  }
}

}  // namespace GESTDDE
