#include "drill_bench.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/run_program.h"
#include "drill/feedback_flag.h"
#include "drill_bench.h"
#include "figures.h"
#include "session_measures.h"
#include "support/scripted_terminal.h"

namespace el::bench {

// The question's number stands right-aligned before column 41.
void WaitForQuestion(PtySession& session, int number) {
  const std::string digits = std::to_string(number);
  Require(session.waitForText(15, 41 - static_cast<int>(digits.size()), digits) &&
              session.waitForText(14, 49, "___ "),
          "question " + digits + " did not appear", session);
  Settle(session);
}

void PassTitle(PtySession& session) {
  Require(session.waitForText(8, 8, "EndungsLehrer"), "no title window", session);
  Settle(session);
  session.send(kSpace);
  WaitForQuestion(session, 1);
}

int EndingColumn(const PtySession& session) {
  int col = 53;
  while (col < 80 && session.cell(14, col).ch != U'_') ++col;
  return col;
}

void AnswerRight(PtySession& session) {
  for (const char* letter : {"d", "i", "e"}) MeasureKey(session, letter);
  session.send("e");
}

std::vector<Arrival> FinishQuestion(PtySession& session, std::optional<double> flagSpeed) {
  Require(session.waitUntil([&] { return session.cell(21, 4).ch != U' '; }), "no praise word",
          session);
  Settle(session);
  session.send(kSpace);
  // The flag is over once no step has come for many of its delays.
  const double quiet = flagSpeed ? 0.05 + 20 * std::floor(100 * *flagSpeed) * kFlagDelayUnit : 0.05;
  std::vector<Arrival> flag = ReadUntilQuiet(session, quiet, flagSpeed ? 3 : 0);
  session.send(kSpace);
  return flag;
}

void PassResults(PtySession& session) {
  Require(session.waitForText(9, 25, "Results of Practice Session"), "no results", session);
  Settle(session);
  session.send(kSpace);
}

void PassEndingsMap(PtySession& session) {
  Require(session.waitForText(1, 35, "Your endings"), "no map of endings", session);
  Settle(session);
  session.send(kSpace);
}

void WaitForExitQuestion(PtySession& session) {
  Require(session.waitForText(8, 22, "Exit from program."), "no exit question", session);
  Settle(session);
}

void FrameFigures::add(PtySession& session, const char* key, double quietSeconds) {
  const Snapshot before = TakeSnapshot(session);
  const KeyFigures sent = MeasureKey(session, key, quietSeconds);
  const double minimum = MinimumBytes(before, TakeSnapshot(session));
  bytes.push_back(sent.bytes);
  minimums.push_back(minimum);
  ratios.push_back(minimum > 0 ? sent.bytes / minimum : 0);
}

Figure FrameFigures::figure(const std::string& name) const {
  Figure f = AtMost(name + ", bytes / minimum", Median(ratios), "", 1.5);
  f.target = "<= 1.5";
  f.name += " (" + std::to_string(static_cast<long>(Median(bytes))) + " B, minimum " +
            std::to_string(static_cast<long>(Median(minimums))) + " B)";
  return f;
}

namespace {

constexpr int kShortRun = 5;
constexpr int kLongRun = 15;

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "el-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The instructions callgrind counted in a run of the questions, only those
// inside the functions when given; none when it could not be run.
std::optional<double> CountInstructions(int questions, const std::string& onlyInside = "") {
  const std::filesystem::path folder = MakeFolder();
  const std::filesystem::path log = folder / "callgrind.log";
  std::string command = "valgrind --tool=callgrind --callgrind-out-file=/dev/null";
  if (!onlyInside.empty()) command += " '--toggle-collect=" + onlyInside + "'";
  command += " /proc/" + std::to_string(::getpid()) + "/exe --scripted-questions " +
             std::to_string(questions) + " >/dev/null 2>" + log.string();
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove_all(folder);
  std::smatch match;
  const std::string logText = text.str();
  if (status != 0 || !std::regex_search(logText, match, std::regex("Collected : ([0-9]+)"))) {
    return std::nullopt;
  }
  return std::stod(match[1]);
}

// Per question: the difference between a long and a short run, so that the
// start costs nothing.
std::optional<double> PerQuestion(const std::string& onlyInside = "") {
  const std::optional<double> shortRun = CountInstructions(kShortRun, onlyInside);
  const std::optional<double> longRun = CountInstructions(kLongRun, onlyInside);
  if (!shortRun || !longRun) return std::nullopt;
  return (*longRun - *shortRun) / (kLongRun - kShortRun);
}

}  // namespace

void RunScriptedQuestions(int questions) {
  const std::filesystem::path folder = MakeFolder();
  std::ofstream(folder / "adjdef", std::ios::binary) << DrillSettings(kFastestFlag);
  ScriptedTerminal terminal;
  terminal.type(" ");  // past the title window
  for (int i = 0; i < questions; ++i) terminal.type("diee");
  TextScreen screen(terminal);
  Program program(screen);
  program.files.settings = (folder / "adjdef").string();
  try {
    RunProgram(program);
  } catch (const ScriptRanOut&) {
    // The next question waits for its answer: the run is done.
  }
  std::filesystem::remove_all(folder);
}

std::optional<QuestionInstructions> InstructionsPerQuestion() {
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) return std::nullopt;
  const std::optional<double> all = PerQuestion();
  const std::optional<double> recording = PerQuestion("el::ScriptedTerminal::show*");
  if (!all || !recording) return std::nullopt;
  return QuestionInstructions{*all, *all - *recording};
}

