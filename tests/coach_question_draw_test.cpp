#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <map>

#include "coach/calendar.h"
#include "coach/question_draw.h"
#include "support/coach_zone.h"

namespace el {
namespace {

const Selections kEverything{"1111", "1111", "11111111111"};
const std::int64_t kToday = DaysFromCivil({2026, 12, 23});
const std::int64_t kNoon = kToday * 86400 + 12 * 3600;

Random Seeded(double seed) {
  Random random;
  random.seed(seed);
  return random;
}

// The cells allowed are exactly those the selections' rule lets through.
TEST(CoachQuestionDraw, AllowedCellsFollowTheSelections) {
  const GrammarTables tables = LoadedGrammarTables();
  struct Case {
    Selections selections;
    bool (*holds)(const GrammarCell&);
  };
  const Case cases[] = {
      {kEverything, [](const GrammarCell&) { return true; }},
      {{"1111", "1110", "11111111111"}, [](const GrammarCell& c) { return c.genderColumn != 4; }},
      // Feminine and the plural: only feminine nouns, and their plural.
      {{"1111", "0101", "11111111111"},
       [](const GrammarCell& c) { return c.genderColumn == 2 || c.genderColumn == 4; }},
      {{"0010", "1111", "11111111111"}, [](const GrammarCell& c) { return c.caseIndex == 3; }},
      {{"1111", "1111", "00000000001"}, [](const GrammarCell& c) { return c.articleType == 11; }},
      // Past a short string's end an item is on, except the plural, which
      // needs its "1".
      {{"1", "111", "1"}, [](const GrammarCell& c) { return c.genderColumn != 4; }},
      {{"1111", "1112", "11111111111"}, [](const GrammarCell& c) { return c.genderColumn != 4; }},
      {{"1111", "x111", "11111111111"}, [](const GrammarCell&) { return true; }},
      // No noun's gender is on: not even the plural can be asked.
      {{"1111", "0001", "11111111111"}, [](const GrammarCell&) { return false; }},
  };
  for (const Case& c : cases) {
    std::vector<int> expected;
    for (int cell = 0; cell < kGrammarCells; ++cell) {
      if (c.holds(CellAt(cell))) expected.push_back(cell);
    }
    std::vector<int> allowed = AllowedCells(tables, c.selections);
    std::sort(allowed.begin(), allowed.end());
    EXPECT_EQ(allowed, expected) << c.selections.genders;
  }
}

TEST(CoachQuestionDraw, NothingAllowedDrawsNothing) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(1);
  EXPECT_FALSE(
      QuestionDraw().next(tables, {"1111", "0001", "11111111111"}, CellBoxes(), kToday, random));
}

TEST(CoachQuestionDraw, WordsAreDrawnForTheCell) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(2);
  const Selections selections{"1111", "0101", "11111111111"};
  QuestionDraw draw;
  int plural = 0;
  for (int i = 0; i < 2000; ++i) {
    const CoachQuestion q = *draw.next(tables, selections, CellBoxes(), kToday, random);
    const NounEntry& noun = tables.Nouns[q.noun];
    EXPECT_EQ(noun.Gender, 2) << "a plural uses a noun whose gender is on";
    EXPECT_EQ(noun.AdjectiveMask[q.adjective - 1], '1');
    EXPECT_EQ(q.number, q.cell.genderColumn == 4 ? 2 : 1);
    plural += q.number == 2 ? 1 : 0;
    draw.finished(q, false, random);
  }
  EXPECT_GT(plural, 0);
}

TEST(CoachQuestionDraw, AMissComesBackAfterThreeToFiveOtherQuestions) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(3);
  QuestionDraw draw;
  CellBoxes boxes;
  std::map<int, CoachQuestion> waiting;  // by cell: the missed question
  std::map<int, int> missedAt;           // by cell: its question number
  std::map<int, int> gaps;               // other questions between: how often
  constexpr int kQuestions = 3000;
  for (int i = 0; i < kQuestions; ++i) {
    const CoachQuestion q = *draw.next(tables, kEverything, boxes, kToday, random);
    const int cell = DenseIndex(q.cell);
    // Every sixth question is missed, and some that come back are missed
    // again.
    bool miss = i % 6 == 0;
    if (auto it = waiting.find(cell); it != waiting.end()) {
      ++gaps[i - missedAt[cell] - 1];
      EXPECT_FALSE(it->second.noun == q.noun && it->second.adjective == q.adjective)
          << "asked again with the same words at " << i;
      waiting.erase(it);
      miss = miss || i % 4 == 0;
    }
    if (miss) {
      waiting[cell] = q;
      missedAt[cell] = i;
    }
    boxes.record(cell, kNoon, !miss);
    draw.finished(q, miss, random);
  }
  for (const auto& [cell, at] : missedAt) {
    if (waiting.count(cell) > 0) {
      EXPECT_GT(at, kQuestions - 7) << "a miss never came back";
    }
  }
  ASSERT_EQ(gaps.size(), 3u) << "every gap from 3 to 5 is drawn, no other";
  EXPECT_GT(gaps[3], 0);
  EXPECT_GT(gaps[4], 0);
  EXPECT_GT(gaps[5], 0);
}

