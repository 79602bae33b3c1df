#pragma once

#include "core/program.h"

namespace el {

// Saves the settings and asks whether to leave. Returns when the learner
// declines; on "Y" (or ESC) shows the farewell and throws ProgramExit.
void ConfirmExit(Program& program);

// Writes the settings file; a failure is remembered for standard error and
// its reason returned.
std::optional<std::string> WriteSettings(Program& program);

// Seconds per step of the farewell's sliding letters.
inline constexpr double kFarewellStepDelay = 0.001;

inline constexpr char kFarewell[] = "Auf Wiedersehen.  Bis zum n\x84" "chsten Mal!    ";

}  // namespace el
