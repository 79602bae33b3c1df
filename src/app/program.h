#pragma once

#include <string>

#include "console/problems.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "drill/drill.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "grammar/learner_words.h"
#include "menu/menu_context.h"
#include "settings/settings_file.h"

namespace el {

// Where the program keeps its files: the current directory by default.
struct ProgramFiles {
  std::string settings = "adjdef";
  std::string manual = "adjmanua.doc";
};

// Everything the program's procedures share, owned by main: the console,
// the files, the settings, the tables, the words the run draws from, the
// question, the counters, whether the gender hint is shown, the problems to
// report and the hooks of the mode. The run
// loop works on all of it; the screens below see it through the views
// their layers declare, the menus' and the drill's.
struct Program {
  // Without hooks of its own the drill is the design's; without words, or
  // with the design's (the tables' own), it draws those, and with others
  // from them. The words must outlive the program: the mode draws from
  // them too.
  explicit Program(TextScreen& console, DrillHooks* coach = nullptr,
                   const RunWords* chosen = nullptr)
      : screen(console), words(chosen), hooks(coach != nullptr ? *coach : designHooks) {
    if (words != nullptr && words->origin != WordsOrigin::Design) drill.words = &words->vocabulary;
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TextScreen& screen;
  ProgramFiles files;
  Settings settings;
  GrammarTables tables;
  // Chosen once, before the first run, for every run of the program.
  const RunWords* words;
  // Whether a phrase of this run could not be drawn from them.
  bool wordsMissed = false;
  CurrentQuestion question;
  RunCounters counters;
  bool genderHint = false;
  Random random;
  Problems messages;
  DrillHooks designHooks;
  DrillHooks& hooks;

  MenuContext menu{screen, settings, tables, question, files.manual};
  Drill drill{screen, settings, tables, question, counters, genderHint, random, hooks};
};

}  // namespace el
