/*
 * Shows a warning box with a fixed title, button and icon, and cuts one numbered field out of a
 * semicolon-separated line, without its surrounding blanks.
 */
#include "messages.h"

#include "framework/gestdde.h"
#include "platform/app/interaction.h"
#include "platform/vb/strings.h"

namespace spooler::detail {

void Message(const std::string& texte) {
  platform::app::MsgBox(texte, platform::app::Buttons::OK, platform::app::Icon::Exclamation,
                        "Gestionnaire d'impression ZOLT_WIN");
}

std::string Champ(const std::string& ligne, int k) {
  return platform::vb::Trim(GESTDDE::Champ_Extrait(ligne, static_cast<std::int16_t>(k), ";"));
}

}  // namespace spooler::detail
