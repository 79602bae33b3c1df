#pragma once

#include "menu/menu_context.h"

namespace el {

// The lengths of the longest German and of the longest English text that the
// dictionary shows for the current phrase.
int GermanWidth(const MenuContext& menu);
int EnglishWidth(const MenuContext& menu);

// The dictionary box under the bar, from column 11: 5 rows, or 6 when a
// dative phrase adds its preposition; as wide as the label, both columns,
// the gap between them and the edges need.
int DictionaryHeight(const MenuContext& menu);
int DictionaryWidth(const MenuContext& menu);

// Writes the words of the current phrase and their English into the box on
// the active page. Reads no keys.
void DictionaryPopup(MenuContext& menu, int germanWidth);

}  // namespace el
