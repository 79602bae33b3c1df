#include "terminal/screen_writer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "console/cp437.h"
#include "console/utf8.h"

namespace el {
namespace {

// A cell the window may show anything in: it never equals a wanted one.
constexpr Cell kUnknown{0, 0xFF, 0xFF};
// Everything outside the page.
constexpr Cell kBlack{' ', Palette::BeyondPage.fg, Palette::BeyondPage.bg};
// The most rows and columns of a window whose cells are kept.
constexpr int kMostKept = 1000;

// The most expansions kept: far more than a window of the largest kept size
// asks for, so that they are dropped only when something goes wrong.
constexpr std::size_t kMostExpansions = 1 << 14;

// Cells are compared one way, byte for byte, one at a time or a row at once.
static_assert(sizeof(Cell) == 3);
inline bool Same(const Cell& a, const Cell& b) {
  return std::memcmp(&a, &b, sizeof(Cell)) == 0;
}
inline bool SameRow(const Cell* a, const Cell* b, int count) {
  return std::memcmp(a, b, sizeof(Cell) * static_cast<std::size_t>(count)) == 0;
}

// The bytes of a string that are not printable ASCII.
int ForeignBytes(std::string_view bytes) {
  return static_cast<int>(std::count_if(bytes.begin(), bytes.end(), [](char ch) {
    return static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7F;
  }));
}

// The vt100 letter of each line-drawing piece, as the terminal's acsc names it.
char Vt100Letter(LineDrawing line) {
  switch (line) {
    case LineDrawing::UpperLeft: return 'l';
    case LineDrawing::UpperRight: return 'k';
    case LineDrawing::LowerLeft: return 'm';
    case LineDrawing::LowerRight: return 'j';
    case LineDrawing::Horizontal: return 'q';
    case LineDrawing::Vertical: return 'x';
    case LineDrawing::Checkerboard: return 'a';
    case LineDrawing::None: break;
  }
  return '\0';
}

// An SGR sequence, ESC [ parameters m, that can be joined with another.
bool IsSelectGraphics(std::string_view s) {
  return s.size() >= 4 && s.starts_with("\x1b[") && s.back() == 'm' &&
         s.substr(2, s.size() - 3).find_first_not_of("0123456789;") == std::string_view::npos;
}

}  // namespace

ScreenWriter::ScreenWriter(TerminfoStrings strings, bool utf8)
    : strings_(std::move(strings)), utf8_(utf8) {
  const bool canColour = !strings_.foreground.empty() && !strings_.background.empty();
  colours16_ = canColour && strings_.colours >= 16;
  colours8_ = canColour && !colours16_ && strings_.colours >= 8;
  for (int colour = 0; colour < 16 && (colours16_ || colours8_); ++colour) {
    const int number = strings_.ansiColours ? AnsiColour(colour) : colour;
    foregrounds_[colour] = ExpandTerminfo(strings_.foreground, number);
    if (colour < 8) backgrounds_[colour] = ExpandTerminfo(strings_.background, number);
  }
  deleteOne_ = !strings_.deleteChar.empty() || strings_.deleteChars.empty()
                   ? strings_.deleteChar
                   : ExpandTerminfo(strings_.deleteChars, 1);
  insertOne_ = !strings_.insertChar.empty() || strings_.insertChars.empty()
                   ? strings_.insertChar
                   : ExpandTerminfo(strings_.insertChars, 1);

  usesLineDrawing_ = !utf8_ && !strings_.lineDrawing.empty() && !strings_.lineDrawingOn.empty() &&
                     !strings_.lineDrawingOff.empty();
  buildGlyphs();
}

void ScreenWriter::buildGlyphs() {
  for (int byte = 0; byte < 256; ++byte) {
    Glyph& glyph = glyphs_[byte];
    if (utf8_) {
      std::string bytes;
      AppendUtf8(bytes, Cp437ToUnicode(static_cast<unsigned char>(byte)));
      std::copy(bytes.begin(), bytes.end(), glyph.bytes.begin());
      glyph.length = static_cast<unsigned char>(bytes.size());
      continue;
    }
    const NarrowGlyph narrow = Cp437ToNarrow(static_cast<unsigned char>(byte));
    glyph.bytes = {narrow.ascii};
    glyph.length = 1;
    const char letter = Vt100Letter(narrow.line);
    if (!usesLineDrawing_ || letter == '\0') continue;
    // acsc is pairs: the vt100 letter, then what this terminal sends for it.
    const std::string& pairs = strings_.lineDrawing;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      if (pairs[i] == letter) {
        glyph.bytes = {pairs[i + 1]};
        glyph.lineDrawing = true;
        break;
      }
    }
  }
}

