#pragma once

#include "coach/boxes.h"
#include "draw_policy.h"

namespace el::sim {

// Coach mode's draw as the program has it: its QuestionDraw and CellBoxes,
// fed back as a coach run feeds them, every selection on; a cell answered
// right falls due when its recall reaches the target.
NamedPolicy CoachDraw(double targetRecall = kTargetRecall);

}  // namespace el::sim
