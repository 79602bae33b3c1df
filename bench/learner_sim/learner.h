#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "coach/cell.h"
#include "coach/memory_model.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"

namespace el::sim {

// The cells the simulation plays: the article types' rows, those of the
// design's draw and of the previous coach draw, without coach mode's row
// without a determiner (its dense indices come after them).
inline constexpr int kSimulatedCells = kArticleTypes * kCases * kGenderColumns;

// The learners the draws are played against (docs/learner-simulation.md).
enum class LearnerKind {
  Fsrs,          // the FSRS-6 model with its default weights
  Harsh,         // the same model, forgetting three times as fast
  Generalising,  // the model, and what one EIN-word's cell learns reaches the others'
};

inline constexpr std::array<LearnerKind, 3> kLearners = {LearnerKind::Fsrs, LearnerKind::Harsh,
                                                         LearnerKind::Generalising};
std::string_view LearnerName(LearnerKind kind);

// The chance that a cell never learnt is answered without a wrong letter:
// the learner knows the cases and genders and guesses the endings.
inline constexpr double kGuessRate = 0.25;
// How much faster the harsher learner forgets: its recall after t days is
// the model's after 3t.
inline constexpr double kHarshForgetting = 3;
// The chance that a review of one EIN-word's cell counts, with the same
// grade, for each other EIN-word's cell of that case and gender column.
inline constexpr double kTransfer = 0.25;

// When a review counts as one on the same day as the review before, for the
// model's short-term rule: on the same calendar day (the model's own days,
// whole days between days of review), or within 24 hours, a reading kept
// to show how much the figures depend on it.
enum class SameDay { CalendarDay, Within24Hours };

// One learner's memory of every cell, answering with its own random source.
class Learner {
 public:
  Learner(const GrammarTables& tables, LearnerKind kind, double seed,
          SameDay sameDay = SameDay::CalendarDay);

  // The chance that the cell is answered without a wrong letter now: the
  // guessing rate for a cell never learnt.
  double recall(int cell, std::int64_t now) const;
  // A question of the cell: true when answered without a wrong letter
  // (graded Good), false for a wrong letter (Again). The learner then
  // sees the right answer, and remembers it as the grade says.
  bool answer(int cell, std::int64_t now);

 private:
  struct Trace {
    Memory memory;
    std::int64_t last = 0;  // seconds since the epoch
  };
  void review(int cell, std::int64_t now, Grade grade);

  MemoryModel model_;
  double forgetting_;
  SameDay sameDay_;
  std::array<std::optional<Trace>, kSimulatedCells> traces_{};
  // Per cell, the cells a review of it reaches too (only the generalising
  // learner has any).
  std::array<std::vector<int>, kSimulatedCells> siblings_{};
  Random random_;
};

}  // namespace el::sim
