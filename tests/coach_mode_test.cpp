#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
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
#include "coach/memory_model.h"
#include "coach/question_draw.h"
#include "coach/reason.h"
#include "console/program_exit.h"
#include "drill/answer_entry.h"
#include "drill/drill_screen.h"
#include "drill/feedback_flag.h"
#include "drill/phrase.h"
#include "menu/menu_bar.h"
#include "reference/title_screen.h"
#include "support/coach_zone.h"
#include "support/few_words.h"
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
  // The words the coach draws from: the built-in ones unless a test gives
  // its own before start().
  Vocabulary words = BuiltInVocabulary();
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
    coach.emplace(
        HistoryLocationFrom((folder / "state").c_str(), nullptr),
        [this] { return day + static_cast<std::int64_t>(terminal.elapsed()); }, words,
        ReadingOnScreen(screen));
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
    show();
  }
  // The question shown, as the run loop shows it, again after a menu too.
  void show() {
    ShowQuestion(program->drill);
    coach->questionShown(program->drill);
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
                          .caseIndex = Case::Dative,
                          .articleTypeIndex = ArticleType::Dieser,
                          .genderColumn = GenderColumn::Masculine,
                          .number = Number::Singular};
  ask(q);
  const GrammarCell cell{ArticleType::Dieser, Case::Dative, GenderColumn::Masculine};
  terminal.type("x").type("diesem").type("x").type("en");
  const Answer answer = TakeAnswer(program->drill, program->settings.options.soundBeep());
  EXPECT_EQ(answer.end, AnswerEnd::Completed);
  EXPECT_TRUE(answer.hadError);

  // Each refusal shows the reason for the letter now expected.
  bool sawDeterminer = false;
  bool sawEnding = false;
  const ReasonLines determiner =
      ExplainLetter(program->tables, cell, {.preposition = "mit"}, LetterKind::Determiner);
  const ReasonLines ending =
      ExplainLetter(program->tables, cell, {.preposition = "mit"}, LetterKind::Ending);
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
                          .caseIndex = Case::Nominative,
                          .articleTypeIndex = ArticleType::Definite,
                          .genderColumn = GenderColumn::Neuter,
                          .number = Number::Singular};
  ask(q);
  terminal.type("dx").press(ExtendedKey(scan::F10));
  const Answer answer = TakeAnswer(program->drill, program->settings.options.soundBeep());
  ASSERT_EQ(answer.end, AnswerEnd::Shown);
  EXPECT_DOUBLE_EQ(coach->questionFinished(program->drill, answer), 4);
  const ReasonLines whole =
      ExplainAnswer(program->tables, {.genderColumn = GenderColumn::Neuter}, {});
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

// A question open across midnight is timed from its display, not from the
// day's clock starting again.
TEST_F(CoachMode, AQuestionOpenAcrossMidnightKeepsItsSeconds) {
  start();
  screen.pause(23 * 3600 + 59 * 60 + 58 - screen.secondsSinceMidnight());  // to 23:59:58
  ask({.nounIndex = 9,
       .adjectiveIndex = 10,
       .caseIndex = Case::Nominative,
       .articleTypeIndex = ArticleType::Definite,
       .genderColumn = GenderColumn::Neuter,
       .number = Number::Singular});
  // A key's delay counts from the last key taken: none yet.
  terminal.press(ExtendedKey(scan::F10), terminal.elapsed() + 4.3);
  const Answer answer = TakeAnswer(program->drill, false);
  ASSERT_EQ(answer.end, AnswerEnd::Shown);
  coach->questionFinished(program->drill, answer);
  ASSERT_LT(screen.secondsSinceMidnight(), 3);
  const std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].ends_with("\t0\t1\t4.3")) << lines[1];
}

