#pragma once

#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/text_screen.h"
#include "menu/menu_context.h"
#include "settings/settings_file.h"

namespace el {

// The mark before an item that is on; an item that is off gets two blanks.
inline constexpr char OnMark[] = "\xFB ";

// The pull-down lists of the cases (F4), the article types (F5) and the
// genders (F6). Each edits its selection string in place, key by key, and
// returns the key that closed it.
Key CaseList(MenuContext& menu);
Key ArticleList(MenuContext& menu);
Key GenderList(MenuContext& menu);

// The options panel's row that holds the flag speed.
inline constexpr int kSpeedRow = 4;

// One key of a list: the key, and whether it closed the list.
struct ListKey {
  Key LastKey;
  bool closed = false;
};

// Waits for one key of a list, under the exit prompt.
Key WaitListKey(TextScreen& screen);

// Applies a key of a list of count items to the selection and the cursor:
// SPACE switches the item under the cursor.
ListKey ApplyListKey(const Key& key, Selection& selection, int count, int& ListCursor);

// Draws item i of a list on row i + 2: the mark at markColumn, the text two
// columns further, highlighted under the cursor and in the menu bar's
// colours otherwise. The colours are left at the menu bar's.
void DrawListRow(TextScreen& screen, int item, bool underCursor, bool on, int markColumn,
                 std::string_view text);

}  // namespace el
