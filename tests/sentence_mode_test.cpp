#include "sentence/sentence_mode.h"

#include <gtest/gtest.h>
#include <stdlib.h>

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
#include "console/program_exit.h"
#include "sentence/sentence_draw.h"
#include "sentence/sentence_entry.h"
#include "sentence/sentence_instructions.h"
#include "support/coach_zone.h"
#include "support/learner_terminal.h"

namespace el {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kFirstDay = 20423;  // 2025-12-01

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The lengths of the runs of blanks on a row, left to right.
std::vector<int> BlankRuns(const std::string& row) {
  std::vector<int> runs;
  for (std::size_t at = row.find('_'); at != std::string::npos; at = row.find('_', at)) {
    const std::size_t end = row.find_first_not_of('_', at);
    runs.push_back(static_cast<int>((end == std::string::npos ? row.size() : end) - at));
    at = end == std::string::npos ? row.size() : end;
  }
  return runs;
}

// Sentence mode over the scripted terminal: its history in a folder of its
// own, the clock standing at 09:00 of a day and running with the
// terminal's virtual time.
struct SentenceModeTest : ::testing::Test {
  FixedZone zone{"UTC0"};
  LearnerTerminal terminal;
  TextScreen screen{terminal};
  fs::path folder;
  std::int64_t day = kFirstDay * 86400 + 9 * 3600;
  GrammarTables tables = LoadedGrammarTables();
  Vocabulary words = BuiltInVocabulary();
  std::optional<SentenceMode> mode;
  std::optional<Program> program;

