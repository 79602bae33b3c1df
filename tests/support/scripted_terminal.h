#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "console/terminal.h"

namespace el {

// Thrown when the program waits for a key that the script does not have.
class ScriptRanOut : public std::runtime_error {
 public:
  ScriptRanOut()
      : std::runtime_error("the script ran out of keys while the program waited for one") {}
};

// A terminal for tests: keys come from a script, time is a virtual clock that
// only moves when the program waits or sleeps (a two-second pause costs no
// real time), and every frame shown and every bell rung is recorded. A frame
// is recorded each time one is handed over, even when it repeats the last
// one, so a test sees every frame the program would send a real terminal.
//
// A scripted key is pressed a given number of virtual seconds after the
// previous one was delivered. By default it is typed for a wait that takes a
// key (an answer, a menu key): timed pauses before it simply run out and the
// queue-emptying reads of the program do not see it. A key marked "during a
// pause" is typed as soon as its time has come, so it can cut a pause short
// or be typed ahead and discarded.
class ScriptedTerminal : public Terminal {
 public:
  struct Frame {
    double time;  // virtual seconds since the start
    Page page;
  };

  // The clock starts at this time of day (seconds since midnight).
  explicit ScriptedTerminal(double startTimeOfDay = 12 * 3600 + 34 * 60 + 56);

  // Script building. Text keys are typed one byte after another.
  ScriptedTerminal& type(std::string_view text, double delaySeconds = 0);
  ScriptedTerminal& press(const Key& key, double delaySeconds = 0);
  ScriptedTerminal& pressDuringPause(const Key& key, double delaySeconds = 0);

  // Recordings.
  const std::vector<Frame>& frames() const { return frames_; }
  const Page& lastFrame() const;
  const std::vector<double>& bells() const { return bells_; }
  double elapsed() const { return now_; }
  std::size_t keysLeft() const { return script_.size() - next_; }
  // Text of the last frame shown, from a row and column.
  std::string shownText(int row, int col, int length) const;

  void show(const Page& page) override;
  void pollKeys(KeyQueue& queue) override;
  void waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                   WaitPurpose purpose) override;
  void beep() override;
  void sleep(double seconds) override;
  double secondsSinceMidnight() override;

 private:
  struct Step {
    Key key;
    double delay;
    bool duringPause;
  };
  double dueTime() const { return lastDelivery_ + script_[next_].delay; }
  void deliver(KeyQueue& queue);

  std::vector<Step> script_;
  std::size_t next_ = 0;
  double start_;
  double now_ = 0;
  double lastDelivery_ = 0;
  std::vector<Frame> frames_;
  std::vector<double> bells_;
};

}  // namespace el
