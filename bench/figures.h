#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace el::bench {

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
