#include "coach/coach_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "coach/calendar.h"
#include "coach/coach.h"
#include "coach/history_file.h"
#include "console/program_exit.h"
#include "support/coach_zone.h"
#include "support/result_text.h"
#include "support/scripted_terminal.h"

namespace el {
namespace {

namespace fs = std::filesystem;

const Vocabulary& Words() {
  static const Vocabulary words = BuiltInVocabulary();
  return words;
}

const Selections kEverything{"1111", "1111", "11111111111"};

struct CoachSessionFile : ::testing::Test {
  FixedZone zone{"UTC0"};
  GrammarTables tables;
  fs::path folder = MadeFolder();
  HistoryLocation location = HistoryLocationFrom(folder.c_str(), nullptr);
  std::string path = *location;

  CoachSessionFile() { LoadGrammarTables(tables); }
  static fs::path MadeFolder() {
    std::string pattern = (fs::temp_directory_path() / "el-session-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }
  ~CoachSessionFile() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string onDisk() const {
    std::ifstream in(path, std::ios::binary);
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
    const CoachQuestion q = *session.next(tables, kEverything, start, random);
    const int cell = DenseIndex(q.cell);
    FinishedQuestion finished;
    finished.question = q;
    finished.noun = Words().nouns[static_cast<std::size_t>(q.noun - 1)].singular;
    finished.adjective = Words().adjectives[static_cast<std::size_t>(q.adjective - 1)].word;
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
    const History before = *ReadHistory(path, Noon(day));
    const CellBoxes boxes = ReplayBoxes(before.entries);
    std::set<int> due;
    for (int cell = 0; cell < kGrammarCells; ++cell) {
      if (boxes[cell].box > 0 && boxes.isDue(cell, DaysFromCivil({2026, 12, day})))
        due.insert(cell);
    }
    CoachSession session(location, Noon(day), Words());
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
  CoachSession sunday(location, Noon(28), Words());
  PlayRun(tables, sunday, Noon(28), again);
  const CellBoxes replayed = ReplayBoxes(ReadHistory(path, Noon(28) + 3600)->entries);
  const EndingsMap map = sunday.map(tables, kEverything, {20, 15, 90, 100}, Noon(28));
  for (int cell = 0; cell < kGrammarCells; ++cell) EXPECT_EQ(map.boxes[cell], replayed[cell].box);
  EXPECT_EQ(map.scope, FiguresScope::ThisRun);
}

TEST_F(CoachSessionFile, EachFinishedQuestionIsOneLine) {
  Random random;
  random.seed(12);
  CoachSession session(location, Noon(21), Words());
  FinishedQuestion q;
  q.question = *session.next(tables, kEverything, Noon(21), random);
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
  CoachSession session(HistoryLocationFrom(nullptr, nullptr), Noon(21), Words());
  ASSERT_EQ(session.problems(),
            std::vector<std::string>{"HOME is not set, so there is no place for the history"});
  PlayRun(tables, session, Noon(21), random);
  EXPECT_EQ(session.problems().size(), 1u);
  EXPECT_TRUE(session.readNotes().empty());
}

TEST_F(CoachSessionFile, AHistoryThatCannotBeReadIsNotWrittenEither) {
  fs::create_directories(path);
  Random random;
  random.seed(14);
  CoachSession session(location, Noon(21), Words());
  PlayRun(tables, session, Noon(21), random);
  EXPECT_EQ(session.problems(),
            std::vector<std::string>{path + ": a folder, not a file; the history was not read"});
}

TEST_F(CoachSessionFile, SkippedLinesAreCounted) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << kHistoryHeader << "\nnot a line\n"
                      << "2026-12-20T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n"
                      << "2026-12-20T10:00:01Z\tkein\tnom";
  CoachSession session(location, Noon(21), Words());
  EXPECT_TRUE(session.problems().empty());
  EXPECT_EQ(session.readNotes(),
            std::vector<std::string>{path + ": 2 lines that could not be read were skipped"});
}

// A clock set back: sound lines dated after now are neither read nor taken
// for damage, and both the map and the report say how many there are.
TEST_F(CoachSessionFile, LinesDatedInTheFutureAreCountedApart) {
  fs::create_directories(fs::path(path).parent_path());
  const std::string line = "\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n";
  std::ofstream(path) << kHistoryHeader << "\n"
                      << "2026-12-20T10:00:00Z" << line << "2026-12-23T10:00:00Z" << line
                      << "2026-12-24T10:00:00Z" << line;
  const std::string note = path + ": 2 lines dated in the future, left out";
  {
    CoachSession session(location, Noon(21), Words());
    EXPECT_TRUE(session.problems().empty());
    EXPECT_EQ(session.readNotes(), std::vector<std::string>{note});
    const EndingsMap map = session.map(tables, kEverything, {}, Noon(21));
    EXPECT_EQ(map.future, 2);
    EXPECT_EQ(map.boxes[DenseIndex(CellAt(4, 1, 3))], 2) << "the line of the past is read";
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
  EXPECT_FALSE(empty.failed) << "no history is no failure";

  Random random;
  random.seed(15);
  {
    CoachSession session(location, Noon(21), Words());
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
  EXPECT_FALSE(nowhere.failed) << "no place for a history: there is none";
}

TEST_F(CoachSessionFile, AClockBefore1970WritesNoLineTheReaderWouldRefuse) {
  Random random;
  random.seed(16);
  const std::int64_t before1970 = -3 * 86400;
  {
    CoachSession session(location, before1970, Words());
    PlayRun(tables, session, before1970, random);
    EXPECT_EQ(session.problems(),
              std::vector<std::string>{"the clock is set before 1970 or after 9999, so the "
                                       "history misses questions of this run"});
  }
  EXPECT_EQ(onDisk(), std::string(kHistoryHeader) + "\n");
  // Once the clock is right the history is read and written as ever.
  CoachSession session(location, Noon(21), Words());
  PlayRun(tables, session, Noon(21), random);
  EXPECT_TRUE(session.problems().empty());
  EXPECT_TRUE(session.readNotes().empty());
  EXPECT_EQ(linesOnDisk(), 21);
}

TEST_F(CoachSessionFile, CountsOfAnyHistoryStayTrue) {
  // Wrong-letter counts far past what anyone types, and a skipped-line
  // count that a 32-bit counter would wrap: the figures stay whole numbers
  // in range, and the note is there.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream file(path);
  file << kHistoryHeader << "\n";
  for (int i = 0; i < 3; ++i) {
    file << "2026-12-20T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t999999999\t0\t2.0\n";
  }
  file << "2026-12-20T10:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n";
  file.close();
  const StatsReport report = MakeStatsReport(tables, location, Noon(21), {});
  EXPECT_TRUE(report.errors.empty());
  // The letters of four questions right, three of them with 9999 wrong.
  EXPECT_NE(report.out.find(" 0% of keystrokes right"), std::string::npos) << report.out;

  // A history of millions of questions: 89 % is not printed as 12 %.
  EndingsMap map = BuildEndingsMap(tables, CellBoxes(), LocalDay(Noon(21)),
                                   {.questions = 6'000'000,
                                    .clean = 5'000'000,
                                    .rightKeystrokes = 30'000'000,
                                    .totalKeystrokes = 33'700'000},
                                   FiguresScope::AllRuns);
  const std::string text = EndingsMapText(map, {});
  EXPECT_NE(text.find(" 89% of keystrokes right"), std::string::npos) << text;
  EXPECT_NE(text.find("5000000 of 6000000 questions"), std::string::npos) << text;
}

// A terminal at which a signal to end the program is waiting from a given
// look on, as the real one throws when it takes one.
class SignalledTerminal : public ScriptedTerminal {
 public:
  explicit SignalledTerminal(int signalAtPoll) : signalAtPoll_(signalAtPoll) {}
  int polls = 0;
  void pollKeys(KeyQueue& queue) override {
    if (++polls == signalAtPoll_) throw ProgramExit{128 + SIGTERM, true};
    ScriptedTerminal::pollKeys(queue);
  }

 private:
  int signalAtPoll_;
};

constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;
const std::int64_t kNow = Noon(21);

// A history of the given size: its header, then nothing but zero bytes,
// which cost no disk (the file is sparse) and make one long damaged line.
void MakeLongHistory(const std::string& path, std::int64_t bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << kHistoryHeader << "\n";
  fs::resize_file(path, static_cast<std::uintmax_t>(bytes));
}

TEST_F(CoachSessionFile, ASignalDuringTheReadEndsItAtTheNextChunk) {
  MakeLongHistory(path, 20 * kMegabyte);
  SignalledTerminal terminal(3);
  TextScreen screen(terminal);
  EXPECT_THROW(Coach(
                   location, [] { return kNow; }, Words(), ReadingOnScreen(screen)),
               ProgramExit);
  // Looked at before each chunk: the third look ended the read.
  EXPECT_EQ(terminal.polls, 3);
  // Before it, the screen said what the wait was for.
  ASSERT_FALSE(terminal.frames().empty());
  EXPECT_EQ(terminal.shownText(12, 17, 47), "Reading the history of your answers (20 MB) ...");
}

TEST_F(CoachSessionFile, OnlyALongReadIsAnnounced) {
  MakeLongHistory(path, 15 * kMegabyte);
  SignalledTerminal terminal(0);
  TextScreen screen(terminal);
  const Coach coach(
      location, [] { return kNow; }, Words(), ReadingOnScreen(screen));
  EXPECT_TRUE(terminal.frames().empty());
  // Before each chunk of 64 KB, and before the read that finds the end.
  EXPECT_EQ(terminal.polls, 15 * 16 + 1);
  EXPECT_TRUE(coach.exitNotice() == std::nullopt);
}

TEST_F(CoachSessionFile, AHistoryPastTheLargestSizeIsNeitherReadNorWritten) {
  MakeLongHistory(path, kLargestHistory + 1);
  SignalledTerminal terminal(0);
  TextScreen screen(terminal);
  const Coach coach(
      location, [] { return kNow; }, Words(), ReadingOnScreen(screen));
  EXPECT_EQ(terminal.polls, 0);
  EXPECT_EQ(coach.exitNotice(), path +
                                    ": is over 256 MB, far more than any learner's history; the "
                                    "history was not read");
  EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(kLargestHistory + 1));
  // The largest size itself is read.
  MakeLongHistory(path, kLargestHistory);
  EXPECT_TRUE(ReadHistory(path, kNow));
}

TEST_F(CoachSessionFile, AHistoryThatGrowsPastTheLargestSizeWhileReadIsReadNoFurther) {
  MakeLongHistory(path, kMegabyte);
  std::int64_t lastDone = 0;
  const Result<HistoryRead> read = ReadHistory(
      path, kNow, [](const HistoryEntry&) {},
      [&](std::int64_t done, std::int64_t) {
        // Another program makes it huge once the read has begun.
        if (done == 0) fs::resize_file(path, 4 * kLargestHistory);
        lastDone = done;
      });
  EXPECT_EQ(FailureOf(read), path +
                                 ": is over 256 MB, far more than any learner's history; the "
                                 "history was not read");
  EXPECT_EQ(lastDone, kLargestHistory);
}

TEST_F(CoachSessionFile, StatsOfAHistoryThatCannotBeReadFail) {
  // A folder in the file's place cannot be read, by root either.
  fs::create_directories(path);
  const StatsReport report = MakeStatsReport(tables, location, Noon(21), {});
  EXPECT_TRUE(report.failed);
  EXPECT_EQ(report.out, kNoHistoryText);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find(path), std::string::npos) << report.errors[0];
}

TEST(CoachStats, ColourOnlyOnATerminalWithColoursWithoutNoColor) {
  struct Case {
    bool toTerminal;
    int colours;
    const char* noColor;
    bool coloured;
  };
  const Case cases[] = {
      {true, 256, nullptr, true},   {true, 8, "", true},       {true, 16, "1", false},
      {false, 256, nullptr, false}, {true, 0, nullptr, false},  // dumb, vt52, no TERM
      {true, 2, nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatsInColour(c.toTerminal, c.colours, c.noColor), c.coloured)
        << c.toTerminal << " " << c.colours << " " << (c.noColor ? c.noColor : "(unset)");
  }
}

}  // namespace
}  // namespace el
