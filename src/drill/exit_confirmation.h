#pragma once

#include "console/result.h"
#include "drill/drill.h"

namespace el {

// Saves the settings and asks whether to leave. Returns when the learner
// declines; on "Y" (or ESC) shows the farewell and throws ProgramExit.
void ConfirmExit(Drill& drill);

// Writes the settings file; a failure is remembered for standard error
// too, so a caller may leave the result.
Result<> WriteSettings(Drill& drill);

// Seconds per step of the farewell's sliding letters.
inline constexpr double kFarewellStepDelay = 0.001;

inline constexpr char kFarewell[] =
    "Auf Wiedersehen.  Bis zum n\x84"
    "chsten Mal!    ";

}  // namespace el
