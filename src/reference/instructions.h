#pragma once

#include "console/text_screen.h"

namespace el {

// Two pages of instructions in a window over the page below (the help
// menu's), each shown until a key is pressed; both keys stay queued.
void ShowInstructions(TextScreen& s, PageRole below);

}  // namespace el
