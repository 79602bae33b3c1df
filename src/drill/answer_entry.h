#pragma once

#include "core/program.h"

namespace el {

// How the answer entry of a question ended.
enum class AnswerEnd {
  Completed,    // every letter typed
  AnswerShown,  // F10
  NewPhrase,    // the menu closed from a panel that shapes questions
  SamePhrase,   // the menu closed from the help menu or the dictionary
  AfterEsc,     // the evaluation was shown and leaving was declined
};

// Fills both panels for the current question, with blanks to be typed.
void ShowQuestion(Program& program);

// Takes the answer letter by letter; wrong letters are refused.
AnswerEnd TakeAnswer(Program& program);

// Writes the complete correct phrase into the right panel.
void ShowAnswer(Program& program);

}  // namespace el
