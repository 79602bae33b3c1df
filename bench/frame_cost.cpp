#include "frame_cost.h"

#include <algorithm>
#include <string>

namespace el::bench {
namespace {

int Digits(int n) {
  return static_cast<int>(std::to_string(n).size());
}

int Utf8Length(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  if (ch < 0x10000) return 3;
  return 4;
}

bool SameCell(const PtySession::Cell& a, const PtySession::Cell& b) {
  return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold;
}

// ESC [ row ; col H
int MoveTo(int row, int col) {
  return 4 + Digits(row) + Digits(col);
}
// ESC [ n C
int MoveRight(int n) {
  return 3 + Digits(n);
}

// One colour setting such as ESC [ 97 ; 41 m when both colours change,
// ESC [ 41 m when one does.
int ColourChange(const PtySession::Cell& pen, const PtySession::Cell& cell, bool penKnown) {
  const bool fg = !penKnown || pen.fg != cell.fg || pen.bold != cell.bold;
  const bool bg = !penKnown || pen.bg != cell.bg;
  if (fg && bg) return 8;
  return fg || bg ? 5 : 0;
}

}  // namespace

Snapshot TakeSnapshot(const PtySession& session, int rows, int cols) {
  Snapshot snapshot{rows, cols, {}};
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) snapshot.cells.push_back(session.cell(row, col));
  }
  return snapshot;
}

int MinimumBytes(const Snapshot& before, const Snapshot& after) {
  int bytes = 0;
  bool started = false;
  PtySession::Cell pen;
  for (int row = 1; row <= after.rows; ++row) {
    const auto at = [&](int col) {
      return static_cast<std::size_t>((row - 1) * after.cols + col - 1);
    };
    int cursor = 0;  // the column after the last cell written on this row, 0 for none
    for (int col = 1; col <= after.cols; ++col) {
      const PtySession::Cell& cell = after.cells[at(col)];
      if (SameCell(before.cells[at(col)], cell)) continue;
      if (cursor == col) {
        bytes += ColourChange(pen, cell, started);
      } else if (cursor == 0) {
        bytes += MoveTo(row, col) + ColourChange(pen, cell, started);
      } else {
        // Either a move to the right, or the unchanged cells between written
        // again in their own colours.
        const int viaMove = MoveRight(col - cursor) + ColourChange(pen, cell, true);
        int viaGap = 0;
        PtySession::Cell gapPen = pen;
        for (int c = cursor; c < col; ++c) {
          const PtySession::Cell& gap = after.cells[at(c)];
          viaGap += ColourChange(gapPen, gap, true) + Utf8Length(gap.ch);
          gapPen = gap;
        }
        viaGap += ColourChange(gapPen, cell, true);
        bytes += std::min(viaMove, viaGap);
      }
      // A stretch of changed blanks in one colour may be erased instead:
      // ESC [ n X and a move past it, or ESC [ K up to the end of the row.
      int blanks = 0;
      while (col + blanks <= after.cols && after.cells[at(col + blanks)].ch == U' ' &&
             SameCell(after.cells[at(col + blanks)], cell) &&
             !SameCell(before.cells[at(col + blanks)], cell)) {
        ++blanks;
      }
      const int erase = col + blanks > after.cols ? 3 : 3 + Digits(blanks) + MoveRight(blanks);
      if (blanks > 0 && erase < blanks) {
        bytes += erase;
      } else {
        blanks = 1;
        bytes += Utf8Length(cell.ch);
      }
      pen = cell;
      started = true;
      cursor = col + blanks;
      col += blanks - 1;
    }
  }
  return bytes;
}

}  // namespace el::bench
