#include "menu/selection_lists.h"

#include <algorithm>
#include <span>

#include "menu/menu_bar.h"

namespace el {
namespace {

constexpr const char* kCaseItems[] = {"NOMINATIVE ", "ACCUSATIVE ", "DATIVE     ", "GENITIVE   "};
constexpr const char* kArticleItems[] = {
    "definite article   ", "dieser             ", "indefinite article ", "kein               ",
    "mein               ", "dein               ", "sein               ", "ihr                ",
    "unser              ", "euer               ", "Ihr                "};
constexpr const char* kGenderItems[] = {"Masculine  ", "Feminine   ", "Neuter     ", "Plural     "};

struct SelectionList {
  Selection Settings::*selection;
  std::span<const char* const> items;
  int markColumn;
  // The plural alone gives no phrase to draw, so one of the three noun
  // genders must stay on.
  bool keepsANounGender;
};

Key RunList(MenuContext& menu, const SelectionList& list) {
  TextScreen& s = menu.screen;
  Selection& selection = menu.settings.*list.selection;
  const int count = static_cast<int>(list.items.size());
  int ListCursor = 1;
  ListKey key;
  do {
    for (int i = 1; i <= count; ++i) {
      DrawListRow(s, i, i == ListCursor, selection.isOn(i), list.markColumn, list.items[i - 1]);
    }
    // Only after drawing: the rows just drawn still show the three off, and
    // the next key shows them on.
    if (list.keepsANounGender) selection.switchOnIfAllOff(3);
    key = ApplyListKey(WaitListKey(s), selection, count, ListCursor);
  } while (!key.closed);
  s.setColor(15, 4);
  return key.LastKey;
}

}  // namespace

void DrawListRow(TextScreen& s, int item, bool underCursor, bool on, int markColumn,
                 std::string_view text) {
  if (underCursor) {
    s.setColor(15, 0);
  } else {
    s.setColor(0, 3);
  }
  s.locate(item + 2, markColumn);
  s.print(on ? OnMark : "  ");
  s.locate(item + 2, markColumn + 2);
  s.print(text);
  s.setColor(0, 3);
}

Key WaitListKey(TextScreen& s) {
  DrawExitPrompt(s);
  s.setColor(0, 3);
  return s.waitKey();
}

ListKey ApplyListKey(const Key& typed, Selection& selection, int count, int& ListCursor) {
  ListKey key{.LastKey = typed};
  const Key& LastKey = key.LastKey;
  if (IsKey(LastKey, kSpace)) {
    selection.toggle(ListCursor);
    return key;
  }
  // Whatever the key, a list left all off is switched all on before the key
  // counts, so the drill always has something to ask.
  selection.switchOnIfAllOff(static_cast<std::size_t>(count));
  if (IsKey(LastKey, kEsc) || IsKey(LastKey, kEnter) || MenuItemOfKey(LastKey) != 0) {
    key.closed = true;
    return key;
  }
  switch (ScanCode(LastKey)) {
    case scan::Down: ListCursor = std::min(ListCursor + 1, count); break;
    case scan::Up: ListCursor = std::max(ListCursor - 1, 1); break;
    case scan::Left:
    case scan::Right: key.closed = true; break;
    default: break;
  }
  return key;
}

Key CaseList(MenuContext& menu) {
  return RunList(menu, {&Settings::CaseSelection, kCaseItems, 29, false});
}

Key ArticleList(MenuContext& menu) {
  return RunList(menu, {&Settings::ArticleSelection, kArticleItems, 41, false});
}

Key GenderList(MenuContext& menu) {
  return RunList(menu, {&Settings::GenderSelection, kGenderItems, 56, true});
}

}  // namespace el
