#pragma once

#include <optional>
#include <string>

#include "console/text_screen.h"

namespace el {

// The exit box over the drill screen, with the notice, when there is one,
// on the flag row. True when the learner leaves ("Y" or ESC); on "N" the
// drill screen is shown again, as it was, and false returned.
bool AskToLeave(TextScreen& screen, const std::optional<std::string>& notice);

// The farewell slides in on the flag row and stands for three seconds, which
// a key cuts short; the drill page is then active and shown, in the plain
// colours from row 1.
void ShowFarewell(TextScreen& screen);

// The last screen: waiting keys dropped and the page cleared, so a terminal
// without a second screen buffer keeps a blank screen.
void ClearOnLeaving(TextScreen& screen);

// Seconds per step of the farewell's sliding letters.
inline constexpr double kFarewellStepDelay = 0.001;

inline constexpr char kFarewell[] =
    "Auf Wiedersehen.  Bis zum n\x84"
    "chsten Mal!    ";

}  // namespace el
