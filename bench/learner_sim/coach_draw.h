#pragma once

#include "draw_policy.h"

namespace el::sim {

// Coach mode's draw as the program has it: its QuestionDraw and CellBoxes,
// fed back as a coach run feeds them, every selection on.
NamedPolicy CoachDraw();
// The same, except that a first answer without a wrong letter puts a cell
// never asked into box 2 rather than box 1.
NamedPolicy CoachDrawFirstRightToBox2();

}  // namespace el::sim
