#include "drill/exit_confirmation.h"

#include <string>

#include "console/box.h"
#include "console/program_exit.h"

namespace el {

Result<> WriteSettings(Drill& drill) {
  Result<> saved = WriteSettingsFile(drill.settingsPath, drill.settings);
  if (!saved) NoteProblem(drill.problems, saved.problem());
  return saved;
}

void ConfirmExit(Drill& drill) {
  TextScreen& s = drill.screen;
  s.copyPage(0, 1);
  s.selectPages(1, 0);
  // Saved before the question is asked, so also when the learner stays.
  std::optional<std::string> notice;
  if (const Result<> saved = WriteSettings(drill); !saved) {
    notice = " Settings not saved: " + saved.problem();
  } else if (std::optional<std::string> problem = drill.hooks.exitNotice()) {
    notice = " " + *problem;
  }
  if (notice) {
    notice->resize(kColumns, ' ');
    s.setColor(15, 4);
    s.locate(21, 1);
    s.print(*notice);
  }
  s.setColor(14, 0);
  DrawFrame(s, 6, 20, 10, 61, FrameLine::Double, true);
  s.locate(8, 22);
  s.print("Exit from program.  Are you sure?  Y/N");
  s.selectPages(1, 1);
  for (;;) {
    const Key key = s.waitKey();
    const char first = key[0];
    if (first == kEsc || first == 'y' || first == 'Y') break;
    if (first == 'n' || first == 'N') {
      s.selectPages(0, 0);
      return;
    }
  }
  s.setColor(15, 4);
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
  s.selectPages(0, 0);
  s.setColor(7, 0);
  s.locate(1, 1);
  WriteSettings(drill);
  s.dropKeys();
  s.clear();
  // A terminal without a second screen buffer keeps what it showed last.
  s.flush();
  throw ProgramExit{0, false};
}

}  // namespace el
