#pragma once

#include <string>

#include "console/text_screen.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "settings/settings_file.h"

namespace el {

// What the menus work on: the console, the learner's settings (the lists
// and the options change them in place, key by key), and the phrase on
// screen with its tables (the dictionary and the charts show its words).
// It refers to the program's state and holds none of its own.
struct MenuContext {
  TextScreen& screen;
  Settings& settings;
  const GrammarTables& tables;
  const CurrentQuestion& question;
  const std::string& manualPath;
};

}  // namespace el
