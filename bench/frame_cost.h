#pragma once

#include <vector>

#include "e2e/pty_session.h"

namespace el::bench {

// What the emulator shows, cell by cell, row after row.
struct Snapshot {
  int rows = 0;
  int cols = 0;
  std::vector<PtySession::Cell> cells;
};

Snapshot TakeSnapshot(const PtySession& session, int rows = 25, int cols = 80);

// The fewest bytes an xterm needs to turn the first screen into the second,
// as far as a frame-by-frame reckoning goes: for every row, the changed
// cells, each stretch reached with one cursor move (or by writing the few
// unchanged cells between, when that is shorter), the colours set where
// they change, and the glyphs in UTF-8, a long stretch of blanks erased
// rather than written. The cursor position and colours before the update
// are taken as unknown, so the first stretch pays a full move and a full
// colour setting.
int MinimumBytes(const Snapshot& before, const Snapshot& after);

}  // namespace el::bench
