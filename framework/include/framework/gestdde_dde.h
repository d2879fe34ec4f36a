#pragma once
// The DDE client: one command sent to another program of the suite.

#include <cstdint>
#include <string>

namespace platform::ui {
class Form;
}

namespace GESTDDE {

// Sends the trimmed command as one DDE execute to the topic "<application>|<topic>".
// 1 accepted, 0 refused or not carried out, -1 no conversation could be opened; with
// `montrer` the failures are told at level 2 on the window's status bar.
std::int32_t DDE_Execute(platform::ui::Form* fenetre, const std::string& sujet, const std::string& commande,
                         bool montrer);

}  // namespace GESTDDE
