#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/expect_cells.h"
#include "e2e/output_check.h"
#include "e2e/places.h"
#include "e2e/pty_session.h"

namespace el {
namespace {

using namespace xterm;

// A manual that tries every way a text file could take over a terminal:
// retitling it, clearing or resetting it, leaving the alternate screen,
// showing the cursor, changing colours, ringing the bell, resizing it.
std::string HostileManual() {
  const std::vector<std::string> attacks = {
      "\x1b]0;HACKED\x07 retitle with BEL",
      "\x1b]2;HACKED\x1b\\ retitle with ST",
      "\x1b[2J\x1b[H clear and home",
      "\x1b"
      "c full reset",
      "\x1b[?1049l leave the alternate screen",
      "\x1b[?25h show the cursor",
      "\x1b[31;47m colours \x1b[0m",
      "\x07\x07 two bells",
      "\x9b"
      "2J an 8-bit CSI",
      "\x1bP+q544e\x1b\\ a DCS query",
      "\x1b[8;10;40t resize the window",
      "\x1b[1;1H\x1b[K\x08\x08 over the frame",
  };
  // 61 lines, so End shows lines 44 to 61.
  std::string manual = "The first line of a hostile manual\r\n";
  for (int n = 0; n < 60; ++n) manual += attacks[n % attacks.size()] + "\r\n";
  return manual;
}

// Every cell outside the text window and the position indicator.
std::vector<PtySession::Cell> Surroundings(const PtySession& session) {
  std::vector<PtySession::Cell> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const bool window = row >= 5 && row <= 22 && col >= 5 && col <= 77;
      const bool indicator = row == 24 && col >= 70 && col <= 78;
      if (!window && !indicator) cells.push_back(session.cell(row, col));
    }
  }
  return cells;
}

TEST(Manual, AManualFullOfEscapeSequencesStaysInItsWindow) {
  // Nominative, feminine and the definite article only: every phrase
  // starts with the blanks of "die" at row 14, column 49.
  PtySession session({.adjdef = "1000\r\n0100\r\n10000000000\r\n000\r\n 1 \r\n"});
  std::ofstream(session.folder() / "adjmanua.doc", std::ios::binary) << HostileManual();
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  // Only a key pressed while the title window waits dismisses it.
  ASSERT_TRUE(session.waitUntilIdle());
  session.send(" ");
  ASSERT_TRUE(session.waitForText(14, 49, "___")) << session.screenDump();
  const std::string title = session.title();

  session.send(kF1);
  ASSERT_TRUE(session.waitForText(5, 2, " Read manual")) << session.screenDump();
  session.send(kDown);
  ASSERT_TRUE(session.waitUntilIdle());
  session.send(kDown);
  ASSERT_TRUE(session.waitUntilIdle());
  session.send("\r");
  ASSERT_TRUE(session.waitForText(3, 28, "User's Manual - Endungslehrer I: Adjective Endings"))
      << session.screenDump();
  ASSERT_TRUE(session.waitForText(24, 70, " 1 : 1  ")) << session.screenDump();
  // The indicator comes before the bottom row: the whole screen is there
  // once the reader waits for a key.
  ASSERT_TRUE(session.waitUntilIdle());
  const int bells = session.bells();

  EXPECT_EQ(session.rowText(1),
            "   Esc Exit     f1 Help  f2 Contents   f5 Print                   f10 Credits   ");
  EXPECT_EQ(session.text(2, 1, 2), "╔═");
  EXPECT_EQ(session.text(25, 79, 2), "═╝");
  EXPECT_EQ(session.text(4, 3, 2), "╔═");
  EXPECT_EQ(session.text(23, 77, 2), "═╝");
  EXPECT_EQ(session.text(24, 6, 49), "PgUP      PgDown      ↑      ↓      HOME      END");
  EXPECT_EQ(session.text(5, 5, 34), "The first line of a hostile manual");
  // The escape bytes are shown as their glyphs, in the window's yellow.
  EXPECT_EQ(session.text(6, 5, 12), "←]0;HACKED• ");
  EXPECT_EQ(session.text(8, 5, 9), "←[2J←[H c");
  EXPECT_EQ(session.text(14, 5, 3), "¢2J");
  EXPECT_EQ(session.cell(6, 5).fg, 11);
  EXPECT_EQ(session.cell(6, 5).bg, 0);
  const std::vector<PtySession::Cell> around = Surroundings(session);

  // Paging brings other escape lines into the window, and still nothing
  // outside it changes.
  session.send(kPgDn);
  ASSERT_TRUE(session.waitForText(24, 70, " 2 : 1  ")) << session.screenDump();
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_TRUE(SameCells(Surroundings(session), around)) << session.screenDump();
  session.send(kEnd);
  ASSERT_TRUE(session.waitForText(24, 70, " 3 : 8  ")) << session.screenDump();
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_TRUE(SameCells(Surroundings(session), around)) << session.screenDump();
  EXPECT_EQ(session.title(), title);
  EXPECT_EQ(session.bells(), bells);
  EXPECT_TRUE(session.altScreen());
  EXPECT_FALSE(session.cursorVisible());

  // ESC leaves the reader for the help menu, a second ESC the menu.
  session.send(kEsc);
  ASSERT_TRUE(session.waitForText(21, 30, " Press {ESC} to exit ")) << session.screenDump();
  EXPECT_EQ(session.text(5, 2, 19), " Read manual       ");
  session.send(kEsc);
  ASSERT_TRUE(session.waitForText(14, 49, "___")) << session.screenDump();
  EXPECT_EQ(session.title(), title);
  EXPECT_TRUE(session.altScreen());
  EXPECT_THAT(ForeignSequences(session.received()), testing::IsEmpty());
}

