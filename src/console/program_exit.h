#pragma once

namespace el {

// Leaving the program: thrown by the exit confirmation and by the terminal
// on a hang-up, terminate or interrupt signal or ESC in a window too small
// for the screen, caught in main so that every destructor runs and the
// terminal is restored.
struct ProgramExit {
  int status = 0;
  bool saveSettings = false;  // not saved yet: write the settings on the way out
};

}  // namespace el
