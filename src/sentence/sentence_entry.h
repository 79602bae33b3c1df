#pragma once

#include <functional>
#include <string_view>

#include "drill/answer_entry.h"
#include "sentence/sentence.h"

namespace el {

// Sentence mode's question box, rows 13 to 17 inside the drill screen's big
// frame: row 14 names the article type (with the case and the gender when
// their hints are on) and the question's number, row 16 holds the sentence
// with its blanks, centred.
inline constexpr int kSentenceRow = 16;

struct SentenceHints {
  bool caseHint = false;
  bool genderHint = false;
};

// Draws the box with the sentence and its blanks: the determiner's as wide
// as the longest form of its article type, the ending's two cells.
void ShowSentence(TextScreen& screen, const Sentence& sentence, const SentenceCell& cell,
                  int number, const SentenceHints& hints);

// Writes the sentence answered in place of its blanks.
void ShowSentenceAnswer(TextScreen& screen, const Sentence& sentence);

// Whether a wrong key for a part of the answer fits a form of another case
// of the same article type and gender: the key after the letters typed
// right (a letter, or SPACE or ENTER ending the part) begins or ends that
// form. Such a key the right case would have avoided.
bool FitsAnotherCase(const GrammarTables& tables, const SentenceCell& cell, LetterKind kind,
                     std::string_view typed, const Key& key);

// How the sentence's answer entry ended, and its wrong keys.
struct SentenceAnswer {
  Answer answer;
  int wrongKeys = 0;
  int caseMisses = 0;  // of them, those a right case would have avoided
};

// Told of each wrong key: which part it was typed for, and whether a right
// case would have avoided it.
using RefusedKey = std::function<void(LetterKind kind, bool caseMiss)>;

// Takes the answer part by part, the determiner first: each letter judged
// as the drill judges it, and each part ended by SPACE or ENTER, so that a
// part ended too early or a letter typed after its end is a wrong key.
// Backspace does nothing: a wrong key is never on screen to erase; a wrong
// key rings the bell when soundBeep. Ends
// after the ending's part, or at a key that leaves the question (F10
// writes the answer first).
SentenceAnswer TakeSentenceAnswer(Drill& drill, const Sentence& sentence, const SentenceCell& cell,
                                  bool soundBeep, const RefusedKey& refused);

}  // namespace el
