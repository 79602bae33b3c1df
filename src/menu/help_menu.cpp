#include "menu/help_menu.h"

#include "menu/menu_bar.h"
#include "readman/manual_viewer.h"
#include "reference/charts.h"
#include "reference/endings_explanation.h"
#include "reference/instructions.h"
#include "reference/title_screen.h"

namespace el {
namespace {

struct HelpItem {
  const char* text;
  void (*open)(Program&);
};

constexpr HelpItem HelpItems[] = {
    {.text = " Credits           ", .open = ShowTitleScreen},
    {.text = " Instructions      ", .open = ShowInstructions},
    {.text = " Read manual       ", .open = RunManualViewer},
    {.text = " Adjective Endings ", .open = ShowEndingsExplanation},
    {.text = " DER-words (chart) ", .open = ShowDerChart},
    {.text = " EIN-words (chart) ", .open = ShowEinChart},
};
constexpr int kItemCount = static_cast<int>(std::size(HelpItems));

void DrawItems(TextScreen& s, int cursor) {
  for (int i = 1; i <= kItemCount; ++i) {
    if (i == cursor) s.setColor(15, 0);
    s.locate(i + 2, 2);
    s.print(HelpItems[i - 1].text);
    if (i == cursor) s.setColor(0, 3);
  }
}

}  // namespace

void HelpMenu(Program& program, int& PanelFlag, Key& LastKey) {
  TextScreen& s = program.screen;
  s.selectPages(1, 1);
  DrawExitPrompt(s);
  s.setColor(0, 3);
  int cursor = 1;
  while (true) {
    DrawItems(s, cursor);
    LastKey = s.waitKey();
    if (IsKey(LastKey, kEsc)) break;
    PanelFlag = 0;
    if (IsKey(LastKey, kEnter)) {
      HelpItems[cursor - 1].open(program);
      // The title window goes back to the drill screen; the menu is on page 1.
      s.selectPages(1, 1);
      s.setColor(0, 3);
      continue;
    }
    const int scanCode = ScanCode(LastKey);
    if (MenuItemOfKey(LastKey) != 0 || scanCode == scan::Left || scanCode == scan::Right) break;
    if (scanCode == scan::Down && cursor < kItemCount) ++cursor;
    if (scanCode == scan::Up && cursor > 1) --cursor;
  }
  PanelFlag = 1;
  s.setColor(0, 3);
}

}  // namespace el
