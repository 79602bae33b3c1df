#include "menu/selection_lists.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "grammar/vocabulary.h"
#include "menu/menu_bar.h"

namespace el {
namespace {

// Each item's text in the list: the names' list item, padded to the width.
template <class Names, std::size_t N>
std::vector<std::string> ListItems(const std::array<Names, N>& names, std::size_t width) {
  std::vector<std::string> items;
  for (const Names& n : names) {
    std::string item(n.listItem);
    item.resize(width, ' ');
    items.push_back(std::move(item));
  }
  return items;
}

struct SelectionList {
  Selection Settings::*selection;
  std::vector<std::string> items;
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
  s.setColor(Palette::FlagRow);
  return key.LastKey;
}

}  // namespace

void DrawListRow(TextScreen& s, int item, bool underCursor, bool on, int markColumn,
                 std::string_view text) {
  if (underCursor) {
    s.setColor(Palette::MenuHighlight);
  } else {
    s.setColor(Palette::MenuBar);
  }
  s.locate(item + 2, markColumn);
  s.print(on ? OnMark : "  ");
  s.locate(item + 2, markColumn + 2);
  s.print(text);
  s.setColor(Palette::MenuBar);
}

Key WaitListKey(TextScreen& s) {
  DrawExitPrompt(s);
  s.setColor(Palette::MenuBar);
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
  return RunList(menu, {&Settings::CaseSelection, ListItems(kCaseNames, 11), 29, false});
}

Key ArticleList(MenuContext& menu) {
  return RunList(menu, {&Settings::ArticleSelection, ListItems(kArticleTypeNames, 19), 41, false});
}

Key GenderList(MenuContext& menu) {
  return RunList(menu, {&Settings::GenderSelection, ListItems(kGenderNames, 11), 56, true});
}

}  // namespace el
