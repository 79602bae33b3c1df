#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <set>

#include "coach/calendar.h"
#include "coach/question_draw.h"
#include "grammar/prepositions.h"
#include "support/coach_zone.h"
#include "support/few_words.h"

namespace el {
namespace {

const Selections kEverything{"1111", "1111", "11111111111"};
const std::int64_t kToday = DaysFromCivil({2026, 12, 23});
const std::int64_t kNoon = kToday * 86400 + 12 * 3600;

const Vocabulary& Words() {
  static const Vocabulary words = BuiltInVocabulary();
  return words;
}

Random Seeded(double seed) {
  Random random;
  random.seed(seed);
  return random;
}

// The cells allowed are exactly those the selections' rule lets through.
TEST(CoachQuestionDraw, AllowedCellsFollowTheSelections) {
  struct Row {
    Selections selections;
    bool (*holds)(const GrammarCell&);
  };
  using enum GenderColumn;
  const Row cases[] = {
      {kEverything, [](const GrammarCell&) { return true; }},
      {{"1111", "1110", "11111111111"},
       [](const GrammarCell& c) { return c.genderColumn != Plural; }},
      // Feminine and the plural: only feminine nouns, and their plural.
      {{"1111", "0101", "11111111111"},
       [](const GrammarCell& c) { return c.genderColumn == Feminine || c.genderColumn == Plural; }},
      {{"0010", "1111", "11111111111"},
       [](const GrammarCell& c) { return c.caseIndex == Case::Dative; }},
      {{"1111", "1111", "00000000001"},
       [](const GrammarCell& c) { return c.articleType == ArticleType::FormalIhr; }},
      // Past a short string's end an item is on, except the plural, which
      // needs its "1".
      {{"1", "111", "1"}, [](const GrammarCell& c) { return c.genderColumn != Plural; }},
      {{"1111", "1112", "11111111111"},
       [](const GrammarCell& c) { return c.genderColumn != Plural; }},
      {{"1111", "x111", "11111111111"}, [](const GrammarCell&) { return true; }},
      // The row without a determiner goes with the indefinite article.
      {{"1111", "1111", "11011111111"},
       [](const GrammarCell& c) {
         return c.articleType != ArticleType::Indefinite &&
                c.articleType != ArticleType::NoDeterminer;
       }},
      // No noun's gender is on: not even the plural can be asked.
      {{"1111", "0001", "11111111111"}, [](const GrammarCell&) { return false; }},
  };
  for (const Row& c : cases) {
    std::vector<int> expected;
    for (int cell = 0; cell < kGrammarCells; ++cell) {
      if (IsCell(CellAt(cell)) && c.holds(CellAt(cell))) expected.push_back(cell);
    }
    std::vector<int> allowed = AllowedCells(Words(), c.selections);
    std::sort(allowed.begin(), allowed.end());
    EXPECT_EQ(allowed, expected) << c.selections.genders;
  }
}

TEST(CoachQuestionDraw, NothingAllowedDrawsNothing) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(1);
  EXPECT_FALSE(QuestionDraw().next(tables, Words(), {"1111", "0001", "11111111111"}, CellBoxes(),
                                   kNoon, random));
}

TEST(CoachQuestionDraw, WordsAreDrawnForTheCell) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(2);
  const Selections selections{"1111", "0101", "11111111111"};
  QuestionDraw draw;
  int plural = 0;
  int withoutDeterminer = 0;
  int withPreposition = 0;
  for (int i = 0; i < 2000; ++i) {
    const CoachQuestion q = *draw.next(tables, Words(), selections, CellBoxes(), kNoon, random);
    const WordNoun& noun = Words().nouns[static_cast<std::size_t>(q.noun - 1)];
    const WordAdjective& adjective = Words().adjectives[static_cast<std::size_t>(q.adjective - 1)];
    EXPECT_EQ(noun.gender, GenderColumn::Feminine) << "a plural uses a noun whose gender is on";
    EXPECT_TRUE(Fits(adjective, noun)) << adjective.word << " " << noun.singular;
    EXPECT_EQ(q.number == Number::Plural, q.cell.genderColumn == GenderColumn::Plural);
    if (q.number == Number::Plural) {
      EXPECT_TRUE(noun.plural) << noun.singular;
      ++plural;
    }
    if (q.cell.articleType == ArticleType::NoDeterminer) {
      EXPECT_TRUE(noun.kind == "substance" || noun.kind == "weather") << noun.singular;
      ++withoutDeterminer;
    }
    // Every built-in phrase fits with any of its kind's prepositions.
    const std::size_t prepositions = PrepositionsFor(noun.kind, q.cell.caseIndex).size();
    EXPECT_EQ(q.preposition == 0, prepositions == 0);
    EXPECT_LE(q.preposition, static_cast<int>(prepositions));
    withPreposition += q.preposition > 0 ? 1 : 0;
    draw.finished(q, false, random);
  }
  EXPECT_GT(plural, 0);
  EXPECT_GT(withoutDeterminer, 0);
  EXPECT_GT(withPreposition, 0);
}

