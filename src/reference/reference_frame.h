#pragma once

#include "console/text_screen.h"

namespace el {

// The single-line window of the instructions and the endings explanation:
// rows 8 to 24, frame lines in columns 3 and 78, inside blanked, in yellow
// on black on the active page.
void ReferenceFrame(TextScreen& screen);

// Writes "Press any key to continue" on row 25 and waits for the next key
// press. The key stays queued, so the help menu acts on it next.
void PressAnyKeyToContinue(TextScreen& screen);

}  // namespace el
