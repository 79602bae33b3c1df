// The learner simulation's learners (docs/learner-simulation.md).
#include "learner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "coach/memory_model.h"

namespace el::sim {
namespace {

constexpr std::int64_t kNoon = 20822LL * 86400 + 12 * 3600;
constexpr std::int64_t kDay = 86400;

int Cell(int articleType, int caseIndex, int genderColumn) {
  return DenseIndex(CellAt(articleType, caseIndex, genderColumn));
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
