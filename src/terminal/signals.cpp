#include "terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

namespace el {
namespace {

// What the handlers reach, and nothing else: the write end of the pipe and
// what a crash needs to put the terminal back. The pipe itself belongs to
// SignalHandling; this is its number, for the handlers.
volatile sig_atomic_t gPipeWriteEnd = -1;
volatile sig_atomic_t gEndRequested = 0;
char gCrashBytes[512];
std::size_t gCrashLength = 0;
termios gCrashMode;
volatile sig_atomic_t gCrashRestoreReady = 0;

constexpr int kNotified[] = {SIGHUP, SIGINT, SIGTERM, SIGWINCH, SIGTSTP, SIGCONT};
// Every other signal that ends a program unless it is handled: the program
// asks for none of them, so each is treated like a crash.
constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,    SIGQUIT,
                          SIGTRAP, SIGSYS,  SIGXCPU, SIGUSR1, SIGUSR2,   SIGALRM,
                          SIGPIPE, SIGPROF, SIGIO,   SIGPWR,  SIGVTALRM, SIGSTKFLT};
static_assert(std::size(kNotified) + std::size(kFatal) + 1 == kHandledSignals);

void Notify(int signal) {
  const int savedErrno = errno;
  if (signal == SIGHUP || signal == SIGINT || signal == SIGTERM) gEndRequested = 1;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already wakes the wait; the byte may be lost then, but the
  // signals that matter arrive one at a time.
  if (write(gPipeWriteEnd, &byte, 1) < 0) {
  }
  errno = savedErrno;
}

void Crash(int signal) {
  if (gCrashRestoreReady) {
    // A terminal that takes no output gets none, after a second: the
    // crash must not hang on it.
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, 1000) > 0 && write(STDOUT_FILENO, gCrashBytes, gCrashLength) < 0) {
    }
    // Keys typed meanwhile are not left for the shell.
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &gCrashMode);
  }
  // The handler was reset on entry, so this ends the program as the signal
  // itself would have (with a core dump where that is the default).
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, previous);
}

}  // namespace

Result<SignalPipe> MakeSignalPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    return Failure{std::string("cannot create a pipe: ") + std::strerror(errno)};
  }
  return SignalPipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

SignalHandling::SignalHandling(SignalPipe pipe) : pipe_(std::move(pipe)) {
  gPipeWriteEnd = pipe_.writeEnd.get();
  std::size_t i = 0;
  gEndRequested = 0;
  // Not restarted: a signal cuts short whatever the program is blocked in,
  // so that no call can keep it from being dealt with.
  for (int signal : kNotified) Install(signal, Notify, 0, &previous_[i++]);
  for (int signal : kFatal) Install(signal, Crash, SA_RESETHAND, &previous_[i++]);
  // Past a limit on file sizes, writing the settings fails with a reason
  // to show, instead of the signal ending the program.
  Install(SIGXFSZ, SIG_IGN, 0, &previous_[i++]);
}

SignalHandling::~SignalHandling() {
  std::size_t i = 0;
  for (int signal : kNotified) sigaction(signal, &previous_[i++], nullptr);
  for (int signal : kFatal) sigaction(signal, &previous_[i++], nullptr);
  sigaction(SIGXFSZ, &previous_[i++], nullptr);
  gCrashRestoreReady = 0;
  // The pipe closes after this, its number no longer the handlers' to use.
  gPipeWriteEnd = -1;
}

int SignalHandling::fd() const {
  return pipe_.readEnd.get();
}

bool SignalHandling::endRequested() const {
  return gEndRequested != 0;
}

std::vector<int> SignalHandling::take() {
  std::vector<int> signals;
  unsigned char bytes[64];
  for (;;) {
    const ssize_t n = read(pipe_.readEnd.get(), bytes, sizeof bytes);
    if (n <= 0) break;
    signals.insert(signals.end(), bytes, bytes + n);
  }
  return signals;
}

void SignalHandling::setCrashRestore(std::string_view bytes, const termios& mode) {
  gCrashRestoreReady = 0;
  gCrashLength = std::min(bytes.size(), sizeof gCrashBytes);
  std::memcpy(gCrashBytes, bytes.data(), gCrashLength);
  gCrashMode = mode;
  gCrashRestoreReady = 1;
}

void SignalHandling::stopProgram() {
  struct sigaction ours {};
  Install(SIGTSTP, SIG_DFL, 0, &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace el
