#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/run_program.h"
#include "coach/calendar.h"
#include "coach/coach.h"
#include "coach/reason.h"
#include "console/program_exit.h"
#include "drill/answer_entry.h"
#include "drill/drill_screen.h"
#include "drill/feedback_flag.h"
#include "drill/phrase.h"
#include "support/coach_zone.h"
#include "support/learner_terminal.h"

namespace el {
namespace {

namespace fs = std::filesystem;

std::int64_t Noon(int dayOfDecember) {
  return DaysFromCivil({2026, 12, dayOfDecember}) * 86400 + 12 * 3600;
}

// A band row as the coach writes it: from column 3, padded to its width.
std::string BandText(std::string line) {
  line.resize(kReasonWidth, ' ');
  return line;
}

// Coach mode over the scripted terminal: a program whose drill has the
// coach's hooks, its history in a folder of its own, and a clock that starts
// at noon on a day of December and runs with the terminal's virtual time.
struct CoachMode : ::testing::Test {
  FixedZone zone{"UTC0"};
  LearnerTerminal terminal;
  TextScreen screen{terminal};
  fs::path folder;
  std::int64_t day = Noon(1);
  std::optional<Coach> coach;
  std::optional<Program> program;

  CoachMode() {
    std::string pattern = (fs::temp_directory_path() / "el-coach-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~CoachMode() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string historyPath() const { return (folder / "state/endungslehrer/history.tsv").string(); }

  // The program as it starts: the coach reads the history first.
  void start() {
    program.reset();
    coach.emplace(HistoryLocationFrom((folder / "state").c_str(), nullptr),
                  [this] { return day + static_cast<std::int64_t>(terminal.elapsed()); });
    program.emplace(screen, &*coach);
    program->files.settings = (folder / "adjdef").string();
    program->files.manual = (folder / "adjmanua.doc").string();
    program->settings = DeliveredSettings();
    LoadGrammarTables(program->tables);
  }

  // A question of the drill screen, shown and waiting for its first letter.
  void ask(const CurrentQuestion& q) {
    program->question = q;
    DrawDrillScreen(screen);
    ShowQuestion(program->drill);
  }
  Phrase phrase() const { return CurrentPhrase(program->tables, program->question); }

  std::vector<std::string> historyLines() const {
    std::ifstream in(historyPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(CoachMode, ARefusedLetterSaysWhyOnRows23And24UntilTheQuestionEnds) {
  start();
  // "mit diesem guten Mann": a dative masculine DER-word.
  const CurrentQuestion q{.nounIndex = 1,
                          .adjectiveIndex = 1,
                          .caseIndex = 3,
                          .articleTypeIndex = 2,
                          .genderColumn = 1,
                          .number = 1};
  ask(q);
  const GrammarCell cell{2, 3, 1};
  terminal.type("x").type("diesem").type("x").type("en");
  const Answer answer = TakeAnswer(program->drill);
  EXPECT_EQ(answer.end, AnswerEnd::Completed);
  EXPECT_TRUE(answer.hadError);

  // Each refusal shows the reason for the letter now expected.
  bool sawDeterminer = false;
  bool sawEnding = false;
  const ReasonLines determiner = ExplainLetter(program->tables, cell, 1, LetterKind::Determiner);
  const ReasonLines ending = ExplainLetter(program->tables, cell, 1, LetterKind::Ending);
  for (const auto& frame : terminal.frames()) {
    const std::string row23 = PageText(frame.page, 23, 3, kReasonWidth);
    const std::string row24 = PageText(frame.page, 24, 3, kReasonWidth);
    if (row23 == BandText(determiner.first) && row24 == BandText(determiner.second)) {
      sawDeterminer = true;
    }
    if (row23 == BandText(ending.first) && row24 == BandText(ending.second)) sawEnding = true;
  }
  EXPECT_TRUE(sawDeterminer);
  EXPECT_TRUE(sawEnding);
  EXPECT_NE(determiner.second, ending.second);
  // In the band's colours; the letters typed after it keep the phrase's.
  for (int col = 1; col <= kColumns; ++col) {
    EXPECT_EQ(screen.cell(0, 23, col).bg, 3) << col;
    EXPECT_EQ(screen.cell(0, 23, col).fg, 15) << col;
  }
  EXPECT_EQ(screen.text(0, 23, 1, 2), "  ");
  EXPECT_EQ(screen.text(0, 24, 79, 2), "  ");
  EXPECT_EQ(screen.cell(0, 14, 53), (Cell{'d', 15, 4}));
  EXPECT_EQ(screen.text(0, 14, 49, 17), "mit diesem guten ");

  // The frame redraw at the end of the question blanks the band.
  DrawDrillFrame(screen);
  EXPECT_EQ(screen.text(0, 23, 1, 80), std::string(80, ' '));
}

TEST_F(CoachMode, F10ExplainsTheWholeAnswerAndAFinishedQuestionIsOneLineOfHistory) {
  start();
  // "das kleine Radio": nominative neuter, definite article.
  const CurrentQuestion q{.nounIndex = 9,
                          .adjectiveIndex = 10,
                          .caseIndex = 1,
                          .articleTypeIndex = 1,
                          .genderColumn = 3,
                          .number = 1};
  ask(q);
  terminal.type("dx").press(ExtendedKey(scan::F10));
  const Answer answer = TakeAnswer(program->drill);
  ASSERT_EQ(answer.end, AnswerEnd::AnswerShown);
  EXPECT_DOUBLE_EQ(coach->questionFinished(program->drill, answer), 4);
  const ReasonLines whole = ExplainAnswer(program->tables, {1, 1, 3}, 9);
  EXPECT_EQ(screen.text(0, 23, 3, kReasonWidth), BandText(whole.first));
  EXPECT_EQ(screen.text(0, 24, 3, kReasonWidth), BandText(whole.second));
  EXPECT_EQ(screen.text(0, 25, 3, kReasonWidth), BandText(whole.third));
  EXPECT_EQ(whole.first, "Nominative, neuter: the determiner is a DER-word (der, dieser)");

  const std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "time\tarticle\tcase\tgender\tnoun\tadjective\tanswer\twrong\tshown\tseconds");
  const Phrase p = phrase();
  EXPECT_EQ(lines[1], "2026-12-01T12:00:00Z\tder/die/das\tnom\tn\t" + p.noun + "\t" + p.adjective +
                          "\t" + p.article + " " + p.adjective + p.ending + "\t1\t1\t0.0");
}

// A wrong letter stays counted when the same phrase is shown again after a
// menu: the question was not typed without one.
TEST_F(CoachMode, AWrongLetterBeforeAMenuStillCounts) {
  start();
  ASSERT_TRUE(coach->drawQuestion(program->drill));
  DrawDrillScreen(screen);
  ShowQuestion(program->drill);
  const Phrase p = phrase();
  terminal.type("#").press(ExtendedKey(scan::F2)).type("\x1b");
  ASSERT_EQ(TakeAnswer(program->drill).end, AnswerEnd::SamePhrase);
  ShowQuestion(program->drill);
  terminal.type(p.article + p.ending);
  const Answer answer = TakeAnswer(program->drill);
  ASSERT_EQ(answer.end, AnswerEnd::Completed);
  coach->questionFinished(program->drill, answer);
  const std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("\t1\t0\t"), std::string::npos) << lines[1];
}

TEST_F(CoachMode, AKeyEndsThePraiseFlagAndIsNeverJudged) {
  start();
  DrawDrillScreen(screen);
  screen.setColor(15, 4);
  program->settings.FlagSpeed = 1;  // 132 steps of 25 ms
  terminal.pressDuringPause(Key(1, 'q'), 1.5);
  EXPECT_TRUE(ShowFeedback(program->drill, false));
  EXPECT_LT(terminal.elapsed(), 1.6);
  EXPECT_TRUE(screen.readKey().empty());
  EXPECT_EQ(program->counters.totallyCorrect, 1);
  EXPECT_EQ(program->counters.totalKeystrokes, 0);
}

// A learner who misses every cell of the dative the first time it is asked
// on a day, and otherwise types the answer; the title, the evaluation and
// the map go on with a key, and the exit box is left with "y".
class MissingLearner {
 public:
  explicit MissingLearner(CoachMode& test) : test_(test) {
    test_.terminal.onIdle([this] { act(); });
  }
  void newDay() { missedToday_.clear(); }

 private:
  void act() {
    const Page& shown = test_.terminal.lastFrame();
    if (PageText(shown, 8, 22, 18) == "Exit from program.") {
      test_.terminal.type("y");
    } else if (PageText(shown, 15, 39, 2).find_first_not_of(' ') == std::string::npos ||
               PageText(shown, 14, 49, 28).find('_') == std::string::npos) {
      test_.terminal.type(" ");  // the title, the evaluation or the map
    } else {
      const CurrentQuestion& q = test_.program->question;
      const Phrase p = CurrentPhrase(test_.program->tables, q);
      const int cell = DenseIndex({q.articleTypeIndex, q.caseIndex, q.genderColumn});
      const bool miss = q.caseIndex == kDative && missedToday_.insert(cell).second;
      test_.terminal.type((miss ? "#" : "") + p.article + p.ending);
    }
  }

  CoachMode& test_;
  std::set<int> missedToday_;
};

// One history line's cell and whether it was a miss.
struct Asked {
  std::string cell;
  bool miss;
};
std::vector<Asked> AskedOn(const std::vector<std::string>& lines, const std::string& date) {
  std::vector<Asked> asked;
  for (const std::string& line : lines) {
    if (!line.starts_with(date)) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    asked.push_back({fields[1] + " " + fields[2] + " " + fields[3], fields[7] != "0"});
  }
  return asked;
}

// A week of daily runs. A miss comes back within the run; once answered
// right it is in box 2, due the next day, where the draw takes the due cells
// lowest box first: after the cells in box 1 (the ones answered right for
// the first time), before any cell not yet asked.
TEST_F(CoachMode, AWeekOfRunsBringsEveryMissBackInTheRunAndOnTheDaysItFallsDue) {
  MissingLearner learner(*this);
  std::vector<std::vector<Asked>> days;
  for (int d = 1; d <= 7; ++d) {
    SCOPED_TRACE(d);
    day = Noon(d) - static_cast<std::int64_t>(terminal.elapsed());
    learner.newDay();
    start();
    EXPECT_THROW(RunProgram(*program), ProgramExit);
    char date[16];
    std::snprintf(date, sizeof date, "2026-12-%02d", d);
    const std::vector<Asked> today = AskedOn(historyLines(), date);
    ASSERT_EQ(today.size(), 20u);
    // A miss comes back after three to five other questions.
    for (std::size_t i = 0; i < today.size(); ++i) {
      if (!today[i].miss || i + 6 > today.size()) continue;
      std::size_t again = i + 1;
      while (again < today.size() && today[again].cell != today[i].cell) ++again;
      EXPECT_GE(again - i, 4u) << today[i].cell;
      EXPECT_LE(again - i, 6u) << today[i].cell;
    }
    // The run ended on the map, then the exit box.
    bool sawMap = false;
    for (const auto& frame : terminal.frames()) {
      sawMap = sawMap || PageText(frame.page, 1, 35, 12) == "Your endings";
    }
    EXPECT_TRUE(sawMap);
    days.push_back(today);
  }
  EXPECT_EQ(historyLines().size(), 1u + 7 * 20);
  // Every miss of a day is asked again on one of the next two days, and most
  // on the very next.
  int missed = 0;
  int nextDay = 0;
  for (std::size_t d = 0; d + 2 < days.size(); ++d) {
    std::set<std::string> missedThatDay;
    for (const Asked& a : days[d]) {
      if (a.miss) missedThatDay.insert(a.cell);
    }
    for (const std::string& cell : missedThatDay) {
      const auto askedOn = [&](std::size_t later) {
        return std::any_of(days[later].begin(), days[later].end(),
                           [&](const Asked& a) { return a.cell == cell; });
      };
      ++missed;
      nextDay += askedOn(d + 1) ? 1 : 0;
      EXPECT_TRUE(askedOn(d + 1) || askedOn(d + 2)) << "day " << d + 1 << ": " << cell;
    }
  }
  EXPECT_GT(missed, 5);
  EXPECT_GE(4 * nextDay, 3 * missed);
}

TEST_F(CoachMode, AHistoryThatCannotBeWrittenIsNamedInTheExitBoxAndTheDrillGoesOn) {
  // A file where the history's folder would be.
  fs::create_directories(folder / "state");
  std::ofstream(folder / "state/endungslehrer") << "not a folder";
  start();
  ASSERT_TRUE(coach->exitNotice().has_value());
  MissingLearner learner(*this);
  EXPECT_THROW(RunProgram(*program), ProgramExit);
  bool named = false;
  for (const auto& frame : terminal.frames()) {
    named = named || PageText(frame.page, 21, 2, 14) == coach->exitNotice()->substr(0, 14);
  }
  EXPECT_TRUE(named);
  EXPECT_FALSE(coach->messages().empty());
}

}  // namespace
}  // namespace el
