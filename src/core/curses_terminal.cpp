#include "core/curses_terminal.h"

// Plain functions rather than ncurses' macros, which would rewrite names
// such as timeout() wherever they appear.
#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "core/program.h"
#include "core/terminfo_strings.h"

namespace el {
namespace {

// xterm sends Alt+key as ESC and the key only with meta-sends-escape on; its
// earlier state is saved and brought back at the end, and so is the title.
constexpr std::string_view kXtermStart =
    "\x1b[?1036s\x1b[?1036h"
    "\x1b[22;0t\x1b]0;EndungsLehrer\x07";
constexpr std::string_view kXtermEnd = "\x1b[?1036r\x1b[23;0t";

bool UseUserLocale() {
  std::setlocale(LC_ALL, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The text palette lists blue before red and cyan before brown; ANSI the
// other way round.
short Ansi(int colour) {
  return static_cast<short>((colour & 0xA) | ((colour & 1) << 2) | ((colour & 4) >> 2));
}

MonotonicClock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<MonotonicClock::duration>(
      std::chrono::duration<double>(seconds));
}

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The keyboard goes to the program byte for byte, with no line editing.
void MakeRaw() {
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
  // Ctrl-C, Ctrl-Z and Ctrl-\ are keys, not signals; no echo, no lines;
  // Ctrl-V and Ctrl-O are not taken by the driver.
  mode.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  // Ctrl-S and Ctrl-Q are keys, not flow control; Enter arrives as 13, as on
  // the console; all eight bits of a byte arrive; a break is no interrupt.
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  // ncurses brings this mode back after a stop.
  def_prog_mode();
}

// Rows of cells are compared byte for byte.
static_assert(sizeof(Cell) == 3);

const cchar_t* LinePiece(LineDrawing line) {
  switch (line) {
    case LineDrawing::UpperLeft: return WACS_ULCORNER;
    case LineDrawing::UpperRight: return WACS_URCORNER;
    case LineDrawing::LowerLeft: return WACS_LLCORNER;
    case LineDrawing::LowerRight: return WACS_LRCORNER;
    case LineDrawing::Horizontal: return WACS_HLINE;
    case LineDrawing::Vertical: return WACS_VLINE;
    case LineDrawing::Checkerboard: return WACS_CKBOARD;
    case LineDrawing::None: break;
  }
  return nullptr;
}

}  // namespace

MonotonicClock::time_point MonotonicClock::now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

CursesTerminal::CursesTerminal()
    : utf8_(UseUserLocale()),
      decoder_(utf8_),
      escapeDelay_(std::chrono::milliseconds(EscapeDelayMs(std::getenv("ESCDELAY")))) {
  if (tcgetattr(STDIN_FILENO, &original_) != 0) {
    throw std::runtime_error("standard input is not a terminal");
  }
  const char* term = std::getenv("TERM");
  xtermLike_ = term != nullptr && std::strncmp(term, "xterm", 5) == 0;
  // The signal handlers are in place before ncurses starts, so it installs
  // none of its own.
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    throw std::runtime_error(std::string("cannot use the terminal type \"") +
                             (term != nullptr ? term : "") + "\"");
  }
  // A terminal that cannot move its cursor (TERM=dumb) would show nothing.
  const TerminfoStrings strings = ReadTerminfoStrings();
  if (strings.cursorAddress.empty()) {
    endwin();
    delscreen(screen_);
    throw std::runtime_error(std::string("the terminal type \"") + (term != nullptr ? term : "") +
                             "\" cannot place text on the screen");
  }
  // Hidden before ncurses is left below, so that it is hidden again when
  // ncurses comes back on the alternate screen, never on the user's own.
  curs_set(0);
  // Until ncurses has once been left and taken back, it writes out what it
  // has after every cursor move, so a frame would leave in as many writes as
  // it has moves. It is left and taken back at once, before anything is
  // drawn and before colours start (taken back with colours, it would also
  // reset the terminal's palette); from then on each frame is one write.
  endwin();
  doupdate();
  // ncurses must not look at the keyboard to postpone output: the program
  // reads the keyboard itself.
  typeahead(-1);
  raw();
  noecho();
  nonl();
  MakeRaw();
  leaveok(stdscr, TRUE);
  lineDrawing_ = !strings.lineDrawing.empty();
  if (has_colors() && start_color() == OK) {
    colours16_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8;
    colours8_ = !colours16_ && COLORS >= 8 && COLOR_PAIRS >= 8 * 8;
  }
  if (colours16_ || colours8_) {
    // Pair 0 has colours of its own, sent as such: no cell ever takes the
    // terminal's default colours, whatever the user's theme. They are the
    // answer's colours (see pairOf).
    assume_default_colors(Ansi(colours16_ ? kAnswerFg : kAnswerFg & 7), Ansi(kAnswerBg));
    const int foregrounds = colours16_ ? 16 : 8;
    for (int fg = 0; fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        const short pair = pairOf(fg, bg);
        if (pair != 0) init_pair(pair, Ansi(fg), Ansi(bg));
      }
    }
  }
  blankWindow();
  restoreBytes_ = strings.restore;
  if (xtermLike_) {
    restoreBytes_ += kXtermEnd;
    WriteAll(kXtermStart);
  }
  signals_.setCrashRestore(restoreBytes_, original_);
}

