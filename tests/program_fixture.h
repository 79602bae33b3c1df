#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/program.h"
#include "core/scripted_terminal.h"

namespace el {

// A program over a scripted terminal, with its files in a fresh folder.
struct ProgramFixture : ::testing::Test {
  ScriptedTerminal terminal;
  TextScreen screen{terminal};
  Program program{screen};
  std::filesystem::path folder;

  ProgramFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "el-test-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    program.files.settings = (folder / "adjdef").string();
    program.files.manual = (folder / "adjmanua.doc").string();
    program.settings = DeliveredSettings();
    LoadGrammarTables(program.tables);
  }
  ~ProgramFixture() override {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
  }

  void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string settingsOnDisk() const { return readFile(program.files.settings); }
};

}  // namespace el
