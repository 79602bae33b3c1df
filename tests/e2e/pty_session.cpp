#include "e2e/pty_session.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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
// program sees its terminal, then the session's own values. The config
// folder is one in the session's folder, without a words file, so that a
// words file of whoever runs the tests is never read.
std::vector<std::string> ChildEnvironment(const PtySession::Options& options,
                                          const std::filesystem::path& folder) {
  static constexpr std::string_view kDropped[] = {"TERM",  "LANG",    "LANGUAGE", "ESCDELAY",
                                                  "LINES", "COLUMNS", "TMUX"};
  std::vector<std::pair<std::string, std::string>> values = {
      {"TERM", "xterm-256color"},
      {"LC_ALL", "C.UTF-8"},
      {"XDG_CONFIG_HOME", (folder / "config").string()}};
  for (const auto& [name, value] : options.environment) {
    auto same = [&wanted = name](const auto& entry) { return entry.first == wanted; };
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

// The system call a process is blocked in, as /proc/PID/syscall reports it:
// its number and six arguments; none while the process runs.
struct BlockedCall {
  long number = -1;
  std::array<std::uint64_t, 6> args{};
};

std::optional<BlockedCall> ParseBlockedCall(const std::string& line) {
  std::istringstream fields(line);
  BlockedCall call;
  if (!(fields >> call.number) || call.number < 0) return std::nullopt;
  for (std::uint64_t& arg : call.args) {
    std::string hex;
    if (!(fields >> hex)) return std::nullopt;
    arg = std::stoull(hex, nullptr, 16);
  }
  return call;
}

// The process's descriptors that are the terminal.
std::set<int> TerminalDescriptors(pid_t pid, const std::string& terminalPath) {
  std::set<int> found;
  struct stat terminal {};
  if (::stat(terminalPath.c_str(), &terminal) != 0) return found;
  std::error_code error;
  const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    struct stat info {};
    if (::stat(entry.path().c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
        info.st_rdev == terminal.st_rdev) {
      found.insert(std::atoi(entry.path().filename().c_str()));
    }
  }
  return found;
}

// Reads `bytes` of the process's memory at the address.
bool ReadMemory(pid_t pid, std::uint64_t address, void* into, std::size_t bytes) {
  iovec local{into, bytes};
  iovec remote{reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), bytes};
  return ::process_vm_readv(pid, &local, 1, &remote, 1, 0) == static_cast<ssize_t>(bytes);
}

// What a blocked process waits for: whether the terminal's input is among
// it, and whether the wait has a deadline of its own.
struct Wait {
  bool onTerminalInput = false;
  bool timed = false;
};

// A poll or ppoll on the descriptors at the address.
Wait PollWait(pid_t pid, const BlockedCall& call, const std::set<int>& terminal, bool timed) {
  std::vector<pollfd> fds(std::min<std::uint64_t>(call.args[1], 4096));
  Wait wait{false, timed};
  if (fds.empty() || !ReadMemory(pid, call.args[0], fds.data(), fds.size() * sizeof(pollfd))) {
    return wait;
  }
  wait.onTerminalInput = std::any_of(fds.begin(), fds.end(), [&terminal](const pollfd& fd) {
    return terminal.count(fd.fd) > 0 && (fd.events & POLLIN) != 0;
  });
  return wait;
}

// A select or pselect6: the read set at the address, for descriptors below
// the count.
Wait SelectWait(pid_t pid, const BlockedCall& call, const std::set<int>& terminal) {
  Wait wait{false, call.args[4] != 0};
  const int count = static_cast<int>(std::min<std::uint64_t>(call.args[0], FD_SETSIZE));
  fd_set reading;
  FD_ZERO(&reading);
  if (call.args[1] == 0 || !ReadMemory(pid, call.args[1], &reading, sizeof reading)) return wait;
  wait.onTerminalInput = std::any_of(terminal.begin(), terminal.end(),
                                     [&](int fd) { return fd < count && FD_ISSET(fd, &reading); });
  return wait;
}

// An epoll wait: what the epoll descriptor watches, from its fdinfo lines
// ("tfd: 0 events: 19 ...").
Wait EpollWait(pid_t pid, const BlockedCall& call, const std::set<int>& terminal, bool timed) {
  Wait wait{false, timed};
  std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(call.args[0]));
  std::string line;
  while (std::getline(info, line)) {
    std::istringstream fields(line);
    std::string tfd, eventsLabel, events;
    int fd = -1;
    if (fields >> tfd >> fd >> eventsLabel >> events && tfd == "tfd:") {
      if (terminal.count(fd) > 0 && (std::stoul(events, nullptr, 16) & EPOLLIN) != 0) {
        wait.onTerminalInput = true;
      }
    }
  }
  return wait;
}

