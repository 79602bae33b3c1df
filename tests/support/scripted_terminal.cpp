#include "support/scripted_terminal.h"

#include <algorithm>
#include <cmath>

namespace el {

ScriptedTerminal::ScriptedTerminal(double startTimeOfDay) : start_(startTimeOfDay) {}

ScriptedTerminal& ScriptedTerminal::type(std::string_view text, double delaySeconds) {
  for (char ch : text) {
    press(Key(1, ch), delaySeconds);
    delaySeconds = 0;
  }
  return *this;
}

ScriptedTerminal& ScriptedTerminal::press(const Key& key, double delaySeconds) {
  script_.push_back({key, delaySeconds, false});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::pressDuringPause(const Key& key, double delaySeconds) {
  script_.push_back({key, delaySeconds, true});
  return *this;
}

const Page& ScriptedTerminal::lastFrame() const {
  static const Page blank{};
  return frames_.empty() ? blank : frames_.back().page;
}

std::string ScriptedTerminal::shownText(int row, int col, int length) const {
  return PageText(lastFrame(), row, col, length);
}

void ScriptedTerminal::show(const Page& page) {
  frames_.push_back({now_, page});
}

void ScriptedTerminal::deliver(KeyQueue& queue) {
  now_ = std::max(now_, dueTime());
  lastDelivery_ = now_;
  queue.push_back(script_[next_].key);
  ++next_;
}

void ScriptedTerminal::pollKeys(KeyQueue& queue) {
  while (next_ < script_.size() && script_[next_].duringPause && dueTime() <= now_) {
    deliver(queue);
  }
}

void ScriptedTerminal::waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                                   WaitPurpose purpose) {
  if (!timeoutSeconds) {
    // An untimed wait can only end with a key.
    if (next_ >= script_.size()) throw ScriptRanOut();
    deliver(queue);
    return;
  }
  double deadline = now_ + *timeoutSeconds;
  bool typedNow =
      next_ < script_.size() && (script_[next_].duringPause || purpose == WaitPurpose::TakeKey);
  if (typedNow && dueTime() <= deadline) {
    deliver(queue);
    return;
  }
  now_ = deadline;
}

void ScriptedTerminal::beep() {
  bells_.push_back(now_);
}

void ScriptedTerminal::sleep(double seconds) {
  now_ += std::max(0.0, seconds);
}

double ScriptedTerminal::secondsSinceMidnight() {
  return std::fmod(start_ + now_, 86400.0);
}

}  // namespace el
