#pragma once

#include "console/text_screen.h"

namespace el {

// The title and credits window over a copy of the drill screen, shown until
// a key is pressed; the key stays queued. Leaves page 0 visible.
void ShowTitleScreen(TextScreen& s);

}  // namespace el
