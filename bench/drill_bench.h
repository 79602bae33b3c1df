#pragma once

#include <vector>

#include "figures.h"
#include "plan.h"
#include "session_measures.h"

namespace el::bench {

struct DrillResults {
  CommonFigures common;
  // The figures only this program has: the answer entry's other keys, the
  // pop-ups, the flag and the whole run.
  std::vector<Figure> own;
};

// Measures the drill through its real terminal backend in a pseudo-terminal,
// all but its start, which is measured beside coach mode's (MeasureStarts).
DrillResults MeasureDrill(const Plan& plan);

}  // namespace el::bench
