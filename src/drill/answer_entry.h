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

// A place of the answer where one key is awaited: the row and column the
// cursor stands on, what is to be typed there (a letter, or kPartEnd where
// SPACE or ENTER ends a part the learner judges complete), what the cell
// shows again after a wrong key, and which part of the answer it is.
inline constexpr char kPartEnd = '\0';
struct Blank {
  int row = 0;
  int column = 0;
  char letter = kPartEnd;
  char blank = '_';
  LetterKind kind = LetterKind::Determiner;
};

// What the key typed at a blank was.
enum class Judged {
  Right,  // shown (a letter) and counted
  Wrong,  // counted, beeped when the option says so, the blank back on screen
  Left,   // a key that leaves the question: the answer says how
};

// What the answer entry does with Backspace: the design judges it as any
// other key; where every part ends with SPACE or ENTER it does nothing.
enum class BackspaceKey { Judged, Ignored };

// Waits for a key at the blank and judges it. Arrows, paging keys and other
// extended keys are ignored; a function key of the menu bar, F10 and ESC
// leave, the answer's end and menu item set (F10's answer is for the caller
// to show); a wrong key rings the bell when soundBeep. The key typed is left
// in typed.
Judged JudgeKey(Drill& drill, const Blank& blank, Answer& answer, Key& typed, bool soundBeep,
                BackspaceKey backspace = BackspaceKey::Judged);

// Fills both panels for the current question, with blanks to be typed.
void ShowQuestion(Drill& drill);

// Takes the answer letter by letter, from the first, and refuses wrong
// letters, with the bell when soundBeep; ends at the last letter or at a key
// that leaves the question.
Answer TakeAnswer(Drill& drill, bool soundBeep);

// Writes the complete correct phrase into the right panel.
void ShowAnswer(TextScreen& screen, const GrammarTables& tables, const CurrentQuestion& q);

}  // namespace el
