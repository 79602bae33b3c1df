#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/terminal.h"
#include "terminal/terminfo_strings.h"

namespace el {

// What the terminal's window shows, cell by cell, and the bytes that change
// it: the page at the top left, black blanks around it. Only the cells that
// differ from what the window holds are sent, each stretch reached by the
// shortest of a cursor placement, a move along its row or column and the
// cells between written again; blanks are erased and text moved by one cell
// is shifted where that is shorter, and colours are sent only when they
// change. It writes nothing itself, so the bytes are the same under test as
// on a terminal.
//
// Every string with parameters is expanded by the terminfo library (tiparm)
// for the parameters a move needs, once, and kept. An expansion that would
// send more bytes outside printable ASCII than the same string for 0 (a
// parameter sent as one byte, as vt52's cursor address does, past its
// range) is never used, and a window larger than the cursor address can
// reach is drawn only as far as it reaches.
//
// Three things of a terminal's description are deliberately not used, safe
// for the terminals it is made for (xterm-256color and its kin, screen,
// tmux-256color, linux, rxvt, vt100 and vt220):
// - msgr, whether the cursor may move while colours or bold are on: it
//   moves with them on wherever that is shorter, and every one of those
//   terminals has msgr.
// - ncv, the attributes a terminal cannot show with colours: with colours
//   it uses bold alone (on 8-colour terminals, for the bright half), and
//   the only one of them with ncv, linux, excludes underline and dim.
// - padding ($<...>), the delays a slow real terminal needed after some
//   strings: it is dropped; the emulators need none, and a real vt100 on a
//   line with flow control (xon) stops the sender itself.
class ScreenWriter {
 public:
  // utf8: glyphs are sent as UTF-8; otherwise as the terminal's own line
  // pieces and ASCII stand-ins.
  ScreenWriter(TerminfoStrings strings, bool utf8);

  // A window of this size, whose contents are not known: the next update
  // draws all of it.
  void resize(int rows, int cols);
  // The window's contents are no longer known (the terminal was given away
  // meanwhile, or reset its screen).
  void forget();
  // The window's size, as the terminal tells it.
  int rows() const { return windowRows_; }
  int cols() const { return windowCols_; }

  // The page to show; it is kept while a message is shown instead, and
  // comes back with showPage.
  void setPage(const Page& page);
  void showPage();
  // Lines of plain text centred in a blank window, in place of the page.
  void showMessage(const std::vector<std::string>& lines);

  // The bytes that make the window show what was set; empty when it already
  // does. Valid until the next call.
  std::string_view update();

  // Bytes for the terminal's start, for going back to the main screen (the
  // cursor placed on the last row first), and for the bell.
  std::string startBytes() const;
  std::string restoreBytes();
  const std::string& bellBytes() const { return strings_.ring; }

 private:
  // How a cell is drawn: the terminal's colour numbers (-1 for none), its
  // attributes, and whether the glyph is from the line-drawing set.
  struct Look {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool lineDrawing = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  // What the terminal is drawing with now; after the plain string the
  // line-drawing set may be unknown (-1).
  struct Pen {
    bool known = false;
    Look look;
    int lineDrawing = -1;
  };
  // Where the writing stands, to try one way of sending a row and go back.
  struct Place {
    Pen pen;
    bool cursorKnown = false;
    int row = 0;
    int col = 0;
  };
  struct Glyph {
    std::array<char, 4> bytes{};
    unsigned char length = 0;
    bool lineDrawing = false;
  };

  // The strings with parameters that moves and erasures use.
  enum class Parameterised {
    CursorAddress,
    CursorRight,
    CursorLeftBy,
    ColumnAddress,
    RowAddress,
    EraseChars,
    Count
  };
  // The string for these parameters: expanded once and kept; empty when the
  // terminal has none or cannot express them.
  const std::string& expanded(Parameterised string, int first, int second = 0);

  Look lookOf(const Cell& cell) const;
  // The plain string: no attributes, the default colours.
  void appendPlain(std::string& out, Pen& pen) const;
  void appendPen(std::string& out, Pen& pen, const Look& look) const;
  void appendCell(std::string& out, Pen& pen, const Cell& cell) const;
  void clearWindow();
  void moveTo(int row, int col);
  // Sends the changed cells of a row between two columns.
  void writeRow(int row, int from, int to);
  // The same for a row whose changes run from first to last, trying the
  // text between moved by one cell.
  void writeRowShifting(int row, int first, int last);
  Cell blankAfterShift(int row, int col) const;
  Place place() const;
  void setPlace(const Place& place);
  void restore(const Place& place, const std::vector<Cell>& known, int row);
  // Sends the cell at the cursor, or a stretch of blanks starting there when
  // erasing them is shorter; the number of cells done.
  int writeFrom(int row, int col);
  // Erases the stretch of blanks at the cursor when that is shorter than
  // writing them; the number of cells erased, 0 when not.
  int eraseFrom(int row, int col);
  void putCell(int row, int col);
  std::size_t at(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }
  void buildGlyphs();
  // Puts the page into the window's wanted cells.
  void copyPage();

  TerminfoStrings strings_;
  bool utf8_;
  bool colours16_ = false;
  bool colours8_ = false;
  bool usesLineDrawing_ = false;
  std::array<Glyph, 256> glyphs_{};
  // The colour strings, expanded once: 16 foregrounds, 8 backgrounds.
  std::array<std::string, 16> foregrounds_{};
  std::array<std::string, 8> backgrounds_{};
  // Deleting and inserting one cell at the cursor.
  std::string deleteOne_;
  std::string insertOne_;
  // The expansions made so far, by string and parameters.
  std::unordered_map<std::uint64_t, std::string> expansions_;

  int windowRows_ = 0;
  int windowCols_ = 0;
  // The cells kept and drawn: the window, as far as it is kept and the
  // cursor address reaches.
  int rows_ = 0;
  int cols_ = 0;
  Page page_{};
  std::vector<Cell> wanted_;
  std::vector<Cell> known_;
  // Rows whose wanted cells may differ from the known ones.
  std::vector<unsigned char> changedRows_;
  bool messageShown_ = false;
  bool cleared_ = false;
  Pen pen_;
  bool cursorKnown_ = false;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  std::string out_;
  // For trying two ways of sending a row.
  std::vector<Cell> rowBefore_;
  std::string plainly_;
};

}  // namespace el
