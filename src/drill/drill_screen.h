#pragma once

#include "console/text_screen.h"

namespace el {

// The drill screen on the drill page: menu bar, legend, fill, the big box with the
// question-number box and the two panels, the flag row and the bottom band.
void DrawDrillScreen(TextScreen& screen);

// Redraws on the active page what questions and pop-ups change: the menu
// bar, the question-number box, both panels, the flag row and the band.
void DrawDrillFrame(TextScreen& screen);

// Draws the clock box with the time of day, or brings back the fill.
void DrawClockBox(TextScreen& screen, bool ShowClock);

}  // namespace el
