#include <gtest/gtest.h>

#include "coach/boxes.h"
#include "coach/calendar.h"
#include "support/coach_zone.h"

namespace el {
namespace {

// Seconds at a UTC date and hour.
std::int64_t At(int year, int month, int day, int hour, int minute = 0) {
  return DaysFromCivil({year, month, day}) * 86400 + hour * 3600 + minute * 60;
}
std::int64_t Day(int year, int month, int day) {
  return DaysFromCivil({year, month, day});
}

std::vector<HistoryEntry> Parse(std::string_view text) {
  GrammarTables tables;
  LoadGrammarTables(tables);
  HistoryParser parser(tables);
  std::vector<HistoryEntry> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line != kHistoryHeader) {
      auto entry = parser.parse(line);
      EXPECT_TRUE(entry) << line;
      if (entry) entries.push_back(*entry);
    }
    text.remove_prefix(end + 1);
  }
  return entries;
}

// A learner in Berlin over two weeks of December.
constexpr std::string_view kHistory =
    "time\tarticle\tcase\tgender\tnoun\tadjective\tanswer\twrong\tshown\tseconds\n"
    "2026-12-01T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n"
    "2026-12-02T10:00:00Z\tkein\tnom\tn\tAuto\tgut\tkein gutes\t0\t0\t2.0\n"
    "2026-12-03T10:00:00Z\tkein\tnom\tn\tBuch\tgro\xC3\x9F\tkein gro\xC3\x9F"
    "es\t0\t0\t2.0\n"
    "2026-12-04T10:00:00Z\tkein\tnom\tn\tKind\tgut\tkein gutes\t0\t0\t2.0\n"
    "2026-12-05T10:00:00Z\tkein\tnom\tn\tKind\tfaul\tkein faules\t0\t0\t2.0\n"
    "2026-12-06T10:00:00Z\tkein\tnom\tn\tHaus\tklein\tkein kleines\t0\t0\t2.0\n"
    "2026-12-07T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n"
    "2026-12-14T18:00:00Z\tdieser\tdat\tm\tMann\tgut\tdiesem guten\t0\t0\t3.1\n"
    "2026-12-15T18:00:00Z\tdieser\tdat\tm\tHund\tnett\tdiesem netten\t0\t0\t2.0\n"
    "2026-12-16T18:00:00Z\tdieser\tdat\tm\tMann\tfaul\tdiesem faulen\t0\t0\t2.2\n"
    "2026-12-18T18:00:00Z\tdieser\tdat\tm\tFreund\tgut\tdiesem guten\t1\t0\t5.0\n"
    "2026-12-20T20:00:00Z\tein/eine/ein\tnom\tpl\tKatzen\tbraun\tbraune\t0\t0\t1.5\n"
    "2026-12-20T23:30:00Z\tein/eine/ein\tnom\tpl\tHunde\tlaut\tlaute\t0\t0\t1.9\n"
    "2026-12-21T10:00:00Z\tihr\tacc\tf\tFrau\tnett\tihre nette\t0\t1\t9.9\n"
    "2026-12-21T21:30:00Z\tdieser\tdat\tm\tMann\tgut\tdiesem guten\t0\t0\t2.4\n";

const int kKeinNomNeuter = DenseIndex({4, 1, 3});
const int kDieserDatMasculine = DenseIndex({2, 3, 1});
const int kEinNomPlural = DenseIndex({3, 1, 4});
const int kIhrAccFeminine = DenseIndex({8, 2, 2});
const int kDerNomMasculine = DenseIndex({1, 1, 1});

TEST(CoachBoxes, ReplayedFromAHandWrittenHistory) {
  const FixedZone zone(kBerlin);
  const CellBoxes boxes = ReplayBoxes(Parse(kHistory));
  struct Case {
    int cell;
    int box;
    std::int64_t lastAsked;
  };
  const Case cases[] = {
      {kKeinNomNeuter, 5, At(2026, 12, 7, 10)},            // seven right: the top box holds
      {kDieserDatMasculine, 2, At(2026, 12, 21, 21, 30)},  // up to 3, a miss to 1, up again
      {kEinNomPlural, 3, At(2026, 12, 20, 23, 30)},        // right the first time: 2, then 3
      {kIhrAccFeminine, 1, At(2026, 12, 21, 10)},          // shown with F10
      {kDerNomMasculine, 0, 0},                            // never asked
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boxes[c.cell].box, c.box) << c.cell;
    EXPECT_EQ(boxes[c.cell].lastAsked, c.lastAsked) << c.cell;
  }
}

TEST(CoachBoxes, DueOnLocalCalendarDays) {
  const FixedZone zone(kBerlin);
  const CellBoxes boxes = ReplayBoxes(Parse(kHistory));
  struct Case {
    int cell;
    std::int64_t day;
    bool due;
  };
  const Case cases[] = {
      // Box 2, last asked on Monday at 22:30: due on Tuesday morning already.
      {kDieserDatMasculine, Day(2026, 12, 21), false},
      {kDieserDatMasculine, Day(2026, 12, 22), true},
      // Box 3, last asked at 00:30 on the 21st in Berlin (still the 20th in
      // UTC): due on the 24th, not the 23rd.
      {kEinNomPlural, Day(2026, 12, 23), false},
      {kEinNomPlural, Day(2026, 12, 24), true},
      // Box 5: 21 days after the 7th.
      {kKeinNomNeuter, Day(2026, 12, 27), false},
      {kKeinNomNeuter, Day(2026, 12, 28), true},
      // Box 1 at once, box 0 always.
      {kIhrAccFeminine, Day(2026, 12, 21), true},
      {kDerNomMasculine, Day(2026, 12, 1), true},
  };
  for (const Case& c : cases) EXPECT_EQ(boxes.isDue(c.cell, c.day), c.due) << c.cell;
  EXPECT_EQ(CountDue(boxes, Day(2026, 12, 21)), 1);
  EXPECT_EQ(CountDue(boxes, Day(2026, 12, 22)), 2);
  EXPECT_EQ(CountDue(boxes, Day(2026, 12, 28)), 4);
}

TEST(CoachBoxes, AFirstRightAnswerGoesToBoxTwoAMissToOne) {
  struct Case {
    std::vector<bool> answers;  // clean or not, in turn
    int box;
  };
  const Case cases[] = {
      {{true}, 2},
      {{false}, 1},
      {{false, true}, 2},  // missed, then right: no higher than right at once
      {{true, true}, 3},
      {{true, true, true, true, true, true}, 5},
      {{true, true, true, false}, 1},
  };
  for (const Case& c : cases) {
    CellBoxes boxes;
    for (bool clean : c.answers) boxes.record(7, At(2026, 12, 1, 12), clean);
    EXPECT_EQ(boxes[7].box, c.box) << c.answers.size();
  }
}

TEST(CoachBoxes, EachBoxWaitsItsInterval) {
  const FixedZone zone("UTC0");
  const int waits[] = {0, 0, 1, 3, 7, 21};
  for (int box = 1; box <= kTopBox; ++box) {
    CellBoxes boxes;
    boxes.record(0, At(2026, 12, 1, 12), false);
    for (int up = 1; up < box; ++up) boxes.record(0, At(2026, 12, 1, 12), true);
    ASSERT_EQ(boxes[0].box, box);
    const std::int64_t dueDay = Day(2026, 12, 1) + waits[box];
    if (waits[box] > 0) {
      EXPECT_FALSE(boxes.isDue(0, dueDay - 1)) << box;
    }
    EXPECT_TRUE(boxes.isDue(0, dueDay)) << box;
  }
}

}  // namespace
}  // namespace el
