#include "terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/screen_emulator.h"
#include "terminal/terminfo_strings.h"

namespace el {
namespace {

TerminfoStrings StringsOf(const char* term) {
  setenv("TERM", term, 1);
  return *ReadTerminfoStrings();
}

void ExpectShows(const Emulator& emulator, int row, int col, const Cell& cell, bool utf8,
                 Colours colours, const std::string& where = "") {
  const Seen seen = SeenAt(emulator, row, col);
  const Seen expected = Expected(cell, utf8, colours);
  if (seen != expected) {
    ADD_FAILURE() << where << " row " << row + 1 << " column " << col + 1 << ": shows "
                  << Describe(seen) << ", should show " << Describe(expected);
  }
}

Cell RandomCell(std::mt19937& random) {
  return Cell{static_cast<unsigned char>(random() % 256), static_cast<unsigned char>(random() % 16),
              static_cast<unsigned char>(random() % 8)};
}

// Changes a page the ways the program's screens change: a typed letter, a
// stretch of text, a word moving by one cell, a row's colours, a new page.
void Change(Page& page, std::mt19937& random) {
  const int row = 1 + static_cast<int>(random() % kRows);
  const int col = 1 + static_cast<int>(random() % kColumns);
  switch (random() % 6) {
    case 0: page[CellIndex(row, col)] = RandomCell(random); break;
    case 1: {
      const Cell cell = RandomCell(random);
      for (int c = col; c <= kColumns && c < col + 12; ++c) {
        page[CellIndex(row, c)] = Cell{static_cast<unsigned char>('a' + c % 26), cell.fg, cell.bg};
      }
      break;
    }
    case 2: {
      // A word moved one cell left or right, blanks behind it.
      const bool right = random() % 2 == 0;
      const int from = std::min(col, kColumns - 12);
      auto cells = page.begin() + CellIndex(row, from);
      if (right) {
        std::copy_backward(cells, cells + 10, cells + 11);
      } else {
        std::copy(cells + 1, cells + 11, cells);
      }
      break;
    }
    case 3:
      for (int c = 1; c <= kColumns; ++c) page[CellIndex(row, c)].bg = random() % 8;
      break;
    case 4:
      for (int c = col; c <= kColumns; ++c) page[CellIndex(row, c)] = Cell{' ', 7, 1};
      break;
    default:
      if (random() % 8 == 0) {
        for (Cell& cell : page) cell = RandomCell(random);
      }
      break;
  }
}

// Whatever the terminal, after every update the emulator shows exactly the
// page, black blanks around it, and an update with nothing new sends nothing.
TEST(ScreenWriter, TheEmulatorShowsEveryPageAfterItsUpdate) {
  struct Case {
    const char* term;
    bool utf8;
    Colours colours;
    int rows;
    int cols;
  };
  const Case cases[] = {
      {"xterm-256color", true, Colours::Sixteen, 25, 80},
      {"xterm-256color", false, Colours::Sixteen, 30, 100},
      {"linux", true, Colours::Eight, 25, 80},
      {"linux", false, Colours::Eight, 26, 81},
      {"screen", true, Colours::Eight, 25, 80},  // no background erase
      {"vt100", false, Colours::None, 25, 80},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.term) + (c.utf8 ? " UTF-8 " : " ") +
                             std::to_string(c.cols) + "x" + std::to_string(c.rows);
    SCOPED_TRACE(name);
    ScreenWriter writer(StringsOf(c.term), c.utf8);
    Emulator emulator(c.rows, c.cols);
    emulator.feed(writer.startBytes());
    writer.resize(c.rows, c.cols);
    std::mt19937 random(11);
    Page page;
    for (Cell& cell : page) cell = RandomCell(random);
    for (int step = 0; step < 400; ++step) {
      writer.setPage(page);
      emulator.feed(writer.update());
      ASSERT_EQ(writer.update(), "") << "step " << step;
      const std::string where = "step " + std::to_string(step);
      for (int row = 0; row < c.rows; ++row) {
        for (int col = 0; col < c.cols; ++col) {
          const bool inPage = row < kRows && col < kColumns;
          const Cell cell = inPage ? page[CellIndex(row + 1, col + 1)] : Cell{' ', 0, 0};
          ExpectShows(emulator, row, col, cell, c.utf8, c.colours, where);
          if (::testing::Test::HasFailure()) return;
        }
      }
      Change(page, random);
      // Now and then the terminal is given away and taken back.
      if (step % 97 == 96) writer.forget();
    }
  }
}

TEST(ScreenWriter, AMessageFillsTheWindowCentredAndTheLatestPageComesBack) {
  ScreenWriter writer(StringsOf("xterm-256color"), true);
  Emulator emulator(25, 80);
  writer.resize(25, 80);
  Page page;
  page.fill(Cell{'x', 14, 1});
  writer.setPage(page);
  emulator.feed(writer.update());
  writer.showMessage({"first line", "second"});
  emulator.feed(writer.update());
  // A page set meanwhile waits behind the message.
  page.fill(Cell{'y', 14, 1});
  writer.setPage(page);
  EXPECT_EQ(writer.update(), "");
  EXPECT_EQ(emulator.cell(12, 37).chars[0], U's');
  ExpectShows(emulator, 0, 0, Cell{' ', 0, 0}, true, Colours::Sixteen);
  ExpectShows(emulator, 11, 35, Cell{'f', 7, 0}, true, Colours::Sixteen);
  writer.showPage();
  emulator.feed(writer.update());
  ExpectShows(emulator, 11, 35, Cell{'y', 14, 1}, true, Colours::Sixteen);
}

// A window as big as a terminal can claim is drawn as far as it is kept.
TEST(ScreenWriter, AHugeWindowIsKeptOnlyInPart) {
  ScreenWriter writer(StringsOf("xterm-256color"), true);
  writer.resize(65535, 65535);
  EXPECT_EQ(writer.rows(), 65535);
  EXPECT_EQ(writer.cols(), 65535);
  Page page;
  writer.setPage(page);
  EXPECT_LT(writer.update().size(), 100'000u);
}

// A VT52 places the cursor with a byte of 32 plus the row and one of 32 plus
// the column: a window of 300 x 300 is drawn as far as printable bytes
// reach (95 rows and columns), and no control or 8-bit byte is ever sent as
// a place. A terminal whose addresses are numbers draws all of it.
TEST(ScreenWriter, AWindowLargerThanTheTerminalCanAddressIsDrawnWhereItCan) {
  struct Case {
    const char* term;
    Colours colours;
    int reach;  // the rows and columns the cursor address reaches
  };
  for (const Case& c :
       {Case{"vt52", Colours::Plain, 95}, Case{"xterm-256color", Colours::Sixteen, 300}}) {
    SCOPED_TRACE(c.term);
    const bool vt52 = c.colours == Colours::Plain;
    const TerminfoStrings strings = StringsOf(c.term);
    ScreenWriter writer(strings, true);
    writer.resize(300, 300);
    EXPECT_EQ(writer.rows(), 300);
    Emulator emulator(300, 300);
    std::mt19937 random(5);
    Page page;
    for (Cell& cell : page) cell = RandomCell(random);
    for (int step = 0; step < 6; ++step) {
      writer.setPage(page);
      std::string foreign;
      const std::string_view bytes = writer.update();
      emulator.feed(vt52 ? Vt52ToAnsi(bytes, strings.lineDrawing, foreign) : std::string(bytes));
      ASSERT_EQ(foreign, "") << "step " << step;
      for (int row = 0; row < 300; ++row) {
        for (int col = 0; col < 300; ++col) {
          const bool inPage = row < kRows && col < kColumns;
          const Cell cell = inPage ? page[CellIndex(row + 1, col + 1)] : Cell{' ', 0, 0};
          // Beyond the reach the window keeps the blanks it was cleared to.
          const bool reached = row < c.reach && col < c.reach;
          ExpectShows(emulator, row, col, cell, true, reached ? c.colours : Colours::Plain,
                      "step " + std::to_string(step));
          if (::testing::Test::HasFailure()) return;
        }
      }
      Change(page, random);
      if (step == 3) writer.forget();
    }
  }
}

// The changes a learner causes most often cost a few bytes on an xterm.
TEST(ScreenWriter, SmallChangesCostFewBytes) {
  ScreenWriter writer(StringsOf("xterm-256color"), true);
  writer.resize(25, 80);
  // The answer's colours all over, as in a praise flag's row.
  Page page;
  page.fill(Cell{' ', 15, 4});
  for (int col = 10; col < 20; ++col) page[CellIndex(14, col)] = Cell{'_', 15, 4};
  writer.setPage(page);
  writer.update();
  struct Step {
    const char* what;
    int col;           // where a letter is typed, 0 for a word moving right
    std::size_t most;  // bytes
  };
  const Step steps[] = {
      {"the first letter, after a cursor placement", 10, 9},
      {"the next letter, at the cursor", 11, 1},
      {"a letter one cell further on", 13, 2},
      {"a word moved one cell right, after a move to it", 0, 10},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.col != 0) {
      page[CellIndex(14, step.col)].ch = 'a';
    } else {
      auto cells = page.begin() + CellIndex(14, 10);
      std::copy_backward(cells, cells + 10, cells + 11);
      page[CellIndex(14, 10)] = Cell{' ', 15, 4};
    }
    writer.setPage(page);
    EXPECT_LE(writer.update().size(), step.most);
  }
}

}  // namespace
}  // namespace el
