#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/text_screen.h"

namespace el {

// A page of the instructions' window: its lines of text, at most 74
// characters each.
inline constexpr int kInstructionLines = 13;
using InstructionPage = std::array<std::string_view, kInstructionLines>;

// The program's own two pages, for every mode that brings none of its own.
std::span<const InstructionPage> DesignInstructions();

// The pages of instructions in a window over the page below (the help
// menu's), each shown until a key is pressed; every key stays queued.
void ShowInstructions(TextScreen& s, PageRole below, std::span<const InstructionPage> pages);

}  // namespace el