// A read of the terminal waits without a deadline, unless the terminal's
// modes give the read one (no minimum of bytes, a time limit).
Wait ReadWait(const BlockedCall& call, const std::set<int>& terminal, const termios& modes) {
  const bool limited =
      (modes.c_lflag & ICANON) == 0 && modes.c_cc[VMIN] == 0 && modes.c_cc[VTIME] > 0;
  return {terminal.count(static_cast<int>(call.args[0])) > 0, limited};
}

// What the blocked call waits for, whichever of the blocking waits it is;
// a call that is not one of them waits for no key.
Wait WaitOf(pid_t pid, const BlockedCall& call, const std::set<int>& terminal,
            const termios& modes) {
  const auto signedArg = [&call](int i) { return static_cast<int>(call.args[i]); };
  switch (call.number) {
    case SYS_read:
    case SYS_readv: return ReadWait(call, terminal, modes);
#ifdef SYS_poll
    case SYS_poll: return PollWait(pid, call, terminal, signedArg(2) >= 0);
#endif
    case SYS_ppoll: return PollWait(pid, call, terminal, call.args[2] != 0);
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6: return SelectWait(pid, call, terminal);
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
    case SYS_epoll_pwait: return EpollWait(pid, call, terminal, signedArg(3) >= 0);
#ifdef SYS_epoll_pwait2
    case SYS_epoll_pwait2: return EpollWait(pid, call, terminal, call.args[3] != 0);
#endif
    default: return {};
  }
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
  std::vector<std::string> environment = ChildEnvironment(options, folder_);
  std::vector<char*> argv = PointersOf(arguments);
  std::vector<char*> envp = PointersOf(environment);
  const std::string folder = folder_.string();
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(cols_);

  int master = -1;
  child_ = ::forkpty(&master, nullptr, nullptr, &size);
  master_ = FileDescriptor(master);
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
  ::fcntl(master_.get(), F_SETFD, FD_CLOEXEC);
  if (const char* path = ::ptsname(master_.get())) terminalPath_ = path;
}

PtySession::~PtySession() {
  if (child_ > 0 && !exitStatus_) {
    ::kill(child_, SIGKILL);
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  master_.reset();
  vterm_free(vterm_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PtySession::send(std::string_view bytes) {
  while (master_.isOpen() && !bytes.empty()) {
    const ssize_t written = ::write(master_.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the program has gone; the test sees it in what it waits for
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

int PtySession::pump(int timeoutMs) {
  if (outputClosed_ || !master_.isOpen()) return -1;
  pollfd poller{master_.get(), POLLIN, 0};
  const int ready = ::poll(&poller, 1, timeoutMs);
  if (ready <= 0) return 0;
  char buffer[4096];
  const ssize_t count = ::read(master_.get(), buffer, sizeof buffer);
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
  const FileDescriptor typed(
      ::open(terminalPath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (typed.isOpen()) {
    pollfd poller{typed.get(), POLLIN, 0};
    ::poll(&poller, 1, 0);
  }
  // A key, a signal or a resize that reaches the program wakes it, and a
  // woken program is reported as running.
  const std::optional<BlockedCall> call = ParseBlockedCall(systemCall());
  if (!call) return false;
  const Wait wait =
      WaitOf(child_, *call, TerminalDescriptors(child_, terminalPath_), terminalModes());
  return wait.onTerminalInput && !(untimed && wait.timed);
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
  ::ioctl(master_.get(), TIOCSWINSZ, &size);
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
  master_.reset();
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
  int ends[2] = {-1, -1};
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  if (::openpty(&ends[0], &ends[1], nullptr, nullptr, &size) != 0) return {};
  const FileDescriptor master(ends[0]);
  const FileDescriptor slave(ends[1]);
  const char* path = ::ptsname(master.get());
  return SttyReport(path != nullptr ? path : "");
}

termios PtySession::terminalModes() const {
  termios modes{};
  ::tcgetattr(master_.get(), &modes);
  return modes;
}

void PtySession::setTerminalModes(const termios& modes) {
  ::tcsetattr(master_.get(), TCSANOW, &modes);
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
