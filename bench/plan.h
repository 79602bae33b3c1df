#pragma once

namespace el::bench {

// How much the benchmark measures: the whole run, or the short one that
// only shows that every measurement still works.
struct Plan {
  bool shortMode = false;
  int repetitions = 20;
  double idleSeconds = 10;
  int practiceQuestions = 20;
  // Two flag speeds whose delay units floor(100 x speed) are in the same
  // ratio as the speeds themselves.
  double fasterFlag = 0.25;
  double slowerFlag = 0.5;
  // The questions in coach mode's long history.
  int historyQuestions = 100000;

  static Plan Full() { return {}; }
  static Plan Short() { return {true, 1, 0.3, 1, 0.0625, 0.125, 1000}; }
};

}  // namespace el::bench
