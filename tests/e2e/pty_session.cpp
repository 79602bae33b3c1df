#include "e2e/pty_session.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "console/utf8.h"

namespace el {
namespace {

using Clock = std::chrono::steady_clock;

// How long the output must pause before a screen counts as complete.
constexpr int kQuietMs = 30;
// How often the program's state is looked at while it is busy: it can come
// to wait without writing a byte, which no poll on the terminal would see.
constexpr int kLookAgainMs = 2;

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long>(0, left.count()));
}

Clock::time_point After(double seconds) {
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "el-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The parent's environment without anything that would change how the
// program sees its terminal, then the session's own values.
std::vector<std::string> ChildEnvironment(const PtySession::Options& options) {
  static constexpr std::string_view kDropped[] = {"TERM",  "LANG",    "LANGUAGE", "ESCDELAY",
                                                  "LINES", "COLUMNS", "TMUX"};
  std::vector<std::pair<std::string, std::string>> values = {{"TERM", "xterm-256color"},
                                                             {"LC_ALL", "C.UTF-8"}};
  for (const auto& [name, value] : options.environment) {
    auto same = [&name](const auto& entry) { return entry.first == name; };
    std::erase_if(values, same);
    values.emplace_back(name, value);
  }
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('='));
    const bool dropped =
        name.starts_with("LC_") ||
        std::find(std::begin(kDropped), std::end(kDropped), name) != std::end(kDropped) ||
        std::any_of(values.begin(), values.end(),
                    [name](const auto& value) { return value.first == name; });
    if (!dropped) result.emplace_back(text);
  }
  for (const auto& [name, value] : values) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> PointersOf(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Whether a line of /proc/PID/syscall is the wait the terminal backend makes
// for a key: blocked in ppoll on its signal pipe and the terminal (a delay
// watches the pipe alone), with a deadline or, when untimed, without one. A
// key, a signal or a resize that reaches the program wakes it, and a woken
// program is reported as running.
bool IsKeyWait(const std::string& line, bool untimed) {
  std::istringstream fields(line);
  long number = -1;
  std::string descriptors, count, deadline;
  if (!(fields >> number >> descriptors >> count >> deadline) || number != SYS_ppoll) {
    return false;
  }
  return std::stoul(count, nullptr, 16) == 2 &&
         (!untimed || std::stoul(deadline, nullptr, 16) == 0);
}

// The number of characters of a UTF-8 text: the cells it fills.
int CellsOf(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  }));
}

int PaletteIndex(const VTermColor& color, bool foreground) {
  const bool isDefault =
      foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color);
  if (isDefault || !VTERM_COLOR_IS_INDEXED(&color)) return PtySession::kDefaultColor;
  return color.indexed.idx;
}

}  // namespace

// libvterm calls these with the session as its user data.
struct PtySessionCallbacks {
  static int settermprop(VTermProp prop, VTermValue* value, void* user) {
    PtySession& session = *static_cast<PtySession*>(user);
    switch (prop) {
      case VTERM_PROP_ALTSCREEN: session.altScreen_ = value->boolean != 0; break;
      case VTERM_PROP_CURSORVISIBLE: session.cursorVisible_ = value->boolean != 0; break;
      case VTERM_PROP_TITLE:
#if VTERM_VERSION_MAJOR == 0 && VTERM_VERSION_MINOR < 2
        session.title_ = value->string;
#else
        // Newer libvterm hands a long title over in fragments.
        if (value->string.initial) session.title_.clear();
        session.title_.append(value->string.str, value->string.len);
#endif
        break;
      default: break;
    }
    return 1;
  }
  static int bell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
  }
  // The emulator's answers to the program's queries go back as typed input.
  static void output(const char* bytes, size_t length, void* user) {
    static_cast<PtySession*>(user)->send(std::string_view(bytes, length));
  }
};

