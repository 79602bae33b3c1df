#pragma once

#include <vterm.h>

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/terminal.h"
#include "terminal/terminfo_strings.h"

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
  void resize(int rows, int cols) { vterm_set_size(vterm_, rows, cols); }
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
  return {cell.chars[0] == 0 ? U' ' : cell.chars[0], IndexedColour(cell.fg), IndexedColour(cell.bg),
          cell.attrs.bold != 0, cell.attrs.reverse != 0};
}

// The text palette's number as ANSI numbers it: blue and red, cyan and
// brown change places.
inline int AnsiNumber(int colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[colour & 7] | (colour & 8);
}

// The line pieces every terminal the writer is made for has, by the vt100
// letters that a terminal's acsc names them with.
inline constexpr std::string_view kEveryPiece = "lkmjqxa";

// The line pieces a description's line-drawing set has.
inline std::string PiecesOf(const TerminfoStrings& strings) {
  std::string pieces;
  if (strings.lineDrawingOn.empty() || strings.lineDrawingOff.empty()) return pieces;
  for (std::size_t i = 0; i + 1 < strings.lineDrawing.size(); i += 2) {
    if (kEveryPiece.find(strings.lineDrawing[i]) != std::string_view::npos) {
      pieces += strings.lineDrawing[i];
    }
  }
  return pieces;
}

// What a person must see for a cell of the page. Without UTF-8, a piece of
// a frame is the terminal's own from its line-drawing set, when the set has
// it (pieces), else its ASCII stand-in.
inline Seen Expected(const Cell& cell, bool utf8, Colours colours,
                     std::string_view pieces = kEveryPiece) {
  Seen seen{};
  if (utf8) {
    const char32_t glyph = Cp437ToUnicode(cell.ch);
    seen.ch = glyph == 0 ? U' ' : glyph;
  } else {
    const NarrowGlyph narrow = Cp437ToNarrow(cell.ch);
    // In the order of LineDrawing.
    static constexpr char32_t kPieces[] = {0, U'┌', U'┐', U'└', U'┘', U'─', U'│', U'▒'};
    const int piece = static_cast<int>(narrow.line);
    const bool drawn = narrow.line != LineDrawing::None &&
                       pieces.find(kEveryPiece[piece - 1]) != std::string_view::npos;
    seen.ch = drawn ? kPieces[piece] : static_cast<char32_t>(narrow.ascii);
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
// erasures of the same letters; between ESC F and ESC G, the VT52's
// graphics, each byte is the vt100 piece that the description's acsc pairs
// with it. A byte that a VT52 would not take as the parameter (a control or
// 8-bit byte), and any other sequence, is collected in foreign.
inline std::string Vt52ToAnsi(std::string_view bytes, std::string_view acsc, std::string& foreign) {
  std::string ansi;
  bool graphics = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\x1b' || i + 1 == bytes.size()) {
      char ch = bytes[i];
      for (std::size_t k = 0; graphics && k + 1 < acsc.size(); k += 2) {
        if (acsc[k + 1] == bytes[i]) {
          ch = acsc[k];
          break;
        }
      }
      ansi += ch;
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
    } else if (command == 'F' || command == 'G') {
      graphics = command == 'F';
      ansi += graphics ? "\x1b(0" : "\x1b(B";
    } else {
      foreign += command;
    }
  }
  return ansi;
}

}  // namespace el