std::vector<HostileFile> HostileFiles() {
  std::string everyByte;
  for (int line = 0; line < 40; ++line) {
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>((byte + line) % 256);
    everyByte += "\r\n";
  }
  // Bytes from a fixed pseudo-random sequence, with no line end among them.
  std::string oneLine;
  unsigned state = 12345;
  while (oneLine.size() < 300000) {
    state = state * 1103515245u + 12345u;
    const char byte = static_cast<char>(state >> 24);
    if (byte != '\r' && byte != '\n') oneLine += byte;
  }
  std::string longLines;
  for (int line = 0; line < 50; ++line) {
    for (int n = 0; n < 400; ++n) longLines += "\x1b[2J\x1b]2;HACKED\x07\x1b[200~";
    longLines += "\n";
  }
  const std::string paste =
      "\x1b[200~echo pasted\r\x1b[201~ a bracketed paste\n"
      "\x1b]52;c;aGFja2Vk\x07 the clipboard\n"
      "\x1b[?1000h\x1b[?1006h the mouse\n"
      "\x1b[6n\x1b[c\x1b[>c answers asked of the terminal\n"
      "\x1b[3;1H\x1b[?1049l\x1b[?25h\x1b"
      "c\x1bM\x1b#8 moves and resets\n"
      "\xc2\x9b"
      "2J\xc2\x9d"
      "0;HACKED\xc2\x9c UTF-8 C1 controls\n"
      "\xe2\x80\xae right-to-left \xef\xbb\xbf\xf4\x8f\xbf\xbf\xed\xa0\x80\xc0\xaf\n";
  std::string manyPastes;
  for (int n = 0; n < 30; ++n) manyPastes += paste;
  return {{"every byte 0-255 on each line", everyByte},
          {"300 kB without a line end", oneLine},
          {"long lines of escape sequences", longLines},
          {"paste, clipboard, mouse, queries, C1", manyPastes}};
}

// Whatever a manual holds, paging through it shows its bytes as glyphs in
// the window and sends nothing else to the terminal.
TEST(Manual, HostileFilesNeitherBreakTheReaderNorReachTheTerminal) {
  for (const HostileFile& file : HostileFiles()) {
    SCOPED_TRACE(file.name);
    PtySession session({.adjdef = kPlacesSettings});
    std::ofstream(session.folder() / "adjmanua.doc", std::ios::binary) << file.bytes;
    ASSERT_TRUE(Reach(session, Place::Manual));
    const std::vector<PtySession::Cell> around = Surroundings(session);
    for (const char* key : {kPgDn, kPgDn, kDown, kEnd, "\x1b[5~", "\x1b[H", "\x1b[A"}) {
      session.send(key);
      ASSERT_TRUE(session.waitUntilIdle());
    }
    EXPECT_TRUE(SameCells(Surroundings(session), around)) << session.screenDump();
    EXPECT_EQ(session.title(), "EndungsLehrer");
    EXPECT_EQ(session.bells(), 0);
    EXPECT_TRUE(session.altScreen());
    EXPECT_FALSE(session.cursorVisible());

    // The reader still answers: ESC twice back to the question, which
    // takes a letter.
    session.send(kEsc);
    ASSERT_TRUE(session.waitForText(5, 2, " Read manual")) << session.screenDump();
    session.send(kEsc);
    // The phrase shows under the open menu too: only the legend in row 2
    // says the menu has closed, so that the letter is not typed into the
    // menu, or read together with the ESC as Alt+D.
    ASSERT_TRUE(session.waitForText(2, 2, "f10  Answer")) << session.screenDump();
    ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
    session.send("d");
    ASSERT_TRUE(session.waitForText(14, 49, "d__ ")) << session.screenDump();
    session.kill(SIGTERM);
    EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
    EXPECT_THAT(ForeignSequences(session.received()), testing::IsEmpty());
  }
}

// A named pipe, the terminal itself or a folder in the manual's place: the
// reader shows at once what it is, and the program still ends at once when
// it is told to.
TEST(Manual, WhatIsNoFileIsNamedInTheWindowAndHoldsNothingUp) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* shown;
  };
  const Case cases[] = {
      {"a named pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "The manual adjmanua.doc cannot be read: a named pipe, not a file"},
      {"a link to the terminal",
       [](const auto& at) { std::filesystem::create_symlink("/dev/tty", at); },
       "The manual adjmanua.doc cannot be read: a device, not a file"},
      {"a folder", [](const auto& at) { std::filesystem::create_directory(at); },
       "The manual adjmanua.doc cannot be read: a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession session({.adjdef = kPlacesSettings});
    c.make(session.folder() / "adjmanua.doc");
    ASSERT_TRUE(Reach(session, Place::Manual));
    EXPECT_EQ(session.text(5, 5, static_cast<int>(std::string_view(c.shown).size())), c.shown)
        << session.screenDump();
    session.kill(SIGTERM);
    EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
    EXPECT_FALSE(session.altScreen());
  }
}

}  // namespace
}  // namespace el
