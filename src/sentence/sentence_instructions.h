#pragma once

#include <span>

#include "reference/instructions.h"

namespace el {

// How sentence mode is played, in the instructions' window: where the case
// comes from, how each part is ended, and why a wrong key never needs
// erasing.
std::span<const InstructionPage> SentenceInstructions();

}  // namespace el
