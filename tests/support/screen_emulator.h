#pragma once

#include <vterm.h>

#include <string>
#include <string_view>

#include "core/cp437.h"
#include "core/terminal.h"

namespace el {

// A terminal emulator (libvterm) that the screen writer's bytes are fed to,
// so what a person would see can be read back cell by cell.
class Emulator {
 public:
  Emulator(int rows, int cols) : vterm_(vterm_new(rows, cols)) {
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vterm_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void feed(std::string_view bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }
  VTermScreenCell cell(int row, int col) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
    return cell;
  }

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
};

// How a kind of terminal shows a cell's colours: in 16 colours, in 8 with
// the bright half bold, without colours in bold and reverse, or as plain
// glyphs (a terminal with neither colours nor attributes).
enum class Colours { Sixteen, Eight, None, Plain };

// What a person sees in a cell: its glyph, its colours as the terminal
// numbers them (-1 for none) and its attributes.
struct Seen {
  char32_t ch;
  int fg;
  int bg;
  bool bold;
  bool reverse;
  friend bool operator==(const Seen&, const Seen&) = default;
};

inline int IndexedColour(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
                 !VTERM_COLOR_IS_DEFAULT_BG(&colour)
             ? colour.indexed.idx
             : -1;
}

inline Seen SeenAt(const Emulator& emulator, int row, int col) {
  const VTermScreenCell cell = emulator.cell(row, col);
  return {cell.chars[0] == 0 ? U' ' : cell.chars[0], IndexedColour(cell.fg),
          IndexedColour(cell.bg), cell.attrs.bold != 0, cell.attrs.reverse != 0};
}

// The text palette's number as ANSI numbers it: blue and red, cyan and
// brown change places.
inline int AnsiNumber(int colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[colour & 7] | (colour & 8);
}

// What a person must see for a cell of the page.
inline Seen Expected(const Cell& cell, bool utf8, Colours colours) {
  Seen seen{};
  if (utf8) {
    const char32_t glyph = Cp437ToUnicode(cell.ch);
    seen.ch = glyph == 0 ? U' ' : glyph;
  } else {
    const NarrowGlyph narrow = Cp437ToNarrow(cell.ch);
    // The line pieces are the emulator's own, from its line-drawing set.
    static constexpr char32_t kPieces[] = {0, U'┌', U'┐', U'└', U'┘', U'─', U'│', U'▒'};
    seen.ch = narrow.line == LineDrawing::None ? static_cast<char32_t>(narrow.ascii)
                                               : kPieces[static_cast<int>(narrow.line)];
  }
  switch (colours) {
    case Colours::Sixteen: return {seen.ch, AnsiNumber(cell.fg), AnsiNumber(cell.bg), false, false};
    case Colours::Eight:
      return {seen.ch, AnsiNumber(cell.fg & 7), AnsiNumber(cell.bg), (cell.fg & 8) != 0, false};
    case Colours::None: return {seen.ch, -1, -1, (cell.fg & 8) != 0, cell.bg != 0};
    case Colours::Plain: break;
  }
  return {seen.ch, -1, -1, false, false};
}

inline std::string Describe(const Seen& seen) {
  return "U+" + std::to_string(static_cast<unsigned>(seen.ch)) + " fg " + std::to_string(seen.fg) +
         " bg " + std::to_string(seen.bg) + (seen.bold ? " bold" : "") +
         (seen.reverse ? " reverse" : "");
}

// The emulator knows no VT52, so what is sent to one is told to it in the
// sequences it does know: ESC Y and a row and a column, each 32 plus its
// number, becomes a cursor placement; ESC A-D, H, J, K the moves and
// erasures of the same letters. A byte that a VT52 would not take as the
// parameter (a control or 8-bit byte) is collected in foreign.
inline std::string Vt52ToAnsi(std::string_view bytes, std::string& foreign) {
  std::string ansi;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\x1b' || i + 1 == bytes.size()) {
      ansi += bytes[i];
      continue;
    }
    const char command = bytes[++i];
    if (command == 'Y') {
      int place[2] = {0, 0};
      for (int& number : place) {
        const auto byte = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[++i]) : 0;
        if (byte < 0x20 || byte >= 0x7F) foreign += static_cast<char>(byte);
        number = byte - 31;
      }
      ansi += "\x1b[" + std::to_string(place[0]) + ";" + std::to_string(place[1]) + "H";
    } else if (std::string_view("ABCDHJK").find(command) != std::string_view::npos) {
      ansi += std::string("\x1b[") + command;
    } else {
      foreign += command;
    }
  }
  return ansi;
}

}  // namespace el
