// The previous coach draw the simulation compares with: its ladder and its
// returns, seen through the questions it asks.
#include "previous_coach_draw.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <set>

#include "coach/cell.h"

namespace el::sim {
namespace {

constexpr std::int64_t kEvening = 20822LL * 86400 + 19 * 3600;

struct PreviousCoachDrawTest : ::testing::Test {
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
};

// How many other questions pass before a cell missed at a run's first
// question is asked again, every other answer right.
int ReturnWait(double seed) {
  const std::unique_ptr<DrawPolicy> draw = PreviousCoachDraw().make(seed);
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

TEST_F(PreviousCoachDrawTest, AMissComesBackAfterThreeToFiveOthers) {
  std::set<int> waits;
  for (int seed = 1; seed <= 40; ++seed) waits.insert(ReturnWait(seed));
  EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

// A cell missed at the last question of an evening's run is in box 1, due
// at once: a run later that evening takes it among its first questions.
TEST_F(PreviousCoachDrawTest, AMissIsDueInTheNextRun) {
  int early = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    const std::unique_ptr<DrawPolicy> draw = PreviousCoachDraw().make(seed);
    draw->startRun(kEvening);
    for (int q = 1; q < 20; ++q) draw->finished(draw->next(kEvening), true, kEvening);
    const int missed = draw->next(kEvening);
    draw->finished(missed, false, kEvening);
    draw->startRun(kEvening + 3600);
    for (int q = 0; q < 3; ++q) {
      const int cell = draw->next(kEvening + 3600);
      early += cell == missed ? 1 : 0;
      draw->finished(cell, true, kEvening + 3600);
    }
  }
  EXPECT_GE(early, 15);
}

// Right at once, a cell is in box 2, due the next day: eight runs of one
// evening ask it once, and the fifth draws of any cell ask some again.
TEST_F(PreviousCoachDrawTest, OneDrawInFiveTakesAnyCell) {
  const std::unique_ptr<DrawPolicy> draw = PreviousCoachDraw().make(5);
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
  EXPECT_LT(asked.size(), 160u);
  EXPECT_GT(asked.size(), 100u);
}

}  // namespace
}  // namespace el::sim
