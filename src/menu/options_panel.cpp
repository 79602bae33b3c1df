#include "menu/options_panel.h"

#include <algorithm>
#include <string>

#include "console/format.h"
#include "menu/selection_lists.h"

namespace el {
namespace {

constexpr int kMarkColumn = 66;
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

Key OptionsPanel(MenuContext& menu) {
  Settings& settings = menu.settings;
  int ListCursor = 1;
  ListKey key;
  do {
    for (int i = 1; i <= kSpeedRow; ++i) {
      DrawListRow(menu.screen, i, i == ListCursor, IsOn(settings.OptionSelection, i), kMarkColumn,
                  i == kSpeedRow ? SpeedRowText(settings.FlagSpeed) : kOptionItems[i - 1]);
    }
    key = HandleListKey(menu.screen, settings.OptionSelection, kSpeedRow, ListCursor,
                        &settings.FlagSpeed);
  } while (!key.closed);
  menu.screen.setColor(Palette::FlagRow);
  return key.LastKey;
}

}  // namespace el
