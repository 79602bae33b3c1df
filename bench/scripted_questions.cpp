#include "scripted_questions.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/run_program.h"
#include "drill_settings.h"
#include "support/scripted_terminal.h"

namespace el::bench {
namespace {

// The fastest flag.
constexpr double kFlagSpeed = 0.0625;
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
  std::ofstream(folder / "adjdef", std::ios::binary) << DrillSettings(kFlagSpeed);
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

}  // namespace el::bench
