#pragma once

namespace el {

// Leaving the program: thrown by the exit confirmation and by the terminal
// on a hang-up, terminate or interrupt signal, caught in main so that every
// destructor runs and the terminal is restored.
struct ProgramExit {
  int status = 0;
  bool saveSettings = false;  // a signal: write the settings on the way out
};

}  // namespace el