TEST(CoachQuestionDraw, OnlyCellsTheWordsCanFillAreAllowed) {
  const Vocabulary words = FewLearnerWords();
  std::vector<int> expected;
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    // Katze fills the feminine column and, with its plural, the plural;
    // Regen the masculine one, with and without a determiner; Brief, whose
    // kind no adjective names, nothing.
    const bool filled = cell.articleType == ArticleType::NoDeterminer
                            ? cell.genderColumn == GenderColumn::Masculine
                            : cell.genderColumn != GenderColumn::Neuter;
    if (filled) expected.push_back(index);
  }
  EXPECT_EQ(AllowedCells(words, kEverything), expected);

  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(3);
  for (int index : expected) {
    const CoachQuestion q = WordsFor(tables, words, kEverything, index, nullptr, random);
    const std::string& noun = words.nouns[static_cast<std::size_t>(q.noun - 1)].singular;
    EXPECT_EQ(noun, CellAt(index).genderColumn == GenderColumn::Masculine ? "Regen" : "Katze");
  }
}

TEST(CoachQuestionDraw, AMissComesBackAfterEightToTenOtherQuestions) {
  const GrammarTables tables = LoadedGrammarTables();
  Random random = Seeded(3);
  QuestionDraw draw;
  CellBoxes boxes;
  std::map<int, CoachQuestion> waiting;  // by cell: the missed question
  std::map<int, int> missedAt;           // by cell: its question number
  std::map<int, int> gaps;               // other questions between: how often
  constexpr int kQuestions = 3000;
  for (int i = 0; i < kQuestions; ++i) {
    const CoachQuestion q = *draw.next(tables, Words(), kEverything, boxes, kNoon, random);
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
      EXPECT_GT(at, kQuestions - 12) << "a miss never came back";
    }
  }
  ASSERT_EQ(gaps.size(), 3u) << "every gap from 8 to 10 is drawn, no other";
  EXPECT_GT(gaps[8], 0);
  EXPECT_GT(gaps[9], 0);
  EXPECT_GT(gaps[10], 0);
}

