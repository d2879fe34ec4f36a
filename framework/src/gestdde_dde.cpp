/*
 * Sends one command to another program over DDE and reports the outcome as a number: 1 when it was
 * accepted, 0 when it was refused or failed, -1 when no conversation could be opened. Lien_DDE
 * hides which of two link ends is used, and its destructor ends a link held by a text box on every
 * way out. The link must be opened before a command is sent. Status bar messages appear only if
 * the caller asks for them.
 */
#include "framework/gestdde_dde.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/dde/conversation.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

#include <exception>
#include <memory>

namespace GESTDDE {
namespace {

using platform::dde::Outcome;

// The client end of the exchange: the form's hidden text box "Support_Link", or a
// conversation of its own for a caller without one.
class Lien_DDE {
 public:
  explicit Lien_DDE(platform::ui::Form* fenetre)
      : support_(fenetre != nullptr ? fenetre->Find<platform::ui::TextBox>("Support_Link") : nullptr) {}
  // Only the borrowed text box needs its link cut, since a conversation of its own goes with the
  // unique_ptr. The form must still exist at this point.
  ~Lien_DDE() {
    if (support_ != nullptr) support_->LinkMode(platform::ui::vbLinkNoLink);
  }
  // A copy would cut the text box's link while the other object was still using it.
  Lien_DDE(const Lien_DDE&) = delete;
  Lien_DDE& operator=(const Lien_DDE&) = delete;

  Outcome Ouvrir(const std::string& sujet) {
    if (support_ != nullptr) {
      // The topic comes before the mode, because setting the mode is what opens the link, to the
      // topic then in place.
      support_->LinkTopic(sujet);
      return support_->LinkMode(platform::ui::vbLinkManual);
    }
    propre_ = std::make_unique<platform::dde::Conversation>();
    return propre_->Open(sujet);
  }
  Outcome Executer(const std::string& commande) {
    // Without a text box, propre_ is null until Ouvrir has run, so calling this first would follow
    // a null pointer.
    return support_ != nullptr ? support_->LinkExecute(commande) : propre_->Execute(commande);
  }

 private:
  platform::ui::TextBox* support_;
  std::unique_ptr<platform::dde::Conversation> propre_;
};

}  // namespace

std::int32_t DDE_Execute(platform::ui::Form* fenetre, const std::string& sujet, const std::string& commande,
                         bool montrer) {
  const std::string lien = platform::vb::Trim(sujet);
  // Shared by the refused opening and the exception before it, so both show the same message and
  // return -1. The module is named by the first six characters of the topic.
  const auto sans_reponse = [&] {
    if (montrer) {
      GESTWIN::Barre_Etat_Message(fenetre, GESTWIN::Alerte, "Le module " + platform::vb::Left(lien, 6) + " ne répond pas...");
    }
    return -1;
  };
  // Declared outside the try block because the handler reads it to choose between -1 and 0.
  bool ouverte = false;
  try {
    Lien_DDE conversation(fenetre);
    if (conversation.Ouvrir(lien) != Outcome::kAcknowledged) return sans_reponse();
    ouverte = true;
    // Pending events are handled here, so other code of the program may run while the link is
    // open.
    platform::vb::DoEvents();
    const Outcome execution = conversation.Executer(platform::vb::Trim(commande));
    platform::vb::DoEvents();
    if (execution != Outcome::kAcknowledged) {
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