namespace {

constexpr char kF6[] = "\x1b[17~";
constexpr char kDown[] = "\x1b[B";
constexpr char kUp[] = "\x1b[A";
constexpr char kEsc[] = "\x1b";

// The answer entry's keys and the gender list, question after question; the
// time the program waits for the first answer key is the idle window.
void MeasureKeys(const Plan& plan, DrillResults& results) {
  PtySession session(DrillOptions(plan.fasterFlag));
  PassTitle(session);
  const IdleFigures idle = MeasureIdle(session, plan.idleSeconds);
  results.common.idleCpuPercent = idle.cpuPercent;
  results.common.idleWakeupsPerSecond = idle.wakeupsPerSecond;
  results.common.idleBytesPerSecond = idle.bytesPerSecond;

  std::vector<double> rightBytes, latencies, wrongBytes, ignoredBytes;
  FrameFigures open, down, close;
  for (int question = 1; question <= plan.repetitions; ++question) {
    const int number = (question - 1) % 20 + 1;
    // The gender list opens over the question; leaving it draws a new phrase
    // whose article can be typed again, so a question gives twice as many
    // right letters.
    for (int round = 0; round < 2; ++round) {
      open.add(session, kF6, 0.03);
      down.add(session, kDown, 0.03);
      close.add(session, kEsc, 0.05);
      WaitForQuestion(session, number);
      for (const char* letter : {"d", "i", "e"}) {
        const KeyFigures key = MeasureKey(session, letter);
        rightBytes.push_back(key.bytes);
        latencies.push_back(key.latencyMs);
      }
    }
    ignoredBytes.push_back(MeasureKey(session, kUp, 0.1, 0).bytes);
    Require(session.cell(14, EndingColumn(session)).ch == U'_', "no ending blank", session);
    const int bells = session.bells();
    wrongBytes.push_back(MeasureKey(session, kWrongLetter, 0.05).bytes);
    Require(session.bells() == bells + 1, "a wrong letter rang no bell", session);
    session.send("e");
    FinishQuestion(session, std::nullopt);
    if (number == 20) {
      // Past the results, the exit is declined, and a new run starts from
      // its title.
      PassResults(session);
      WaitForExitQuestion(session);
      session.send("n");
      PassTitle(session);
    } else {
      WaitForQuestion(session, number + 1);
    }
  }
  results.common.bytesPerKey = Median(rightBytes);
  results.common.keyToEchoP50Ms = Percentile(latencies, 0.5);
  results.common.keyToEchoP99Ms = Percentile(latencies, 0.99);
  results.own.push_back(AtMost("a wrong letter with the beep on (letter, bell, blank back)",
                               Median(wrongBytes), "B", 40));
  results.own.push_back(
      AtMost("an ignored key (Up in the answer entry)", Median(ignoredBytes), "B", 0));
  results.own.push_back(open.figure("opening the gender list (F6)"));
  results.own.push_back(down.figure("one Down in the gender list"));
  results.own.push_back(close.figure("ESC back from the gender list"));
}

struct Flag {
  double wholeMs = 0;  // from the first step's frame to the end of the last delay
  int steps = 0;
  std::vector<double> stepBytes;
};

// One error-free answer at the speed, and its flag read step by step.
Flag MeasureFlag(double speed) {
  PtySession session(DrillOptions(speed));
  PassTitle(session);
  AnswerRight(session);
  const std::vector<Arrival> arrivals = FinishQuestion(session, speed);
  Require(arrivals.size() > 2, "no flag", session);
  Flag flag;
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    flag.stepBytes.push_back(static_cast<double>(arrivals[i].total - arrivals[i - 1].total));
  }
  // The word rests one column right of where it started; each way takes
  // one step per column between.
  std::string word = session.text(21, 5, 12);
  word.erase(word.find_last_not_of(' ') + 1);
  flag.steps = 2 * (76 - static_cast<int>(word.size()));
  // The first step's frame comes at its start, the last one's at the start
  // of the last delay.
  flag.wholeMs = MillisecondsBetween(arrivals.front().time, arrivals.back().time) * flag.steps /
                 (flag.steps - 1);
  return flag;
}

