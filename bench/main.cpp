// The benchmark: the real program in a pseudo-terminal, measured beside a
// peer, printed as a table of figures and targets and written as JSON.
//
//   endungslehrer_bench [--short] [--json FILE]
//   endungslehrer_bench --scripted-questions N   (the workload counted by callgrind)
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach_bench.h"
#include "drill_bench.h"
#include "figures.h"
#include "peer_bench.h"
#include "session_measures.h"
#include "words_bench.h"

namespace el::bench {
namespace {

// The rows both programs have: what is measured, and our target.
struct CommonRow {
  const char* name;
  double CommonFigures::*field;
  const char* unit;
  std::optional<double> limit;  // none for a figure that is only reported
};

constexpr CommonRow kCommonRows[] = {
    {"start to the complete title window (peer: first screen)", &CommonFigures::startMs, "ms", 7},
    {"bytes of the title window (peer: first screen)", &CommonFigures::startBytes, "B", {}},
    {"the fewest bytes that would show that screen", &CommonFigures::startMinimumBytes, "B", {}},
    {"waiting for an answer key: CPU", &CommonFigures::idleCpuPercent, "% of a core", 0.01},
    {"waiting for an answer key: wake-ups", &CommonFigures::idleWakeupsPerSecond, "per s", 0},
    {"waiting for an answer key: bytes written", &CommonFigures::idleBytesPerSecond, "B/s", 0},
    {"a right letter (peer: a typed character)", &CommonFigures::bytesPerKey, "B", 16},
    {"key to the first byte of its echo, p50", &CommonFigures::keyToEchoP50Ms, "ms", 0.2},
    {"key to the first byte of its echo, p99", &CommonFigures::keyToEchoP99Ms, "ms", 1},
};

// Memory allowed above the empty program, and in all.
constexpr double kMemoryAboveFloorKb = 256;
constexpr double kMemoryLimitKb = 4096;

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

// The memory the empty program on ncursesw holds while it waits for a key.
double FloorMemoryKb() {
  PtySession session({.program = EL_EMPTY_CURSES});
  Settle(session, 0.15);
  return static_cast<double>(ReadProcessCost(session.pid()).peakResidentKb);
}

// Key to echo for a program that does nothing but echo, keyed as often as
// ours is: what the pseudo-terminal and the machine cost by themselves.
std::vector<double> FloorLatenciesMs(const Plan& plan) {
  PtySession session({.program = EL_BARE_ECHO});
  Require(session.waitUntil([&] { return session.text(1, 1, 5) == "ready"; }),
          "the echo program did not start", session);
  std::vector<double> latencies;
  for (int key = 0; key < plan.repetitions * 6; ++key) {
    latencies.push_back(MeasureKey(session, std::string(1, "die"[key % 3])).latencyMs);
  }
  return latencies;
}

std::vector<Figure> Measure(const Plan& plan) {
  CoachStates states(plan.historyQuestions, static_cast<std::int64_t>(std::time(nullptr)));
  const LongWords words(plan.wordsLines);
  const std::vector<StartFigures> starts = MeasureStarts(
      {DrillOptions(plan.fasterFlag),
       WithoutLearnersFile(CoachOptions(plan.fasterFlag, true, states.headerOnly()), words),
       CoachOptions(plan.fasterFlag, true, states.longHistory()),
       WithWordsOption(DrillOptions(plan.fasterFlag), words),
       WithLearnersFile(CoachOptions(plan.fasterFlag, true, states.headerOnly()), words)},
      plan.repetitions);
  DrillResults ours = MeasureDrill(plan);
  ours.common.startMs = starts[0].ms;
  ours.common.startBytes = starts[0].bytes;
  ours.common.startMinimumBytes = starts[0].minimumBytes;
  std::optional<CommonFigures> peer;
  if (!plan.shortMode) {
    if (const std::optional<std::string> program = FindPeer()) {
      peer = MeasurePeer(*program, plan);
    } else {
      std::cerr << "The peer is not installed: its column stays empty.\n";
    }
  }
  const auto withPeer = [&](Figure figure, double CommonFigures::*field) {
    if (peer) figure.peer = (*peer).*field;
    return figure;
  };

  std::vector<Figure> figures;
  for (const CommonRow& row : kCommonRows) {
    const double value = ours.common.*row.field;
    figures.push_back(withPeer(row.limit ? AtMost(row.name, value, row.unit, *row.limit)
                                         : Reported(row.name, value, row.unit),
                               row.field));
  }
  const std::vector<double> floorLatencies = FloorLatenciesMs(plan);
  figures.push_back(Reported("the same for a program that only echoes (the floor), p50",
                             Percentile(floorLatencies, 0.5), "ms"));
  figures.push_back(Reported("the same for a program that only echoes (the floor), p99",
                             Percentile(floorLatencies, 0.99), "ms"));
  figures.insert(figures.end(), ours.own.begin(), ours.own.end());

  const double floorKb = FloorMemoryKb();
  Figure memory = withPeer(AtMost("peak resident memory", ours.common.peakResidentKb, "KB",
                                  std::min(kMemoryLimitKb, floorKb + kMemoryAboveFloorKb)),
                           &CommonFigures::peakResidentKb);
  memory.target += " (the floor + 256 KB, at most 4096 KB)";
  figures.push_back(memory);
  figures.push_back(Reported("peak resident memory of an empty C++ program on ncursesw (the floor)",
                             floorKb, "KB"));
  if (!plan.shortMode) {
    if (const std::optional<QuestionInstructions> instructions = InstructionsPerQuestion()) {
      figures.push_back(Reported("instructions per question, scripted backend (callgrind)",
                                 instructions->all, ""));
      figures.push_back(Reported("of them the program's own, without recording the frames",
                                 instructions->program, ""));
    } else {
      std::cerr << "valgrind is not installed: no instruction count.\n";
    }
  }
  // Coach mode's figures follow the design's.
  const std::vector<Figure> coachStarts =
      CoachStartFigures(starts[0], starts[1], starts[2], plan.historyQuestions);
  figures.insert(figures.end(), coachStarts.begin(), coachStarts.end());
  const std::vector<Figure> coach = MeasureCoach(plan, states);
  figures.insert(figures.end(), coach.begin(), coach.end());
  // A learner's long words file against none.
  const std::vector<Figure> wordsFigures =
      MeasureWords(plan, words, starts[0], starts[3], starts[1], starts[4]);
  figures.insert(figures.end(), wordsFigures.begin(), wordsFigures.end());
  return figures;
}

int Main(int argc, char** argv) {
  Plan plan = Plan::Full();
  std::string jsonPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scripted-questions" && i + 1 < argc) {
      RunScriptedQuestions(std::stoi(argv[++i]));
      return 0;
    }
    if (arg == "--short") {
      plan = Plan::Short();
    } else if (arg == "--json" && i + 1 < argc) {
      jsonPath = argv[++i];
    } else {
      std::cerr << "usage: endungslehrer_bench [--short] [--json FILE]\n";
      return 2;
    }
  }
  const RunInfo info{Now(), sysconf(_SC_NPROCESSORS_ONLN), plan.shortMode};
  const std::vector<Figure> figures = Measure(plan);
  PrintTable(std::cout, info, figures);
  if (!jsonPath.empty()) {
    std::ofstream json(jsonPath);
    WriteJson(json, info, figures);
    if (!json) {
      std::cerr << "cannot write " << jsonPath << "\n";
      return 1;
    }
  }
  std::vector<std::string> missed;
  for (const Figure& figure : figures) {
    if (figure.met && !*figure.met) missed.push_back(figure.name);
  }
  if (!missed.empty()) {
    std::cout << "\nTargets missed:\n";
    for (const std::string& name : missed) std::cout << "- " << name << "\n";
  }
  // The short run only shows that everything can be measured.
  return missed.empty() || plan.shortMode ? 0 : 1;
}

}  // namespace
}  // namespace el::bench

int main(int argc, char** argv) {
  try {
    return el::bench::Main(argc, argv);
  } catch (const std::exception& fault) {
    std::cerr << "endungslehrer_bench: " << fault.what() << "\n";
    return 1;
  }
}
