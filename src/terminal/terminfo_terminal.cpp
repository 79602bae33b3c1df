#include "terminal/terminfo_terminal.h"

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
#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "console/program_exit.h"
#include "terminal/terminfo_strings.h"

namespace el {
namespace {

// xterm sends Alt+key as ESC and the key only with meta-sends-escape on; its
// earlier state is saved and brought back at the end, and so is the title.
constexpr std::string_view kXtermStart =
    "\x1b[?1036s\x1b[?1036h"
    "\x1b[22;0t\x1b]0;EndungsLehrer\x07";
constexpr std::string_view kXtermEnd = "\x1b[?1036r\x1b[23;0t";

// Only the user's character set is taken from the locale: numbers are read
// and written with a point whatever the locale (the settings file's speed
// among them), messages stay in the program's English, and no other
// category's file is loaded.
bool UseUserLocale() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

MonotonicClock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<MonotonicClock::duration>(
      std::chrono::duration<double>(seconds));
}

// How long the program, leaving, waits for a terminal that takes no output.
constexpr std::chrono::milliseconds kLeavingWait(500);

// How long a terminal asked for a window size has to give it: a window
// manager takes a moment, a terminal that ignores the request never does.
constexpr std::chrono::seconds kSizeAnswerWait(2);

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
}

}  // namespace

MonotonicClock::time_point MonotonicClock::now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

Result<std::unique_ptr<TerminfoTerminal>> TerminfoTerminal::Open() {
  const bool utf8 = UseUserLocale();
  Result<SignalPipe> pipe = MakeSignalPipe();
  if (!pipe) return pipe.failure();
  // The terminal's description, once it is sure there is a terminal.
  termios original{};
  if (tcgetattr(STDIN_FILENO, &original) != 0) {
    return Failure{"standard input is not a terminal"};
  }
  Result<TerminfoStrings> strings = ReadTerminfoStrings();
  if (!strings) return strings.failure();
  return std::unique_ptr<TerminfoTerminal>(
      new TerminfoTerminal(utf8, std::move(*pipe), original, std::move(*strings)));
}

TerminfoTerminal::TerminfoTerminal(bool utf8, SignalPipe pipe, const termios& original,
                                   TerminfoStrings strings)
    : original_(original),
      utf8_(utf8),
      signals_(std::move(pipe)),
      decoder_(utf8_),
      escapeDelay_(std::chrono::milliseconds(EscapeDelayMs(std::getenv("ESCDELAY")))),
      writer_(std::move(strings), utf8_) {
  const char* term = std::getenv("TERM");
  xtermLike_ = term != nullptr && std::strncmp(term, "xterm", 5) == 0;
  readWindowSize();
  start();
}

TerminfoTerminal::~TerminfoTerminal() {
  finish();
}

void TerminfoTerminal::start() {
  MakeRaw();
  std::string bytes = xtermLike_ ? std::string(kXtermStart) : std::string();
  bytes += writer_.startBytes();
  ownsTerminal_ = true;
  writeOut(bytes);
}

void TerminfoTerminal::finish() {
  if (!ownsTerminal_) return;
  ownsTerminal_ = false;
  const std::string bytes = restoreBytes();
  // A terminal that takes nothing (its window frozen, its output never
  // read) keeps what it has: the modes are put back all the same.
  const Clock::time_point giveUp = Clock::now() + kLeavingWait;
  for (std::string_view left = bytes; !left.empty();) {
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(giveUp - Clock::now());
    if (wait.count() <= 0 || poll(&out, 1, static_cast<int>(wait.count())) <= 0) break;
    const ssize_t n = write(STDOUT_FILENO, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    left.remove_prefix(static_cast<std::size_t>(n));
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &original_);
}

std::string TerminfoTerminal::restoreBytes() {
  // The cursor goes to the last row first, where a terminal without a
  // screen of the program's own goes on.
  std::string bytes = writer_.restoreBytes();
  if (xtermLike_) bytes += kXtermEnd;
  return bytes;
}

void TerminfoTerminal::writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return;
    }
    // Cut short by a signal. One that ends the program needs none of the
    // rest, and a terminal that takes nothing must not hold it up.
    if (signals_.endRequested()) return;
  }
}

void TerminfoTerminal::show(const Page& page) {
  // While the window is too small its message stays; the page follows once
  // the window has grown.
  writer_.setPage(page);
  if (!tooSmall()) flush();
}

void TerminfoTerminal::flush() {
  // A page shown again unchanged (a refused letter with the beep off)
  // sends nothing.
  const std::string_view bytes = writer_.update();
  if (!bytes.empty()) writeOut(bytes);
}

void TerminfoTerminal::pollKeys(KeyQueue& queue) {
  pollfd signal{signals_.fd(), POLLIN, 0};
  if (poll(&signal, 1, 0) > 0) takeSignals();
  readInput(queue);
}

void TerminfoTerminal::waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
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

void TerminfoTerminal::sleep(double seconds) {
  const Clock::time_point deadline = Clock::now() + Seconds(seconds);
  for (;;) {
    waitWhileTooSmall();
    if (Clock::now() >= deadline) return;
    // The keyboard is not watched: keys typed meanwhile wait in the kernel.
    if (block(false, deadline) == Wake::Signal) takeSignals();
  }
}

