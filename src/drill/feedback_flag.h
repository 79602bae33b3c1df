#pragma once

#include "drill/drill.h"

namespace el {

// Seconds per delay unit of the praise flag: a flag step waits
// floor(100 x FlagSpeed) units.
inline constexpr double kFlagDelayUnit = 0.00025;

// Praises a completed answer on row 21; an answer without a wrong letter is
// counted as totally correct and its praise word flies across as a flag.
// After a wrong letter the word stands still, or, where the hooks say so,
// nothing is shown.
// Returns true when a key ended the flag, where the hooks let one.
bool ShowFeedback(Drill& drill, bool hadError);

}  // namespace el
