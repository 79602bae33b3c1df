#include "learner.h"

#include "coach/calendar.h"
#include "coach/reason.h"

namespace el::sim {
namespace {

constexpr double kSecondsPerDay = 86400;

bool IsEinWord(DeterminerGroup group) {
  return group == DeterminerGroup::EinWordWithEnding ||
         group == DeterminerGroup::EinWordWithoutEnding;
}

}  // namespace

std::string_view LearnerName(LearnerKind kind) {
  switch (kind) {
    case LearnerKind::Fsrs: return "FSRS-6";
    case LearnerKind::Harsh: return "harsher";
    case LearnerKind::Generalising: return "generalising";
  }
  return "";
}

Learner::Learner(const GrammarTables& tables, LearnerKind kind, double seed, SameDay sameDay)
    : forgetting_(kind == LearnerKind::Harsh ? kHarshForgetting : 1), sameDay_(sameDay) {
  random_.seed(seed);
  if (kind != LearnerKind::Generalising) return;
  for (int a = 0; a < kSimulatedCells; ++a) {
    const GrammarCell one = CellAt(a);
    if (!IsEinWord(GroupOf(tables, one))) continue;
    for (int b = 0; b < kSimulatedCells; ++b) {
      const GrammarCell other = CellAt(b);
      if (b != a && other.caseIndex == one.caseIndex && other.genderColumn == one.genderColumn &&
          IsEinWord(GroupOf(tables, other))) {
        siblings_[static_cast<std::size_t>(a)].push_back(b);
      }
    }
  }
}

double Learner::recall(int cell, std::int64_t now) const {
  const std::optional<Trace>& trace = traces_[static_cast<std::size_t>(cell)];
  if (!trace) return kGuessRate;
  const double days = static_cast<double>(now - trace->last) / kSecondsPerDay;
  return model_.recall(days * forgetting_, trace->memory.stability);
}

bool Learner::answer(int cell, std::int64_t now) {
  const bool clean = random_.next() < recall(cell, now);
  const Grade grade = clean ? Grade::Good : Grade::Again;
  review(cell, now, grade);
  for (int sibling : siblings_[static_cast<std::size_t>(cell)]) {
    // A wrong ending is carried over as readily as a right one.
    if (random_.next() < kTransfer) review(sibling, now, grade);
  }
  return clean;
}

void Learner::review(int cell, std::int64_t now, Grade grade) {
  std::optional<Trace>& trace = traces_[static_cast<std::size_t>(cell)];
  if (!trace) {
    trace = Trace{model_.first(grade), now};
    return;
  }
  const bool sameDay = sameDay_ == SameDay::CalendarDay
                           ? LocalDay(now) == LocalDay(trace->last)
                           : now - trace->last < static_cast<std::int64_t>(kSecondsPerDay);
  trace->memory = model_.review(trace->memory, recall(cell, now), sameDay, grade);
  trace->last = now;
}

}  // namespace el::sim
