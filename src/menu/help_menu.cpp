#include "menu/help_menu.h"

#include "manual/manual_viewer.h"
#include "menu/menu_bar.h"
#include "reference/charts.h"
#include "reference/endings_explanation.h"
#include "reference/instructions.h"
#include "reference/title_screen.h"

namespace el {
namespace {

struct HelpItem {
  const char* text;
  void (*open)(MenuContext&);
};

// The menu's own page, which the screens it opens are drawn over; the title
// window stands over the drill screen alone.
constexpr PageRole kMenuPage = PageRole::Popup;

constexpr HelpItem HelpItems[] = {
    {.text = " Credits           ",
     .open = [](MenuContext& m) { ShowTitleScreen(m.screen, PageRole::Drill); }},
    {.text = " Instructions      ",
     .open = [](MenuContext& m) { ShowInstructions(m.screen, kMenuPage); }},
    {.text = " Read manual       ",
     .open = [](MenuContext& m) { RunManualViewer(m.screen, kMenuPage, m.manualPath); }},
    {.text = " Adjective Endings ",
     .open = [](MenuContext& m) { ShowEndingsExplanation(m.screen, kMenuPage); }},
    {.text = " DER-words (chart) ",
     .open = [](MenuContext& m) { ShowDerChart(m.screen, kMenuPage, m.tables, m.question); }},
    {.text = " EIN-words (chart) ",
     .open = [](MenuContext& m) { ShowEinChart(m.screen, kMenuPage, m.tables, m.question); }},
};
constexpr int kItemCount = static_cast<int>(std::size(HelpItems));

void DrawItems(TextScreen& s, int cursor) {
  for (int i = 1; i <= kItemCount; ++i) {
    if (i == cursor) s.setColor(Palette::MenuHighlight);
    s.locate(i + 2, 2);
    s.print(HelpItems[i - 1].text);
    if (i == cursor) s.setColor(Palette::MenuBar);
  }
}

}  // namespace

Key HelpMenu(MenuContext& menu) {
  TextScreen& s = menu.screen;
  s.selectPages(kMenuPage, kMenuPage);
  DrawExitPrompt(s);
  s.setColor(Palette::MenuBar);
  int cursor = 1;
  Key LastKey;
  while (true) {
    DrawItems(s, cursor);
    LastKey = s.waitKey();
    if (IsKey(LastKey, kEsc)) break;
    if (IsKey(LastKey, kEnter)) {
      HelpItems[cursor - 1].open(menu);
      // The title window goes back to the drill screen; the menu is on its
      // own page.
      s.selectPages(kMenuPage, kMenuPage);
      s.setColor(Palette::MenuBar);
      continue;
    }
    const int scanCode = ScanCode(LastKey);
    if (MenuItemOfKey(LastKey) != 0 || scanCode == scan::Left || scanCode == scan::Right) break;
    if (scanCode == scan::Down && cursor < kItemCount) ++cursor;
    if (scanCode == scan::Up && cursor > 1) --cursor;
  }
  s.setColor(Palette::MenuBar);
  return LastKey;
}

}  // namespace el
