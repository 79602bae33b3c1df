#pragma once

#include <string>

#include "console/problems.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "drill/drill.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "menu/menu_context.h"
#include "sentence/sentence_mode.h"
#include "settings/settings_file.h"

namespace el {

// Where the program keeps its files: the current directory by default.
struct ProgramFiles {
  std::string settings = "adjdef";
  std::string manual = "adjmanua.doc";
};

// Everything the program's procedures share, owned by main: the console,
// the files, the settings, the tables, the question, the counters, whether
// the gender hint is shown, the problems to report and the hooks of the mode. The run
// loop works on all of it; the screens below see it through the views
// their layers declare, the menus' and the drill's.
struct Program {
  // Without hooks of its own the drill is the design's; without words, it
  // draws the tables' own (words drawn from must outlive the program).
  explicit Program(TextScreen& console, DrillHooks* coach = nullptr,
                   const Vocabulary* words = nullptr)
      : screen(console), hooks(coach != nullptr ? *coach : designHooks) {
    drill.words = words;
  }
  // Sentence mode: its hooks, and its own steps for showing a question and
  // taking its answer.
  Program(TextScreen& console, SentenceMode& mode) : Program(console, &mode) {
    sentences = &mode;
    menu.dictionary = &mode.dictionary();
    menu.offersCaseHint = true;
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TextScreen& screen;
  ProgramFiles files;
  Settings settings;
  GrammarTables tables;
  CurrentQuestion question;
  RunCounters counters;
  bool genderHint = false;
  Random random;
  Problems messages;
  DrillHooks designHooks;
  DrillHooks& hooks;
  SentenceMode* sentences = nullptr;

  MenuContext menu{screen, settings, tables, question, files.manual};
  Drill drill{screen, settings, tables, question, counters, genderHint, random, hooks};
};

}  // namespace el
