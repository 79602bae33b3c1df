#pragma once

#include <string>
#include <string_view>

#include "core/program.h"

namespace el {

// The mark before an item that is on; an item that is off gets two blanks.
inline constexpr char OnMark[] = "\xFB ";

// The pull-down lists of the cases (F4), the article types (F5) and the
// genders (F6). Each edits its selection string in place, key by key, and
// returns with PanelFlag 1 and the key that ended it in LastKey.
void CaseList(Program& program, int& PanelFlag, Key& LastKey);
void ArticleList(Program& program, int& PanelFlag, Key& LastKey);
void GenderList(Program& program, int& PanelFlag, Key& LastKey);

// Waits for one key of a list of count items and applies it to the
// selection, the cursor and PanelFlag (1 once the key ends the list). With
// PanelFlag 2, SPACE on row 4 steps FlagSpeed instead: the options panel.
void HandleListKey(Program& program, std::string& selection, Key& LastKey, int count,
                   int& ListCursor, int& PanelFlag);

// Draws item i of a list on row i + 2: the mark at markColumn, the text two
// columns further, in 15 on 0 under the cursor and 0 on 3 otherwise. The
// colours are left at 0 on 3.
void DrawListRow(TextScreen& screen, int item, bool underCursor, bool on, int markColumn,
                 std::string_view text);

// Whether item i (from 1) of a selection is on; an item that a short string
// does not reach is off.
bool IsOn(const std::string& selection, int item);

}  // namespace el