PtySession::PtySession(const Options& options)
    : folder_(MakeFolder()), rows_(options.rows), cols_(options.cols) {
  if (options.adjdef) std::ofstream(folder_ / "adjdef", std::ios::binary) << *options.adjdef;
  if (options.user) {
    // The folder and its file belong to the user the program runs as.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (::chown(entry.path().c_str(), *options.user, *options.user) != 0) {
        throw std::runtime_error("chown failed");
      }
    }
    if (::chown(folder_.c_str(), *options.user, *options.user) != 0) {
      throw std::runtime_error("chown failed");
    }
  }

  vterm_ = vterm_new(rows_, cols_);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  static const VTermScreenCallbacks kCallbacks = [] {
    VTermScreenCallbacks callbacks{};
    callbacks.settermprop = &PtySessionCallbacks::settermprop;
    callbacks.bell = &PtySessionCallbacks::bell;
    return callbacks;
  }();
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  vterm_output_set_callback(vterm_, &PtySessionCallbacks::output, this);

  // Everything the child needs is built before the fork.
  std::vector<std::string> arguments = {options.program.value_or(EL_BINARY)};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = ChildEnvironment(options);
  std::vector<char*> argv = PointersOf(arguments);
  std::vector<char*> envp = PointersOf(environment);
  const std::string folder = folder_.string();
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(cols_);

  child_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    // A program killed by a signal in a test must not leave a core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (options.fileSizeLimit) {
      const rlimit fileSize{*options.fileSizeLimit, *options.fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
    }
    if (options.user && (::setgid(*options.user) != 0 || ::setuid(*options.user) != 0)) {
      ::_exit(126);
    }
    if (::chdir(folder.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  if (const char* path = ::ptsname(master_)) terminalPath_ = path;
}

PtySession::~PtySession() {
  if (child_ > 0 && !exitStatus_) {
    ::kill(child_, SIGKILL);
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) ::close(master_);
  vterm_free(vterm_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PtySession::send(std::string_view bytes) {
  while (master_ >= 0 && !bytes.empty()) {
    const ssize_t written = ::write(master_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the program has gone; the test sees it in what it waits for
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

int PtySession::pump(int timeoutMs) {
  if (outputClosed_ || master_ < 0) return -1;
  pollfd poller{master_, POLLIN, 0};
  const int ready = ::poll(&poller, 1, timeoutMs);
  if (ready <= 0) return 0;
  char buffer[4096];
  const ssize_t count = ::read(master_, buffer, sizeof buffer);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  if (count <= 0) {
    // Every copy of the terminal's other end is closed: the program is gone.
    outputClosed_ = true;
    return -1;
  }
  received_.append(buffer, static_cast<std::size_t>(count));
  vterm_input_write(vterm_, buffer, static_cast<std::size_t>(count));
  return static_cast<int>(count);
}

bool PtySession::waitUntil(const std::function<bool()>& predicate, double seconds) {
  const Clock::time_point deadline = After(seconds);
  for (;;) {
    const bool holds = predicate();
    const int left = MillisecondsUntil(deadline);
    if (holds) {
      // A frame arrives in pieces, and the program reaches its wait only
      // after sending it: the predicate counts once the output has paused,
      // so the whole frame is read and a key sent next meets the wait.
      if (left == 0 || pump(std::min(left, kQuietMs)) <= 0) return predicate();
      continue;
    }
    if (left == 0 || pump(left) < 0) return predicate();
  }
}

bool PtySession::waitForText(int row, int col, std::string_view expected, double seconds) {
  const int length = CellsOf(expected);
  return waitUntil([&] { return text(row, col, length) == expected; }, seconds);
}

bool PtySession::waitForKeyWait(double seconds) {
  return waitForKeyWait(KeyWait::Any, seconds);
}

bool PtySession::waitUntilIdle(double seconds) {
  return waitForKeyWait(KeyWait::Untimed, seconds);
}

bool PtySession::waitForKeyWait(KeyWait kind, double seconds) {
  const bool untimed = kind == KeyWait::Untimed;
  const Clock::time_point deadline = After(seconds);
  for (;;) {
    if (waitsForKey(untimed)) {
      // All it wrote before it came to wait is in the terminal: read it all.
      int read = 0;
      while ((read = pump(0)) > 0) {
      }
      if (read < 0) break;
      // What was read may have made the emulator answer, as typed bytes.
      if (waitsForKey(untimed)) return true;
      continue;
    }
    const int left = MillisecondsUntil(deadline);
    if (left == 0 || pump(std::min(left, kLookAgainMs)) < 0) break;
  }
  ADD_FAILURE() << "the program did not come to wait for "
                << (untimed ? "nothing but a key" : "a key") << " within " << seconds
                << " s; its system call: \"" << systemCall() << "\"; its screen:\n"
                << screenDump();
  return false;
}

bool PtySession::waitsForKey(bool untimed) const {
  // The kernel passes bytes written to a terminal on a moment later; a poll
  // on the program's side has it pass them at once, so a program that still
  // waits after that has nothing left to read.
  const int typed = ::open(terminalPath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (typed >= 0) {
    pollfd poller{typed, POLLIN, 0};
    ::poll(&poller, 1, 0);
    ::close(typed);
  }
  return IsKeyWait(systemCall(), untimed);
}

std::string PtySession::systemCall() const {
  std::ifstream in("/proc/" + std::to_string(child_) + "/syscall");
  std::string line;
  std::getline(in, line);
  return line;
}

void PtySession::readFor(double seconds) {
  const Clock::time_point deadline = After(seconds);
  for (int left = MillisecondsUntil(deadline); left > 0; left = MillisecondsUntil(deadline)) {
    if (pump(left) < 0) return;
  }
}

PtySession::Cell PtySession::cell(int row, int col) const {
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &raw);
  Cell result;
  if (raw.chars[0] != 0) result.ch = raw.chars[0];
  result.fg = PaletteIndex(raw.fg, true);
  result.bg = PaletteIndex(raw.bg, false);
  result.bold = raw.attrs.bold != 0;
  return result;
}

std::string PtySession::text(int row, int col, int length) const {
  std::string result;
  for (int c = col; c < col + length && c <= cols_; ++c) AppendUtf8(result, cell(row, c).ch);
  return result;
}

std::string PtySession::screenDump() const {
  std::string dump;
  for (int row = 1; row <= rows_; ++row) dump += rowText(row) + "\n";
  return dump;
}

void PtySession::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vterm_, rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  // The kernel tells the program with SIGWINCH, as for a real window.
  ::ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::kill(int signal) {
  if (!exitStatus_) ::kill(child_, signal);
}

int PtySession::waitExit(double seconds) {
  const Clock::time_point deadline = After(seconds);
  while (!exitStatus_) {
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      exitStatus_ = status;
      break;
    }
    const int left = MillisecondsUntil(deadline);
    if (left == 0) {
      ADD_FAILURE() << "the program did not end in time; its screen:\n" << screenDump();
      ::kill(child_, SIGKILL);
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      exitStatus_ = status;
      return kNoExit;
    }
    // Once the terminal has closed, the exit follows within moments.
    if (pump(left) < 0) ::usleep(1000);
  }
  while (pump(0) > 0) {
  }
  if (WIFEXITED(*exitStatus_)) return WEXITSTATUS(*exitStatus_);
  if (WIFSIGNALED(*exitStatus_)) return -WTERMSIG(*exitStatus_);
  return kNoExit;
}

bool PtySession::endsUnread(double seconds) {
  const Clock::time_point deadline = After(seconds);
  while (!exitStatus_ && Clock::now() < deadline) {
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      exitStatus_ = status;
    } else {
      ::usleep(1000);
    }
  }
  return exitStatus_.has_value();
}

void PtySession::hangUp() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

namespace {

std::string SttyReport(const std::string& terminal) {
  std::string report;
  if (terminal.empty()) return report;
  const std::string command = "stty -a -F " + terminal + " 2>&1";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      report.append(buffer, n);
    }
    ::pclose(pipe);
  }
  return report;
}

}  // namespace

std::string PtySession::modesReport() const {
  return SttyReport(terminalPath_);
}

std::string PtySession::freshModesReport(int rows, int cols) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) return {};
  const char* path = ::ptsname(master);
  std::string report = SttyReport(path != nullptr ? path : "");
  ::close(slave);
  ::close(master);
  return report;
}

termios PtySession::terminalModes() const {
  termios modes{};
  ::tcgetattr(master_, &modes);
  return modes;
}

void PtySession::setTerminalModes(const termios& modes) {
  ::tcsetattr(master_, TCSANOW, &modes);
}

int PtySession::cursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

std::string PtySession::readFile(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace el
