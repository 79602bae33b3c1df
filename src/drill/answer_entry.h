#pragma once

#include "drill/drill.h"

namespace el {

// How the answer entry of a question ended; where the program goes next is
// the run loop's to say.
enum class AnswerEnd {
  Completed,  // every letter typed
  Shown,      // F10: the whole answer is on screen
  Menu,       // a function key of the menu bar, for its item
  Escape,     // ESC
};

// How the answer entry ended, the menu item its function key opens, and
// whether a wrong letter was typed before.
struct Answer {
  AnswerEnd end = AnswerEnd::Completed;
  int menuItem = 0;  // 1 to 6 for AnswerEnd::Menu
  bool hadError = false;
};

// Fills both panels for the current question, with blanks to be typed.
void ShowQuestion(Drill& drill);

// Takes the answer letter by letter, from the first, and refuses wrong
// letters, with the bell when soundBeep; ends at the last letter or at a key
// that leaves the question.
Answer TakeAnswer(Drill& drill, bool soundBeep);

// Writes the complete correct phrase into the right panel.
void ShowAnswer(TextScreen& screen, const GrammarTables& tables, const CurrentQuestion& q);

}  // namespace el
