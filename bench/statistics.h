#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace el::bench {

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

}  // namespace el::bench
