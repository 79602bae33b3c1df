#pragma once

#include <string>
#include <vector>

#include "draw_policy.h"
#include "simulation.h"

namespace el::sim {

// Every figure of one policy: per learner and runs a day, the figures of
// each seed.
struct PolicyFigures {
  std::string name;
  // [learner][runs a day - 1][seed] -> the figure days.
  std::vector<std::vector<std::vector<std::vector<DayFigures>>>> runs;
};

// A day's figures, the means over the seeds; the mix summed over them.
struct MeanFigures {
  int day = 0;
  double known = 0;
  double knownError = 0;  // the standard error of that mean
  double meanRecall = 0;
  double neverShown = 0;
  QuestionMix mix;
};

// The means over the seeds of one policy, one learner, runs a day.
std::vector<MeanFigures> MeanOverSeeds(const PolicyFigures& policy, int learner, int runsPerDay);

// Whether the policy has at least as many cells at 0.9 as each of the
// others on the days compared (those of them simulated), for every learner
// and runs a day, and more than each on the last day with one run a day.
bool BeatsAll(const PolicyFigures& policy, const std::vector<const PolicyFigures*>& others,
              const std::vector<int>& comparedDays);

// Markdown: the cells at 0.9 of every policy on the compared days, a table
// per learner, with whether each meets the bar.
std::string KnownTables(const std::vector<PolicyFigures>& all, const std::vector<int>& days,
                        const std::vector<bool>& meets);
// Markdown: the mean recall of every policy on the same days.
std::string RecallTables(const std::vector<PolicyFigures>& all, const std::vector<int>& days);
// Markdown: every figure of the policies shown, a table per learner and
// runs a day.
std::string FullTables(const std::vector<const PolicyFigures*>& shown);

}  // namespace el::sim
