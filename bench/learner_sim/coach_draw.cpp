#include "coach_draw.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "coach/boxes.h"
#include "coach/question_draw.h"

namespace el::sim {
namespace {

// The built-in words without the substances and the weather, so that the
// coach draws only the cells the simulation plays: those of the article
// types, not the row without a determiner.
Vocabulary SimulatedWords() {
  Vocabulary words = BuiltInVocabulary();
  std::erase_if(words.nouns, [](const WordNoun& noun) { return !noun.plural; });
  return words;
}

class Coach final : public DrawPolicy {
 public:
  Coach(double seed, double targetRecall) : boxes_(targetRecall), words_(SimulatedWords()) {
    LoadGrammarTables(tables_);
    random_.seed(seed);
  }
  void startRun(std::int64_t) override { draw_.emplace(); }
  int next(std::int64_t now) override {
    const std::optional<CoachQuestion> question =
        draw_->next(tables_, words_, kEverything, boxes_, now, random_);
    if (!question) throw std::logic_error("the coach drew nothing with every selection on");
    question_ = *question;
    return DenseIndex(question->cell);
  }
  void finished(int cell, bool clean, std::int64_t now) override {
    boxes_.record(cell, now, clean);
    draw_->finished(question_, !clean, random_);
  }

 private:
  static inline const Selections kEverything{"1111", "1111", "11111111111"};
  GrammarTables tables_;
  Random random_;
  CellBoxes boxes_;
  Vocabulary words_;
  std::optional<QuestionDraw> draw_;
  CoachQuestion question_;
};

}  // namespace

NamedPolicy CoachDraw(double targetRecall) {
  std::string name = "coach draw";
  if (targetRecall != kTargetRecall) {
    name += ", target recall " + std::to_string(std::lround(targetRecall * 100)) + " %";
  }
  return {name,
          [targetRecall](double seed) { return std::make_unique<Coach>(seed, targetRecall); }};
}

}  // namespace el::sim