void MeasureFlags(const Plan& plan, DrillResults& results) {
  const Flag faster = MeasureFlag(plan.fasterFlag);
  const Flag slower = MeasureFlag(plan.slowerFlag);
  std::vector<double> stepBytes = faster.stepBytes;
  stepBytes.insert(stepBytes.end(), slower.stepBytes.begin(), slower.stepBytes.end());
  results.own.push_back(AtMost("one flag step", Median(stepBytes), "B", 16));
  char name[96];
  for (const Flag* flag : {&faster, &slower}) {
    const double speed = flag == &faster ? plan.fasterFlag : plan.slowerFlag;
    const double delays = flag->steps * std::floor(100 * speed) * kFlagDelayUnit * 1000;
    std::snprintf(name, sizeof name, "a whole flag at speed %g (%d steps, %.0f ms of delays)",
                  speed, flag->steps, delays);
    results.own.push_back(Reported(name, flag->wholeMs, "ms"));
  }
  // Per step, so that two praise words of different lengths compare.
  const double ratio = (slower.wholeMs / slower.steps) / (faster.wholeMs / faster.steps);
  const double speedRatio = plan.slowerFlag / plan.fasterFlag;
  std::snprintf(name, sizeof name, "flag duration ratio / speed ratio (%.3f / %g)", ratio,
                speedRatio);
  Figure f = Reported(name, ratio / speedRatio, "");
  f.target = "0.95 to 1.05";
  f.met = f.value >= 0.95 && f.value <= 1.05;
  results.own.push_back(f);
}

// A whole practice run as a learner makes it: every answer right, every
// pause cut short, through the results up to the exit question.
void MeasurePracticeRun(const Plan& plan, DrillResults& results) {
  PtySession session(DrillOptions(kFastestFlag));
  PassTitle(session);
  for (int number = 1; number <= plan.practiceQuestions; ++number) {
    AnswerRight(session);
    FinishQuestion(session, kFastestFlag);
    if (number < 20) WaitForQuestion(session, number + 1);
  }
  if (plan.practiceQuestions == 20) {
    PassResults(session);
    WaitForExitQuestion(session);
  }
  Settle(session);
  const ProcessCost cost = ReadProcessCost(session.pid());
  const std::string run = "a whole practice run of " + std::to_string(plan.practiceQuestions) +
                          (plan.practiceQuestions == 1 ? " question" : " questions");
  results.own.push_back(
      Reported(run + ": bytes", static_cast<double>(session.received().size()), "B"));
  results.own.push_back(Reported(run + ": CPU time", 1000 * cost.cpuSeconds, "ms"));
  results.common.peakResidentKb = static_cast<double>(cost.peakResidentKb);
}

}  // namespace

DrillResults MeasureDrill(const Plan& plan) {
  DrillResults results;
  MeasureKeys(plan, results);
  MeasureFlags(plan, results);
  MeasurePracticeRun(plan, results);
  return results;
}

}  // namespace el::bench