TEST(CoachQuestionDraw, AboutFourDrawsInFiveTakeADueCell) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  // Everything known and asked today, except eight cells missed yesterday.
  CellBoxes boxes;
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    for (int i = 0; i < kTopBox; ++i) boxes.record(cell, kNoon, true);
  }
  for (int cell = 0; cell < 8 * 20; cell += 20) boxes.record(cell, kNoon - 86400, false);
  Random random = Seeded(4);
  const QuestionDraw draw;
  int due = 0;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    const int cell = DenseIndex(draw.next(tables, kEverything, boxes, kToday, random)->cell);
    due += cell % 20 == 0 && cell < 160 ? 1 : 0;
  }
  // Four in five, plus the mixing draws that happen to hit them.
  const double share = static_cast<double>(due) / kDraws;
  EXPECT_GT(share, 0.77);
  EXPECT_LT(share, 0.84);
}

TEST(CoachQuestionDraw, DueCellsLowestBoxFirstAndNeverAskedOnesLast) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  const Selections selections{"1000", "1000", "11111111111"};  // eleven cells: nom. m.
  const std::vector<int> cells = AllowedCells(tables, selections);
  ASSERT_EQ(cells.size(), 11u);
  struct Case {
    const char* what;
    std::vector<int> boxOf;       // per allowed cell; -1 never asked
    int daysAgo;                  // when the boxed cells were last asked
    std::vector<int> firstTaken;  // the cells a due draw may take
  };
  const Case cases[] = {
      {"a miss before the rest", {-1, -1, 1, 3, 5, 2, 2, -1, -1, -1, -1}, 30, {2}},
      {"box 2 before the new", {2, -1, 2, 3, 5, 2, 2, -1, 2, 2, 2}, 30, {0, 2, 5, 6, 8, 9, 10}},
      {"then box 3", {3, 3, 4, 3, 5, 4, 5, 5, 5, 5, 5}, 30, {0, 1, 3}},
      {"the new when nothing else is due", {5, -1, 4, 3, 5, 2, 2, -1, 5, 5, 5}, 0, {1, 7}},
  };
  for (const Case& c : cases) {
    CellBoxes boxes;
    const std::int64_t asked = kNoon - c.daysAgo * 86400;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (c.boxOf[i] < 0) continue;
      boxes.record(cells[i], asked, false);
      for (int up = 1; up < c.boxOf[i]; ++up) boxes.record(cells[i], asked, true);
    }
    Random random = Seeded(5);
    const QuestionDraw draw;
    std::map<int, int> taken;
    for (int i = 0; i < 1000; ++i)
      ++taken[DenseIndex(draw.next(tables, selections, boxes, kToday, random)->cell)];
    int first = 0;
    for (int i : c.firstTaken) first += taken[cells[static_cast<std::size_t>(i)]];
    EXPECT_GT(first, 800) << c.what;
  }
}

TEST(CoachQuestionDraw, WithinABoxTheCellThatFellDueFirstComesFirst) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  const Selections selections{"1000", "1000", "11111111111"};  // eleven cells: nom. m.
  const std::vector<int> cells = AllowedCells(tables, selections);
  CellBoxes boxes;
  // All in box 2: the first due for three days, the others since today.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::int64_t asked = kNoon - (i == 0 ? 4 : 1) * 86400;
    boxes.record(cells[i], asked, false);
    boxes.record(cells[i], asked, true);
  }
  Random random = Seeded(9);
  const QuestionDraw draw;
  int first = 0;
  for (int i = 0; i < 1000; ++i) {
    first +=
        DenseIndex(draw.next(tables, selections, boxes, kToday, random)->cell) == cells[0] ? 1 : 0;
  }
  EXPECT_GT(first, 800);
}

