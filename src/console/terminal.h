#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "console/keys.h"
#include "console/palette.h"

namespace el {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kPageCount = 4;

// The ANSI colour number (0-15) of a text palette colour (0-15): the text
// palette lists blue before red and cyan before brown, ANSI the other way
// round.
inline constexpr int AnsiColour(int colour) {
  return (colour & 0xA) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

// One character cell: a code page 437 byte and its colours (foreground 0-15,
// background 0-7 of the text palette).
struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = Palette::Plain.fg;
  unsigned char bg = Palette::Plain.bg;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using Page = std::array<Cell, kRows * kColumns>;

inline constexpr int CellIndex(int row, int col) {
  return (row - 1) * kColumns + (col - 1);
}

// The text of a page from a row and column on, as written (code page 437);
// it runs on into the next rows and stops at the end of the page.
inline std::string PageText(const Page& page, int row, int col, int length) {
  std::string text;
  for (int i = 0, at = CellIndex(row, col); i < length && at < kRows * kColumns; ++i, ++at) {
    text += static_cast<char>(page[at].ch);
  }
  return text;
}

using KeyQueue = std::deque<Key>;

// What a wait is for, so a scripted learner knows when to type: a key the
// program will take, or a timed pause that a key may cut short.
enum class WaitPurpose { TakeKey, Pause };

// The backend under the console: it shows a page, delivers keys, rings the
// bell, tells the time and sleeps. TextScreen never talks to a terminal in
// any other way.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the page. Called only when the program is about to wait.
  virtual void show(const Page& page) = 0;

  // Appends every key typed so far to the queue, without blocking.
  virtual void pollKeys(KeyQueue& queue) = 0;

  // Blocks until at least one key has been appended to the queue or, when a
  // timeout is given, until that many seconds have passed.
  virtual void waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                           WaitPurpose purpose) = 0;

  virtual void beep() = 0;

  // Sleeps without reading the keyboard; keys typed meanwhile stay pending.
  virtual void sleep(double seconds) = 0;

  // Local time of day, in seconds since midnight (with a fraction).
  virtual double secondsSinceMidnight() = 0;
};

}  // namespace el
