#include "reference/reference_frame.h"

#include "console/box.h"

namespace el {

void ReferenceFrame(TextScreen& screen) {
  screen.setColor(Palette::Frame);
  DrawFrame(screen, 8, 3, 24, 78, FrameLine::Single, true);
}

void PressAnyKeyToContinue(TextScreen& screen) {
  screen.setColor(Palette::ContinuePrompt);
  screen.locate(25, 30);
  screen.print("Press any key to continue");
  screen.pause(0);
}

}  // namespace el
