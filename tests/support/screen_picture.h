#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/terminal.h"

namespace el {

// A page as a picture a person can read and a test can compare whole: its
// text (code page 437 as UTF-8, each row closed by a '|' so that its
// trailing blanks show), then every cell's foreground and background as one
// hex digit each, row by row.
inline std::string PagePicture(const Page& page) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string picture = "text\n";
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const unsigned char ch = page[CellIndex(row, col)].ch;
      AppendCp437AsUtf8(picture, std::string_view(reinterpret_cast<const char*>(&ch), 1));
    }
    picture += "|\n";
  }
  for (const auto& [name, colour] :
       {std::pair{"foreground", &Cell::fg}, std::pair{"background", &Cell::bg}}) {
    picture += std::string(name) + "\n";
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kColumns; ++col) {
        picture += kDigits[page[CellIndex(row, col)].*colour & 15];
      }
      picture += "\n";
    }
  }
  return picture;
}

// Whether the page is the picture in tests/fixtures/NAME.txt. A failure
// names the first line that differs and shows the page's whole picture, to
// be read, or taken for the fixture once the screen is right.
inline testing::AssertionResult LooksLike(const Page& page, const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(EL_SOURCE_DIR) / "tests" / "fixtures" / (name + ".txt");
  std::ifstream in(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string actual = PagePicture(page);
  if (!in) {
    return testing::AssertionFailure()
           << "cannot read " << path.string() << "; the page's whole picture:\n"
           << actual;
  }
  if (actual == expected) return testing::AssertionSuccess();
  std::istringstream wanted(expected), got(actual);
  std::string want, have;
  int line = 1;
  while (std::getline(wanted, want) && std::getline(got, have) && want == have) ++line;
  return testing::AssertionFailure() << path.string() << ", line " << line << ": expected\n"
                                     << want << "\nbut the page has\n"
                                     << have << "\nThe page's whole picture:\n"
                                     << actual;
}

}  // namespace el
