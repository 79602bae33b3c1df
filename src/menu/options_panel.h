#pragma once

#include "console/keys.h"
#include "menu/menu_context.h"

namespace el {

// The options panel (F8): switches Show Clock, Sound Beep and Show Gender
// (the options' switches) and steps the flag speed on its fourth row; a mode
// that hides the case adds Show Case on a fifth. Returns the key that
// closed it.
Key OptionsPanel(MenuContext& menu);

}  // namespace el
