#pragma once

#include "console/text_screen.h"

namespace el {

// One page on strong and weak endings with both ending tables, colour-coded,
// in a window over the page below (the help menu's); the closing key stays
// queued.
void ShowEndingsExplanation(TextScreen& s, PageRole below);

}  // namespace el
