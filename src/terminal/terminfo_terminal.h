#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "console/result.h"
#include "console/terminal.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_writer.h"
#include "terminal/signals.h"

namespace el {

// The system's monotonic clock, read directly: every wait reads it, and
// this way a wait touches no part of the C++ library that nothing else does.
struct MonotonicClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<MonotonicClock>;
  static constexpr bool is_steady = true;
  static time_point now();
};

// The real terminal, as its terminfo description (from ncurses) tells how
// to drive it: pages are drawn by ScreenWriter as the Unicode glyphs of
// their code page 437 bytes (or line-drawing pieces and ASCII stand-ins
// without UTF-8), sending only the cells that changed, in one write a
// frame; the keyboard is read directly and decoded by KeyDecoder, so every
// key sequence goes through one table. Every wait blocks in poll() on the
// keyboard and the signal pipe: nothing runs while the learner thinks.
// Constructing it takes over the terminal; the destructor gives it back as
// it was.
class TerminfoTerminal : public Terminal {
 public:
  // Takes the terminal over; fails, with the reason, when it cannot be
  // used.
  static Result<std::unique_ptr<TerminfoTerminal>> Open();
  ~TerminfoTerminal() override;
  TerminfoTerminal(const TerminfoTerminal&) = delete;
  TerminfoTerminal& operator=(const TerminfoTerminal&) = delete;

  void show(const Page& page) override;
  void pollKeys(KeyQueue& queue) override;
  void waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                   WaitPurpose purpose) override;
  void beep() override;
  void sleep(double seconds) override;
  double secondsSinceMidnight() override;

 private:
  using Clock = MonotonicClock;
  enum class Wake { Input, Signal, Timeout };

  TerminfoTerminal(bool utf8, SignalPipe pipe, const termios& original, TerminfoStrings strings);

  // Blocks until a signal, keyboard input (when watched) or the deadline.
  Wake block(bool watchInput, std::optional<Clock::time_point> deadline);
  // Decodes whatever the keyboard has sent, without blocking; readable says
  // that a wait has just seen input waiting.
  void readInput(KeyQueue& queue, bool readable = false);
  // Deals with the signals that arrived; throws ProgramExit for those that
  // end the program.
  void takeSignals();
  // While the window is below 80 x 25, shows why and waits, dropping keys
  // but two: ESC leaves the program, and ENTER, where the terminal may be
  // asked for a size, asks it for one large enough.
  void waitWhileTooSmall();
  bool tooSmall() const;
  void showTooSmallMessage();
  void askForSize();
  void readWindowSize();
  void redrawEverything();
  // Sends what the window does not show yet.
  void flush();
  // Writes to the terminal, unless a signal that ends the program cuts the
  // write short: a terminal that takes no output never keeps the program
  // from ending.
  void writeOut(std::string_view bytes);
  // Takes the terminal over, and gives it back (once, however often it is
  // asked to).
  void start();
  void finish();
  // What gives the terminal back, and what a crash writes.
  std::string restoreBytes();

  termios original_{};
  bool utf8_;
  SignalHandling signals_;
  KeyDecoder decoder_;
  bool xtermLike_ = false;
  // Where a request for a window size stands while the window is too small.
  enum class SizeRequest { None, Sent, Refused };
  SizeRequest sizeRequest_ = SizeRequest::None;
  std::optional<Clock::time_point> sizeAnswerBy_;
  Clock::duration escapeDelay_;
  std::optional<Clock::time_point> lastInput_;
  ScreenWriter writer_;
  bool ownsTerminal_ = false;
};

}  // namespace el
