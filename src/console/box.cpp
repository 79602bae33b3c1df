#include "console/box.h"

#include <string>

namespace el {

void DrawFrame(TextScreen& screen, int top, int left, int bottom, int right, FrameLine line,
               bool margin) {
  const bool single = line == FrameLine::Single;
  const char horizontal = single ? '\xC4' : '\xCD';
  const char vertical = single ? '\xB3' : '\xBA';
  const int inner = right - left - 1;
  auto row = [&](int r, char leftPiece, char fill, char rightPiece) {
    std::string text;
    if (margin) text += ' ';
    text += leftPiece;
    text.append(static_cast<std::size_t>(inner), fill);
    text += rightPiece;
    if (margin && right < kColumns) text += ' ';
    screen.locate(r, margin ? left - 1 : left);
    screen.print(text);
  };
  row(top, single ? '\xDA' : '\xC9', horizontal, single ? '\xBF' : '\xBB');
  for (int r = top + 1; r < bottom; ++r) row(r, vertical, ' ', vertical);
  row(bottom, single ? '\xC0' : '\xC8', horizontal, single ? '\xD9' : '\xBC');
}

}  // namespace el