const std::string& ScreenWriter::expanded(Parameterised string, int first, int second) {
  const std::uint64_t key = static_cast<std::uint64_t>(string) << 48 |
                            static_cast<std::uint64_t>(first) << 24 |
                            static_cast<std::uint64_t>(second);
  const auto [entry, added] = expansions_.try_emplace(key);
  // Kept by reference: the look-up for 0 below may rehash the table, which
  // moves no element but invalidates the iterator.
  std::string& kept = entry->second;
  if (!added) return kept;
  // In the order of Parameterised.
  static constexpr std::string TerminfoStrings::*kFormats[] = {
      &TerminfoStrings::cursorAddress, &TerminfoStrings::cursorRight,
      &TerminfoStrings::cursorLeftBy,  &TerminfoStrings::columnAddress,
      &TerminfoStrings::rowAddress,    &TerminfoStrings::eraseChars};
  static_assert(std::size(kFormats) == static_cast<std::size_t>(Parameterised::Count));
  const std::string& format = strings_.*kFormats[static_cast<std::size_t>(string)];
  if (format.empty()) return kept;
  std::string bytes = ExpandTerminfo(format, first, second);
  // A parameter sent as one byte (vt52's cursor address, a row as 32 plus
  // its number) cannot go past printable ASCII: a string with more bytes
  // outside it than the same string for 0 would send control or 8-bit
  // bytes, and is never used.
  const bool expressible =
      (first == 0 && second == 0) || ForeignBytes(bytes) <= ForeignBytes(expanded(string, 0, 0));
  if (expressible) kept = std::move(bytes);
  return kept;
}

void ScreenWriter::resize(int rows, int cols) {
  windowRows_ = std::max(rows, 0);
  windowCols_ = std::max(cols, 0);
  // A window may claim to be any size up to 65535 x 65535; beyond this much
  // it is only blank, and it is not kept cell by cell. Nor beyond the first
  // row or column that the cursor address cannot reach (from there on, a
  // parameter sent as one byte would wrap round to the top).
  rows_ = std::min(windowRows_, kMostKept);
  cols_ = std::min(windowCols_, kMostKept);
  for (int row = 1; row < rows_; ++row) {
    if (expanded(Parameterised::CursorAddress, row, 0).empty()) rows_ = row;
  }
  for (int col = 1; col < cols_; ++col) {
    if (expanded(Parameterised::CursorAddress, 0, col).empty()) cols_ = col;
  }
  wanted_.assign(static_cast<std::size_t>(rows_ * cols_), kBlack);
  if (!messageShown_) copyPage();
  forget();
}

void ScreenWriter::forget() {
  known_.assign(wanted_.size(), kUnknown);
  changedRows_.assign(static_cast<std::size_t>(rows_), 1);
  cleared_ = false;
  pen_ = Pen{};
  cursorKnown_ = false;
}

void ScreenWriter::copyPage() {
  const int rows = std::min(rows_, kRows);
  const int cols = std::min(cols_, kColumns);
  for (int row = 0; row < rows; ++row) {
    std::memcpy(&wanted_[at(row, 0)], &page_[CellIndex(row + 1, 1)], sizeof(Cell) * cols);
  }
}

void ScreenWriter::setPage(const Page& page) {
  // Only the rows that differ are copied and looked at again: a typed
  // letter changes one cell, and the reply to it should not wait for
  // thousands of compares.
  const int cols = std::min(cols_, kColumns);
  for (int row = 0; row < kRows; ++row) {
    const std::size_t start = CellIndex(row + 1, 1);
    if (SameRow(&page[start], &page_[start], kColumns)) continue;
    std::memcpy(&page_[start], &page[start], sizeof(Cell) * kColumns);
    if (messageShown_ || row >= rows_) continue;
    std::memcpy(&wanted_[at(row, 0)], &page[start], sizeof(Cell) * cols);
    changedRows_[row] = 1;
  }
}

void ScreenWriter::showPage() {
  if (!messageShown_) return;
  messageShown_ = false;
  std::fill(wanted_.begin(), wanted_.end(), kBlack);
  copyPage();
  changedRows_.assign(static_cast<std::size_t>(rows_), 1);
}

