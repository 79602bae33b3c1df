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
  HistoryParser parser;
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

const int kKeinNomNeuter = DenseIndex({ArticleType::Kein, Case::Nominative, GenderColumn::Neuter});
const int kDieserDatMasculine =
    DenseIndex({ArticleType::Dieser, Case::Dative, GenderColumn::Masculine});
const int kEinNomPlural =
    DenseIndex({ArticleType::Indefinite, Case::Nominative, GenderColumn::Plural});
const int kIhrAccFeminine =
    DenseIndex({ArticleType::Ihr, Case::Accusative, GenderColumn::Feminine});
const int kDerNomMasculine = DenseIndex({});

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

// When a cell falls due, worked out by hand from the memory model's
// formulas and default weights: a right answer when the predicted recall
// reaches 0.92 (the interval S / 0.98035 * (0.92^(-1 / 0.1542) - 1) =
// 0.7315 S, rounded to whole days, at least one), a miss the next day.
TEST(CoachBoxes, DueWhenThePredictedRecallReachesTheTargetAMissTheNextDay) {
  const FixedZone zone("UTC0");
  struct Answer {
    int day;  // of December, at noon
    bool clean;
  };
  struct Case {
    const char* what;
    std::vector<Answer> answers;
    int dueDay;  // of December
  };
  const Case cases[] = {
      // S0(Good) = 2.3065: 1.69 days, so the day after tomorrow.
      {"right at once", {{1, true}}, 3},
      {"missed at once", {{1, false}}, 2},
      // S0(Again) = 0.212, then the same day's Good: 0.2467, 0.18 days.
      {"missed, then right the same day", {{1, false}, {1, true}}, 2},
      // A second Good the same day gains nothing: S stays 2.3065.
      {"right twice on one day", {{1, true}, {1, true}}, 3},
      // Reviewed at R(2, 2.3065) = 0.9314 with D 2.1181: S 10.964, 8.02 days.
      {"right, and right again when due", {{1, true}, {3, true}}, 11},
      // Then at R(5, 10.964): S 30.133, 22.05 days.
      {"right three times", {{1, true}, {3, true}, {8, true}}, 30},
      // A miss after two right answers: due the next day whatever it knew.
      {"right twice, then missed", {{1, true}, {3, true}, {8, false}}, 9},
  };
  for (const Case& c : cases) {
    CellBoxes boxes;
    for (const Answer& a : c.answers) boxes.record(7, At(2026, 12, a.day, 12), a.clean);
    EXPECT_EQ(boxes.dueDay(7), Day(2026, 12, c.dueDay)) << c.what;
    EXPECT_FALSE(boxes.isDue(7, Day(2026, 12, c.dueDay) - 1)) << c.what;
    EXPECT_TRUE(boxes.isDue(7, Day(2026, 12, c.dueDay))) << c.what;
  }
  CellBoxes boxes;
  EXPECT_TRUE(boxes.isDue(7, Day(2026, 12, 1))) << "never asked: due from the start";
}

// The days are the learner's local calendar days, for the due day as for
// whether two questions fell on the same day.
TEST(CoachBoxes, DueOnLocalCalendarDays) {
  const FixedZone zone(kBerlin);
  const CellBoxes boxes = ReplayBoxes(Parse(kHistory));
  // Right at 21:00 and again at 00:30 in Berlin: two days, not one, so the
  // second is a review after 3.5 hours at R 0.9908: S 2.3065 (1 + 6.5026 *
  // 8.8819 * 0.8700 * 0.007375) = 3.1612, 2.31 days from the 21st (in
  // UTC both are on the 20th: a same-day review, due on the 22nd).
  EXPECT_EQ(boxes.dueDay(kEinNomPlural), Day(2026, 12, 23));
  // Shown with F10 on the 21st: the next day.
  EXPECT_EQ(boxes.dueDay(kIhrAccFeminine), Day(2026, 12, 22));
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

}  // namespace
}  // namespace el
