#include "menu/help_menu.h"

namespace el {

// Placeholder until the help menu is built.
void HelpMenu(Program&, int& PanelFlag, Key& LastKey) {
  PanelFlag = 1;
  LastKey = Key(1, kEsc);
}

}  // namespace el
