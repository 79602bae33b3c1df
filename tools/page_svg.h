#pragma once

#include <string>

#include "console/terminal.h"

namespace el {

// A page as an SVG picture of the text screen: every cell a box of its
// background colour, its glyph (code page 437 shown as Unicode) in its
// foreground colour, in a monospace font that has the box-drawing glyphs.
std::string PageToSvg(const Page& page);

}  // namespace el
