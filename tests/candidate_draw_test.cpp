// The candidate rules of the learner simulation: what each changes in the
// draw, seen through the questions it asks.
#include "candidate_draw.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <set>

#include "coach/cell.h"

namespace el::sim {
namespace {

constexpr std::int64_t kEvening = 20822LL * 86400 + 19 * 3600;

struct CandidateDrawTest : ::testing::Test {
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
};

// How many other questions pass before a cell missed at a run's first
// question is asked again, every other answer right.
int ReturnWait(const CandidateRules& rules, double seed) {
  const std::unique_ptr<DrawPolicy> draw = CandidateDraw(rules).make(seed);
  draw->startRun(kEvening);
  const int missed = draw->next(kEvening);
  draw->finished(missed, false, kEvening);
  for (int other = 0; other < 20; ++other) {
    const int cell = draw->next(kEvening);
    if (cell == missed) return other;
    draw->finished(cell, true, kEvening);
  }
  return -1;
}

TEST_F(CandidateDrawTest, AMissComesBackAfterThreeToFiveOrEightToTenOthers) {
  std::set<int> soon;
  std::set<int> later;
  for (int seed = 1; seed <= 40; ++seed) {
    soon.insert(ReturnWait({}, seed));
    later.insert(ReturnWait({.laterReturn = true}, seed));
  }
  EXPECT_EQ(soon, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(later, (std::set<int>{8, 9, 10}));
  for (int seed = 1; seed <= 10; ++seed) EXPECT_EQ(ReturnWait({.noReturns = true}, seed), -1);
}

// The distinct cells that eight runs on one evening ask, every answer right.
int CellsOfOneEvening(const CandidateRules& rules) {
  const std::unique_ptr<DrawPolicy> draw = CandidateDraw(rules).make(5);
  std::set<int> asked;
  std::int64_t now = kEvening;
  for (int run = 0; run < 8; ++run) {
    draw->startRun(now);
    for (int q = 0; q < 20; ++q, now += 30) {
      const int cell = draw->next(now);
      asked.insert(cell);
      draw->finished(cell, true, now);
    }
  }
  return static_cast<int>(asked.size());
}

TEST_F(CandidateDrawTest, WithNothingDueEveryQuestionOfTheDayIsANewCell) {
  // A first right answer to box 2 leaves nothing due again that evening, so
  // new cells only, when no draw of any cell comes between.
  EXPECT_EQ(CellsOfOneEvening({.firstRightToBox2 = true, .newWhenNoneDue = true}), 160);
  EXPECT_LT(CellsOfOneEvening({.firstRightToBox2 = true}), 160);
  // In box 1, a cell answered right is due in the next run again.
  EXPECT_LT(CellsOfOneEvening({.newWhenNoneDue = true}), 160);
  // The model's intervals are at least a day.
  EXPECT_EQ(CellsOfOneEvening({.newWhenNoneDue = true, .modelIntervals = true}), 160);
}

// Whether a cell missed at the last question of an evening's run is asked
// in a run later that evening, or the next morning.
bool MissAskedAgain(const CandidateRules& rules, std::int64_t second) {
  const std::unique_ptr<DrawPolicy> draw = CandidateDraw(rules).make(9);
  draw->startRun(kEvening);
  for (int q = 1; q < 20; ++q) draw->finished(draw->next(kEvening), true, kEvening);
  const int missed = draw->next(kEvening);
  draw->finished(missed, false, kEvening);
  draw->startRun(second);
  for (int q = 0; q < 20; ++q) {
    const int cell = draw->next(second);
    if (cell == missed) return true;
    draw->finished(cell, true, second);
  }
  return false;
}

TEST_F(CandidateDrawTest, AMissIsDueInTheNextRunOrOnTheNextDay) {
  const std::int64_t sameEvening = kEvening + 3600;
  const std::int64_t nextMorning = kEvening + 13 * 3600;
  const CandidateRules model{.newWhenNoneDue = true, .modelIntervals = true};
  CandidateRules nextDay = model;
  nextDay.missesNextDay = true;
  EXPECT_TRUE(MissAskedAgain(model, sameEvening));
  EXPECT_FALSE(MissAskedAgain(nextDay, sameEvening));
  EXPECT_TRUE(MissAskedAgain(nextDay, nextMorning));
}

}  // namespace
}  // namespace el::sim