void ScreenWriter::showMessage(const std::vector<std::string>& lines) {
  std::fill(wanted_.begin(), wanted_.end(), kBlack);
  messageShown_ = true;
  changedRows_.assign(static_cast<std::size_t>(rows_), 1);
  const int top = std::max(0, (rows_ - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < rows_; ++i) {
    const int length = std::min(cols_, static_cast<int>(lines[i].size()));
    const int left = std::max(0, (cols_ - length) / 2);
    for (int k = 0; k < length; ++k) {
      wanted_[at(top + static_cast<int>(i), left + k)] =
          Cell{static_cast<unsigned char>(lines[i][k]), Palette::WindowMessage.fg,
               Palette::WindowMessage.bg};
    }
  }
}

std::string_view ScreenWriter::update() {
  out_.clear();
  if (expansions_.size() > kMostExpansions) expansions_.clear();
  if (!cleared_) clearWindow();
  for (int row = 0; row < rows_; ++row) {
    if (!changedRows_[row]) continue;
    changedRows_[row] = 0;
    const std::size_t start = at(row, 0);
    if (SameRow(&wanted_[start], &known_[start], cols_)) continue;
    int first = 0;
    while (Same(wanted_[start + first], known_[start + first])) ++first;
    int last = cols_ - 1;
    while (Same(wanted_[start + last], known_[start + last])) --last;
    if (last - first >= 2) {
      writeRowShifting(row, first, last);
    } else {
      writeRow(row, first, last);
    }
  }
  return out_;
}

void ScreenWriter::writeRow(int row, int from, int to) {
  for (int col = from; col <= to;) {
    if (Same(wanted_[at(row, col)], known_[at(row, col)])) {
      ++col;
    } else {
      col += writeFrom(row, col);
    }
  }
}

void ScreenWriter::writeRowShifting(int row, int first, int last) {
  // Text moved one cell along its row (a praise word flying) is shorter to
  // send as a cell deleted or inserted in front of it.
  // Only where the row drawn is the window's whole row: a shift moves the
  // cells beyond it too.
  const bool wholeRow = cols_ == windowCols_;
  bool movedLeft = wholeRow && !deleteOne_.empty();
  bool movedRight = wholeRow && !insertOne_.empty();
  for (int col = first; col < last && (movedLeft || movedRight); ++col) {
    movedLeft = movedLeft && Same(wanted_[at(row, col)], known_[at(row, col + 1)]);
    movedRight = movedRight && Same(wanted_[at(row, col + 1)], known_[at(row, col)]);
  }
  if (!movedLeft && !movedRight) {
    writeRow(row, first, last);
    return;
  }
  const auto rowStart = known_.begin() + static_cast<std::ptrdiff_t>(at(row, 0));
  const std::size_t mark = out_.size();
  const Place before = place();
  rowBefore_.assign(rowStart, rowStart + cols_);
  writeRow(row, first, last);
  const Place afterPlainly = place();
  plainly_.assign(out_, mark);
  out_.resize(mark);
  restore(before, rowBefore_, row);

  moveTo(row, first);
  if (movedLeft) {
    out_ += deleteOne_;
    std::copy(rowStart + first + 1, rowStart + cols_, rowStart + first);
    known_[at(row, cols_ - 1)] = blankAfterShift(row, cols_ - 1);
  } else {
    out_ += insertOne_;
    std::copy_backward(rowStart + first, rowStart + cols_ - 1, rowStart + cols_);
    known_[at(row, first)] = blankAfterShift(row, first);
  }
  // The cell that came in at the end of the row may need writing too.
  writeRow(row, first, cols_ - 1);
  if (out_.size() - mark >= plainly_.size()) {
    out_.resize(mark);
    out_ += plainly_;
    std::copy(wanted_.begin() + static_cast<std::ptrdiff_t>(at(row, 0)),
              wanted_.begin() + static_cast<std::ptrdiff_t>(at(row, cols_)), rowStart);
    setPlace(afterPlainly);
  }
}

Cell ScreenWriter::blankAfterShift(int row, int col) const {
  // A cell that comes in blank takes the current colours, on a terminal
  // with background erase; with any other it is not known.
  const Cell& wanted = wanted_[at(row, col)];
  const bool asWanted = wanted.ch == ' ' && strings_.backgroundErase && (colours16_ || colours8_) &&
                        pen_.known && lookOf(wanted) == pen_.look;
  return asWanted ? wanted : kUnknown;
}

ScreenWriter::Place ScreenWriter::place() const {
  return {pen_, cursorKnown_, cursorRow_, cursorCol_};
}

void ScreenWriter::setPlace(const Place& place) {
  pen_ = place.pen;
  cursorKnown_ = place.cursorKnown;
  cursorRow_ = place.row;
  cursorCol_ = place.col;
}

void ScreenWriter::restore(const Place& place, const std::vector<Cell>& known, int row) {
  setPlace(place);
  std::copy(known.begin(), known.end(), known_.begin() + static_cast<std::ptrdiff_t>(at(row, 0)));
}

void ScreenWriter::clearWindow() {
  cleared_ = true;
  if (strings_.clearScreen.empty()) return;
  // With background erase the window is cleared to black at once; without
  // it, cleared cells show the terminal's own background and are all
  // written again.
  const bool toBlack = strings_.backgroundErase && (colours16_ || colours8_);
  if (toBlack) {
    appendPen(out_, pen_, lookOf(kBlack));
  } else {
    appendPlain(out_, pen_);
  }
  out_ += strings_.clearScreen;
  std::fill(known_.begin(), known_.end(), toBlack ? kBlack : kUnknown);
  cursorKnown_ = true;
  cursorRow_ = 0;
  cursorCol_ = 0;
}

ScreenWriter::Look ScreenWriter::lookOf(const Cell& cell) const {
  Look look;
  if (colours16_) {
    look.fg = cell.fg & 15;
  } else if (colours8_) {
    look.fg = cell.fg & 7;
    look.bold = (cell.fg & 8) != 0;
  } else {
    look.bold = (cell.fg & 8) != 0;
    look.reverse = cell.bg != 0;
  }
  if (colours16_ || colours8_) look.bg = cell.bg & 7;
  look.lineDrawing = glyphs_[cell.ch].lineDrawing;
  return look;
}

void ScreenWriter::appendPlain(std::string& out, Pen& pen) const {
  out += strings_.plain;
  pen = Pen{};
  pen.known = true;
  // Most terminals' plain string also leaves the line-drawing set.
  if (!strings_.lineDrawingOff.empty() &&
      strings_.plain.find(strings_.lineDrawingOff) != std::string::npos) {
    pen.lineDrawing = 0;
  }
}

void ScreenWriter::appendPen(std::string& out, Pen& pen, const Look& look) const {
  // Attributes are only ever switched off all together.
  if (!pen.known || (pen.look.bold && !look.bold) || (pen.look.reverse && !look.reverse)) {
    appendPlain(out, pen);
  }
  if (look.bold && !pen.look.bold) out += strings_.bold;
  if (look.reverse && !pen.look.reverse) out += strings_.reverse;
  // Without colours a look has none (-1), as the pen has.
  const std::string_view fg =
      look.fg >= 0 && look.fg != pen.look.fg ? foregrounds_[look.fg] : std::string_view();
  const std::string_view bg =
      look.bg >= 0 && look.bg != pen.look.bg ? backgrounds_[look.bg] : std::string_view();
  if (IsSelectGraphics(fg) && IsSelectGraphics(bg)) {
    // ESC [ 97 m and ESC [ 41 m as ESC [ 97 ; 41 m.
    out += fg.substr(0, fg.size() - 1);
    out += ';';
    out += bg.substr(2);
  } else {
    out += fg;
    out += bg;
  }
  if (usesLineDrawing_ && pen.lineDrawing != (look.lineDrawing ? 1 : 0)) {
    out += look.lineDrawing ? strings_.lineDrawingOn : strings_.lineDrawingOff;
    pen.lineDrawing = look.lineDrawing ? 1 : 0;
  }
  pen.look = look;
}

void ScreenWriter::appendCell(std::string& out, Pen& pen, const Cell& cell) const {
  appendPen(out, pen, lookOf(cell));
  const Glyph& glyph = glyphs_[cell.ch];
  out.append(glyph.bytes.data(), glyph.length);
}

void ScreenWriter::moveTo(int row, int col) {
  if (cursorKnown_ && cursorRow_ == row && cursorCol_ == col) return;
  std::string_view move = expanded(Parameterised::CursorAddress, row, col);
  const auto consider = [&move](std::string_view other) {
    if (!other.empty() && other.size() < move.size()) move = other;
  };
  // One step left at a time, when that is shorter.
  std::string steps;
  if (cursorKnown_ && cursorRow_ == row) {
    consider(expanded(Parameterised::ColumnAddress, col));
    if (col > cursorCol_) {
      consider(expanded(Parameterised::CursorRight, col - cursorCol_));
    } else {
      consider(expanded(Parameterised::CursorLeftBy, cursorCol_ - col));
      const std::size_t count = static_cast<std::size_t>(cursorCol_ - col);
      if (!strings_.cursorLeft.empty() && count * strings_.cursorLeft.size() < move.size()) {
        for (std::size_t i = 0; i < count; ++i) steps += strings_.cursorLeft;
        move = steps;
      }
    }
  } else if (cursorKnown_ && cursorCol_ == col) {
    consider(expanded(Parameterised::RowAddress, row));
  }
  // The cells between, written again as they are, when that is shorter,
  // counting the colour change each way leaves for the cell itself.
  const int gap = col - cursorCol_;
  if (cursorKnown_ && cursorRow_ == row && gap > 0 && static_cast<std::size_t>(gap) < move.size()) {
    std::string cells;
    Pen pen = pen_;
    for (int c = cursorCol_; c < col; ++c) appendCell(cells, pen, wanted_[at(row, c)]);
    std::string afterCells;
    std::string afterMove;
    Pen fromCells = pen;
    Pen fromMove = pen_;
    const Look look = lookOf(wanted_[at(row, col)]);
    appendPen(afterCells, fromCells, look);
    appendPen(afterMove, fromMove, look);
    if (cells.size() + afterCells.size() < move.size() + afterMove.size()) {
      out_ += cells;
      pen_ = pen;
      cursorCol_ = col;
      return;
    }
  }
  out_ += move;
  cursorKnown_ = true;
  cursorRow_ = row;
  cursorCol_ = col;
}

int ScreenWriter::writeFrom(int row, int col) {
  moveTo(row, col);
  if (const int erased = eraseFrom(row, col); erased > 0) return erased;
  putCell(row, col);
  return 1;
}

int ScreenWriter::eraseFrom(int row, int col) {
  const Cell cell = wanted_[at(row, col)];
  if (cell.ch != ' ' || !strings_.backgroundErase || (!colours16_ && !colours8_)) return 0;
  // The stretch of the same blank from here, and how many bytes writing it
  // would take up to its last cell that needs it.
  int length = 1;
  int needed = 1;
  while (col + length < cols_ && Same(wanted_[at(row, col + length)], cell)) {
    ++length;
    if (!Same(known_[at(row, col + length - 1)], cell)) needed = length;
  }
  // No erasure is shorter than three blanks.
  if (needed <= 3) return 0;
  std::string_view erase;
  std::size_t cost = 0;
  if (col + length == cols_) {
    erase = strings_.clearToRowEnd;
    cost = erase.size();
  } else if (erase = expanded(Parameterised::EraseChars, length); !erase.empty()) {
    // Erasing leaves the cursor where it is: the move past counts too.
    const std::string& right = expanded(Parameterised::CursorRight, length);
    const std::string& past =
        right.empty() ? expanded(Parameterised::CursorAddress, row, col + length) : right;
    cost = erase.size() + past.size();
  }
  if (erase.empty() || cost >= static_cast<std::size_t>(needed)) return 0;
  appendPen(out_, pen_, lookOf(cell));
  out_ += erase;
  std::fill_n(known_.begin() + static_cast<std::ptrdiff_t>(at(row, col)), length, cell);
  return length;
}

void ScreenWriter::putCell(int row, int col) {
  const std::size_t i = at(row, col);
  const bool lastCell = row == windowRows_ - 1 && col == windowCols_ - 1;
  // On a terminal that scrolls as soon as the last cell of the window is
  // written, that cell is written with the margins off, or not at all.
  const bool scrolls = lastCell && strings_.autoMargins && !strings_.lateWrap;
  if (scrolls && strings_.autoMarginsOff.empty()) {
    known_[i] = wanted_[i];
    return;
  }
  if (scrolls) out_ += strings_.autoMarginsOff;
  appendCell(out_, pen_, wanted_[i]);
  if (scrolls) out_ += strings_.autoMarginsOn;
  known_[i] = wanted_[i];
  ++cursorCol_;
  // After the last column the cursor waits to wrap; where it is depends on
  // the terminal.
  if (cursorCol_ >= windowCols_) cursorKnown_ = false;
}

std::string ScreenWriter::startBytes() const {
  std::string bytes = strings_.start;
  if (usesLineDrawing_) bytes += strings_.enableLineDrawing;
  return bytes;
}

std::string ScreenWriter::restoreBytes() {
  std::string bytes;
  if (rows_ > 0) bytes = expanded(Parameterised::CursorAddress, rows_ - 1, 0);
  // Not every terminal's plain string leaves the line-drawing set.
  if (usesLineDrawing_) bytes += strings_.lineDrawingOff;
  return bytes + strings_.restore;
}

}  // namespace el
