#pragma once

#include "app/program.h"

namespace el {

// The main sequence: a run of twenty questions after the title window, the
// evaluation, the exit confirmation, and from the top again. It alone opens
// the menus, ends a run and ends the program: it leaves only by throwing
// ProgramExit, with the settings saved.
[[noreturn]] void RunProgram(Program& program);

// Saves the settings and asks whether to leave. Returns when the learner
// declines; on "Y" (or ESC) shows the farewell, saves again and throws
// ProgramExit.
void ConfirmExit(Program& program);

}  // namespace el
