#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/settings_file.h"
#include "core/text_screen.h"
#include "grammar/grammar_tables.h"

namespace el {

// The phrase being asked, as indices into the grammar tables.
struct CurrentQuestion {
  int nounIndex = 1;
  int adjectiveIndex = 1;
  int caseIndex = 1;
  int articleTypeIndex = 1;
  int genderColumn = 1;
  int number = 1;  // 1 singular, 2 plural
};

struct RunCounters {
  int questionNumber = 1;
  int correctKeystrokes = 0;
  int totalKeystrokes = 0;
  int totallyCorrect = 0;
};

// Where the program keeps its files: the current directory by default.
struct ProgramFiles {
  std::string settings = "adjdef";
  std::string manual = "adjmanua.doc";
};

// Everything the program's procedures share, owned by main and passed by
// reference: the console, the settings, the tables, the question, the
// counters and the option flags derived for the question on screen.
struct Program {
  explicit Program(TextScreen& console) : screen(console) {}

  TextScreen& screen;
  ProgramFiles files;
  Settings settings;
  GrammarTables tables;
  CurrentQuestion question;
  RunCounters counters;
  int ShowClock = 0;
  int SoundBeep = 0;
  int ShowGender = 0;
  int hadError = 0;
  Random random;
  // Problems to report on standard error once the terminal is restored.
  std::vector<std::string> messages;
};

// Notes a problem for standard error, once however often it recurs.
inline void NoteProblem(Program& program, const std::string& problem) {
  auto& messages = program.messages;
  if (std::find(messages.begin(), messages.end(), problem) == messages.end()) {
    messages.push_back(problem);
  }
}

// Leaving the program: thrown by the exit confirmation and by the terminal
// on a hang-up, terminate or interrupt signal, caught in main so that every
// destructor runs and the terminal is restored.
struct ProgramExit {
  int status = 0;
  bool saveSettings = false;  // a signal: write the settings on the way out
};

}  // namespace el
