#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"
#include "reference/instructions.h"
#include "settings/settings_file.h"

namespace el {

// A line of the dictionary: its label ("NOUN:  "), the German and the
// English. A line without German gives its English the whole width, at
// most kDictionaryLineWidth characters.
inline constexpr int kDictionaryLineWidth = 58;
struct DictionaryLine {
  const char* label;
  std::string german;
  std::string_view english;
};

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
  // A mode whose words are not the tables' gives the dictionary's lines.
  const std::vector<DictionaryLine>* dictionary = nullptr;
  // A mode that hides the case offers Show Case on the options panel.
  bool offersCaseHint = false;
  // A mode played otherwise gives the instructions' pages.
  std::span<const InstructionPage> instructions = DesignInstructions();
};

}  // namespace el
