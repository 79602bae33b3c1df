#pragma once

#include <cstdint>
#include <string>

#include "app/program.h"
#include "console/terminal.h"

namespace el {

// A terminal whose learner presses random keys, as many as the program
// will take: letters (often one of the answer's), German letters, function
// keys, arrows, ENTER, SPACE, ESC and N, never Y. Time is virtual and only
// moves when the program waits or sleeps. It keeps no frames, so a run can
// go on for any number of questions; at every key it checks that the run's
// counters agree with each other and counts the questions attempted.
class RandomLearner : public Terminal {
 public:
  explicit RandomLearner(std::uint64_t seed);

  // The program whose counters are checked; set before each run.
  void watch(const Program& program);

  long questionsAttempted() const { return questions_; }
  long keysPressed() const { return keys_; }
  long bells() const { return bells_; }
  // The first inconsistency seen, empty while there is none.
  const std::string& fault() const { return fault_; }

  void show(const Page& page) override;
  void pollKeys(KeyQueue& queue) override;
  void waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                   WaitPurpose purpose) override;
  void beep() override { ++bells_; }
  void sleep(double seconds) override { now_ += seconds; }
  double secondsSinceMidnight() override;

 private:
  std::uint64_t next();
  Key randomKey();
  void check();
  void note(const std::string& fault);

  std::uint64_t state_;
  double now_ = 0;
  const Program* program_ = nullptr;
  int lastQuestion_ = 0;
  long questions_ = 0;
  long keys_ = 0;
  long bells_ = 0;
  std::string fault_;
};

}  // namespace el
