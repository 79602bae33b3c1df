#include "menu/menu_bar.h"

namespace el {

// Placeholder until the menu bar is built: the drill keeps its phrase.
void MenuBar(Program&, int& MenuChoice) { MenuChoice = 1; }

void DrawPopupBox(TextScreen&, int, int, int, int, int) {}

}  // namespace el