CursesTerminal::~CursesTerminal() {
  endwin();
  if (xtermLike_) WriteAll(kXtermEnd);
  delscreen(screen_);
}

void CursesTerminal::show(const Page& page) {
  // While the window is too small its message stays; the page follows once
  // the window has grown.
  if (tooSmall()) {
    page_ = page;
  } else {
    draw(page);
  }
}

void CursesTerminal::draw(const Page& page) {
  bool changed = !windowHoldsPage_;
  for (int row = 1; row <= kRows; ++row) {
    // A row as it was is passed over whole: a typed letter changes one cell
    // of the page, and the reply to it should not wait for 2,000 compares.
    const std::size_t start = CellIndex(row, 1);
    if (windowHoldsPage_ &&
        std::memcmp(&page[start], &page_[start], sizeof(Cell) * kColumns) == 0) {
      continue;
    }
    changed = true;
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& cell = page[CellIndex(row, col)];
      if (windowHoldsPage_ && page_[CellIndex(row, col)] == cell) continue;
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (colours16_ || colours8_) {
        pair = pairOf(cell.fg, cell.bg);
        if (colours8_ && (cell.fg & 8)) attrs |= A_BOLD;
      } else {
        if (cell.bg != 0) attrs |= A_REVERSE;
        if (cell.fg & 8) attrs |= A_BOLD;
      }
      wchar_t text[CCHARW_MAX] = {};
      if (utf8_) {
        text[0] = static_cast<wchar_t>(Cp437ToUnicode(cell.ch));
      } else {
        const NarrowGlyph narrow = Cp437ToNarrow(cell.ch);
        const cchar_t* piece = lineDrawing_ ? LinePiece(narrow.line) : nullptr;
        attr_t pieceAttrs = A_NORMAL;
        short piecePair = 0;
        if (piece != nullptr && getcchar(piece, text, &pieceAttrs, &piecePair, nullptr) == OK) {
          attrs |= pieceAttrs;
        } else {
          text[0] = static_cast<wchar_t>(narrow.ascii);
          text[1] = L'\0';
        }
      }
      cchar_t glyph;
      setcchar(&glyph, text, attrs, pair, nullptr);
      // Placed without moving the cursor, so even the last cell of the
      // window takes no special care.
      mvwadd_wchnstr(stdscr, row - 1, col - 1, &glyph, 1);
    }
  }
  // A page shown again unchanged (a refused letter with the beep off) costs
  // no update: ncurses would compare and hash every row to send nothing.
  if (!changed) return;
  page_ = page;
  windowHoldsPage_ = true;
  wnoutrefresh(stdscr);
  doupdate();
}

short CursesTerminal::pairOf(int fg, int bg) const {
  // ncurses goes back to pair 0 at the end of every update, so a cell in
  // pair 0 costs no colour change at the next one. The answer's colours have
  // it: a typed letter, a blank put back or a flag step is then sent as a
  // move and its glyphs only. Black on black takes their number instead.
  if (!colours16_ && !colours8_) return 0;
  const int foreground = colours16_ ? fg : fg & 7;
  const int answer = (colours16_ ? kAnswerFg : kAnswerFg & 7) * 8 + kAnswerBg;
  const int pair = foreground * 8 + bg;
  if (pair == answer) return 0;
  return static_cast<short>(pair == 0 ? answer : pair);
}

void CursesTerminal::blankWindow() {
  // Only for the erase: a cell written in pair 0 would take the colours of
  // the window's background, so the background is pair 0 at all other times.
  wbkgdset(stdscr, static_cast<chtype>(' ') | COLOR_PAIR(pairOf(0, 0)));
  werase(stdscr);
  wbkgdset(stdscr, static_cast<chtype>(' '));
}

void CursesTerminal::pollKeys(KeyQueue& queue) {
  pollfd signal{signals_.fd(), POLLIN, 0};
  if (poll(&signal, 1, 0) > 0) takeSignals();
  readInput(queue);
}

void CursesTerminal::waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                                 WaitPurpose) {
  std::optional<Clock::time_point> deadline;
  if (timeoutSeconds) deadline = Clock::now() + Seconds(*timeoutSeconds);
  const std::size_t before = queue.size();
  for (bool readable = false;;) {
    waitWhileTooSmall();
    readInput(queue, readable);
    if (queue.size() > before) return;
    if (deadline && Clock::now() >= *deadline) return;
    std::optional<Clock::time_point> wake = deadline;
    if (decoder_.pending() && lastInput_) {
      const Clock::time_point escapeEnd = *lastInput_ + escapeDelay_;
      if (!wake || escapeEnd < *wake) wake = escapeEnd;
    }
    const Wake woken = block(true, wake);
    if (woken == Wake::Signal) takeSignals();
    readable = woken == Wake::Input;
  }
}

