#pragma once

#include <optional>
#include <string>

#include "console/text_screen.h"

namespace el {

// The exit box over the page below (the drill screen), with the notice,
// when there is one, on the flag row. True when the learner leaves ("Y" or
// ESC), with the box still shown for the farewell; on "N" the page below is
// active and shown again, as it was, and false returned.
bool AskToLeave(TextScreen& screen, PageRole below, const std::optional<std::string>& notice);

// The farewell slides in on the flag row of the exit box and stands for
// three seconds, which a key cuts short; the page below is then active and
// shown, in the plain colours from row 1.
void ShowFarewell(TextScreen& screen, PageRole below);

// The last screen: waiting keys dropped and the page cleared, so a terminal
// without a second screen buffer keeps a blank screen.
void ClearOnLeaving(TextScreen& screen);

// Seconds per step of the farewell's sliding letters.
inline constexpr double kFarewellStepDelay = 0.001;

inline constexpr char kFarewell[] =
    "Auf Wiedersehen.  Bis zum n\x84"
    "chsten Mal!    ";

}  // namespace el