void TerminfoTerminal::beep() {
  writeOut(writer_.bellBytes());
}

double TerminfoTerminal::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

TerminfoTerminal::Wake TerminfoTerminal::block(bool watchInput,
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

void TerminfoTerminal::readInput(KeyQueue& queue, bool readable) {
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
    decoder_.escapeDelayPassed(queue);
  }
}

void TerminfoTerminal::takeSignals() {
  bool resized = false;
  bool continued = false;
  // Until none is left: a stop returns once the program is continued, and
  // its SIGCONT is waiting then.
  for (std::vector<int> taken = signals_.take(); !taken.empty(); taken = signals_.take()) {
    for (int signal : taken) {
      switch (signal) {
        case SIGHUP:
        case SIGINT:
        case SIGTERM: throw ProgramExit{128 + signal, true};
        case SIGWINCH: resized = true; break;
        case SIGTSTP:
          finish();
          signals_.stopProgram();
          break;
        case SIGCONT: continued = true; break;
        default: break;
      }
    }
  }
  if (continued) {
    // However the program was stopped (SIGSTOP gives no warning), the shell
    // may have put the terminal into its own modes meanwhile, and the
    // window may have any size and contents: the terminal is given back
    // if it was not, taken again and drawn anew.
    finish();
    start();
    resized = true;
  }
  if (resized) {
    readWindowSize();
    redrawEverything();
  }
}

void TerminfoTerminal::readWindowSize() {
  // A terminal that cannot tell its size is taken to be as big as the page.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    size.ws_row = kRows;
    size.ws_col = kColumns;
  }
  writer_.resize(size.ws_row, size.ws_col);
  // A crash puts the cursor on the last row of the window as it is now.
  signals_.setCrashRestore(restoreBytes(), original_);
}

bool TerminfoTerminal::tooSmall() const {
  return writer_.rows() < kRows || writer_.cols() < kColumns;
}

void TerminfoTerminal::redrawEverything() {
  // Everything outside the page is blank, and the whole window is sent
  // again, whatever the terminal showed meanwhile.
  writer_.forget();
  if (tooSmall()) {
    showTooSmallMessage();
  } else {
    writer_.showPage();
    flush();
  }
}

void TerminfoTerminal::showTooSmallMessage() {
  const int rows = writer_.rows();
  const int cols = writer_.cols();
  const std::string need =
      "Please make the window at least " + std::to_string(kColumns) + " x " + std::to_string(kRows);
  const std::string now = "(it is " + std::to_string(cols) + " x " + std::to_string(rows) + ")";
  std::vector<std::string> lines{need + " " + now};
  if (static_cast<int>(lines[0].size()) > cols) lines = {need, now};
  // A line between the request and the keys, where there is room for it.
  if (rows >= 5) lines.emplace_back();
  if (xtermLike_) {
    switch (sizeRequest_) {
      case SizeRequest::None:
        lines.push_back("ENTER asks the terminal to make it large enough.");
        break;
      case SizeRequest::Sent: lines.push_back("Asking the terminal for a larger window ..."); break;
      case SizeRequest::Refused:
        lines.push_back("The terminal kept its size: please make the window larger.");
        break;
    }
  }
  lines.push_back("ESC leaves the program (your settings are saved).");
  writer_.showMessage(lines);
  flush();
}

void TerminfoTerminal::askForSize() {
  // xterm's window operation 8 sets the text area's size; the side that is
  // large enough already is kept.
  const int rows = std::max(writer_.rows(), kRows);
  const int cols = std::max(writer_.cols(), kColumns);
  writeOut("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t");
  sizeRequest_ = SizeRequest::Sent;
  sizeAnswerBy_ = Clock::now() + kSizeAnswerWait;
  showTooSmallMessage();
}

void TerminfoTerminal::waitWhileTooSmall() {
  if (!tooSmall()) return;
  showTooSmallMessage();
  while (tooSmall()) {
    // The wait ends for a lone ESC once the escape delay has passed, and
    // for a size request once its answer is overdue.
    std::optional<Clock::time_point> wake = sizeAnswerBy_;
    if (decoder_.pending() && lastInput_) {
      const Clock::time_point escapeEnd = *lastInput_ + escapeDelay_;
      if (!wake || escapeEnd < *wake) wake = escapeEnd;
    }
    const Wake woken = block(true, wake);
    if (woken == Wake::Signal) {
      takeSignals();
      continue;
    }
    if (sizeAnswerBy_ && Clock::now() >= *sizeAnswerBy_) {
      sizeAnswerBy_.reset();
      sizeRequest_ = SizeRequest::Refused;
      showTooSmallMessage();
    }
    // Other keys typed while the page cannot be seen are dropped, never
    // judged.
    KeyQueue typed;
    readInput(typed, woken == Wake::Input);
    for (const Key& key : typed) {
      if (key == Key(1, kEsc)) throw ProgramExit{0, true};
      if (key == Key(1, kEnter) && xtermLike_ && sizeRequest_ != SizeRequest::Sent) askForSize();
    }
  }
  // Half a key sequence typed before the window grew is not finished after.
  decoder_.discard();
  sizeRequest_ = SizeRequest::None;
  sizeAnswerBy_.reset();
}

}  // namespace el
