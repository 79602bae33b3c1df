#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace el {

// Problems noticed while the screen is up, for standard error once the
// terminal is restored.
using Problems = std::vector<std::string>;

// Notes a problem, once however often it recurs.
inline void NoteProblem(Problems& problems, const std::string& problem) {
  if (std::find(problems.begin(), problems.end(), problem) == problems.end()) {
    problems.push_back(problem);
  }
}

}  // namespace el