void CursesTerminal::sleep(double seconds) {
  const Clock::time_point deadline = Clock::now() + Seconds(seconds);
  for (;;) {
    waitWhileTooSmall();
    if (Clock::now() >= deadline) return;
    // The keyboard is not watched: keys typed meanwhile wait in the kernel.
    if (block(false, deadline) == Wake::Signal) takeSignals();
  }
}

void CursesTerminal::beep() {
  ::beep();
}

double CursesTerminal::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

CursesTerminal::Wake CursesTerminal::block(bool watchInput,
                                           std::optional<Clock::time_point> deadline) {
  pollfd fds[2] = {{signals_.fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  // To the nanosecond, so the short steps of an animation keep their pace.
  timespec timeout{};
  if (deadline) {
    const auto left = std::max(Clock::duration::zero(), *deadline - Clock::now());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  }
  // An interrupted poll counts as a timeout: the caller looks again, and the
  // signal's byte is then waiting in the pipe.
  if (ppoll(fds, watchInput ? 2 : 1, deadline ? &timeout : nullptr, nullptr) <= 0) {
    return Wake::Timeout;
  }
  return fds[0].revents != 0 ? Wake::Signal : Wake::Input;
}

void CursesTerminal::readInput(KeyQueue& queue, bool readable) {
  // A key goes from the wait straight to its read, with no look in between,
  // and a read that took less than it could took everything there was.
  for (bool ready = readable;; ready = false) {
    if (!ready) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (poll(&input, 1, 0) <= 0) break;
    }
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    // The terminal has gone away: as good as a hang-up.
    if (n <= 0) throw ProgramExit{128 + SIGHUP, true};
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), queue);
    lastInput_ = Clock::now();
    if (static_cast<std::size_t>(n) < sizeof bytes) break;
  }
  if (decoder_.pending() && lastInput_ && Clock::now() - *lastInput_ >= escapeDelay_) {
    decoder_.timeout(queue);
  }
}

void CursesTerminal::takeSignals() {
  bool resized = false;
  bool redraw = false;
  for (int signal : signals_.take()) {
    switch (signal) {
      case SIGHUP:
      case SIGINT:
      case SIGTERM: throw ProgramExit{128 + signal, true};
      case SIGWINCH: resized = true; break;
      case SIGTSTP:
        suspend();
        resized = true;  // the window may have changed meanwhile
        break;
      case SIGCONT: redraw = true; break;
      default: break;
    }
  }
  if (resized) readWindowSize();
  if (resized || redraw) redrawEverything();
}

void CursesTerminal::suspend() {
  endwin();
  if (xtermLike_) WriteAll(kXtermEnd);
  signals_.stopProgram();
  // Continued: ncurses takes the terminal back at the next update.
  if (xtermLike_) WriteAll(kXtermStart);
}

void CursesTerminal::readWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
}

bool CursesTerminal::tooSmall() const {
  return LINES < kRows || COLS < kColumns;
}

void CursesTerminal::redrawEverything() {
  if (tooSmall()) {
    showTooSmallMessage();
    return;
  }
  // Everything outside the page is blank, and the whole window is sent
  // again, whatever the terminal showed meanwhile.
  blankWindow();
  clearok(curscr, TRUE);
  windowHoldsPage_ = false;
  draw(page_);
}

void CursesTerminal::showTooSmallMessage() {
  const std::string need =
      "Please make the window at least " + std::to_string(kColumns) + " x " + std::to_string(kRows);
  const std::string now = "(it is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
  std::vector<std::string> lines{need + " " + now};
  if (static_cast<int>(lines[0].size()) > COLS) lines = {need, now};
  blankWindow();
  clearok(curscr, TRUE);
  wattr_set(stdscr, A_NORMAL, pairOf(7, 0), nullptr);
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = static_cast<int>(lines[i].size());
    const int left = std::max(0, (COLS - length) / 2);
    mvwaddnstr(stdscr, top + static_cast<int>(i), left, lines[i].c_str(), COLS - left);
  }
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
  windowHoldsPage_ = false;
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::waitWhileTooSmall() {
  if (!tooSmall()) return;
  showTooSmallMessage();
  while (tooSmall()) {
    if (block(true, std::nullopt) == Wake::Signal) {
      takeSignals();
    } else {
      // Keys typed while the page cannot be seen are dropped, never judged.
      KeyQueue dropped;
      readInput(dropped);
      decoder_.discard();
    }
  }
}

}  // namespace el
