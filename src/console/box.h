#pragma once

#include "console/text_screen.h"

namespace el {

enum class FrameLine { Single, Double };

// The one box drawer: a frame of single or double lines with its corners at
// (top, left) and (bottom, right), its inside blanked, in the current
// colours. With a margin, every row of the box also gets one blank cell left
// of the left edge and right of the right edge.
void DrawFrame(TextScreen& screen, int top, int left, int bottom, int right, FrameLine line,
               bool margin);

}  // namespace el
