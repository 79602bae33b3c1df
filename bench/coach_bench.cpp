#include "coach_bench.h"

#include <stdlib.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "coach/boxes.h"
#include "coach/history.h"
#include "coach/question_draw.h"
#include "coach_bench.h"
#include "console/random.h"
#include "drill/feedback_flag.h"
#include "drill/phrase.h"
#include "drill_bench.h"
#include "figures.h"
#include "grammar/grammar_tables.h"
#include "session_measures.h"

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
  const Vocabulary words = BuiltInVocabulary();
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
          draw.next(tables, words, everything, boxes, time, random);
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
                                                   .number = next->number,
                                                   .words = &words,
                                                   .preposition = next->preposition});
      const std::string answer = AnswerText(phrase);
      text += HistoryLine({.question = *next,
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

  const Result<History> read = ReadHistory(file.string(), now);
  if (!read)
    throw std::runtime_error("the learner's history does not read back: " + read.problem());
  if (read->skipped != 0 || static_cast<int>(read->entries.size()) != questions) {
    throw std::runtime_error(
        "the learner's history does not read back whole: " + std::to_string(read->entries.size()) +
        " lines read, " + std::to_string(read->skipped) + " skipped");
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

namespace {

// How much longer the start may take with the long history than without.
constexpr double kLongHistoryAllowanceMs = 30;
// The rows of the bottom band where a refused letter's reason stands.
constexpr int kFirstReasonRow = 23;
constexpr int kLastReasonRow = 24;
// The system calls that write to a descriptor.
constexpr char kWriteCalls[] = "trace=write,writev,pwrite64,pwritev,pwritev2";

// "coach mode with a 100,000-line history"
std::string WithHistory(const char* article, int questions) {
  std::string digits = std::to_string(questions);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return std::string("coach mode with ") + article + " " + digits + "-line history";
}

// The screen outside the reason's rows.
std::vector<std::string> RowsAroundReason(const PtySession& session) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) {
    if (row < kFirstReasonRow || row > kLastReasonRow) rows.push_back(session.rowText(row));
  }
  return rows;
}

// After the twentieth question, or after ESC: the results and, in coach
// mode, the map of endings, up to the exit question.
void PassEvaluation(PtySession& session, bool coach) {
  PassResults(session);
  if (coach) PassEndingsMap(session);
  WaitForExitQuestion(session);
}

// The question is over and the next one shown; after the twentieth, the
// exit is declined and a new run starts from its title.
void NextQuestion(PtySession& session, int number, bool coach) {
  if (number % 20 == 0) {
    PassEvaluation(session, coach);
    session.send("n");
    PassTitle(session);
  } else {
    WaitForQuestion(session, number % 20 + 1);
  }
}

// Whether the question of the number is over: the next one waits for its
// first letter, or after the twentieth the results are shown.
bool MovedOn(PtySession& session, int number) {
  if (number % 20 == 0) return session.text(9, 25, 27) == "Results of Practice Session";
  const std::string next = std::to_string(number % 20 + 1);
  return session.text(15, 41 - static_cast<int>(next.size()), static_cast<int>(next.size())) ==
             next &&
         session.text(14, 49, 4) == "___ ";
}

// An answer typed without a wrong letter, in coach mode, where a key ends
// the praise flag and the question with it: the praise word's pause is cut
// short, and then the flag or the pause after it, unless the key that cut
// the praise word short has ended the flag as well (it is still unread when
// the flag begins).
void FinishCleanQuestion(PtySession& session, int number) {
  Require(session.waitUntil([&] { return session.cell(21, 4).ch != U' '; }), "no praise word",
          session);
  Settle(session);
  session.send(kSpace);
  ReadUntilQuiet(session, 0.05 + 20 * std::floor(100 * kFastestFlag) * kFlagDelayUnit);
  if (!MovedOn(session, number)) session.send(kSpace);
}

// An answer with a wrong letter in coach mode: no praise word comes beside
// the reason, and a key cuts the pause after it short.
void FinishWrongAnswer(PtySession& session) {
  Require(
      session.waitUntil([&] { return session.text(14, 49, 28).find('_') == std::string::npos; }),
      "the answer was not completed", session);
  Settle(session);
  session.send(kSpace);
}

struct Refusals {
  FrameFigures first;
  std::vector<double> againBytes;
};

// Question after question, a wrong letter at one blank (the determiner's in
// one question, the ending's in the next), and then a second one there. In
// coach mode the first shows the reason and the second the same one; in the
// design's drill neither changes the screen.
Refusals MeasureRefusals(const Plan& plan, const PtySession::Options& options, bool beep,
                         bool coach) {
  PtySession session(options);
  PassTitle(session);
  Refusals refusals;
  for (int number = 1; number <= plan.repetitions; ++number) {
    const bool atEnding = number % 2 == 0;
    if (atEnding) {
      for (const char* letter : {"d", "i", "e"}) MeasureKey(session, letter);
    }
    const std::vector<std::string> around = RowsAroundReason(session);
    const std::string band = session.rowText(kLastReasonRow);
    const int bells = session.bells();
    refusals.first.add(session, kWrongLetter, 0.05);
    Require(
        (session.rowText(kLastReasonRow) != band) == coach && RowsAroundReason(session) == around,
        coach ? "a refused letter changed other rows than the reason's, or not those"
              : "a refused letter changed the screen",
        session);
    Require(session.bells() == bells + (beep ? 1 : 0), "the bell did not follow the beep option",
            session);
    // With the beep off the second one has no answer to wait for: it is
    // read for as long as a short answer takes.
    refusals.againBytes.push_back(MeasureKey(session, kWrongLetter, 0.1, 0).bytes);
    session.send(atEnding ? "e" : "diee");
    if (coach) {
      FinishWrongAnswer(session);
    } else {
      FinishQuestion(session, std::nullopt);
    }
    NextQuestion(session, number, coach);
  }
  return refusals;
}

struct Waiting {
  IdleFigures idle;
  double peakResidentKb = 0;
};

// With the long history read: waiting for the first answer key, then a
// whole practice run as the design's memory figure has it, every answer
// right and every pause cut short, up to the exit question.
Waiting MeasureWaiting(const Plan& plan, CoachStates& states) {
  PtySession session(CoachOptions(kFastestFlag, true, states.longHistory()));
  PassTitle(session);
  Waiting waiting;
  waiting.idle = MeasureIdle(session, plan.idleSeconds);
  for (int number = 1; number <= plan.practiceQuestions; ++number) {
    AnswerRight(session);
    FinishCleanQuestion(session, number);
    if (number < 20) WaitForQuestion(session, number + 1);
  }
  if (plan.practiceQuestions == 20) PassEvaluation(session, true);
  Settle(session);
  waiting.peakResidentKb = static_cast<double>(ReadProcessCost(session.pid()).peakResidentKb);
  return waiting;
}

// One write as the tracer logged it: "PID write(FD</path>, ""..., 95) = 95".
struct LoggedWrite {
  std::string path;
  long bytes = 0;
};

std::vector<LoggedWrite> ReadWriteLog(const std::filesystem::path& log) {
  static const std::regex kCall(
      R"(^(?:\d+ +)?(?:write|writev|pwrite64|pwritev2?)\(\d+<([^>]*)>.*= (-?\d+)\s*$)");
  std::vector<LoggedWrite> writes;
  std::ifstream in(log);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, match, kCall)) writes.push_back({match[1], std::stol(match[2])});
  }
  return writes;
}

