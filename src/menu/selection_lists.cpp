#include "menu/selection_lists.h"

#include <algorithm>
#include <span>

#include "menu/menu_bar.h"

namespace el {
namespace {

constexpr float kFastestSpeed = 0.0625f;
constexpr float kSlowestSpeed = 256;

constexpr const char* kCaseItems[] = {"NOMINATIVE ", "ACCUSATIVE ", "DATIVE     ", "GENITIVE   "};
constexpr const char* kArticleItems[] = {
    "definite article   ", "dieser             ", "indefinite article ", "kein               ",
    "mein               ", "dein               ", "sein               ", "ihr                ",
    "unser              ", "euer               ", "Ihr                "};
constexpr const char* kGenderItems[] = {"Masculine  ", "Feminine   ", "Neuter     ", "Plural     "};

struct SelectionList {
  std::string Settings::*selection;
  std::span<const char* const> items;
  int markColumn;
  // The plural alone gives no phrase to draw, so one of the three noun
  // genders must stay on.
  bool keepsANounGender;
};

// The praise flag's next speed: twice as slow, and after the slowest the
// fastest again. A speed from an edited file that is no power of two keeps
// doubling until it passes the slowest, so the steps always end in the cycle.
float NextFlagSpeed(float speed) {
  const float doubled = speed * 2;
  return doubled > kSlowestSpeed ? kFastestSpeed : doubled;
}

Key RunList(MenuContext& menu, const SelectionList& list) {
  TextScreen& s = menu.screen;
  std::string& selection = menu.settings.*list.selection;
  const int count = static_cast<int>(list.items.size());
  int ListCursor = 1;
  ListKey key;
  do {
    for (int i = 1; i <= count; ++i) {
      DrawListRow(s, i, i == ListCursor, IsOn(selection, i), list.markColumn, list.items[i - 1]);
    }
    // Only after drawing: the rows just drawn still show the three off, and
    // the next key shows them on.
    if (list.keepsANounGender) SwitchOnIfAllOff(selection, 3);
    key = HandleListKey(s, selection, count, ListCursor);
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

ListKey HandleListKey(TextScreen& s, std::string& selection, int count, int& ListCursor,
                      float* FlagSpeed) {
  DrawExitPrompt(s);
  s.setColor(Palette::MenuBar);
  ListKey key{.LastKey = s.waitKey()};
  const Key& LastKey = key.LastKey;
  if (IsKey(LastKey, kSpace)) {
    if (FlagSpeed != nullptr && ListCursor == kSpeedRow) {
      *FlagSpeed = NextFlagSpeed(*FlagSpeed);
      return key;
    }
    // A string cut short by a damaged file grows by items that are off up
    // to this row, so the switch never writes past its end.
    if (static_cast<int>(selection.size()) < ListCursor) {
      selection.resize(static_cast<std::size_t>(ListCursor), '0');
    }
    char& item = selection[static_cast<std::size_t>(ListCursor - 1)];
    item = item == '1' ? '0' : '1';
    return key;
  }
  // Whatever the key, a list left all off is switched all on before the key
  // counts, so the drill always has something to ask.
  SwitchOnIfAllOff(selection, static_cast<std::size_t>(count));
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
