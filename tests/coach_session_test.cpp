#include "coach/coach_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "coach/calendar.h"
#include "support/coach_zone.h"

namespace el {
namespace {

namespace fs = std::filesystem;

const Selections kEverything{"1111", "1111", "11111111111"};

struct CoachSessionFile : ::testing::Test {
  FixedZone zone{"UTC0"};
  GrammarTables tables;
  fs::path folder;
  HistoryLocation location;

  CoachSessionFile() {
    LoadGrammarTables(tables);
    std::string pattern = (fs::temp_directory_path() / "el-session-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    location = HistoryLocationFrom(folder.c_str(), nullptr);
  }
  ~CoachSessionFile() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string onDisk() const {
    std::ifstream in(location.path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int linesOnDisk() const {
    const std::string text = onDisk();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

std::int64_t Noon(int dayOfDecember) {
  return DaysFromCivil({2026, 12, dayOfDecember}) * 86400 + 12 * 3600;
}

// Plays a run of twenty: a question is missed when its cell's index is a
// multiple of three and it is asked for the first time in the run.
std::vector<CoachQuestion> PlayRun(const GrammarTables& tables, CoachSession& session,
                                   std::int64_t start, Random& random) {
  std::vector<CoachQuestion> asked;
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    const CoachQuestion q = *session.next(kEverything, start, random);
    const int cell = DenseIndex(q.cell);
    FinishedQuestion finished;
    finished.question = q;
    finished.noun = tables.NounForm(q.noun, q.number);
    finished.adjective = tables.Adjectives[q.adjective];
    finished.answer = "der gute";
    finished.wrong = cell % 3 == 0 && seen.insert(cell).second ? 1 : 0;
    finished.seconds = 3.5;
    finished.time = start + 10 * i;
    session.finished(finished, random);
    asked.push_back(q);
  }
  return asked;
}

TEST_F(CoachSessionFile, AWeekOfRunsBringsBackWhatIsDue) {
  Random random;
  random.seed(11);
  for (int day = 21; day <= 27; ++day) {
    // What the file says is due this morning, taken before the never asked:
    // the misses (box 1) and the cells whose days have passed.
    const History before = ReadHistory(location.path, tables, Noon(day));
    const CellBoxes boxes = ReplayBoxes(before.entries);
    std::set<int> due;
    for (int cell = 0; cell < kGrammarCells; ++cell) {
      if (boxes[cell].box > 0 && boxes.isDue(cell, DaysFromCivil({2026, 12, day})))
        due.insert(cell);
    }
    CoachSession session(tables, location, Noon(day));
    EXPECT_TRUE(session.problems().empty());
    const std::vector<CoachQuestion> run = PlayRun(tables, session, Noon(day), random);
    EXPECT_EQ(linesOnDisk(), 1 + 20 * (day - 20)) << "the header and one line per question";
    if (due.size() < 10) continue;
    int taken = 0;
    for (std::size_t i = 0; i < 10; ++i)
      taken += static_cast<int>(due.count(DenseIndex(run[i].cell)));
    EXPECT_GE(taken, 6) << "day " << day;
  }
  // After the last run, the boxes the session kept are those the file
  // replays to.
  Random again;
  again.seed(16);
  CoachSession sunday(tables, location, Noon(28));
  PlayRun(tables, sunday, Noon(28), again);
  const CellBoxes replayed =
      ReplayBoxes(ReadHistory(location.path, tables, Noon(28) + 3600).entries);
  const EndingsMap map = sunday.map({20, 15, 90, 100}, Noon(28));
  for (int cell = 0; cell < kGrammarCells; ++cell) EXPECT_EQ(map.boxes[cell], replayed[cell].box);
  EXPECT_EQ(map.scope, FiguresScope::ThisRun);
}

TEST_F(CoachSessionFile, EachFinishedQuestionIsOneLine) {
  Random random;
  random.seed(12);
  CoachSession session(tables, location, Noon(21));
  FinishedQuestion q;
  q.question = *session.next(kEverything, Noon(21), random);
  q.noun = "Mann";
  q.adjective = "gut";
  q.answer = "dem guten";
  q.time = Noon(21);
  for (int i = 1; i <= 3; ++i) {
    session.finished(q, random);
    EXPECT_EQ(linesOnDisk(), 1 + i);
  }
}

TEST_F(CoachSessionFile, WithoutAPlaceForTheHistoryTheDrillGoesOn) {
  Random random;
  random.seed(13);
  CoachSession session(tables, HistoryLocationFrom(nullptr, nullptr), Noon(21));
  ASSERT_EQ(session.problems(),
            std::vector<std::string>{"HOME is not set, so there is no place for the history"});
  PlayRun(tables, session, Noon(21), random);
  EXPECT_EQ(session.problems().size(), 1u);
  EXPECT_TRUE(session.readNotes().empty());
}

TEST_F(CoachSessionFile, AHistoryThatCannotBeReadIsNotWrittenEither) {
  fs::create_directories(location.path);
  Random random;
  random.seed(14);
  CoachSession session(tables, location, Noon(21));
  PlayRun(tables, session, Noon(21), random);
  EXPECT_EQ(
      session.problems(),
      std::vector<std::string>{location.path + ": a folder, not a file; the history was not read"});
}

TEST_F(CoachSessionFile, SkippedLinesAreCounted) {
  fs::create_directories(fs::path(location.path).parent_path());
  std::ofstream(location.path)
      << kHistoryHeader << "\nnot a line\n"
      << "2026-12-20T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n"
      << "2026-12-20T10:00:01Z\tkein\tnom";
  CoachSession session(tables, location, Noon(21));
  EXPECT_TRUE(session.problems().empty());
  EXPECT_EQ(
      session.readNotes(),
      std::vector<std::string>{location.path + ": 2 lines that could not be read were skipped"});
}

// A clock set back: sound lines dated after now are neither read nor taken
// for damage, and both the map and the report say how many there are.
TEST_F(CoachSessionFile, LinesDatedInTheFutureAreCountedApart) {
  fs::create_directories(fs::path(location.path).parent_path());
  const std::string line = "\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n";
  std::ofstream(location.path) << kHistoryHeader << "\n"
                               << "2026-12-20T10:00:00Z" << line << "2026-12-23T10:00:00Z" << line
                               << "2026-12-24T10:00:00Z" << line;
  const std::string note = location.path + ": 2 lines dated in the future, left out";
  {
    CoachSession session(tables, location, Noon(21));
    EXPECT_TRUE(session.problems().empty());
    EXPECT_EQ(session.readNotes(), std::vector<std::string>{note});
    const EndingsMap map = session.map({}, Noon(21));
    EXPECT_EQ(map.future, 2);
    EXPECT_EQ(map.boxes[DenseIndex({4, 1, 3})], 2) << "the line of the past is read";
  }
  const StatsReport report = MakeStatsReport(tables, location, Noon(21), {});
  EXPECT_EQ(report.errors, std::vector<std::string>{note});
  EXPECT_NE(report.out.find("   2 lines dated in the future, left out\n"), std::string::npos)
      << report.out;
  // Every line after now: a history early, not damaged.
  const StatsReport early = MakeStatsReport(tables, location, Noon(19), {});
  EXPECT_EQ(early.out,
            "Every line of the history (3) is dated in the future: is the clock\n"
            "set back? The map shows them from the day they were written.\n");
}

TEST_F(CoachSessionFile, StatsOfTheWholeHistory) {
  const StatsReport empty = MakeStatsReport(tables, location, Noon(21), {});
  EXPECT_EQ(empty.out, kNoHistoryText);
  EXPECT_TRUE(empty.errors.empty());

  Random random;
  random.seed(15);
  {
    CoachSession session(tables, location, Noon(21));
    PlayRun(tables, session, Noon(21), random);
  }
  const StatsReport report = MakeStatsReport(tables, location, Noon(22), {});
  EXPECT_TRUE(report.errors.empty());
  EXPECT_NE(report.out.find(" Your endings\n"), std::string::npos);
  EXPECT_NE(report.out.find("All runs: "), std::string::npos);
  EXPECT_NE(report.out.find(" of 20 questions without a wrong letter"), std::string::npos);

  const StatsReport nowhere = MakeStatsReport(tables, HistoryLocationFrom("", ""), Noon(22), {});
  EXPECT_EQ(nowhere.out, kNoHistoryText);
  EXPECT_EQ(nowhere.errors.size(), 1u);
}

TEST(CoachStats, ColourOnlyOnATerminalWithoutNoColor) {
  EXPECT_TRUE(StatsInColour(true, nullptr));
  EXPECT_TRUE(StatsInColour(true, ""));
  EXPECT_FALSE(StatsInColour(true, "1"));
  EXPECT_FALSE(StatsInColour(false, nullptr));
}

}  // namespace
}  // namespace el