// A wrong letter stays counted when the same phrase is shown again after a
// menu: the question was not typed without one.
TEST_F(CoachMode, AWrongLetterBeforeAMenuStillCounts) {
  start();
  ASSERT_TRUE(coach->drawQuestion(program->drill));
  DrawDrillScreen(screen);
  show();
  const Phrase p = phrase();
  terminal.type("#").press(ExtendedKey(scan::F2)).type("\x1b");
  const Answer menu = TakeAnswer(program->drill, program->settings.options.soundBeep());
  ASSERT_EQ(menu.end, AnswerEnd::Menu);
  ASSERT_FALSE(DrawsNewPhrase(MenuBar(program->menu, menu.menuItem)));
  show();
  terminal.type(p.article + p.ending);
  const Answer answer = TakeAnswer(program->drill, program->settings.options.soundBeep());
  ASSERT_EQ(answer.end, AnswerEnd::Completed);
  coach->questionFinished(program->drill, answer);
  const std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("\t1\t0\t"), std::string::npos) << lines[1];
}

// Coach mode says that it is on, on the drill screen for the whole run and
// in the title window with what the run has before it.
TEST_F(CoachMode, ARunStartsSayingCoachModeWithTheCellsDueAndNew) {
  fs::create_directories(fs::path(historyPath()).parent_path());
  std::ofstream(historyPath())
      << kHistoryHeader
      << "\n"
      // a miss yesterday: due today
      << "2026-11-30T12:00:00Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t1\t0\t2.0\n"
      // right yesterday and today: due on later days
      << "2026-11-30T12:00:00Z\tkein\tacc\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n"
      << "2026-12-01T08:00:00Z\tkein\tdat\tn\tKind\tnett\tkeinem netten\t0\t0\t2.0\n";
  start();
  DrawDrillScreen(screen);
  // 176 cells of the article types and 12 without a determiner.
  EXPECT_EQ(coach->runStarted(program->drill),
            (std::vector<std::string>{"Coach mode", "1 due today, 185 new"}));
  EXPECT_EQ(screen.text(0, 2, 67, 12), " Coach mode ");
  EXPECT_EQ(screen.cell(0, 2, 68), (Cell{'C', 15, 2}));
  // With the nominative alone, what this run can draw.
  program->settings.CaseSelection = "1000";
  EXPECT_EQ(coach->runStarted(program->drill)[1], "1 due today, 46 new");

  terminal.type(" ");
  ShowTitleScreen(screen, PageRole::Drill, coach->runStarted(program->drill));
  const Page& shown = terminal.frames().back().page;
  EXPECT_EQ(PageText(shown, 8, 50, 10), "Coach mode");
  EXPECT_EQ(PageText(shown, 10, 50, 19), "1 due today, 46 new");
  EXPECT_EQ(shown[CellIndex(8, 50)].fg, 10);
  EXPECT_EQ(PageText(shown, 2, 67, 12), " Coach mode ");
}

// After a wrong letter no praise word stands on the flag row, where the
// design has "Gut!": the reason on rows 23 and 24 says what happened.
TEST_F(CoachMode, NoPraiseWordAfterAWrongLetter) {
  start();
  DrawDrillScreen(screen);
  screen.setColor(Palette::FlagRow);
  const double before = terminal.elapsed();
  EXPECT_FALSE(ShowFeedback(program->drill, true));
  EXPECT_EQ(screen.text(0, 21, 1, 80), std::string(80, ' '));
  EXPECT_EQ(terminal.elapsed(), before);
  EXPECT_EQ(program->counters.totallyCorrect, 0);
}

TEST_F(CoachMode, AKeyEndsThePraiseFlagAndIsNeverJudged) {
  start();
  DrawDrillScreen(screen);
  screen.setColor(Palette::FlagRow);
  program->settings.options.FlagSpeed = 1;  // 132 steps of 25 ms
  terminal.pressDuringPause(Key(1, 'q'), 1.5);
  EXPECT_TRUE(ShowFeedback(program->drill, false));
  EXPECT_LT(terminal.elapsed(), 1.6);
  EXPECT_TRUE(screen.readKey().empty());
  EXPECT_EQ(program->counters.totallyCorrect, 1);
  EXPECT_EQ(program->counters.totalKeystrokes, 0);
}

// A learner who plays coach mode through RunProgram: a key for the title,
// the evaluation and the map, exitKey at the exit box, and each question's
// answer, begun with a wrong letter where missed says so.
class Learner {
 public:
  explicit Learner(CoachMode& test) : test_(test) {
    test_.terminal.onIdle([this] { act(); });
  }
  virtual ~Learner() = default;
  Learner(const Learner&) = delete;
  Learner& operator=(const Learner&) = delete;

