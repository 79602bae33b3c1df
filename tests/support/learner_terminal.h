#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "support/scripted_terminal.h"

namespace el {

// A scripted terminal whose learner is asked for more keys each time the
// program waits for one and the script has none left, so the keys can
// follow what the screen shows.
class LearnerTerminal : public ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;

  void onIdle(std::function<void()> learner) { learner_ = std::move(learner); }

  void waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                   WaitPurpose purpose) override {
    if (!timeoutSeconds && keysLeft() == 0 && learner_) learner_();
    ScriptedTerminal::waitForKeys(queue, timeoutSeconds, purpose);
  }

 private:
  std::function<void()> learner_;
};

}  // namespace el