  SentenceModeTest() {
    std::string pattern = (fs::temp_directory_path() / "el-sentences-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~SentenceModeTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string historyPath() const { return (folder / "state/endungslehrer/history.tsv").string(); }

  void start() {
    program.reset();
    mode.emplace(tables, words, HistoryLocationFrom((folder / "state").c_str(), nullptr),
                 [this] { return day + static_cast<std::int64_t>(terminal.elapsed()); });
    program.emplace(screen, *mode);
    program->files.settings = (folder / "adjdef").string();
    program->files.manual = (folder / "adjmanua.doc").string();
  }

  std::vector<std::string> historyLines() const {
    std::ifstream in(historyPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// A learner who reads each screen: a question's sentence is answered part by
// part, now and then with a part ended too early, a letter of another
// case's form, or a letter typed past the end of a part; every refused key
// is checked on the screen it leaves, as is every sentence as it is first
// shown, and every page of the map.
class SentenceLearner {
 public:
  explicit SentenceLearner(SentenceModeTest& test) : test_(test) {
    test_.terminal.onIdle([this] { act(); });
  }
  int runsLeft = 1;
  int questions = 0;
  int refused = 0;
  int caseMisses = 0;
  int casePages = 0;
  // Each deciding word asked, under the case it decides (in and neben
  // decide two).
  std::set<std::pair<int, std::string>> decidersAsked;

 private:
  std::string row(int r, int col = 1, int length = kColumns) const {
    return PageText(test_.terminal.lastFrame(), r, col, length);
  }

  void act() {
    if (row(8, 22, 18) == "Exit from program.") {
      test_.terminal.type(--runsLeft > 0 ? "n" : "y");
      return;
    }
    if (row(1).find("Your cases") != std::string::npos) checkCasesPage();
    if (!pending_.empty()) {
      checkRefusal();
      test_.terminal.type(pending_.front());
      pending_.erase(pending_.begin());
      return;
    }
    if (row(kSentenceRow, 5, kSentenceWidth).find('_') == std::string::npos ||
        row(14).find("Question") == std::string::npos) {
      test_.terminal.type(" ");  // the title, the evaluation or the map
      return;
    }
    startQuestion();
  }

  // A new sentence: its blanks, the case not named, and the keys to type.
  void startQuestion() {
    const Sentence& s = test_.mode->sentence();
    const SentenceCell& cell = test_.mode->cell();
    sentence_ = s;
    ++questions;
    decidersAsked.insert({IndexOf(cell.grammaticalCase), std::string(s.decidingWord)});
    // The hint row names no case, nor does any other (Kollegen. ends in
    // gen., so the sentence's own row is searched for names only).
    for (int r = 13; r <= 17; ++r) {
      for (const CaseNames& names : kCaseNames) {
        if (r != kSentenceRow) {
          EXPECT_EQ(row(r).find(names.abbreviation), std::string::npos) << row(r);
        }
        EXPECT_EQ(row(r).find(names.name), std::string::npos) << row(r);
      }
    }
    std::vector<int> expected;
    const int width = DeterminerBlankWidth(test_.tables, cell.articleType);
    if (width > 0) expected.push_back(width);
    expected.push_back(kEndingBlankWidth);
    EXPECT_EQ(BlankRuns(row(kSentenceRow)), expected) << row(kSentenceRow);

    // Every fourth question goes wrong, in turn each way a key can: the
    // determiner ended too early, a letter past the ending's end, and a
    // letter of another case's ending.
    const std::string& d = s.determiner;
    // Where the article type has forms, even none of them is ended with a
    // key (the plural of ein).
    const std::string before = width > 0 ? d + " " : "";
    std::string first;
    std::string rest;
    const int way = questions % 4 == 0 ? questions / 4 % 3 : -1;
    if (way == 0 && d.size() > 1) {
      first = d.substr(0, d.size() - 1) + "\r";
      rest = d.substr(d.size() - 1) + "\r" + s.ending + " ";
    } else if (way == 1) {
      first = before + s.ending + "x";
      rest = " ";
    } else if (way == 2 && !OtherCaseEnding(cell).empty()) {
      // Where another case's ending parts from this one: a letter of its
      // own, its end, or a letter past this one's end.
      const std::string& right = s.ending;
      const std::string other = OtherCaseEnding(cell);
      std::size_t i = 0;
      while (i < right.size() && i < other.size() && right[i] == other[i]) ++i;
      first = before + right.substr(0, i) + (i < other.size() ? other.substr(i, 1) : " ");
      rest = right.substr(i) + " ";
      expectCaseMiss_ = true;
    }
    if (first.empty()) {
      test_.terminal.type(before + s.ending + "\r");
      return;
    }
    test_.terminal.type(first);
    pending_.push_back(rest);
    ++refusalsToCheck_;
  }

  // An ending of another case of the cell, other than this one's.
  std::string OtherCaseEnding(const SentenceCell& cell) const {
    for (int c = 1; c <= kCases; ++c) {
      const std::string ending(
          test_.tables.AdjectiveEndings[IndexOf(*cell.articleType)][c][IndexOf(cell.gender)]);
      if (ending != sentence_.ending) return ending;
    }
    return {};
  }

  // The key just typed was refused: row 23 names the deciding word first.
  void checkRefusal() {
    if (refusalsToCheck_ == 0) return;
    --refusalsToCheck_;
    ++refused;
    const std::string reason = row(23, 3, kReasonWidth);
    EXPECT_TRUE(reason.starts_with(std::string(sentence_.reasonPrefix) + ": ")) << reason;
    EXPECT_NE(reason.find(sentence_.decidingWord), std::string::npos) << reason;
    EXPECT_NE(row(24, 3, kReasonWidth).find_first_not_of(' '), std::string::npos);
    if (expectCaseMiss_) ++caseMisses;
    expectCaseMiss_ = false;
  }

  // The second page: every deciding word asked so far with a box's mark.
  void checkCasesPage() {
    ++casePages;
    std::string page;
    for (int r = 2; r <= 15; ++r) page += row(r) + "\n";
    for (const auto& [c, word] : decidersAsked) {
      // The case's section: from its name to the next case's.
      const std::size_t from = page.find(" " + std::string(NamesOfCase(c).name) + " ");
      ASSERT_NE(from, std::string::npos) << page;
      const std::size_t to =
          c == kCases ? page.size() : page.find(" " + std::string(NamesOfCase(c + 1).name) + " ");
      const std::string section = page.substr(from, to - from);
      const std::size_t at = section.find(" " + word + " ");
      ASSERT_NE(at, std::string::npos) << word << "\n" << page;
      EXPECT_NE(std::string("12345").find(section[at + word.size() + 2]), std::string::npos)
          << word << "\n"
          << page;
    }
  }

  SentenceModeTest& test_;
  Sentence sentence_;
  std::vector<std::string> pending_;
  int refusalsToCheck_ = 0;
  bool expectCaseMiss_ = false;
};

// A week of daily runs on a fixed clock: no sentence names its case, no
// blank's width tells its form, every refused key names the deciding word,
// the map's second page shows each deciding word asked with its box, and
// each question is a line of the history ending in its deciding word.
TEST_F(SentenceModeTest, AWeekOfRunsNeverShowsTheCaseAndNamesEveryDecidingWord) {
  SentenceLearner learner(*this);
  for (int d = 0; d < 7; ++d) {
    SCOPED_TRACE(d);
    day = (kFirstDay + d) * 86400 + 9 * 3600 - static_cast<std::int64_t>(terminal.elapsed());
    learner.runsLeft = 1;
    start();
    EXPECT_THROW(RunProgram(*program), ProgramExit);
    EXPECT_EQ(learner.casePages, d + 1);
  }
  EXPECT_EQ(learner.questions, 7 * 20);
  EXPECT_GE(learner.refused, 30);
  EXPECT_GT(learner.caseMisses, 5);

  std::vector<std::string> lines = historyLines();
  ASSERT_EQ(lines.size(), 1u + 7 * 20);
  std::set<std::string> codes;
  for (const SentenceFrame& frame : SentenceFrames()) codes.insert(std::string(frame.historyCode));
  int withCaseMisses = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), 11u) << lines[i];
    const std::string code = fields[10].substr(0, fields[10].find(':'));
    EXPECT_TRUE(codes.contains(code)) << lines[i];
    if (fields[10].find(':') != std::string::npos) ++withCaseMisses;
  }
  // Each letter of another case's ending counted against the deciding word,
  // and perhaps some of the other wrong keys too.
  EXPECT_GE(withCaseMisses, learner.caseMisses);
  EXPECT_LE(withCaseMisses, learner.refused);
  // Coach mode reads none of these lines, and counts none as damaged.
  const Result<History> coach = ReadHistory(historyPath(), day + 86400);
  ASSERT_TRUE(coach);
  EXPECT_TRUE(coach->entries.empty());
  EXPECT_EQ(coach->skipped, 0);
}

}  // namespace
}  // namespace el

namespace el {
namespace {

// Whether a frame's hint row names a case.
bool NamesACase(const Page& page) {
  const std::string hints = PageText(page, 14, 5, 40);
  for (const CaseNames& names : kCaseNames) {
    if (hints.find(names.abbreviation) != std::string::npos) return true;
  }
  return false;
}

// F1's Instructions tell how this mode is played, page by page, in place of
// the drill's.
TEST_F(SentenceModeTest, InstructionsAreThisModesOwn) {
  start();
  terminal.type(" ").press(ExtendedKey(scan::F1)).press(ExtendedKey(scan::Down));
  terminal.press(Key(1, kEnter)).type("xx").press(Key(1, kEsc));
  terminal.press(Key(1, kEsc)).type("   y");
  EXPECT_THROW(RunProgram(*program), ProgramExit);

  std::vector<std::string> firstLines;
  for (const ScriptedTerminal::Frame& frame : terminal.frames()) {
    if (PageText(frame.page, 9, 33, 12) != "Instructions") continue;
    const std::string line = PageText(frame.page, 11, 4, 74);
    if (firstLines.empty() || firstLines.back() != line) firstLines.push_back(line);
  }
  for (std::size_t page = 0; page < SentenceInstructions().size(); ++page) {
    ASSERT_LT(page, firstLines.size());
    EXPECT_EQ(firstLines[page].substr(0, SentenceInstructions()[page][0].size()),
              SentenceInstructions()[page][0]);
  }
  EXPECT_EQ(firstLines.size(), SentenceInstructions().size());
}

// Show Case on F8's fifth row: the case on the hint row from the next
// sentence on, saved as the options line's fifth item; F2 gives the
// sentence's English beside its words.
TEST_F(SentenceModeTest, TheCaseHintIsAnOptionOnF8SavedWithTheOthersAndF2GivesTheEnglish) {
  std::ofstream(folder / "adjdef") << "1111\r\n1111\r\n11111111111\r\n111\r\n .5 \r\n";
  start();
  terminal.type(" ").press(ExtendedKey(scan::F8));
  for (int i = 0; i < 4; ++i) terminal.press(ExtendedKey(scan::Down));
  terminal.type(" ").press(Key(1, kEsc)).press(ExtendedKey(scan::F2)).press(Key(1, kEsc));
  terminal.press(Key(1, kEsc)).type("   y");
  EXPECT_THROW(RunProgram(*program), ProgramExit);

  std::vector<std::size_t> withCase;
  bool sawEnglish = false;
  const std::vector<ScriptedTerminal::Frame>& frames = terminal.frames();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (NamesACase(frames[i].page)) withCase.push_back(i);
    const std::string dictionary = PageText(frames[i].page, 6, 13, 7);
    if (dictionary == "SENT.: " &&
        PageText(frames[i].page, 6, 20, 40).find_first_not_of(' ') != std::string::npos) {
      sawEnglish = true;
      EXPECT_FALSE(withCase.empty()) << "F2 came after the hint was on";
    }
  }
  ASSERT_FALSE(withCase.empty());
  // The panel's fifth row was drawn before any case was shown.
  bool panelHadFifthRow = false;
  for (std::size_t i = 0; i < withCase.front(); ++i) {
    if (PageText(frames[i].page, 7, 68, 10) == "Show Case ") panelHadFifthRow = true;
  }
  EXPECT_TRUE(panelHadFifthRow);
  EXPECT_TRUE(sawEnglish);
  const std::string abbreviation(NamesOfCase(IndexOf(mode->cell().grammaticalCase)).abbreviation);
  EXPECT_NE(PageText(frames[withCase.back()].page, 14, 5, 40).find(abbreviation),
            std::string::npos);
  std::ifstream in(folder / "adjdef", std::ios::binary);
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(saved, "1111\r\n1111\r\n11111111111\r\n11101\r\n .5 \r\n");
}

}  // namespace
}  // namespace el