// The lengths of the file's lines, their line ends included.
std::vector<long> LineLengths(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<long> lengths;
  for (std::string line; std::getline(in, line);) {
    lengths.push_back(static_cast<long>(line.size()) + 1);
  }
  return lengths;
}

// A run of questions, each finished one way or the other: typed right,
// typed after a wrong letter, shown with F10; then the exit, confirmed.
// The program runs under strace, which logs every system call that writes
// with the file its descriptor names; the run's writes to the history are
// then set against the lines the history gained.
std::optional<Figure> MeasureHistoryWrites(const Plan& plan, CoachStates& states) {
  const std::optional<std::string> strace = FindProgram("strace");
  if (!strace) {
    std::cerr << "strace is not installed: no count of the writes to the history.\n";
    return std::nullopt;
  }
  if (std::system((*strace + " -qq -o /dev/null true >/dev/null 2>&1").c_str()) != 0) {
    std::cerr << "strace cannot trace here: no count of the writes to the history.\n";
    return std::nullopt;
  }
  const std::string state = states.headerOnly();
  const std::filesystem::path history = CoachStates::historyIn(state);
  const std::filesystem::path log = states.file("history-writes.strace");
  PtySession::Options options = CoachOptions(kFastestFlag, true, state);
  options.program = *strace;
  options.arguments = {"-f",        "-qq", "-y",         "-s", "0",       "-e",
                       kWriteCalls, "-o",  log.string(), "--", EL_BINARY, "--coach"};
  // The sanitised test build's leak check cannot run under a tracer.
  options.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  const int questions = plan.practiceQuestions < 3 ? 3 : plan.practiceQuestions;
  {
    PtySession session(options);
    PassTitle(session);
    for (int number = 1; number <= questions; ++number) {
      switch (number % 3) {
        case 1:
          AnswerRight(session);
          FinishCleanQuestion(session, number);
          break;
        case 2:
          session.send(kWrongLetter);
          session.send("diee");
          FinishWrongAnswer(session);
          break;
        default:
          session.send(xterm::kF10);
          Require(session.waitForText(14, 49, "die "), "F10 showed no answer", session);
          Settle(session);
          session.send(kSpace);
          break;
      }
      if (number < 20) WaitForQuestion(session, number + 1);
    }
    if (questions < 20) session.send(xterm::kEsc);
    PassEvaluation(session, true);
    // The farewell slides in and stays a few seconds.
    session.send("y");
    Require(session.waitExit(20) == 0, "the program did not end as asked", session);
  }

  std::vector<long> written;
  for (const LoggedWrite& write : ReadWriteLog(log)) {
    if (write.path == history.string()) written.push_back(write.bytes);
  }
  std::vector<long> lines = LineLengths(history);
  lines.erase(lines.begin());  // the header, there before the run
  // One write for each question, each of them one whole line of the file.
  const bool exact = static_cast<int>(lines.size()) == questions && written == lines;
  Figure f = Reported("coach mode: writes to the history per finished question (" +
                          std::to_string(questions) + " questions, right, after a wrong letter " +
                          "and shown; " + std::to_string(written.size()) + " writes)",
                      static_cast<double>(written.size()) / questions, "");
  f.target = "exactly 1, each a whole line";
  f.met = exact;
  return f;
}

}  // namespace

