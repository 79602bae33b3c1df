#include "manual/manual_loader.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/file_descriptor.h"
#include "support/program_fixture.h"

namespace el {
namespace {

std::string Padded(std::string text) {
  text.resize(kManualLineWidth, ' ');
  return text;
}

std::vector<std::string> Trimmed(const ManualText& manual) {
  std::vector<std::string> lines;
  for (const std::string& line : manual.lines) {
    EXPECT_EQ(line.size(), static_cast<std::size_t>(kManualLineWidth));
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

TEST(ManualParsing, TurnsBytesIntoStoredLines) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string ninetyNine(99, 'x');
  const Case cases[] = {
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"CR", "one\rtwo\r", {"one", "two"}},
      {"mixed ends, blank lines kept", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"no final line end", "last", {"last"}},
      {"empty file keeps a first line", "", {""}},
      {"only a line end", "\n", {""}},
      {"UTF-8 umlauts",
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xC3\x84\xC3\x96\xC3\x9C",
       {"\x84\x94\x81\xE1 \x8E\x99\x9A"}},
      {"UTF-8 without a CP437 glyph", "\xE2\x82\xAC 5 \xF0\x9F\x98\x80", {"? 5 ?"}},
      {"UTF-8 byte order mark dropped",
       "\xEF\xBB\xBFM\xC3\xBC"
       "de",
       {"M\x81"
        "de"}},
      {"CP437 bytes kept",
       "M\x81"
       "de\ngro\xE1",
       {"M\x81"
        "de",
        "gro\xE1"}},
      {"invalid UTF-8 anywhere keeps bytes", "\xC3\xA4\n\x84", {"\xC3\xA4", "\x84"}},
      {"tabs to multiples of 8",
       "a\tb\t\tc\n\tx\n1234567\ty",
       {"a       b               c", "        x", "1234567 y"}},
      {"control bytes kept as glyphs",
       "\x1B]0;title\x07\x1B[2J\x1B"
       "c\x7F\x9B",
       {"\x1B]0;title\x07\x1B[2J\x1B"
        "c\x7F\x9B"}},
      // The glyphs of the control range: white circle, inverse circle, note,
      // section sign, left arrow. A circle is no tab.
      {"UTF-8 glyphs of the control range kept as their bytes",
       "\xE2\x97\x8B\xE2\x97\x99\xE2\x99\xAA\xC2\xA7\xE2\x86\x90",
       {"\x09\x0A\x0D\x15\x1B"}},
      {"over-long line cut to 96", ninetyNine, {std::string(96, 'x')}},
      {"tab to the last column, then cut", std::string(90, 'y') + "\tz", {std::string(90, 'y')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trimmed(ParseManual(c.bytes)), c.lines) << c.name;
  }
}

TEST(ManualParsing, KeepsAtMost600Lines) {
  std::string bytes;
  for (int n = 1; n <= 700; ++n) bytes += "line " + std::to_string(n) + "\n";
  const ManualText manual = ParseManual(bytes);
  ASSERT_EQ(manual.lines.size(), 600u);
  EXPECT_EQ(manual.lines.back(), Padded("line 600"));
}

struct ManualFile : ProgramFixture {};

TEST_F(ManualFile, ReadsTheFile) {
  writeFile(program.files.manual, "first\r\nsecond\r\n");
  EXPECT_EQ(Trimmed(LoadManual(program.files.manual, "built in")),
            (std::vector<std::string>{"first", "second"}));
}

TEST_F(ManualFile, MissingFileGivesTheBuiltInManual) {
  EXPECT_EQ(Trimmed(LoadManual(program.files.manual, "built\nin")),
            (std::vector<std::string>{"built", "in"}));
}

// Only a regular file is read, so that nothing in its place can hold the
// reader up; anything else is named with what it is, at once.
TEST_F(ManualFile, WhatIsNoFileIsNamedAndNeverWaitedFor) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"folder", [](const std::string& at) { std::filesystem::create_directory(at); }, "a folder"},
      {"named pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "a named pipe"},
      {"link to a device",
       [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); }, "a device"},
      {"socket",
       [](const std::string& at) {
         const FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM, 0));
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         at.copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address),
                   0);
       },
       "No such device or address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(program.files.manual);
    c.make(program.files.manual);
    const ManualText manual = LoadManual(program.files.manual, "built in");
    ASSERT_EQ(manual.lines.size(), 1u);
    EXPECT_NE(manual.lines[0].find("adjmanua.doc cannot be read: "), std::string::npos)
        << manual.lines[0];
    EXPECT_NE(manual.lines[0].find(c.reason), std::string::npos) << manual.lines[0];
  }
}

// The manual may belong to anyone (the installed copy is root's), and a
// link to one is followed.
TEST_F(ManualFile, AnyOwnersManualIsReadThroughALink) {
  const std::string elsewhere = (folder / "installed.doc").string();
  writeFile(elsewhere, "installed\n");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(elsewhere.c_str(), 65534, 65534), 0);
  }
  std::filesystem::create_symlink(elsewhere, program.files.manual);
  EXPECT_EQ(Trimmed(LoadManual(program.files.manual, "built in")),
            (std::vector<std::string>{"installed"}));
}

}  // namespace
}  // namespace el
