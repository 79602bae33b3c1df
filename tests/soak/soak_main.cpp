// Plays the program with a random learner until the number of questions
// given on the command line has been attempted, restarting it whenever the
// learner's keys end it. Run under the sanitizers or valgrind, it finds what
// no scripted test thought of; it fails when the run's counters disagree.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "app/run_program.h"
#include "console/program_exit.h"
#include "drill/exit_confirmation.h"
#include "soak/random_learner.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: soak QUESTIONS [SEED]\n", stderr);
    return 2;
  }
  const long questions = std::stol(argv[1]);
  const std::uint64_t seed = argc == 3 ? std::stoull(argv[2]) : 1;
  std::string folder = (std::filesystem::temp_directory_path() / "el-soak-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }

  el::RandomLearner learner(seed);
  long exits = 0;
  while (learner.questionsAttempted() < questions && learner.fault().empty()) {
    el::TextScreen screen(learner);
    el::Program program(screen);
    program.files.settings = folder + "/adjdef";
    program.files.manual = folder + "/adjmanua.doc";
    learner.watch(program);
    try {
      el::RunProgram(program);
    } catch (const el::ProgramExit&) {
      ++exits;
    }
  }
  std::filesystem::remove_all(folder);
  std::printf("%ld questions attempted, %ld keys, %ld bells, %ld exits confirmed\n",
              learner.questionsAttempted(), learner.keysPressed(), learner.bells(), exits);
  if (!learner.fault().empty()) {
    std::fprintf(stderr, "soak: %s\n", learner.fault().c_str());
    return 1;
  }
  return 0;
}
