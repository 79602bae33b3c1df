#include "drill/exit_confirmation.h"

#include <string>

#include "console/box.h"

namespace el {

bool AskToLeave(TextScreen& s, PageRole below, const std::optional<std::string>& notice) {
  s.copyPage(below, PageRole::Popup);
  s.selectPages(PageRole::Popup, below);
  if (notice) {
    std::string row = " " + *notice;
    row.resize(kColumns, ' ');
    s.setColor(Palette::FlagRow);
    s.locate(21, 1);
    s.print(row);
  }
  s.setColor(Palette::Frame);
  DrawFrame(s, 6, 20, 10, 61, FrameLine::Double, true);
  s.locate(8, 22);
  s.print("Exit from program.  Are you sure?  Y/N");
  s.selectPages(PageRole::Popup, PageRole::Popup);
  for (;;) {
    const Key key = s.waitKey();
    const char first = key[0];
    if (first == kEsc || first == 'y' || first == 'Y') return true;
    if (first == 'n' || first == 'N') {
      s.selectPages(below, below);
      return false;
    }
  }
}

void ShowFarewell(TextScreen& s, PageRole below) {
  s.setColor(Palette::FlagRow);
  // The farewell slides in over a clean band, never over a notice.
  s.locate(21, 1);
  s.print(std::string(kColumns, ' '));
  const std::string_view farewell = kFarewell;
  for (int i = 1; i <= static_cast<int>(farewell.size()); ++i) {
    for (int c = 79; c >= i + 6; --c) {
      s.locate(21, c);
      s.print(std::string{farewell[i - 1], ' '});
      s.delay(kFarewellStepDelay);
    }
  }
  s.pause(3);
  s.selectPages(below, below);
  s.setColor(Palette::Plain);
  s.locate(1, 1);
}

void ClearOnLeaving(TextScreen& s) {
  s.dropKeys();
  s.clear();
  // A terminal without a second screen buffer keeps what it showed last.
  s.flush();
}

}  // namespace el
