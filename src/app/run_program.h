#pragma once

#include "app/program.h"

namespace el {

// The main sequence: a run of twenty questions after the title window, the
// evaluation, the exit confirmation, and from the top again. It leaves only
// by throwing ProgramExit.
[[noreturn]] void RunProgram(Program& program);

}  // namespace el
