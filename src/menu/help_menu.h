#pragma once

#include "core/program.h"

namespace el {

// The help menu panel: its six entries open the title window, the
// instructions, the manual reader, the endings explanation and the two
// charts. Returns with PanelFlag 1 and the key that ended it in LastKey.
void HelpMenu(Program& program, int& PanelFlag, Key& LastKey);

}  // namespace el
