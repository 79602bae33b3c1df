#pragma once

#include <string_view>

#include "drill/drill.h"

namespace el {

// Draws a new phrase into the drill's question that respects the case, gender
// and article selections and the noun's adjective mask.
void GenerateQuestion(Drill& drill);

}  // namespace el
