#include "menu/options_panel.h"

#include <algorithm>
#include <string>

#include "core/format.h"
#include "menu/selection_lists.h"

namespace el {
namespace {

constexpr int kMarkColumn = 66;
constexpr int kSpeedRow = 4;
constexpr const char* kOptionItems[] = {"Show Clock  ", "Sound Beep  ", "Show Gender ",
                                        "Speed:      "};

// The speed row as it is written from column 68: "Speed:" and the value.
std::string SpeedRowText(float FlagSpeed) {
  std::string text = kOptionItems[kSpeedRow - 1];
  // A value below 0.25 is the longer one, so it starts at column 73, over
  // the colon; a larger one starts at column 75.
  const std::size_t start = FlagSpeed < 0.25f ? 5 : 7;
  std::string value = formatNumber(FlagSpeed);
  // Only a speed from an edited file has more digits than the row holds;
  // they are cut at the box's edge rather than written over it.
  value.resize(std::min(value.size(), text.size() - start));
  text.replace(start, value.size(), value);
  return text;
}

}  // namespace

void OptionsPanel(Program& program, int& PanelFlag, Key& LastKey) {
  Settings& settings = program.settings;
  int ListCursor = 1;
  do {
    for (int i = 1; i <= kSpeedRow; ++i) {
      DrawListRow(program.screen, i, i == ListCursor, IsOn(settings.OptionSelection, i),
                  kMarkColumn,
                  i == kSpeedRow ? SpeedRowText(settings.FlagSpeed) : kOptionItems[i - 1]);
    }
    // Tells the key handler that SPACE on the fourth row steps the speed.
    PanelFlag = 2;
    HandleListKey(program, settings.OptionSelection, LastKey, kSpeedRow, ListCursor, PanelFlag);
  } while (PanelFlag != 1);
  program.screen.setColor(15, 4);
}

}  // namespace el
