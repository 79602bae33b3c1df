#pragma once

#include "console/text_screen.h"

namespace el {

// Two pages of instructions in a window over the help menu, each shown until
// a key is pressed; both keys stay queued for the help menu.
void ShowInstructions(TextScreen& s);

}  // namespace el
