#include "coach_history.h"

#include <stdlib.h>

#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "coach/boxes.h"
#include "coach/calendar.h"
#include "coach/history.h"
#include "coach/question_draw.h"
#include "console/random.h"
#include "drill/phrase.h"
#include "grammar/grammar_tables.h"

namespace el::bench {
namespace {

constexpr int kRunQuestions = 20;
constexpr std::int64_t kSecondsPerDay = 86400;
// The chance in a hundred that the learner misses a cell in each box: the
// higher the box, the better the cell is known.
constexpr std::array<int, kTopBox + 1> kMissPercent = {60, 40, 25, 15, 10, 5};

struct RunStart {
  int day = 0;     // counted from the history's first day
  int second = 0;  // of that day
};

// When the learner sits down: on four days in five, one to three runs in
// the evening, a quarter of an hour apart.
std::vector<RunStart> LearnerRuns(int questions, Random& random, int& days) {
  std::vector<RunStart> runs;
  days = 0;
  for (int planned = 0; planned < questions; ++days) {
    if (random.draw(5) == 1) continue;
    const int count = random.draw(3);
    for (int run = 0; run < count && planned < questions; ++run) {
      runs.push_back({days, 18 * 3600 + run * 900 + random.draw(600)});
      planned += kRunQuestions;
    }
  }
  return runs;
}

}  // namespace

void WriteLearnerHistory(const std::filesystem::path& file, int questions, std::int64_t now) {
  GrammarTables tables;
  LoadGrammarTables(tables);
  Random random;
  random.seed(1);  // the same history every time
  int days = 0;
  const std::vector<RunStart> runs = LearnerRuns(questions, random, days);
  const std::int64_t firstDay = now / kSecondsPerDay - days - 1;

  const Selections everything{"1111", "1111", "11111111111"};
  CellBoxes boxes;
  std::string text(kHistoryHeader);
  text += '\n';
  int written = 0;
  for (const RunStart& run : runs) {
    QuestionDraw draw;
    std::int64_t time = (firstDay + run.day) * kSecondsPerDay + run.second;
    for (int q = 0; q < kRunQuestions && written < questions; ++q, ++written) {
      const std::optional<CoachQuestion> next =
          draw.next(tables, everything, boxes, LocalDay(time), random);
      if (!next) throw std::runtime_error("the coach drew no question for the history");
      const int cell = DenseIndex(next->cell);
      const bool shown = random.draw(40) == 1;
      const bool missed = shown || random.draw(100) <= kMissPercent[boxes[cell].box];
      const int wrong = shown ? random.draw(2) - 1 : missed ? random.draw(3) : 0;
      const double seconds = 1.5 + random.draw(120) / 10.0;
      time += static_cast<std::int64_t>(seconds) + 2;
      const Phrase phrase = CurrentPhrase(tables, {.nounIndex = next->noun,
                                                   .adjectiveIndex = next->adjective,
                                                   .caseIndex = next->cell.caseIndex,
                                                   .articleTypeIndex = next->cell.articleType,
                                                   .genderColumn = next->cell.genderColumn,
                                                   .number = next->number});
      const std::string answer = AnswerText(phrase);
      text += HistoryLine(tables, {.question = *next,
                                   .noun = phrase.noun,
                                   .adjective = phrase.adjective,
                                   .answer = answer,
                                   .wrong = wrong,
                                   .shown = shown,
                                   .seconds = seconds,
                                   .time = time});
      boxes.record(cell, time, !missed);
      draw.finished(*next, missed, random);
    }
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;

  const History read = ReadHistory(file.string(), tables, now);
  if (read.problem || read.skipped != 0 || static_cast<int>(read.entries.size()) != questions) {
    throw std::runtime_error(
        "the learner's history does not read back whole: " + std::to_string(read.entries.size()) +
        " lines read, " + std::to_string(read.skipped) + " skipped");
  }
}

CoachStates::CoachStates(int longHistoryQuestions, std::int64_t now)
    : longQuestions_(longHistoryQuestions) {
  std::string pattern = (std::filesystem::temp_directory_path() / "el-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  longFile_ = root_ / "long-history.tsv";
  WriteLearnerHistory(longFile_, longHistoryQuestions, now);
}

CoachStates::~CoachStates() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string CoachStates::newState() {
  const std::filesystem::path state = root_ / ("state-" + std::to_string(++states_));
  std::filesystem::create_directories(historyIn(state.string()).parent_path());
  return state.string();
}

std::string CoachStates::headerOnly() {
  const std::string state = newState();
  std::ofstream(historyIn(state), std::ios::binary) << kHistoryHeader << '\n';
  return state;
}

std::string CoachStates::longHistory() {
  const std::string state = newState();
  std::filesystem::copy_file(longFile_, historyIn(state));
  return state;
}

}  // namespace el::bench
