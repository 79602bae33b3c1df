#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "coach/boxes.h"
#include "coach/question_draw.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"
#include "grammar/word_forms.h"
#include "sentence/decider_boxes.h"
#include "sentence/sentence.h"

namespace el {

// A question of sentence mode: a cell of the ending tables, the frame
// around it, and the words (indices into the vocabulary).
struct SentenceQuestion {
  int cell = 0;   // DenseIndex
  int frame = 0;  // into SentenceFrames()
  int noun = 0;
  int adjective = 0;
  friend bool operator==(const SentenceQuestion&, const SentenceQuestion&) = default;
};

// The place of the ending tables a cell is, as a sentence takes it.
SentenceCell SentenceCellOf(int cell);

// Sentence mode's draw over one run. A miss comes back eight to ten
// questions later in the run, in its frame with other words where it can;
// else a due cell, the one likeliest forgotten, in the frame of its due
// deciding word where it has one; when no cell is due, a due deciding word
// in a cell never asked where it can; then a cell never asked; only then
// any cell. A frame is chosen as a cell is: due, never asked, any. Only
// cells some frame can put in a sentence with the words are drawn.
class SentenceDraw {
 public:
  SentenceDraw(const GrammarTables& tables, const Vocabulary& words);

  // The next question at a moment; nothing when the selections allow no
  // cell a sentence can hold. Drawing again before the question finished
  // (a menu changed the selections) is a fresh draw from the same state.
  std::optional<SentenceQuestion> next(const Selections& selections, const CellBoxes& cells,
                                       const DeciderBoxes& deciders, std::int64_t now,
                                       Random& random);

  // A question was completed or shown; missed when its cell or its case
  // was.
  void finished(const SentenceQuestion& question, bool missed, Random& random);

  // A new run begins with nothing waiting and nothing asked.
  void newRun();

  // Whether the frame can hold the cell with some noun and adjective.
  bool draws(int frame, int cell);
  // Whether some frame can.
  bool drawable(int cell);

 private:
  struct Return {
    SentenceQuestion missed;
    int wait;
  };
  std::optional<SentenceQuestion> wordsFor(const Selections& selections, int frame, int cell,
                                           const SentenceQuestion* missed, Random& random) const;

  const GrammarTables& tables_;
  const Vocabulary& words_;
  // By frame and cell: 0 not yet known, 1 draws, 2 does not.
  std::vector<signed char> draws_;
  std::vector<Return> returns_;
  int last_ = -1;
};

}  // namespace el
