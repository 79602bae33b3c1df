#pragma once

// Sentence mode (--sentences), measured in the same run as the design's
// drill and coach mode: its start beside coach mode's, idle, a refused key
// and its reason, and the frame of a new sentence, each against the fewest
// bytes that show it.

#include <string>
#include <vector>

#include "coach_bench.h"
#include "e2e/pty_session.h"
#include "figures.h"
#include "session_measures.h"

namespace el::bench {

// Sentence mode in a pseudo-terminal, from the drill's settings (the
// nominative, feminine nouns, the definite article: every answer die ... -e),
// its history in the state folder.
PtySession::Options SentenceOptions(double flagSpeed, bool beep, const std::string& stateHome);

// Its start against coach mode's, both with a history of its header only
// (MeasureStarts).
std::vector<Figure> SentenceStartFigures(const StartFigures& coach, const StartFigures& sentences);

// The rest of its figures.
std::vector<Figure> MeasureSentences(const Plan& plan, CoachStates& states);

}  // namespace el::bench
