// The learner simulation: coach mode's draw, the design's draw and the
// candidate rules played against simulated learners for up to 90 days, the
// figures as Markdown on standard output. scripts/simulate runs it whole;
// "--days N --seeds N" runs less, and "--same-day-24h" first takes a review
// within 24 hours of the one before as one on the same day.
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "candidate_draw.h"
#include "coach_draw.h"
#include "design_draw.h"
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

// The rule set these figures recommend for coach mode.
constexpr CandidateRules kRecommended{.newWhenNoneDue = true,
                                      .laterReturn = true,
                                      .missesNextDay = true,
                                      .modelIntervals = true,
                                      .targetRecall = 0.93};

// The design's draw and coach mode's draw as the program has them first,
// the recommended rules last.
std::vector<NamedPolicy> Policies() {
  std::vector<NamedPolicy> policies = {DesignDraw(), CoachDraw(), CoachDrawFirstRightToBox2(),
                                       CandidateDraw({})};
  const std::vector<CandidateRules> candidates = {
      {.firstRightToBox2 = true},
      {.firstRightToBox2 = true, .relearnReturns = true},
      {.firstRightToBox2 = true, .newWhenNoneDue = true},
      {.firstRightToBox2 = true, .mostOverdueFirst = true},
      {.firstRightToBox2 = true, .laterReturn = true},
      {.firstRightToBox2 = true, .missesNextDay = true},
      {.firstRightToBox2 = true, .noReturns = true},
      {.firstRightToBox2 = true, .newWhenNoneDue = true, .mostOverdueFirst = true},
      {.firstRightToBox2 = true,
       .newWhenNoneDue = true,
       .mostOverdueFirst = true,
       .laterReturn = true,
       .missesNextDay = true},
      {.modelIntervals = true},
      {.newWhenNoneDue = true, .modelIntervals = true},
      {.newWhenNoneDue = true, .laterReturn = true, .modelIntervals = true},
      {.newWhenNoneDue = true, .noReturns = true, .modelIntervals = true},
      {.newWhenNoneDue = true, .modelIntervals = true, .targetRecall = 0.93},
      {.newWhenNoneDue = true, .laterReturn = true, .modelIntervals = true, .targetRecall = 0.92},
      {.newWhenNoneDue = true, .laterReturn = true, .modelIntervals = true, .targetRecall = 0.93},
      {.newWhenNoneDue = true, .laterReturn = true, .modelIntervals = true, .targetRecall = 0.94},
      {.newWhenNoneDue = true, .noReturns = true, .modelIntervals = true, .targetRecall = 0.93},
  };
  for (const CandidateRules& rules : candidates) policies.push_back(CandidateDraw(rules));
  // The box rule of a first right answer changes no due day of the model's
  // intervals: the same figures show that the rules hold on top of it.
  CandidateRules onBox2 = kRecommended;
  onBox2.firstRightToBox2 = true;
  policies.push_back(CandidateDraw(onBox2));
  policies.push_back(CandidateDraw(kRecommended));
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
               "and coach today on the days compared, for every learner and 1 and 2 runs a day, "
               "and more than both on the last with one run a day.\n";
  std::cout << KnownTables(all, compared, meets);
  std::cout << RecallTables(all, compared);
  std::cout << "\nEvery figure of the design's draw, coach mode's draw today, with the first "
               "right answer to box 2, and the recommended rules (the last of each table).\n";
  std::cout << FullTables({&all[0], &all[1], &all[2], &all.back()});
  return 0;
}
