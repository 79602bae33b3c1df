#pragma once

#include <optional>

namespace el::bench {

// Runs the program over the scripted terminal, from its title through the
// questions, each answered right; time is virtual, so only the program's own
// work is done. The workload that is counted under callgrind.
void RunScriptedQuestions(int questions);

// The instructions the program spends on one question through the scripted
// backend, counted by callgrind as the difference between a long and a short
// run, so the start costs nothing; none when valgrind is missing.
std::optional<double> InstructionsPerQuestion();

}  // namespace el::bench
