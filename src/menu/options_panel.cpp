#include "menu/options_panel.h"

#include <algorithm>
#include <string>

#include "console/format.h"
#include "menu/selection_lists.h"

namespace el {
namespace {

constexpr int kMarkColumn = 66;
constexpr float kFastestSpeed = 0.0625f;
constexpr float kSlowestSpeed = 256;
constexpr const char* kOptionItems[] = {"Show Clock  ", "Sound Beep  ", "Show Gender ",
                                        "Speed:      ", "Show Case   "};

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

// The praise flag's next speed: twice as slow, and after the slowest the
// fastest again. A speed from an edited file that is no power of two keeps
// doubling until it passes the slowest, so the steps always end in the cycle.
float NextFlagSpeed(float speed) {
  const float doubled = speed * 2;
  return doubled > kSlowestSpeed ? kFastestSpeed : doubled;
}

}  // namespace

Key OptionsPanel(MenuContext& menu) {
  Options& options = menu.settings.options;
  const int rows = menu.offersCaseHint ? Options::kCaseHintItem : kSpeedRow;
  int ListCursor = 1;
  ListKey key;
  do {
    for (int i = 1; i <= rows; ++i) {
      DrawListRow(menu.screen, i, i == ListCursor, options.switches.isOn(i), kMarkColumn,
                  i == kSpeedRow ? SpeedRowText(options.FlagSpeed) : kOptionItems[i - 1]);
    }
    const Key typed = WaitListKey(menu.screen);
    // SPACE on the fourth row steps the speed and switches nothing.
    if (ListCursor == kSpeedRow && IsKey(typed, kSpace)) {
      options.FlagSpeed = NextFlagSpeed(options.FlagSpeed);
      key = ListKey{.LastKey = typed};
    } else {
      key = ApplyListKey(typed, options.switches, rows, ListCursor);
    }
  } while (!key.closed);
  menu.screen.setColor(Palette::FlagRow);
  return key.LastKey;
}

}  // namespace el
