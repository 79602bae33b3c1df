#pragma once

#include "core/program.h"

namespace el {

// The options panel (F8): switches Show Clock, Sound Beep and Show Gender
// (characters 1 to 3 of OptionSelection) and steps FlagSpeed on its fourth
// row. Returns with PanelFlag 1 and the key that ended it in LastKey.
void OptionsPanel(Program& program, int& PanelFlag, Key& LastKey);

}  // namespace el
