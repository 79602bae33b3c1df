#pragma once

#include "console/keys.h"
#include "menu/menu_context.h"

namespace el {

// The help menu panel: its six entries open the title window, the
// instructions, the manual reader, the endings explanation and the two
// charts. Returns the key that closed it.
Key HelpMenu(MenuContext& menu);

}  // namespace el