 protected:
  virtual std::string exitKey() = 0;
  // Whether the question of the cell on screen is missed.
  virtual bool missed(int cell, const Page& shown) = 0;
  // Typed after each answer.
  virtual void answered() {}
  CoachMode& test_;

 private:
  void act() {
    const Page& shown = test_.terminal.lastFrame();
    if (PageText(shown, 8, 22, 18) == "Exit from program.") {
      test_.terminal.type(exitKey());
    } else if (PageText(shown, 15, 39, 2).find_first_not_of(' ') == std::string::npos ||
               PageText(shown, 14, 49, 28).find('_') == std::string::npos) {
      test_.terminal.type(" ");  // the title, the evaluation or the map
    } else {
      const CurrentQuestion& q = test_.program->question;
      const Phrase p = CurrentPhrase(test_.program->tables, q);
      const int cell = DenseIndex({q.articleTypeIndex, q.caseIndex, q.genderColumn});
      test_.terminal.type((missed(cell, shown) ? "#" : "") + p.article + p.ending);
      answered();
    }
  }
};

// Misses every cell of the dative the first time it is asked on a day, and
// leaves at the exit box.
class MissingLearner : public Learner {
 public:
  using Learner::Learner;
  void newDay() { missedToday_.clear(); }

 private:
  std::string exitKey() override { return "y"; }
  bool missed(int cell, const Page&) override {
    return CellAt(cell).caseIndex == Case::Dative && missedToday_.insert(cell).second;
  }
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

// A learner who answers every question right and leaves at the exit box,
// keeping each phrase as it stood on the panel.
class PhraseReader : public Learner {
 public:
  using Learner::Learner;
  std::vector<std::string> phrases;

 private:
  std::string exitKey() override { return "y"; }
  bool missed(int, const Page& shown) override {
    // From the leftmost column a long phrase starts at, trimmed.
    auto trimmed = [&](int row) {
      std::string text = PageText(shown, row, 46, 31);
      text.erase(text.find_last_not_of(' ') + 1);
      return text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    };
    phrases.push_back(trimmed(14) + "|" + trimmed(16));
    return false;
  }
};

// A learner's own words, three nouns and two adjectives: the run draws
// only them, each noun in its case's form with the adjective that fits it
// and a preposition of its kind, and the history names them as shown. The
// letter (Brief), of a kind neither adjective names, is never drawn.
TEST_F(CoachMode, ARunDrawsTheLearnersOwnWords) {
  words = FewLearnerWords();
  PhraseReader learner(*this);
  start();
  EXPECT_THROW(RunProgram(*program), ProgramExit);
  ASSERT_EQ(learner.phrases.size(), 20u);
  // Each phrase as the panel shows it before it is typed: a preposition of
  // the noun's kind or none, the determiner's blanks, the adjective that
  // fits the noun with its ending's, then the noun.
  const std::set<std::string> catPrepositions = {"", "f\x81r", "ohne", "mit", "von"};
  const std::set<std::string> rainPrepositions = {"", "bei", "trotz", "wegen"};
  for (const std::string& phrase : learner.phrases) {
    SCOPED_TRACE(phrase);
    const bool cat = phrase.find("Katze") != std::string::npos;
    const std::string adjective = cat ? "klein" : "kalt";
    EXPECT_NE(phrase.find(cat ? "Katze" : "Regen"), std::string::npos);
    const std::size_t at = phrase.find(adjective + "_");
    ASSERT_NE(at, std::string::npos);
    std::string before = phrase.substr(0, at);
    if (!before.empty() && before.back() == ' ') before.pop_back();
    // What stands before the determiner's blanks.
    const std::string preposition = before.substr(0, before.find('_'));
    std::string word = preposition;
    if (!word.empty() && word.back() == ' ') word.pop_back();
    EXPECT_TRUE((cat ? catPrepositions : rainPrepositions).contains(word)) << word;
  }
  const std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 21u);
  std::set<std::string> shownNouns;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = lines[i].find('\t', start)) != std::string::npos;
         start = tab + 1) {
      fields.push_back(lines[i].substr(start, tab - start));
    }
    shownNouns.insert(fields[4]);
    EXPECT_TRUE(fields[5] == "klein" || fields[5] == "kalt") << lines[i];
    // Only the masculine Regen is drilled without a determiner.
    if (fields[1] == "(none)") {
      EXPECT_EQ(fields[3], "m") << lines[i];
    }
  }
  for (const std::string& noun : shownNouns) {
    EXPECT_TRUE(noun == "Katze" || noun == "Katzen" || noun == "Regen" || noun == "Regens") << noun;
  }
}

