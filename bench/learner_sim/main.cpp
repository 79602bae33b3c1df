// The learner simulation: coach mode's draw, the design's draw and the
// previous coach draw played against simulated learners for up to 90 days, the
// figures as Markdown on standard output. scripts/simulate runs it whole;
// "--days N --seeds N" runs less, and "--same-day-24h" first takes a review
// within 24 hours of the one before as one on the same day.
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "coach_draw.h"
#include "design_draw.h"
#include "previous_coach_draw.h"
#include "report.h"

namespace {

using namespace el::sim;

struct Options {
  int days = 90;
  int seeds = 20;
  SameDay sameDay = SameDay::CalendarDay;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  int i = 1;
  if (argc > 1 && std::string_view(argv[1]) == "--same-day-24h") {
    options.sameDay = SameDay::Within24Hours;
    ++i;
  }
  for (; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (value < 1 || value > 1000) return false;
    if (name == "--days") {
      options.days = value;
    } else if (name == "--seeds") {
      options.seeds = value;
    } else {
      return false;
    }
  }
  return i == argc;
}

// The references first (the design's draw and the previous coach draw),
// then coach mode's draw as the program has it, then the same with other
// target recalls, to choose the target by.
std::vector<NamedPolicy> Policies() {
  std::vector<NamedPolicy> policies = {DesignDraw(), PreviousCoachDraw(), CoachDraw()};
  for (double target : {0.90, 0.92, 0.93, 0.94}) {
    if (target != el::kTargetRecall) policies.push_back(CoachDraw(target));
  }
  return policies;
}

std::vector<int> FigureDays(int last) {
  std::vector<int> days;
  for (int day : {7, 14, 30, 60, 90}) {
    if (day < last) days.push_back(day);
  }
  days.push_back(last);
  return days;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << "usage: learner_sim [--same-day-24h] [--days N] [--seeds N]   (1 to 1000 each)\n";
    return 2;
  }
  // The coach's days are calendar days in the learner's time zone.
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  el::GrammarTables tables;
  el::LoadGrammarTables(tables);

  const std::vector<int> days = FigureDays(options.days);
  std::vector<PolicyFigures> all;
  for (const NamedPolicy& policy : Policies()) {
    PolicyFigures figures{policy.name, {}};
    for (LearnerKind learner : kLearners) {
      auto& byRuns = figures.runs.emplace_back();
      for (int runs = 1; runs <= 2; ++runs) {
        auto& bySeed = byRuns.emplace_back();
        for (int seed = 1; seed <= options.seeds; ++seed) {
          bySeed.push_back(Simulate(tables, policy, {learner, runs, seed, options.sameDay}, days));
        }
      }
    }
    all.push_back(std::move(figures));
  }

  std::vector<int> compared;
  for (int day : {14, 30, 90}) {
    if (day <= options.days) compared.push_back(day);
  }
  if (compared.empty()) compared.push_back(options.days);
  const std::vector<const PolicyFigures*> references = {&all[0], &all[1]};
  std::vector<bool> meets;
  for (const PolicyFigures& policy : all) {
    const bool reference = &policy == &all[0] || &policy == &all[1];
    meets.push_back(!reference && BeatsAll(policy, references, compared));
  }

  std::cout << "Simulated " << options.days << " days, " << options.seeds
            << (options.seeds == 1 ? " seed" : " seeds")
            << (options.sameDay == SameDay::Within24Hours
                    ? ", a review within 24 hours of the one before counted as on the same day"
                    : "")
            << ". \"Meets the bar\": at least as many cells at 0.9 as the design's draw "
               "and the previous coach draw on the days compared, for every learner and 1 and 2 "
               "runs a day, "
               "and more than both on the last with one run a day.\n";
  std::cout << KnownTables(all, compared, meets);
  std::cout << RecallTables(all, compared);
  std::cout << "\nEvery figure of the design's draw, the previous coach draw and coach mode's "
               "draw.\n";
  std::cout << FullTables({&all[0], &all[1], &all[2]});
  return 0;
}
