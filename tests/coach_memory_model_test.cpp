// The FSRS-6 memory model that coach mode schedules by, against values
// worked out by hand from its formulas and default weights
// (docs/learner-simulation.md).
#include <gtest/gtest.h>

#include <cmath>

#include "coach/memory_model.h"

namespace el {
namespace {

constexpr double kTolerance = 1e-9;

TEST(MemoryModel, ForgettingCurve) {
  const MemoryModel model;
  // factor = 0.9^(-1 / 0.1542) - 1 = 0.980346...
  struct Case {
    double days, stability, recall;
  };
  for (const Case& c : {Case{5, 5, 0.9},                        // R(S, S) = 0.9 by design
                        Case{0, 5, 1},                          // just reviewed
                        Case{10, 5, 0.8458846451494336},        // (1 + 1.9607)^-0.1542
                        Case{1, 0.212, 0.7661957302284143}}) {  // a day after a first Again
    EXPECT_NEAR(model.recall(c.days, c.stability), c.recall, kTolerance) << c.days;
  }
  EXPECT_NEAR(model.interval(5, 0.9), 5, kTolerance);
  // 5 / 0.980346 * (0.8^(-1 / 0.1542) - 1)
  EXPECT_NEAR(model.interval(5, 0.8), 16.579798931154908, kTolerance);
}

TEST(MemoryModel, FirstReview) {
  const MemoryModel model;
  EXPECT_DOUBLE_EQ(model.initialStability(Grade::Again), 0.212);
  EXPECT_DOUBLE_EQ(model.initialStability(Grade::Good), 2.3065);
  // D0(G) = w4 - e^(w5 (G - 1)) + 1: 6.4133 for Again, 6.4133 - e^1.6668 + 1 for Good
  EXPECT_NEAR(model.initialDifficulty(Grade::Again), 6.4133, kTolerance);
  EXPECT_NEAR(model.initialDifficulty(Grade::Good), 2.118103970459015, kTolerance);
  // Easy would be below 1: clamped.
  EXPECT_DOUBLE_EQ(model.initialDifficulty(Grade::Easy), 1);
}

TEST(MemoryModel, DifficultyMovesWithTheGradeAndRevertsToTheEasyStart) {
  const MemoryModel model;
  // Again from 5: 5 + 6.0388 * (10 - 5) / 9, then 0.1 % of the way to the
  // unclamped D0(Easy) = -4.7716.
  EXPECT_NEAR(model.nextDifficulty(5, Grade::Again), 8.341762369296838, kTolerance);
  // Good changes nothing but the reversion.
  EXPECT_NEAR(model.nextDifficulty(5, Grade::Good), 4.9902283692968386, kTolerance);
  EXPECT_DOUBLE_EQ(model.nextDifficulty(10, Grade::Again), 10 - 0.001 * (10 + 4.771630703161737));
}

TEST(MemoryModel, StabilityAfterAReview) {
  const MemoryModel model;
  // S (e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) + 1) with S 3, D 5, R 0.8
  EXPECT_NEAR(model.stabilityAfterSuccess({3, 5}, 0.8, Grade::Good), 19.820607115489565,
              kTolerance);
  // w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)) with S 10, D 6, R 0.7,
  // below the cap S / e^(w17 w18) = 9.5173
  EXPECT_NEAR(model.stabilityAfterFailure({10, 6}, 0.7), 1.9140045299475696, kTolerance);
  // S 0.05, D 1, R 0: 0.0996 by the formula, capped at 0.05 / e^0.04948
  EXPECT_NEAR(model.stabilityAfterFailure({0.05, 1}, 0), 0.05 / 1.0507203746232234, kTolerance);
}

TEST(MemoryModel, SameDayReviews) {
  const MemoryModel model;
  // S e^(w17 (G - 3 + w18)) S^-w19, never below S for Good
  EXPECT_NEAR(model.shortTermStability(2, Grade::Good), 2.007748803366632, kTolerance);
  EXPECT_NEAR(model.shortTermStability(2, Grade::Again), 0.6784219062855582, kTolerance);
  EXPECT_NEAR(model.shortTermStability(0.212, Grade::Good), 0.24668918777567272, kTolerance);
}

TEST(MemoryModel, AReviewTakesTheRuleOfItsDay) {
  const MemoryModel model;
  const Memory start{3, 5};
  const Memory sameDay = model.review(start, 0.8, true, Grade::Good);
  EXPECT_DOUBLE_EQ(sameDay.stability, model.shortTermStability(3, Grade::Good));
  const Memory later = model.review(start, 0.8, false, Grade::Good);
  EXPECT_NEAR(later.stability, 19.820607115489565, kTolerance);
  EXPECT_NEAR(later.difficulty, 4.9902283692968386, kTolerance);
  const Memory lapse = model.review({10, 6}, 0.7, false, Grade::Again);
  EXPECT_NEAR(lapse.stability, 1.9140045299475696, kTolerance);
  EXPECT_NEAR(lapse.difficulty, model.nextDifficulty(6, Grade::Again), kTolerance);
}

}  // namespace
}  // namespace el
