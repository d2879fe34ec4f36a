#pragma once

#include "platform/ui/control.h"

// Gives the control the focus when it can take it (a control not shown cannot).
void Focus_Donner(platform::ui::Control& controle);
