#pragma once
// Whether a unit code has a label, asked without a box.

#include <cstdint>

namespace GESTWIN {

// Whether the table Unite_lbl reads has a label for the code; shows nothing.
bool Unite_Connue(std::int32_t code);

}  // namespace GESTWIN