// Cells of the nominative masculine, each answered at its own moments
// (days before today, at noon, all right): which the draw takes first.
TEST(CoachQuestionDraw, DueCellsLowestPredictedRecallFirstNeverAskedOnesOnlyWhenNoneIsDue) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  // Twelve cells of the nominative masculine, the last without a determiner.
  const Selections selections{"1000", "1000", "11111111111"};
  const std::vector<int> cells = AllowedCells(Words(), selections);
  ASSERT_EQ(cells.size(), 12u);
  using Days = std::vector<int>;  // the days ago of a cell's answers; empty: never asked
  struct Case {
    const char* what;
    std::vector<Days> answers;    // per allowed cell
    std::vector<int> firstTaken;  // the cells every draw takes one of
  };
  const Days never;
  const Case cases[] = {
      // Due today, the longest ago least recalled; never asked ones wait.
      {"the one asked longest ago",
       {{2}, {3}, never, {5}, never, {0}, never, never, never, never, never, never},
       {3}},
      // Right 30 and 20 days ago (S 24, recall 0.91 now, due since two
      // days) holds better than right once 3 days ago (recall 0.88): the
      // least recalled first, not the one asked longest ago.
      {"the least recalled",
       {{30, 20}, {3}, never, never, never, never, never, never, never, never, never, never},
       {1}},
      // Right yesterday: not due (S 2.3065, two days); the new come first.
      {"the never asked when nothing is due",
       {{1}, {1}, never, {1}, {1}, {1}, {0}, {1}, {1}, never, {1}, {1}},
       {2, 9}},
      // Everything asked and nothing due: any cell.
      {"any when nothing is due or new",
       {{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    CellBoxes boxes;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (int daysAgo : c.answers[i]) boxes.record(cells[i], kNoon - daysAgo * 86400, true);
    }
    Random random = Seeded(5);
    const QuestionDraw draw;
    std::set<int> taken;
    for (int i = 0; i < 200; ++i) {
      const int cell =
          DenseIndex(draw.next(tables, Words(), selections, boxes, kNoon, random)->cell);
      taken.insert(static_cast<int>(std::find(cells.begin(), cells.end(), cell) - cells.begin()));
    }
    EXPECT_EQ(taken, std::set<int>(c.firstTaken.begin(), c.firstTaken.end())) << c.what;
  }
}

TEST(CoachQuestionDraw, ARightAnswerIsNotDueAgainTheSameDay) {
  const GrammarTables tables = LoadedGrammarTables();
  // A first run, all right: each new cell lands in box 2, due on a later
  // day, and is not drawn again while cells never asked are there.
  Random random = Seeded(8);
  QuestionDraw draw;
  CellBoxes boxes;
  std::bitset<kGrammarCells> asked;
  int again = 0;
  for (int i = 0; i < 40; ++i) {
    const CoachQuestion q = *draw.next(tables, Words(), kEverything, boxes, kNoon, random);
    const auto cell = static_cast<std::size_t>(DenseIndex(q.cell));
    again += asked.test(cell) ? 1 : 0;
    asked.set(cell);
    boxes.record(DenseIndex(q.cell), kNoon, true);
    EXPECT_EQ(boxes[DenseIndex(q.cell)].box, 2);
    draw.finished(q, false, random);
  }
  EXPECT_EQ(again, 0);
}

// The misses of the last questions of a run have no time to come back in
// it. They are due the next day: a later run of the same day starts with
// an empty return list and does not ask them, the next day's run takes
// them first, as the due cells they are.
TEST(CoachQuestionDraw, ANewRunStartsFreshAndALateMissWaitsForTheNextDay) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  for (int seed = 0; seed < 50; ++seed) {
    Random random = Seeded(0.001 * seed);
    QuestionDraw draw;
    CellBoxes boxes;
    std::set<int> missed;
    for (int i = 0; i < 20; ++i) {
      const CoachQuestion q =
          *draw.next(tables, Words(), kEverything, boxes, kNoon + 30 * i, random);
      const bool miss = i >= 17;
      if (miss) missed.insert(DenseIndex(q.cell));
      boxes.record(DenseIndex(q.cell), kNoon + 30 * i, !miss);
      draw.finished(q, miss, random);
    }
    ASSERT_EQ(missed.size(), 3u);
    draw.newRun();
    const std::int64_t evening = kNoon + 6 * 3600;
    for (int i = 0; i < 20; ++i) {
      const CoachQuestion q =
          *draw.next(tables, Words(), kEverything, boxes, evening + 30 * i, random);
      ASSERT_EQ(missed.count(DenseIndex(q.cell)), 0u) << "seed " << seed << " question " << i;
      boxes.record(DenseIndex(q.cell), evening + 30 * i, true);
      draw.finished(q, false, random);
    }
    draw.newRun();
    std::set<int> firstNextDay;
    for (int i = 0; i < 3; ++i) {
      const CoachQuestion q =
          *draw.next(tables, Words(), kEverything, boxes, kNoon + 86400 + 30 * i, random);
      firstNextDay.insert(DenseIndex(q.cell));
      boxes.record(DenseIndex(q.cell), kNoon + 86400 + 30 * i, true);
      draw.finished(q, false, random);
    }
    EXPECT_EQ(firstNextDay, missed) << "seed " << seed;
  }
}

TEST(CoachQuestionDraw, NeverTheSameCellTwiceInARowWhenAnotherIsAllowed) {
  const GrammarTables tables = LoadedGrammarTables();
  const Selections two{"1100", "1000", "10000000000"};  // der, nom. and acc. masculine
  ASSERT_EQ(AllowedCells(Words(), two).size(), 2u);
  Random random = Seeded(6);
  QuestionDraw draw;
  CellBoxes boxes;
  int previous = -1;
  for (int i = 0; i < 500; ++i) {
    const CoachQuestion q = *draw.next(tables, Words(), two, boxes, kNoon, random);
    EXPECT_NE(DenseIndex(q.cell), previous);
    previous = DenseIndex(q.cell);
    const bool miss = i % 3 == 0;
    boxes.record(previous, kNoon, !miss);
    draw.finished(q, miss, random);
  }
  // With one cell allowed, it is asked again and again.
  const Selections one{"1000", "1000", "10000000000"};
  for (int i = 0; i < 5; ++i) {
    const CoachQuestion q = *draw.next(tables, Words(), one, boxes, kNoon, random);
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
      questions.push_back(*draw.next(tables, Words(), kEverything, boxes, kNoon, random));
      boxes.record(DenseIndex(questions.back().cell), kNoon, i % 4 != 0);
      draw.finished(questions.back(), i % 4 == 0, random);
    }
    return questions;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace el
