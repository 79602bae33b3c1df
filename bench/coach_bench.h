#pragma once

#include <string>
#include <vector>

#include "coach_history.h"
#include "figures.h"
#include "plan.h"
#include "session_measures.h"

namespace el::bench {

// Coach mode in a pseudo-terminal, from the drill's settings, its history
// in the state folder.
PtySession::Options CoachOptions(double flagSpeed, bool beep, const std::string& stateHome);

// The starts in coach mode beside the design's, measured together
// (MeasureStarts): with a history of its header only, and with the long one.
std::vector<Figure> CoachStartFigures(const StartFigures& design, const StartFigures& headerOnly,
                                      const StartFigures& longHistory, int longQuestions);

// The rest of coach mode's figures: idle, the refused letters against the
// fewest bytes that show their reason and against the design's (measured
// the same way in the same run), the writes to the history, and the
// memory with the long history.
std::vector<Figure> MeasureCoach(const Plan& plan, CoachStates& states);

}  // namespace el::bench
