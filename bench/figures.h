#pragma once

// What the benchmark measures and how it tells it: the plan of a run, the
// statistics of repeated samples, and the figures as a table and as JSON.

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace el::bench {

// How much the benchmark measures: the whole run, or the short one that
// only shows that every measurement still works.
struct Plan {
  bool shortMode = false;
  int repetitions = 20;
  double idleSeconds = 10;
  int practiceQuestions = 20;
  // Two flag speeds whose delay units floor(100 x speed) are in the same
  // ratio as the speeds themselves.
  double fasterFlag = 0.25;
  double slowerFlag = 0.5;
  // The questions in coach mode's long history.
  int historyQuestions = 100000;
  // The lines of a learner's long words file, its header among them.
  int wordsLines = 10000;

  static Plan Full() { return {}; }
  static Plan Short() { return {true, 1, 0.3, 1, 0.0625, 0.125, 1000, 1000}; }
};

// The value below which the fraction of the samples lies (nearest rank), or
// 0 for no samples.
inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const double rank = std::ceil(fraction * static_cast<double>(samples.size()));
  const auto index = static_cast<std::size_t>(std::max(1.0, rank)) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 0.5);
}

// One row of the results: our figure, its target, and the peer's figure
// for what both programs do.
struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  std::string target;       // empty for a figure that is only reported
  std::optional<bool> met;  // empty for a figure that is only reported
  std::optional<double> peer{};
};

// A figure whose target is an upper bound.
Figure AtMost(std::string name, double value, std::string unit, double limit);
// A figure that has no target of its own.
Figure Reported(std::string name, double value, std::string unit);

struct RunInfo {
  std::string date;  // ISO 8601, local time
  long cores = 0;
  bool shortMode = false;
};

// The results as a Markdown table: the figure, ours, the target, whether it
// is met, the peer's, and ours divided by the peer's.
void PrintTable(std::ostream& out, const RunInfo& info, const std::vector<Figure>& figures);
void WriteJson(std::ostream& out, const RunInfo& info, const std::vector<Figure>& figures);

}  // namespace el::bench