// A week of daily runs. A miss comes back within the run, eight to ten
// questions later, and is due the next day, where the draw takes the due
// cells before any cell not yet asked.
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
    // A miss comes back after eight to ten other questions.
    for (std::size_t i = 0; i < today.size(); ++i) {
      if (!today[i].miss || i + 11 > today.size()) continue;
      std::size_t again = i + 1;
      while (again < today.size() && today[again].cell != today[i].cell) ++again;
      EXPECT_GE(again - i, 9u) << today[i].cell;
      EXPECT_LE(again - i, 11u) << today[i].cell;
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

// A line of the history as this test reads it: its cell, whether it was
// answered without a wrong letter, its moment and its day (the zone is UTC).
struct LineCell {
  int cell;
  bool clean;
  std::int64_t time;
  std::int64_t day;
};
LineCell ReadLine(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  int type = 0;
  for (int t = 1; t <= kCoachRows; ++t) {
    if (fields[1] == NamesOfArticleType(t).label) type = t;
  }
  const int caseIndex = 1 + static_cast<int>(std::string("nomaccdatgen").find(fields[2]) / 3);
  const int column = fields[3] == "m" ? 1 : fields[3] == "f" ? 2 : fields[3] == "n" ? 3 : 4;
  const std::string& t = fields[0];
  const std::int64_t day = DaysFromCivil(
      {std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2))});
  const std::int64_t time = day * 86400 + std::stoi(t.substr(11, 2)) * 3600 +
                            std::stoi(t.substr(14, 2)) * 60 + std::stoi(t.substr(17, 2));
  return {DenseIndex(CellAt(type, caseIndex, column)), fields[7] == "0" && fields[8] == "0", time,
          day};
}

// The boxes and due days as this test works them out from the history, by
// the rule a learner is told: a first right answer to box 2, a miss or F10
// to 1, a right answer one box up (the map's marks); a miss due the next
// day, a right answer on the day the memory model's recall of it falls to
// 0.92 (whole days, at least one). The model's formulas are pinned on
// their own; how this test feeds them (Good for a right answer, Again for a
// miss, the same day's rule for a second question on one calendar day) is
// the rule itself.
struct ScheduleModel {
  static constexpr double kTarget = 0.92;
  MemoryModel model;
  std::array<int, kGrammarCells> box{};
  std::array<Memory, kGrammarCells> memory{};
  std::array<std::int64_t, kGrammarCells> time{};
  std::array<std::int64_t, kGrammarCells> day{};
  std::array<std::int64_t, kGrammarCells> dueDay{};
  void take(const LineCell& line) {
    const int cell = line.cell;
    const Grade grade = line.clean ? Grade::Good : Grade::Again;
    memory[cell] = box[cell] == 0 ? model.first(grade)
                                  : model.review(memory[cell], recall(cell, line.time),
                                                 day[cell] == line.day, grade);
    int& b = box[cell];
    b = !line.clean ? 1 : b == 0 ? 2 : std::min(b + 1, 5);
    const std::int64_t wait = std::llround(model.interval(memory[cell].stability, kTarget));
    dueDay[cell] = line.day + (line.clean ? std::max<std::int64_t>(wait, 1) : 1);
    time[cell] = line.time;
    day[cell] = line.day;
  }
  double recall(int cell, std::int64_t at) const {
    return model.recall(static_cast<double>(at - time[cell]) / 86400, memory[cell].stability);
  }
  bool due(int cell, std::int64_t today) const { return box[cell] > 0 && dueDay[cell] <= today; }
};

// A learner who plays coach mode every day, two or three runs on some days
// (N at the exit box between them). It misses the first question of every
// fifth cell, every seventeenth question it is asked, and the last two of a
// run that another follows on the same day; a key ends each praise flag.
class MonthLearner : public Learner {
 public:
  using Learner::Learner;
  int runsLeft = 0;
  // Where each run's history lines and frames end.
  std::vector<std::size_t> runLines;
  std::vector<std::size_t> runFrames;

