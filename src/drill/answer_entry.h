#pragma once

#include "drill/drill.h"

namespace el {

// How the answer entry of a question ended.
enum class AnswerEnd {
  Completed,    // every letter typed
  AnswerShown,  // F10
  NewPhrase,    // the menu closed from a panel that shapes questions
  SamePhrase,   // the menu closed from the help menu or the dictionary
  AfterEsc,     // the evaluation was shown and leaving was declined
};

// How the answer entry ended, and whether a wrong letter was typed before.
struct Answer {
  AnswerEnd end = AnswerEnd::Completed;
  bool hadError = false;
};

// Fills both panels for the current question, with blanks to be typed.
void ShowQuestion(Drill& drill);

// Takes the answer letter by letter; wrong letters are refused.
Answer TakeAnswer(Drill& drill);

// Writes the complete correct phrase into the right panel.
void ShowAnswer(TextScreen& screen, const GrammarTables& tables, const CurrentQuestion& q);

}  // namespace el
