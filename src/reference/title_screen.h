#pragma once

#include <span>
#include <string>

#include "console/text_screen.h"

namespace el {

// The title and credits window over a copy of the drill screen, shown until
// a key is pressed; the key stays queued. Leaves the drill page active and
// visible. Notes, at most two lines of 27 characters, stand on the right of
// the program's name and subtitle.
void ShowTitleScreen(TextScreen& s, std::span<const std::string> notes = {});

}  // namespace el
