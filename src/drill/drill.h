#pragma once

#include <string>

#include "console/problems.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "drill/drill_hooks.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "menu/menu_context.h"
#include "settings/settings_file.h"

namespace el {

struct RunCounters {
  int questionNumber = 1;
  int correctKeystrokes = 0;
  int totalKeystrokes = 0;
  int totallyCorrect = 0;
};

// Show Clock, Sound Beep and Show Gender, derived from the option selection
// each time a question is shown.
struct OptionFlags {
  bool ShowClock = false;
  bool SoundBeep = false;
  bool ShowGender = false;
};

// What the drill works on: the console, the settings, the tables, the
// question asked, the run's counters, the option flags and the random
// source, where the settings are saved and the problems to report at the
// end, the menus it opens and its hooks. It refers to the program's state
// and holds none of its own.
struct Drill {
  TextScreen& screen;
  Settings& settings;
  const GrammarTables& tables;
  CurrentQuestion& question;
  RunCounters& counters;
  OptionFlags& flags;
  Random& random;
  const std::string& settingsPath;
  Problems& problems;
  MenuContext& menu;
  DrillHooks& hooks;
};

}  // namespace el
