#pragma once

#include <signal.h>
#include <termios.h>

#include <array>
#include <string_view>
#include <vector>

#include "console/file_descriptor.h"
#include "console/result.h"

namespace el {

// The program's signal handlers, for as long as the object lives. A handler
// never draws, saves or exits: hang-up, terminate, interrupt, resize, stop
// and continue only write their number into a pipe, which every wait of the
// terminal watches, so they are dealt with in the program's own flow; they
// are not restarted, so a call blocked elsewhere returns to that flow. A
// crash (segmentation fault, abort, bus error, arithmetic fault, illegal
// instruction, quit, and any other signal that would end the program) cannot
// wait for that: its handler puts the terminal back with bytes and a mode
// prepared in advance, then lets the signal kill the program as it would
// have. A file grown past its size limit fails to write instead of ending
// the program.
inline constexpr std::size_t kHandledSignals = 25;

// The pipe the handlers write into, made before they are installed.
struct SignalPipe {
  FileDescriptor readEnd;
  FileDescriptor writeEnd;
};
// Fails with "cannot create a pipe: " and the reason.
Result<SignalPipe> MakeSignalPipe();

class SignalHandling {
 public:
  explicit SignalHandling(SignalPipe pipe);
  ~SignalHandling();
  SignalHandling(const SignalHandling&) = delete;
  SignalHandling& operator=(const SignalHandling&) = delete;

  // Readable when a signal is waiting to be taken.
  int fd() const;

  // Whether a hang-up, terminate or interrupt signal has arrived: the
  // program is to end, taken or not.
  bool endRequested() const;

  // The signals that arrived since the last call, oldest first.
  std::vector<int> take();

  // What a crash writes to the terminal and the terminal mode it restores.
  // The bytes are copied (up to a fixed size) so the handler needs no memory.
  void setCrashRestore(std::string_view bytes, const termios& mode);

  // Stops the program as an unhandled SIGTSTP would, and returns once it is
  // continued.
  void stopProgram();

 private:
  SignalPipe pipe_;
  std::array<struct sigaction, kHandledSignals> previous_{};
};

}  // namespace el
