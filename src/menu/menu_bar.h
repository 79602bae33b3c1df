#pragma once

#include "console/keys.h"
#include "console/text_screen.h"
#include "menu/menu_context.h"

namespace el {

// The bar on row 1 of the drill screen; the menu bar highlights its items.
inline constexpr char kMenuBarText[] =
    " f1 Help    f2 Dictionary    f4 Cases    f5 Articles    f6 Gender    f8 Options ";

// The menu bar: opens item MenuChoice (1 Help, 2 Dictionary, 3 Cases,
// 4 Articles, 5 Gender, 6 Options) and moves between items until ESC or
// ENTER. Returns the item that was open last.
int MenuBar(MenuContext& menu, int MenuChoice);

// Whether the drill draws a new phrase after the menu closed on item
// MenuChoice: the lists and the options (3 to 6) change the settings a
// question is drawn and shown with; the help menu and the dictionary (1 and
// 2) leave the phrase as it was.
inline bool DrawsNewPhrase(int MenuChoice) {
  return MenuChoice > 2;
}

// The pull-down box under the bar: rows 2 to height + 1, columns left + 1 to
// left + width, single frame in the menu bar's colours, drawn on drawPage
// while shownPage is shown; drawPage is shown at the end.
void DrawPopupBox(TextScreen& screen, int left, int height, int width, PageRole shownPage,
                  PageRole drawPage);

// " Press {ESC} to exit " on the red flag row under an open panel; leaves
// the flag row's colours in force.
void DrawExitPrompt(TextScreen& screen);

}  // namespace el
