#pragma once

#include <array>

namespace el {

// The FSRS-6 memory model: a memory's stability S (the days after which its
// recall has fallen to 0.9) and difficulty D (1 to 10), changed by each
// review and its grade. The formulas and the default weights are those of
// the model's public description (docs/learner-simulation.md). Coach mode
// schedules by it, and the learner simulation's learners remember by it.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

using Weights = std::array<double, 21>;

// The published default weights w0 ... w20 of FSRS-6.
inline constexpr Weights kFsrs6Defaults = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                           0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                           1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

struct Memory {
  double stability = 0;   // days
  double difficulty = 0;  // 1 to 10
};

class MemoryModel {
 public:
  explicit MemoryModel(const Weights& w = kFsrs6Defaults);

  // R(t, S) = (1 + factor * t / S)^(-w20), factor = 0.9^(-1 / w20) - 1,
  // so that R(S, S) = 0.9.
  double recall(double elapsedDays, double stability) const;
  // The days after a review at which recall falls to the target.
  double interval(double stability, double targetRecall) const;

  // The memory after its first review.
  Memory first(Grade grade) const;
  // The memory after a later review at the recall it had fallen to
  // (recall(elapsed days, S) for the model's own learner): on the day of
  // the review before, the short-term rule, else the long-term one. The
  // model counts days as review days, as its weights were fitted.
  Memory review(const Memory& memory, double recallNow, bool sameDay, Grade grade) const;

  // The pieces, each one formula.
  double initialStability(Grade grade) const;
  double initialDifficulty(Grade grade) const;
  double nextDifficulty(double difficulty, Grade grade) const;
  double stabilityAfterSuccess(const Memory& memory, double recall, Grade grade) const;
  double stabilityAfterFailure(const Memory& memory, double recall) const;
  double shortTermStability(double stability, Grade grade) const;

 private:
  double w(int i) const { return w_[static_cast<std::size_t>(i)]; }
  Weights w_;
  // What the formulas take from the weights alone, worked out once.
  double factor_;                      // 0.9^(-1 / w20) - 1
  double easyStart_;                   // D0(Easy) unclamped, w4 - e^(3 w5) + 1
  double successGain_;                 // e^w8
  std::array<double, 5> sameDayGain_;  // by grade: e^(w17 (G - 3 + w18))
};

}  // namespace el
