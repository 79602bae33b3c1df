#pragma once

#include <optional>

namespace el::bench {

// Runs the program over the scripted terminal, from its title through the
// questions, each answered right; time is virtual, so only the program's own
// work is done. The workload that is counted under callgrind.
void RunScriptedQuestions(int questions);

struct QuestionInstructions {
  double all = 0;
  // Without the scripted backend's recording of every frame shown (the
  // flag shows well over a hundred): the program's own work.
  double program = 0;
};

// The instructions spent on one question through the scripted backend,
// counted by callgrind; none when valgrind is missing.
std::optional<QuestionInstructions> InstructionsPerQuestion();

}  // namespace el::bench
