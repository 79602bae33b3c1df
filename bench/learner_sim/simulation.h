#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "draw_policy.h"
#include "grammar/grammar_tables.h"
#include "learner.h"

namespace el::sim {

inline constexpr int kRunQuestions = 20;
inline constexpr int kSecondsBetweenQuestions = 30;
// The runs start at 19:00, or at 08:00 and 19:00 (UTC, the simulation's
// time zone); the first day is Monday 2027-01-04.
inline constexpr int kMorning = 8 * 3600;
inline constexpr int kEvening = 19 * 3600;
inline constexpr std::int64_t kFirstDay = 20822;  // days since 1970-01-01

// What questions went to, counted at each question.
struct QuestionMix {
  int returns = 0;  // a cell missed earlier in the same run
  int due = 0;      // shown before, its recall now below 0.9
  int fresh = 0;    // never shown before
  int notDue = 0;   // shown before, its recall 0.9 or more
  int total() const { return returns + due + fresh + notDue; }
};

// The learner after a day's runs, taken when the next day's first run
// would start, and the questions of the days since the last figures.
struct DayFigures {
  int day = 0;
  int known = 0;          // cells recalled at 0.9 or better
  double meanRecall = 0;  // over every cell, a cell never learnt at its guessing rate
  int neverShown = 0;     // cells no question has shown
  QuestionMix mix;
};

struct Scenario {
  LearnerKind learner = LearnerKind::Fsrs;
  int runsPerDay = 1;
  int seed = 1;  // the draw's seed; the learner's is 1000 more
  SameDay sameDay = SameDay::CalendarDay;
};

// Plays the policy against the learner for the days, and gives the figures
// of each day asked for (days counted from 1, in ascending order).
std::vector<DayFigures> Simulate(const GrammarTables& tables, const NamedPolicy& policy,
                                 const Scenario& scenario, const std::vector<int>& figureDays);

}  // namespace el::sim
