#include "simulation.h"

#include <bitset>

namespace el::sim {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kKnown = 0.9;

std::vector<int> RunStarts(int runsPerDay) {
  if (runsPerDay == 1) return {kEvening};
  return {kMorning, kEvening};
}

DayFigures Measure(const Learner& learner, const std::bitset<kSimulatedCells>& shown,
                   std::int64_t now) {
  DayFigures figures;
  double sum = 0;
  for (int cell = 0; cell < kSimulatedCells; ++cell) {
    const double r = learner.recall(cell, now);
    sum += r;
    if (r >= kKnown) ++figures.known;
  }
  figures.meanRecall = sum / kSimulatedCells;
  figures.neverShown = kSimulatedCells - static_cast<int>(shown.count());
  return figures;
}

}  // namespace

std::vector<DayFigures> Simulate(const GrammarTables& tables, const NamedPolicy& policy,
                                 const Scenario& scenario, const std::vector<int>& figureDays) {
  const std::unique_ptr<DrawPolicy> draw = policy.make(scenario.seed);
  Learner learner(tables, scenario.learner, scenario.seed + 1000, scenario.sameDay);
  const std::vector<int> starts = RunStarts(scenario.runsPerDay);
  std::bitset<kSimulatedCells> shown;
  QuestionMix mix;
  std::vector<DayFigures> figures;
  const int lastDay = figureDays.empty() ? 0 : figureDays.back();
  for (int day = 1; day <= lastDay; ++day) {
    const std::int64_t midnight = (kFirstDay + day - 1) * kSecondsPerDay;
    for (int start : starts) {
      std::int64_t now = midnight + start;
      draw->startRun(now);
      std::bitset<kSimulatedCells> missed;
      for (int q = 0; q < kRunQuestions; ++q, now += kSecondsBetweenQuestions) {
        const int cell = draw->next(now);
        const auto bit = static_cast<std::size_t>(cell);
        if (missed.test(bit)) {
          ++mix.returns;
        } else if (!shown.test(bit)) {
          ++mix.fresh;
        } else if (learner.recall(cell, now) < kKnown) {
          ++mix.due;
        } else {
          ++mix.notDue;
        }
        const bool clean = learner.answer(cell, now);
        draw->finished(cell, clean, now);
        shown.set(bit);
        missed.set(bit, !clean);
      }
    }
    if (std::find(figureDays.begin(), figureDays.end(), day) == figureDays.end()) continue;
    DayFigures f = Measure(learner, shown, midnight + kSecondsPerDay + starts.front());
    f.day = day;
    f.mix = mix;
    mix = {};
    figures.push_back(f);
  }
  return figures;
}

}  // namespace el::sim
