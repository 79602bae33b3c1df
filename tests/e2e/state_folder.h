#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace el {

// A folder for a mode's history, outside the program's own: the value
// for XDG_STATE_HOME.
struct StateFolder {
  std::filesystem::path path;
  StateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "el-state-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~StateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;

  std::filesystem::path history() const { return path / "endungslehrer" / "history.tsv"; }
  std::string read() const {
    std::ifstream in(history(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> lines() const {
    std::ifstream in(history());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

}  // namespace el
