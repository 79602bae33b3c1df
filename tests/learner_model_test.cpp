// The learner simulation's memory model against values worked out by hand
// from the FSRS-6 formulas and default weights, and its learners
// (docs/learner-simulation.md).
#include <gtest/gtest.h>

#include <cmath>

#include "learner.h"
#include "memory_model.h"

namespace el::sim {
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

constexpr std::int64_t kNoon = 20822LL * 86400 + 12 * 3600;
constexpr std::int64_t kDay = 86400;

int Cell(int articleType, int caseIndex, int genderColumn) {
  return DenseIndex({articleType, caseIndex, genderColumn});
}

// The days after an answer at which the learner's recall is back at 0.9:
// the first review's stability, a third of it for the harsher learner.
TEST(Learner, ForgetsAsTheModelSaysAndTheHarsherOneThreeTimesAsFast) {
  const GrammarTables tables = LoadedGrammarTables();
  const MemoryModel model;
  for (LearnerKind kind : kLearners) {
    Learner learner(tables, kind, 7);
    const int cell = Cell(2, 3, 1);  // dieser, dative, masculine
    EXPECT_DOUBLE_EQ(learner.recall(cell, kNoon), kGuessRate);
    const bool clean = learner.answer(cell, kNoon);
    const double stability = model.initialStability(clean ? Grade::Good : Grade::Again);
    const double days = stability / (kind == LearnerKind::Harsh ? kHarshForgetting : 1);
    EXPECT_NEAR(learner.recall(cell, kNoon + std::llround(days * kDay)), 0.9, 1e-4)
        << LearnerName(kind);
  }
}

TEST(Learner, OnlyTheGeneralisingOneCarriesAnEinWordsCellToTheOthers) {
  const GrammarTables tables = LoadedGrammarTables();
  for (LearnerKind kind : kLearners) {
    Learner learner(tables, kind, 3);
    const int mein = Cell(5, 3, 1);  // meinem: dative masculine
    for (int i = 0; i < 20; ++i) learner.answer(mein, kNoon + i * 30);
    const std::int64_t later = kNoon + 600;
    int reached = 0;
    for (int type = 3; type <= 11; ++type) {
      if (type != 5) reached += learner.recall(Cell(type, 3, 1), later) != kGuessRate;
    }
    EXPECT_EQ(reached > 0, kind == LearnerKind::Generalising) << LearnerName(kind);
    // Not the DER-words, nor another case or gender.
    for (int other : {Cell(1, 3, 1), Cell(2, 3, 1), Cell(4, 2, 1), Cell(4, 3, 2)}) {
      EXPECT_DOUBLE_EQ(learner.recall(other, later), kGuessRate) << LearnerName(kind);
    }
  }
}

}  // namespace
}  // namespace el::sim
