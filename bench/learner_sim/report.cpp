#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace el::sim {
namespace {

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

int Percent(int part, int whole) {
  return whole == 0 ? 0 : (part * 100 + whole / 2) / whole;
}

const MeanFigures* OnDay(const std::vector<MeanFigures>& figures, int day) {
  for (const MeanFigures& f : figures) {
    if (f.day == day) return &f;
  }
  return nullptr;
}

}  // namespace

std::vector<MeanFigures> MeanOverSeeds(const PolicyFigures& policy, int learner, int runsPerDay) {
  const auto& seeds =
      policy.runs[static_cast<std::size_t>(learner)][static_cast<std::size_t>(runsPerDay - 1)];
  const double n = static_cast<double>(seeds.size());
  std::vector<MeanFigures> mean(seeds.front().size());
  for (std::size_t d = 0; d < mean.size(); ++d) {
    mean[d].day = seeds.front()[d].day;
    for (const auto& seed : seeds) {
      const DayFigures& f = seed[d];
      mean[d].known += f.known / n;
      mean[d].meanRecall += f.meanRecall / n;
      mean[d].neverShown += f.neverShown / n;
      mean[d].mix.returns += f.mix.returns;
      mean[d].mix.due += f.mix.due;
      mean[d].mix.fresh += f.mix.fresh;
      mean[d].mix.notDue += f.mix.notDue;
    }
    double squares = 0;
    for (const auto& seed : seeds) squares += std::pow(seed[d].known - mean[d].known, 2);
    if (seeds.size() > 1) mean[d].knownError = std::sqrt(squares / (n - 1) / n);
  }
  return mean;
}

bool BeatsAll(const PolicyFigures& policy, const std::vector<const PolicyFigures*>& others,
              const std::vector<int>& comparedDays) {
  for (std::size_t learner = 0; learner < policy.runs.size(); ++learner) {
    for (int runs = 1; runs <= 2; ++runs) {
      const auto ours = MeanOverSeeds(policy, static_cast<int>(learner), runs);
      for (const PolicyFigures* other : others) {
        const auto theirs = MeanOverSeeds(*other, static_cast<int>(learner), runs);
        for (int day : comparedDays) {
          const MeanFigures* a = OnDay(ours, day);
          const MeanFigures* b = OnDay(theirs, day);
          if (a == nullptr || b == nullptr) continue;
          if (a->known < b->known) return false;
          if (runs == 1 && day == comparedDays.back() && a->known <= b->known) return false;
        }
      }
    }
  }
  return true;
}

namespace {

// A table per learner: a row per policy, a column per runs a day and day.
std::string ScreeningTables(const std::vector<PolicyFigures>& all, const std::vector<int>& days,
                            const std::string& what, double MeanFigures::*figure,
                            const char* format, const std::vector<bool>* meets) {
  std::string out;
  for (std::size_t learner = 0; learner < kLearners.size(); ++learner) {
    out += "\n**" + std::string(LearnerName(kLearners[learner])) + " learner**: " + what +
           " (mean of the seeds)\n\n| draw |";
    for (int runs = 1; runs <= 2; ++runs) {
      for (int day : days)
        out += " " + std::to_string(runs) + "/day d" + std::to_string(day) + " |";
    }
    out += meets != nullptr ? " meets the bar |\n|---|" : "\n|---|";
    for (std::size_t i = 0; i < 2 * days.size(); ++i) out += "---:|";
    out += meets != nullptr ? "---|\n" : "\n";
    for (std::size_t p = 0; p < all.size(); ++p) {
      out += "| " + all[p].name + " |";
      for (int runs = 1; runs <= 2; ++runs) {
        const auto mean = MeanOverSeeds(all[p], static_cast<int>(learner), runs);
        for (int day : days) {
          const MeanFigures* f = OnDay(mean, day);
          out += f == nullptr ? " |" : " " + Format(format, f->*figure) + " |";
        }
      }
      if (meets != nullptr) out += (*meets)[p] ? " yes |" : " |";
      out += "\n";
    }
  }
  return out;
}

}  // namespace

std::string KnownTables(const std::vector<PolicyFigures>& all, const std::vector<int>& days,
                        const std::vector<bool>& meets) {
  return ScreeningTables(all, days, "cells recalled at 0.9 or better", &MeanFigures::known, "%.1f",
                         &meets);
}

std::string RecallTables(const std::vector<PolicyFigures>& all, const std::vector<int>& days) {
  return ScreeningTables(all, days, "mean recall over the 176 cells", &MeanFigures::meanRecall,
                         "%.3f", nullptr);
}

std::string FullTables(const std::vector<const PolicyFigures*>& shown) {
  std::string out;
  for (std::size_t learner = 0; learner < kLearners.size(); ++learner) {
    for (int runs = 1; runs <= 2; ++runs) {
      out += "\n**" + std::string(LearnerName(kLearners[learner])) + " learner, " +
             std::to_string(runs) + (runs == 1 ? " run" : " runs") +
             " a day**: cells at 0.9 or better (\xc2\xb1 the standard error of the mean) / "
             "mean recall / cells never shown; the questions since the figures before: returns / "
             "due / new / not due (% of them)\n\n"
             "| draw | day | at 0.9 | mean recall | never shown | returns | due | new | not due |\n"
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
      for (const PolicyFigures* policy : shown) {
        for (const MeanFigures& f : MeanOverSeeds(*policy, static_cast<int>(learner), runs)) {
          const int total = f.mix.total();
          out += "| " + policy->name + " | " + std::to_string(f.day) + " | " +
                 Format("%.1f", f.known) + " \xc2\xb1 " + Format("%.1f", f.knownError) + " | " +
                 Format("%.3f", f.meanRecall) + " | " + Format("%.1f", f.neverShown) + " | " +
                 std::to_string(Percent(f.mix.returns, total)) + " | " +
                 std::to_string(Percent(f.mix.due, total)) + " | " +
                 std::to_string(Percent(f.mix.fresh, total)) + " | " +
                 std::to_string(Percent(f.mix.notDue, total)) + " |\n";
        }
      }
    }
  }
  return out;
}

}  // namespace el::sim