TEST(CoachQuestionDraw, ARightAnswerIsNotDueAgainTheSameDay) {
  const GrammarTables tables = LoadedGrammarTables();
  // A first run, all right: each new cell lands in box 2, due tomorrow, so
  // only a mixing draw (one in five) can take one again today.
  Random random = Seeded(8);
  QuestionDraw draw;
  CellBoxes boxes;
  std::bitset<kGrammarCells> asked;
  int again = 0;
  for (int i = 0; i < 40; ++i) {
    const CoachQuestion q = *draw.next(tables, kEverything, boxes, kToday, random);
    const auto cell = static_cast<std::size_t>(DenseIndex(q.cell));
    again += asked.test(cell) ? 1 : 0;
    asked.set(cell);
    boxes.record(DenseIndex(q.cell), kNoon, true);
    EXPECT_EQ(boxes[DenseIndex(q.cell)].box, 2);
    draw.finished(q, false, random);
  }
  EXPECT_LE(again, 3);
}

// The misses of the last questions of a run have no time to come back in
// it; the next run takes them first, as the due cells they are, instead of
// keeping them waiting on the last run's return list.
TEST(CoachQuestionDraw, ANewRunStartsFreshWithWhatIsDue) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  int missedFirst = 0;
  constexpr int kRuns = 200;
  for (int seed = 0; seed < kRuns; ++seed) {
    Random random = Seeded(0.001 * seed);
    QuestionDraw draw;
    CellBoxes boxes;
    std::bitset<kGrammarCells> missed;
    for (int i = 0; i < 20; ++i) {
      const CoachQuestion q = *draw.next(tables, kEverything, boxes, kToday, random);
      const bool miss = i >= 17 && boxes[DenseIndex(q.cell)].box == 0;
      if (miss) missed.set(static_cast<std::size_t>(DenseIndex(q.cell)));
      boxes.record(DenseIndex(q.cell), kNoon, !miss);
      draw.finished(q, miss, random);
    }
    draw.newRun();
    const CoachQuestion first = *draw.next(tables, kEverything, boxes, kToday, random);
    missedFirst += missed.test(static_cast<std::size_t>(DenseIndex(first.cell))) ? 1 : 0;
  }
  // The four draws in five that take a due cell take one of them.
  EXPECT_GT(missedFirst, kRuns * 7 / 10);
}

TEST(CoachQuestionDraw, NeverTheSameCellTwiceInARowWhenAnotherIsAllowed) {
  const GrammarTables tables = LoadedGrammarTables();
  const Selections two{"1100", "1000", "10000000000"};  // der, nom. and acc. masculine
  ASSERT_EQ(AllowedCells(tables, two).size(), 2u);
  Random random = Seeded(6);
  QuestionDraw draw;
  CellBoxes boxes;
  int previous = -1;
  for (int i = 0; i < 500; ++i) {
    const CoachQuestion q = *draw.next(tables, two, boxes, kToday, random);
    EXPECT_NE(DenseIndex(q.cell), previous);
    previous = DenseIndex(q.cell);
    const bool miss = i % 3 == 0;
    boxes.record(previous, kNoon, !miss);
    draw.finished(q, miss, random);
  }
  // With one cell allowed, it is asked again and again.
  const Selections one{"1000", "1000", "10000000000"};
  for (int i = 0; i < 5; ++i) {
    const CoachQuestion q = *draw.next(tables, one, boxes, kToday, random);
    EXPECT_EQ(DenseIndex(q.cell), 0);
    draw.finished(q, true, random);
  }
}

TEST(CoachQuestionDraw, AFixedSeedGivesTheSameRun) {
  const GrammarTables tables = LoadedGrammarTables();
  auto run = [&] {
    Random random = Seeded(7);
    QuestionDraw draw;
    CellBoxes boxes;
    std::vector<CoachQuestion> questions;
    for (int i = 0; i < 200; ++i) {
      questions.push_back(*draw.next(tables, kEverything, boxes, kToday, random));
      boxes.record(DenseIndex(questions.back().cell), kNoon, i % 4 != 0);
      draw.finished(questions.back(), i % 4 == 0, random);
    }
    return questions;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace el
