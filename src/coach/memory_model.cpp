#include "coach/memory_model.h"

#include <algorithm>

#include "coach/exponentials.h"

namespace el {
namespace {

constexpr double kMinStability = 0.001;

double ClampDifficulty(double d) {
  return std::clamp(d, 1.0, 10.0);
}

double G(Grade grade) {
  return static_cast<double>(grade);
}

}  // namespace

MemoryModel::MemoryModel(const Weights& w)
    : w_(w),
      factor_(Pow(0.9, -1 / w_[20]) - 1),
      easyStart_(w_[4] - Exp(w_[5] * 3) + 1),
      successGain_(Exp(w_[8])),
      sameDayGain_{} {
  for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
    sameDayGain_[static_cast<std::size_t>(grade)] = Exp(w_[17] * (G(grade) - 3 + w_[18]));
  }
}

double MemoryModel::recall(double elapsedDays, double stability) const {
  return Pow(1 + factor_ * std::max(elapsedDays, 0.0) / stability, -w(20));
}

double MemoryModel::interval(double stability, double targetRecall) const {
  return stability / factor_ * (Pow(targetRecall, -1 / w(20)) - 1);
}

double MemoryModel::initialStability(Grade grade) const {
  return std::max(w(static_cast<int>(grade) - 1), kMinStability);
}

double MemoryModel::initialDifficulty(Grade grade) const {
  return ClampDifficulty(w(4) - Exp(w(5) * (G(grade) - 1)) + 1);
}

double MemoryModel::nextDifficulty(double difficulty, Grade grade) const {
  // The step shrinks as the difficulty nears 10, and the result reverts a
  // little towards the difficulty of a first Easy.
  const double delta = -w(6) * (G(grade) - 3);
  const double damped = difficulty + delta * (10 - difficulty) / 9;
  return ClampDifficulty(w(7) * easyStart_ + (1 - w(7)) * damped);
}

double MemoryModel::stabilityAfterSuccess(const Memory& memory, double recall, Grade grade) const {
  const double hardPenalty = grade == Grade::Hard ? w(15) : 1;
  const double easyBonus = grade == Grade::Easy ? w(16) : 1;
  const double s = memory.stability;
  return s * (successGain_ * (11 - memory.difficulty) * Pow(s, -w(9)) *
                  (Exp(w(10) * (1 - recall)) - 1) * hardPenalty * easyBonus +
              1);
}

double MemoryModel::stabilityAfterFailure(const Memory& memory, double recall) const {
  const double s = memory.stability;
  const double longTerm =
      w(11) * Pow(memory.difficulty, -w(12)) * (Pow(s + 1, w(13)) - 1) * Exp(w(14) * (1 - recall));
  return std::min(longTerm, s / Exp(w(17) * w(18)));
}

double MemoryModel::shortTermStability(double stability, Grade grade) const {
  double increase = sameDayGain_[static_cast<std::size_t>(grade)] * Pow(stability, -w(19));
  // A pass on the same day never lowers the stability.
  if (grade >= Grade::Good) increase = std::max(increase, 1.0);
  return stability * increase;
}

Memory MemoryModel::first(Grade grade) const {
  return {initialStability(grade), initialDifficulty(grade)};
}

Memory MemoryModel::review(const Memory& memory, double recallNow, bool sameDay,
                           Grade grade) const {
  Memory next;
  if (sameDay) {
    next.stability = shortTermStability(memory.stability, grade);
  } else {
    next.stability = grade == Grade::Again ? stabilityAfterFailure(memory, recallNow)
                                           : stabilityAfterSuccess(memory, recallNow, grade);
  }
  next.stability = std::max(next.stability, kMinStability);
  next.difficulty = nextDifficulty(memory.difficulty, grade);
  return next;
}

}  // namespace el
