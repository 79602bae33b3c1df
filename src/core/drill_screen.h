#pragma once

#include "core/program.h"

namespace el {

// The drill screen on page 0: menu bar, legend, fill, the big box with the
// question-number box and the two panels, the flag row and the bottom band.
void DrawDrillScreen(Program& program);

// Redraws on the active page what questions and pop-ups change: the menu
// bar, the question-number box, both panels, the flag row and the band.
void DrawDrillFrame(Program& program);

// Draws the clock box with the time of day, or brings back the fill.
void DrawClockBox(Program& program);

inline constexpr char kMenuBarText[] =
    " f1 Help    f2 Dictionary    f4 Cases    f5 Articles    f6 Gender    f8 Options ";

}  // namespace el
