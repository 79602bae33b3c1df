// Pages changed at random, drawn by the screen writer into a terminal
// emulator (libvterm): after every update every cell of the window shows
// what it must, on each kind of terminal the writer is made for, and an
// update with nothing new sends nothing.
//
// Byte 0 chooses the terminal and whether glyphs go as UTF-8, bytes 1 and 2
// the window's size (one in sixteen larger than a VT52 can address); the
// rest is a list of changes, each a byte saying what and the bytes it needs:
// a cell, a stretch of text, a word moved by one cell, a row's colours,
// blanks to the row's end, a new page, the window's contents forgotten (the
// terminal given away and back) or a new size.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "support/screen_emulator.h"
#include "terminal/screen_writer.h"
#include "terminal/terminfo_strings.h"

namespace {

using el::Cell;
using el::Colours;
using el::Require;

struct Kind {
  const char* term;
  Colours colours;
  bool vt52;  // told to the emulator in its own sequences
};

constexpr Kind kKinds[] = {
    {"xterm-256color", Colours::Sixteen, false},
    {"tmux-256color", Colours::Sixteen, false},
    {"screen", Colours::Eight, false},
    {"linux", Colours::Eight, false},
    {"rxvt", Colours::Eight, false},
    {"vt100", Colours::None, false},
    {"vt220", Colours::None, false},
    {"vt52", Colours::Plain, true},
};
constexpr std::size_t kKindCount = sizeof kKinds / sizeof kKinds[0];
// How far a VT52's cursor address reaches: a byte of 32 plus the number,
// up to 126.
constexpr int kVt52Reach = 95;
// Each input's changes; more only slow the run down.
constexpr int kMostChanges = 32;

// The descriptions, read once: reading one sets the terminal type.
const std::vector<el::TerminfoStrings>& Descriptions() {
  static const std::vector<el::TerminfoStrings> descriptions = [] {
    std::vector<el::TerminfoStrings> all;
    for (const Kind& kind : kKinds) {
      ::setenv("TERM", kind.term, 1);
      all.push_back(*el::ReadTerminfoStrings());
    }
    return all;
  }();
  return descriptions;
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  unsigned take() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

Cell CellFrom(Bytes& bytes) {
  return Cell{static_cast<unsigned char>(bytes.take()),
              static_cast<unsigned char>(bytes.take() % 16),
              static_cast<unsigned char>(bytes.take() % 8)};
}

// The changes the program's screens make: a typed letter, a stretch of
// text, a word flying by one cell, a row's colours, a cleared stretch, a
// new page.
void Change(el::Page& page, unsigned what, Bytes& bytes) {
  const int row = 1 + static_cast<int>(bytes.take() % el::kRows);
  const int col = 1 + static_cast<int>(bytes.take() % el::kColumns);
  switch (what) {
    case 0: page[el::CellIndex(row, col)] = CellFrom(bytes); break;
    case 1: {
      const Cell look = CellFrom(bytes);
      const int length = 1 + static_cast<int>(bytes.take() % 40);
      for (int c = col; c <= el::kColumns && c < col + length; ++c) {
        page[el::CellIndex(row, c)] =
            Cell{static_cast<unsigned char>(bytes.take()), look.fg, look.bg};
      }
      break;
    }
    case 2: {
      const bool right = bytes.take() % 2 == 0;
      const int length = 1 + static_cast<int>(bytes.take() % 20);
      const int from = std::min(col, el::kColumns - length - 1);
      auto cells = page.begin() + el::CellIndex(row, from);
      if (right) {
        std::copy_backward(cells, cells + length, cells + length + 1);
      } else {
        std::copy(cells + 1, cells + length + 1, cells);
      }
      break;
    }
    case 3: {
      const unsigned char bg = bytes.take() % 8;
      for (int c = 1; c <= el::kColumns; ++c) page[el::CellIndex(row, c)].bg = bg;
      break;
    }
    case 4: {
      const Cell blank{' ', static_cast<unsigned char>(bytes.take() % 16),
                       static_cast<unsigned char>(bytes.take() % 8)};
      for (int c = col; c <= el::kColumns; ++c) page[el::CellIndex(row, c)] = blank;
      break;
    }
    default: {
      unsigned state = bytes.take() * 2654435761u + 1;
      for (Cell& cell : page) {
        state = state * 1103515245u + 12345u;
        cell = Cell{static_cast<unsigned char>(state >> 24),
                    static_cast<unsigned char>((state >> 16) % 16),
                    static_cast<unsigned char>((state >> 8) % 8)};
      }
      break;
    }
  }
}

// A window a little larger than the page, now and then one larger than a
// VT52 can address.
std::pair<int, int> WindowSize(Bytes& bytes) {
  const unsigned rows = bytes.take();
  const unsigned cols = bytes.take();
  const bool large = (rows & 0xF0) == 0xF0;
  return {el::kRows + static_cast<int>(rows % 16) + (large ? 70 : 0),
          el::kColumns + static_cast<int>(cols % 21) + (large ? 20 : 0)};
}

void RequireShown(const el::Emulator& emulator, const el::Page& page, int rows, int cols,
                  const Kind& kind, bool utf8, std::string_view pieces) {
  const int reach = kind.vt52 ? kVt52Reach : rows + cols;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const bool inPage = row < el::kRows && col < el::kColumns;
      const Cell cell = inPage ? page[el::CellIndex(row + 1, col + 1)] : Cell{' ', 0, 0};
      const bool reached = row < reach && col < reach;
      // Beyond the cursor address's reach the window keeps its blanks.
      const el::Seen expected = reached ? el::Expected(cell, utf8, kind.colours, pieces)
                                        : el::Seen{U' ', -1, -1, false, false};
      Require(el::SeenAt(emulator, row, col) == expected, "every cell shows what it must");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const unsigned choice = bytes.take();
  const Kind& kind = kKinds[choice % kKindCount];
  const bool utf8 = (choice / kKindCount) % 2 == 0;
  auto [rows, cols] = WindowSize(bytes);

  const el::TerminfoStrings& description = Descriptions()[choice % kKindCount];
  const std::string pieces = el::PiecesOf(description);
  el::ScreenWriter writer(description, utf8);
  el::Emulator emulator(rows, cols);
  emulator.feed(writer.startBytes());
  writer.resize(rows, cols);
  el::Page page;
  for (int changes = 0; changes <= kMostChanges; ++changes) {
    writer.setPage(page);
    const std::string_view sent = writer.update();
    std::string foreign;
    emulator.feed(kind.vt52 ? el::Vt52ToAnsi(sent, description.lineDrawing, foreign)
                            : std::string(sent));
    Require(foreign.empty(), "a VT52 is sent only what it takes");
    Require(writer.update().empty(), "nothing new, nothing sent");
    RequireShown(emulator, page, rows, cols, kind, utf8, pieces);
    if (bytes.empty()) break;
    const unsigned what = bytes.take() % 9;
    if (what == 7) {
      writer.forget();
    } else if (what == 8) {
      std::tie(rows, cols) = WindowSize(bytes);
      emulator.resize(rows, cols);
      writer.resize(rows, cols);
    } else {
      Change(page, what, bytes);
    }
  }
  return 0;
}
