#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "e2e/pty_session.h"

namespace el {

// A cell as the terminal should show it: its character and ANSI colours.
struct ExpectedCell {
  int row, col;
  char32_t ch;
  int fg, bg;
};

// Checks each cell, naming its place when it differs.
inline void ExpectCells(const PtySession& session, std::initializer_list<ExpectedCell> cells) {
  for (const ExpectedCell& e : cells) {
    SCOPED_TRACE(testing::Message() << "row " << e.row << ", column " << e.col);
    const PtySession::Cell cell = session.cell(e.row, e.col);
    EXPECT_EQ(cell.ch, e.ch);
    EXPECT_EQ(cell.fg, e.fg);
    EXPECT_EQ(cell.bg, e.bg);
  }
}

// Whether two lists of cells show the same characters in the same colours.
inline bool SameCells(const std::vector<PtySession::Cell>& a,
                      const std::vector<PtySession::Cell>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].ch != b[i].ch || a[i].fg != b[i].fg || a[i].bg != b[i].bg) return false;
  }
  return true;
}

}  // namespace el