 private:
  std::string exitKey() override {
    runLines.push_back(test_.historyLines().size());
    runFrames.push_back(test_.terminal.frames().size());
    return --runsLeft > 0 ? "n" : "y";
  }
  bool missed(int cell, const Page& shown) override {
    // The last two questions before another run of the day are missed:
    // they are due the next day, not in that run.
    const bool lastOfRun = runsLeft > 1 && std::stoi(PageText(shown, 15, 38, 3)) >= 19;
    const bool first = asked_.insert(cell).second;
    return (cell % 5 == 0 && first) || ++questions_ % 17 == 0 || lastOfRun;
  }
  void answered() override { test_.terminal.pressDuringPause(Key(1, ' '), 0.01); }

  std::set<int> asked_;
  int questions_ = 0;
};

// December on a fixed clock, each day's program started at 09:00, with the
// DER-words, ein and kein on (64 cells, so that a day's questions can hold
// what falls due). After every run the map shows, mark by mark, the boxes
// the rule gives (a first right answer in box 2), and how many cells are
// still due today; each run takes first the due cell the learner is
// likeliest to have forgotten; a later run of a day starts afresh, without
// the misses of the run before, which wait for the next day; and what is
// due in the morning, from every box, is asked that day.
TEST_F(CoachMode, AMonthOfDailyRunsDrawsWhatIsDueFromEveryBoxAndEachRunAfresh) {
  std::ofstream(folder / "adjdef") << "1111\r\n1111\r\n11110000000\r\n111\r\n .5 \r\n";
  const GrammarTables tables = LoadedGrammarTables();
  const std::vector<int> allowed = AllowedCells(words, {"1111", "1111", "11110000000"});
  const std::int64_t firstDay = DaysFromCivil({2026, 12, 1});
  constexpr int kDays = 31;
  MonthLearner learner(*this);
  ScheduleModel model;
  // The learner played before: eight cells of the indefinite article were
  // answered right five times in November, the last 18 days before the
  // month begins, and are in box 5.
  {
    fs::create_directories(fs::path(historyPath()).parent_path());
    std::ofstream history(historyPath());
    history << kHistoryHeader << '\n';
    for (int daysBefore : {40, 39, 36, 29, 18}) {
      for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= 3; ++c) {
          if (c * 3 + g > 11) continue;
          FinishedQuestion q{.question = {.cell = CellAt(3, c, g), .noun = 1, .adjective = 1},
                             .noun = "Mann",
                             .adjective = "gut",
                             .answer = "ein guter",
                             .time = (firstDay - daysBefore) * 86400 + 18 * 3600};
          history << HistoryLine(q);
        }
      }
    }
  }
  std::size_t linesRead = 1;  // the header
  for (const std::string& line : historyLines()) {
    if (line == kHistoryHeader) continue;
    model.take(ReadLine(line));
    ++linesRead;
  }
  std::array<int, 6> dueDrawn{};
  int dueDays = 0;
  int runsWithDue = 0;
  int laterRuns = 0;
  int stillDueShown = 0;
  bool sawFirstRightInBoxTwo = false;

  for (int d = 0; d < kDays; ++d) {
    SCOPED_TRACE(d);
    const std::int64_t today = firstDay + d;
    day = today * 86400 + 9 * 3600 - static_cast<std::int64_t>(terminal.elapsed());
    learner.runsLeft = d % 9 == 4 ? 3 : d % 4 == 1 ? 2 : 1;
    const std::size_t firstRun = learner.runLines.size();
    // What is due this morning, by box.
    std::set<int> dueThisMorning;
    std::map<int, int> morningBox;
    for (int cell : allowed) {
      if (model.due(cell, today)) {
        dueThisMorning.insert(cell);
        morningBox[cell] = model.box[cell];
      }
    }
    start();
    EXPECT_THROW(RunProgram(*program), ProgramExit);
    const std::vector<std::string> lines = historyLines();

    std::set<int> askedToday;
    std::set<int> missedLastInRunBefore;
    for (std::size_t run = firstRun; run < learner.runLines.size(); ++run) {
      // The cells due as the run begins, and its questions.
      std::set<int> dueAtStart;
      for (int cell : allowed) {
        if (model.due(cell, today)) dueAtStart.insert(cell);
      }
      std::vector<LineCell> questions;
      for (; linesRead < learner.runLines[run]; ++linesRead) {
        const LineCell read = ReadLine(lines[linesRead]);
        if (questions.empty() && !dueAtStart.empty()) {
          // The first question: a due cell, none of them recalled worse.
          ++runsWithDue;
          ASSERT_TRUE(dueAtStart.count(read.cell)) << "run " << run;
          for (int cell : dueAtStart) {
            EXPECT_GE(model.recall(cell, read.time), model.recall(read.cell, read.time) - 1e-9)
                << "cell " << cell << " before " << read.cell;
          }
        }
        // A later run of the day starts afresh: the misses that ended the
        // run before are due tomorrow, and asked in it only as any cell is
        // when nothing is due or new.
        if (run > firstRun && missedLastInRunBefore.count(read.cell)) {
          for (int cell : allowed) {
            EXPECT_FALSE(model.box[cell] == 0 || model.due(cell, today))
                << "cell " << read.cell << " asked again before " << cell;
          }
        }
        model.take(read);
        questions.push_back(read);
        askedToday.insert(read.cell);
      }
      ASSERT_EQ(questions.size(), 20u);
      if (run > firstRun) ++laterRuns;
      missedLastInRunBefore = {questions[18].cell, questions[19].cell};
      // The map after the run shows the boxes the rule gives, mark by mark,
      // and what is still due today.
      const Page* map = nullptr;
      for (std::size_t f = run == 0 ? 0 : learner.runFrames[run - 1]; f < learner.runFrames[run];
           ++f) {
        const Page& page = terminal.frames()[f].page;
        if (PageText(page, 1, 35, 12) == "Your endings") map = &page;
      }
      ASSERT_NE(map, nullptr);
      for (int cell = 0; cell < kGrammarCells; ++cell) {
        const GrammarCell c = CellAt(cell);
        if (!IsCell(c)) continue;
        const int type = IndexOf(c.articleType);
        const int row = type <= 2 ? 3 + type : 4 + type;
        const int col =
            15 + (IndexOf(c.caseIndex) - 1) * 17 + (IndexOf(c.genderColumn) - 1) * 4 +
            static_cast<int>(
                tables.AdjectiveEnding(c.articleType, c.caseIndex, c.genderColumn).size());
        const char mark = PageText(*map, row, col, 1)[0];
        ASSERT_EQ(mark, model.box[cell] == 0 ? '\xFA' : static_cast<char>('0' + model.box[cell]))
            << "cell " << cell << " after run " << run;
        sawFirstRightInBoxTwo = sawFirstRightInBoxTwo || mark == '2';
      }
      int stillDue = 0;
      for (int cell : allowed) stillDue += model.due(cell, today) ? 1 : 0;
      const std::string row23 = PageText(*map, 23, 4, 60);
      if (stillDue > 0) {
        ++stillDueShown;
        EXPECT_EQ(
            row23.substr(0, row23.find_last_not_of(' ') + 1),
            std::to_string(stillDue) + " still due today: N at the exit box goes on with them");
      } else {
        EXPECT_EQ(row23, std::string(60, ' '));
      }
    }
    // Whatever was due this morning is asked today, from every box, while
    // the day's questions can hold it.
    if (!dueThisMorning.empty() && dueThisMorning.size() <= 12) {
      ++dueDays;
      for (int cell : dueThisMorning) {
        EXPECT_TRUE(askedToday.count(cell)) << "cell " << cell << " due on day " << d;
      }
    }
    for (int cell : dueThisMorning) {
      if (askedToday.count(cell)) ++dueDrawn[static_cast<std::size_t>(morningBox[cell])];
    }
  }
  for (int box = 1; box <= 5; ++box) EXPECT_GT(dueDrawn[static_cast<std::size_t>(box)], 0) << box;
  EXPECT_TRUE(sawFirstRightInBoxTwo);
  EXPECT_GE(dueDays, 20);
  EXPECT_GE(runsWithDue, 25);
  EXPECT_GE(laterRuns, 5);
  EXPECT_GE(stillDueShown, 1);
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
