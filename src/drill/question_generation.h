#pragma once

#include <string_view>

#include "core/program.h"

namespace el {

// Draws a new phrase into program.question that respects the case, gender
// and article selections and the noun's adjective mask.
void GenerateQuestion(Program& program);

// Whether item i (from 1) of a selection counts as switched off: only a "0"
// does; a position past the end of a short string counts as on.
bool IsSwitchedOff(std::string_view selection, int i);

}  // namespace el
