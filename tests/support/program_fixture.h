#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "app/program.h"
#include "drill/drill_screen.h"
#include "support/scripted_terminal.h"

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

// The question at positions of the tables: noun, adjective, case and
// article type from 1, number 2 the plural; its gender column follows.
inline CurrentQuestion QuestionAt(const GrammarTables& tables, int noun, int adjective,
                                  int caseIndex, int type, int number) {
  return {noun,
          adjective,
          CaseAt(caseIndex),
          ArticleTypeAt(type),
          number == 2 ? GenderColumn::Plural : GenderColumnAt(tables.Nouns[noun].Gender),
          number == 2 ? Number::Plural : Number::Singular};
}

// A rectangle of cells, rows top to bottom and columns left to right.
struct Area {
  int top, left, bottom, right;
  bool holds(int row, int col) const {
    return row >= top && row <= bottom && col >= left && col <= right;
  }
};

// Whether a page equals another outside the given areas.
inline bool SameOutside(const Page& page, const Page& reference,
                        std::initializer_list<Area> areas) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      bool inside = false;
      for (const Area& a : areas) inside = inside || a.holds(row, col);
      if (!inside && page[CellIndex(row, col)] != reference[CellIndex(row, col)]) return false;
    }
  }
  return true;
}

// The drill screen on page 0 for a fixed phrase, "den guten Mann":
// definite article, accusative, masculine.
struct FixedPhraseFixture : ProgramFixture {
  FixedPhraseFixture() {
    program.question = {.nounIndex = 1,
                        .adjectiveIndex = 1,
                        .caseIndex = Case::Accusative,
                        .articleTypeIndex = ArticleType::Definite,
                        .genderColumn = GenderColumn::Masculine,
                        .number = Number::Singular};
    DrawDrillScreen(screen);
  }

  static Key Ext(int scanCode) { return ExtendedKey(scanCode); }
  static Key Plain(char ch) { return Key(1, ch); }
};

}  // namespace el
