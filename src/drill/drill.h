#pragma once

#include "console/random.h"
#include "console/text_screen.h"
#include "drill/drill_hooks.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "grammar/word_forms.h"

namespace el {

// The learner's choices (settings/settings_file.h): a question is drawn from
// their selections and its flag flies at their speed. The drill only reads
// them; the menus change them and the run loop reads and saves them.
struct Settings;

struct RunCounters {
  int questionNumber = 1;
  int correctKeystrokes = 0;
  int totalKeystrokes = 0;
  int totallyCorrect = 0;
};

// What a question works on: the console, the settings it is drawn from, the
// tables, the question asked, the run's counters, whether the gender hint
// is shown, the random source and the hooks of the mode it is asked in. It refers to the
// program's state and holds none of its own.
struct Drill {
  TextScreen& screen;
  const Settings& settings;
  const GrammarTables& tables;
  CurrentQuestion& question;
  RunCounters& counters;
  // Show Gender as it was when the question was last shown: a hint switched
  // on or off in a menu appears from the display after next.
  bool& genderHint;
  Random& random;
  DrillHooks& hooks;
  // The words the design's draw takes its phrases from: null for the
  // tables' own 15 nouns and 20 adjectives.
  const Vocabulary* words = nullptr;
};

}  // namespace el
