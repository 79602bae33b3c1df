#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach.h"
#include "drill/answer_entry.h"
#include "drill/drill.h"
#include "drill/drill_hooks.h"
#include "grammar/word_forms.h"
#include "menu/menu_context.h"
#include "sentence/sentence.h"
#include "sentence/sentence_session.h"

namespace el {

// Sentence mode: each question a German sentence with the phrase to
// complete, its case to be found from the word that decides it. It meets
// the run loop through the drill's hooks, as coach mode does, and adds the
// question's own steps: the sentence shown (show) and its answer taken
// part by part (takeAnswer). Every refused key names the deciding word on
// row 23; each question is a line of the history with its deciding word,
// and the map has a second page, "Your cases".
class SentenceMode : public DrillHooks {
 public:
  using Clock = std::function<std::int64_t()>;

  // The words must outlive the mode, which draws from them.
  SentenceMode(const GrammarTables& tables, const Vocabulary& words,
               const HistoryLocation& location, Clock clock, const ReadProgress& progress = {});

  // The question's steps, in place of the design's panels and answer entry.
  void show(Drill& drill);
  Answer takeAnswer(Drill& drill, bool soundBeep);
  // The sentence on screen and its cell.
  const Sentence& sentence() const { return sentence_; }
  const SentenceCell& cell() const { return cell_; }
  // The dictionary's lines for the sentence on screen: its words and its
  // English.
  const std::vector<DictionaryLine>& dictionary() const { return dictionary_; }

  std::vector<std::string> runStarted(Drill& drill) override;
  bool drawQuestion(Drill& drill) override;
  void questionShown(Drill& drill) override;
  double questionFinished(Drill& drill, const Answer& answer) override;
  bool keyEndsFlag() const override { return true; }
  bool wordAfterWrongLetter() const override { return false; }
  void evaluationShown(Drill& drill) override;
  std::optional<std::string> exitNotice() const override;

  // For standard error once the terminal is restored.
  std::vector<std::string> messages() const;

 private:
  void compose(const GrammarTables& tables, const SentenceQuestion& question);

  Clock clock_;
  const Vocabulary& words_;
  SentenceSession session_;
  SentenceQuestion question_;
  Sentence sentence_;
  SentenceCell cell_;
  std::vector<std::string> englishLines_;
  std::vector<DictionaryLine> dictionary_;
  // The question on screen, however often it is shown again.
  bool newQuestion_ = true;
  double shownAt_ = 0;
  int wrongKeys_ = 0;
  int caseMisses_ = 0;
  // The run's questions and those whose case was found.
  CaseFigures run_;
};

}  // namespace el
