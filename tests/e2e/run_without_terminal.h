#pragma once

#include <string>
#include <utility>
#include <vector>

namespace el {

// How a run of the program without a terminal ended, and what it printed.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with no terminal at all: input from /dev/null, output
// and errors into pipes (or output into the file named, such as /dev/full);
// the environment is the test's, with the values given set over it.
Finished RunWithoutTerminal(
    const std::vector<std::string>& arguments,
    const std::vector<std::pair<std::string, std::string>>& environment = {},
    const char* outputFile = nullptr);

}  // namespace el
