#pragma once

#include <string>

#include "draw_policy.h"

namespace el::sim {

// Rules that coach mode's draw and boxes could take, each on its own, so
// that the simulation can measure them apart and together. With none of
// them this is coach mode's draw as the program has it (its returns, its
// four-in-five due draw, its boxes and intervals), written again here.
struct CandidateRules {
  // A first answer without a wrong letter puts a cell never asked into
  // box 2, due the next day, rather than box 1.
  bool firstRightToBox2 = false;
  // A right answer to a cell missed earlier in the same run is a relearning
  // step: the cell stays in box 1 (due in the next run) instead of climbing.
  bool relearnReturns = false;
  // No draw of any allowed cell: when no review is due, a cell never asked
  // comes in; only when there is none, any other.
  bool newWhenNoneDue = false;
  // Reviews of box 2 and up by how long overdue they are against their
  // interval, the most overdue first (box 1 still first of all), and new
  // cells only while none of them waits.
  bool mostOverdueFirst = false;
  // A miss comes back after eight to ten other questions, not three to five.
  bool laterReturn = false;
  // A cell in box 1 is due on the next day, not in the next run.
  bool missesNextDay = false;
  // No returns within a run at all (a miss waits for the next run).
  bool noReturns = false;
  // Intervals from the memory model, its default weights fed with the
  // answers (right as Good, a miss as Again): a cell falls due on the day
  // its predicted recall reaches the target, and the due cells are taken
  // lowest predicted recall first.
  bool modelIntervals = false;
  double targetRecall = 0.9;
};

std::string RulesName(const CandidateRules& rules);
NamedPolicy CandidateDraw(const CandidateRules& rules);

}  // namespace el::sim
