#pragma once

#include "draw_policy.h"

namespace el::sim {

// Coach mode's draw as the program has it: its QuestionDraw and CellBoxes,
// fed back as a coach run feeds them, every selection on.
NamedPolicy CoachDraw();

}  // namespace el::sim