PtySession::Options CoachOptions(double flagSpeed, bool beep, const std::string& stateHome) {
  PtySession::Options options = DrillOptions(flagSpeed, beep);
  options.arguments = {"--coach"};
  options.environment = {{"XDG_STATE_HOME", stateHome}};
  return options;
}

std::vector<Figure> CoachStartFigures(const StartFigures& design, const StartFigures& headerOnly,
                                      const StartFigures& longHistory, int longQuestions) {
  std::vector<Figure> figures;
  figures.push_back(
      Reported("coach mode with a history of its header only: start to the complete title window",
               headerOnly.ms, "ms"));
  Figure f = AtMost(WithHistory("a", longQuestions) + ": start to the complete title window",
                    longHistory.ms, "ms", design.ms + kLongHistoryAllowanceMs);
  f.target += " (the design's start + 30 ms)";
  figures.push_back(f);
  return figures;
}

std::vector<Figure> MeasureCoach(const Plan& plan, CoachStates& states) {
  std::vector<Figure> figures;
  const Waiting waiting = MeasureWaiting(plan, states);
  const std::string withHistory = WithHistory("the", states.longHistoryQuestions());
  figures.push_back(AtMost(withHistory + ": waiting for an answer key: CPU",
                           waiting.idle.cpuPercent, "% of a core", 0.01));
  figures.push_back(AtMost(withHistory + ": waiting for an answer key: wake-ups",
                           waiting.idle.wakeupsPerSecond, "per s", 0));
  figures.push_back(AtMost(withHistory + ": waiting for an answer key: bytes written",
                           waiting.idle.bytesPerSecond, "B/s", 0));

  // The design's second refusal at a blank, to set coach mode's against.
  const Refusals design = MeasureRefusals(plan, DrillOptions(plan.fasterFlag), true, false);
  for (const bool beep : {false, true}) {
    const Refusals refusals =
        MeasureRefusals(plan, CoachOptions(plan.fasterFlag, beep, states.headerOnly()), beep, true);
    const std::string sound = beep ? "beep on" : "beep off";
    figures.push_back(
        refusals.first.figure("coach mode: a refused letter and its reason, " + sound));
    Figure again = AtMost("coach mode: a second refusal at the same blank, " + sound,
                          Median(refusals.againBytes), "B", beep ? Median(design.againBytes) : 0);
    if (beep) again.target += " (the design's, the same run)";
    figures.push_back(again);
  }

  if (std::optional<Figure> writes = MeasureHistoryWrites(plan, states)) {
    figures.push_back(*writes);
  }
  figures.push_back(Reported(withHistory + ": peak resident memory", waiting.peakResidentKb, "KB"));
  return figures;
}

}  // namespace el::bench
