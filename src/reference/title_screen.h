#pragma once

#include <span>
#include <string>

#include "console/text_screen.h"

namespace el {

// The title and credits window over a copy of the page below (the drill
// screen), shown until a key is pressed; the key stays queued. Notes, at most
// two lines of 27 characters, stand on the right of the program's name and
// subtitle.
void ShowTitleScreen(TextScreen& s, PageRole below, std::span<const std::string> notes = {});

}  // namespace el
