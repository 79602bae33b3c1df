#include "menu/menu_bar.h"

#include <iterator>
#include <optional>
#include <utility>

#include "console/box.h"
#include "menu/dictionary_popup.h"
#include "menu/help_menu.h"
#include "menu/options_panel.h"
#include "menu/selection_lists.h"

namespace el {
namespace {

// A panel runs until a key closes it and hands that key back.
using Panel = Key (*)(MenuContext&);

// In the order of the keys that open them (kMenuKeys).
struct MenuItem {
  const char* highlight;  // the item's own segment of the bar
  int column;
  // The box, as DrawPopupBox takes it; the dictionary sizes its own box.
  int left, height, width;
  Panel panel;  // none for the dictionary, whose keys the bar reads itself
};

constexpr MenuItem MenuItems[] = {
    {" f1 Help  ", 1, 0, 8, 21, HelpMenu},        {"  f2 Dictionary  ", 11, 10, 0, 0, nullptr},
    {"  f4 Cases  ", 28, 27, 6, 15, CaseList},    {"  f5 Articles  ", 40, 39, 13, 23, ArticleList},
    {"  f6 Gender  ", 55, 54, 6, 15, GenderList}, {"  f8 Options ", 68, 64, 6, 16, OptionsPanel},
};
constexpr int kItemCount = static_cast<int>(std::size(MenuItems));
static_assert(std::size(MenuItems) == kMenuKeys.size());

// The pop-up page is rebuilt from the drill screen for every opening, so the panel
// that was open before simply vanishes and the new one starts afresh.
// Returns the key that closed the panel; the dictionary has none, and the
// bar reads the next key itself.
std::optional<Key> OpenItem(MenuContext& menu, const MenuItem& item) {
  TextScreen& s = menu.screen;
  s.copyPage(PageRole::Drill, PageRole::Popup);
  s.selectPages(PageRole::Popup, PageRole::Drill);
  s.setColor(Palette::MenuHighlight);
  s.locate(1, item.column);
  s.print(item.highlight);
  if (item.panel != nullptr) {
    // The options panel's Show Case row, where the mode offers it.
    const int height = item.height + (item.panel == OptionsPanel && menu.offersCaseHint ? 1 : 0);
    DrawPopupBox(s, item.left, height, item.width, PageRole::Drill, PageRole::Popup);
    return item.panel(menu);
  }
  DrawPopupBox(s, item.left, DictionaryHeight(menu), DictionaryWidth(menu), PageRole::Drill,
               PageRole::Popup);
  DictionaryPopup(menu, GermanWidth(menu));
  return std::nullopt;
}

// The item an extended key leads to: its own for a function key of the bar,
// the next or previous one (wrapping around) for Right and Left, and the
// same one, opened afresh, for any other.
int ItemAfter(int MenuChoice, const Key& key) {
  if (const int item = MenuItemOfKey(key); item != 0) return item;
  switch (ScanCode(key)) {
    case scan::Right: return MenuChoice % kItemCount + 1;
    case scan::Left: return MenuChoice == 1 ? kItemCount : MenuChoice - 1;
    default: return MenuChoice;
  }
}

}  // namespace

void DrawExitPrompt(TextScreen& s) {
  s.setColor(Palette::FlagRow);
  s.locate(21, 30);
  s.printLine(" Press {ESC} to exit ");
}

int MenuBar(MenuContext& menu, int MenuChoice) {
  TextScreen& s = menu.screen;
  // The drill screen keeps the plain bar; the highlight goes on the pop-up
  // page only.
  s.locate(1, 1);
  s.setColor(Palette::MenuBar);
  s.print(kMenuBarText);
  for (;;) {
    std::optional<Key> closingKey;
    if (MenuChoice >= 1 && MenuChoice <= kItemCount) {
      closingKey = OpenItem(menu, MenuItems[MenuChoice - 1]);
    }
    // A panel hands back the key that ended it; the dictionary leaves the
    // reading to the bar.
    Key LastKey;
    for (;;) {
      LastKey = closingKey ? *std::exchange(closingKey, std::nullopt) : s.waitKey();
      if (IsExtended(LastKey)) break;
      if (IsKey(LastKey, kEsc) || IsKey(LastKey, kEnter)) {
        s.selectPages(PageRole::Drill, PageRole::Drill);
        s.setColor(Palette::FlagRow);
        return MenuChoice;
      }
    }
    MenuChoice = ItemAfter(MenuChoice, LastKey);
  }
}

void DrawPopupBox(TextScreen& s, int left, int height, int width, PageRole shownPage,
                  PageRole drawPage) {
  s.selectPages(drawPage, shownPage);
  s.setColor(Palette::MenuBar);
  DrawFrame(s, 2, left + 1, height + 1, left + width, FrameLine::Single, false);
  s.selectPages(drawPage, drawPage);
}

}  // namespace el
