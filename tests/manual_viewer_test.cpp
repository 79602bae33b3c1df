#include "manual/manual_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "manual/built_in_manual.h"
#include "manual/manual_loader.h"
#include "support/help_screens_fixture.h"

namespace el {
namespace {

struct ManualViewer : HelpScreens {
  // A manual whose line n reads "line n".
  void writeManual(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += "line " + std::to_string(n) + "\r\n";
    writeFile(program.files.manual, bytes);
  }
  // Runs the reader on the keys, then ESC, and checks that it gave the help
  // menu its page back and took every key.
  void read(const std::vector<Key>& keys) {
    for (const Key& key : keys) terminal.press(key);
    terminal.press(Plain(kEsc));
    const Page drill = screen.page(0);
    RunManualViewer(screen, PageRole::Popup, program.files.manual);
    EXPECT_EQ(screen.activePage(), 1);
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_TRUE(sameAsHelpPage(screen.page(1)));
    EXPECT_EQ(screen.page(0), drill);
    EXPECT_EQ(terminal.keysLeft(), 0u);
  }
  // Text row 1 to 18 of the window as last shown, without trailing blanks.
  std::string windowRow(int i) const {
    const std::string text = terminal.shownText(i + 4, 5, 73);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string indicator() const { return terminal.shownText(24, 70, 9); }
};

TEST_F(ManualViewer, DrawsItsScreenOnce) {
  writeManual(3);
  read({});
  const std::string menu = terminal.shownText(1, 1, 80);
  EXPECT_EQ(menu,
            "   Esc Exit     f1 Help  f2 Contents   f5 Print                   f10 Credits   ");
  struct Colour {
    int col, fg, bg;
  };
  for (Colour c : {Colour{1, 4, 7}, Colour{6, 4, 7}, Colour{7, 0, 7}, Colour{23, 0, 7},
                   Colour{24, 7, 7}, Colour{66, 7, 7}, Colour{67, 0, 7}, Colour{80, 0, 7}}) {
    EXPECT_EQ(shown(1, c.col).fg, c.fg) << c.col;
    EXPECT_EQ(shown(1, c.col).bg, c.bg) << c.col;
  }
  EXPECT_EQ(terminal.shownText(2, 1, 3), "\xC9\xCD\xCD");
  EXPECT_EQ(terminal.shownText(2, 79, 2), "\xCD\xBB");
  EXPECT_EQ(terminal.shownText(25, 1, 2), "\xC8\xCD");
  EXPECT_EQ(terminal.shownText(25, 79, 2), "\xCD\xBC");
  EXPECT_EQ(shown(13, 1), (Cell{0xBA, 10, 0}));
  EXPECT_EQ(shown(13, 80), (Cell{0xBA, 10, 0}));
  EXPECT_EQ(terminal.shownText(3, 28, 50), "User's Manual - Endungslehrer I: Adjective Endings");
  EXPECT_EQ(shown(3, 28), (Cell{'U', 15, 0}));
  EXPECT_EQ(terminal.shownText(4, 3, 2), "\xC9\xCD");
  EXPECT_EQ(terminal.shownText(23, 77, 2), "\xCD\xBC");
  EXPECT_EQ(shown(5, 3), (Cell{0xBA, 10, 0}));
  EXPECT_EQ(shown(22, 78), (Cell{0xBA, 10, 0}));
  EXPECT_EQ(terminal.shownText(24, 6, 49),
            "PgUP      PgDown      \x18      \x19      HOME      END");
  EXPECT_EQ(shown(24, 6), (Cell{'P', 12, 0}));
  EXPECT_EQ(indicator(), " 1 : 1   ");
  EXPECT_EQ(shown(24, 71), (Cell{'1', 14, 0}));
  EXPECT_EQ(windowRow(1), "line 1");
  EXPECT_EQ(shown(5, 5), (Cell{'l', 14, 0}));
  // Fewer lines than the window: the rows below are blank.
  for (int i = 4; i <= 18; ++i) EXPECT_EQ(windowRow(i), "") << i;
}

TEST_F(ManualViewer, PagesAndScrollsWithinTheManual) {
  const Key up = Ext(scan::Up), down = Ext(scan::Down), pgUp = Ext(scan::PgUp),
            pgDn = Ext(scan::PgDn), home = Ext(scan::Home), end = Ext(scan::End);
  struct Case {
    const char* name;
    int lines;
    std::vector<Key> keys;
    const char* indicator;
    int firstLine;  // the line shown on the window's first row
  };
  const Case cases[] = {
      {"600-line cap, End", 700, {end}, " 33 : 7  ", 583},
      {"End then Down stays", 700, {end, down, pgDn}, " 33 : 7  ", 583},
      {"PgDn twice", 700, {pgDn, pgDn}, " 3 : 1  ", 37},
      {"Down and Up", 700, {down, down, down, up}, " 1 : 3  ", 3},
      {"line in page", 700, {pgDn, pgDn, down, down, down, down}, " 3 : 5  ", 41},
      {"page end", 700, {pgDn, up}, " 1 : 18  ", 18},
      {"PgUp from 5 goes to 0", 700, {down, down, down, down, down, pgUp}, " 1 : 1  ", 1},
      {"Up at 0 stays", 700, {up, pgUp}, " 1 : 1  ", 1},
      {"Home after End", 700, {end, pgUp, down, home}, " 1 : 1  ", 1},
      {"PgDn stops at the last page", 40, {pgDn, pgDn, pgDn}, " 2 : 5  ", 23},
      {"PgUp from the last page", 40, {end, pgUp}, " 1 : 5  ", 5},
      {"exactly 18 lines", 18, {pgDn, down, end}, " 1 : 1  ", 1},
      {"fewer than 18 lines", 5, {pgDn, down, end}, " 1 : 1  ", 1},
      {"empty manual", 0, {pgDn, down, end, up}, " 1 : 1  ", 0},
      {"keys without a meaning",
       700,
       {Ext(scan::F2), Ext(scan::F5), Plain(kEnter), Plain('j'), Plain(kSpace), Ext(scan::Right)},
       " 1 : 1  ",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeManual(c.lines);
    read(c.keys);
    EXPECT_EQ(indicator().substr(0, std::string(c.indicator).size()), c.indicator);
    // A longer indicator before leaves nothing standing.
    EXPECT_EQ(terminal.shownText(24, 70 + static_cast<int>(std::string(c.indicator).size()), 1),
              " ");
    const int last = std::min(std::max(c.lines, 0), 600);
    for (int i = 1; i <= 18; ++i) {
      const int n = c.firstLine + i - 1;
      EXPECT_EQ(windowRow(i), c.firstLine > 0 && n <= last ? "line " + std::to_string(n) : "") << i;
    }
  }
}

TEST_F(ManualViewer, ShowsLinesTo72Characters) {
  const std::string exact(72, 'a');
  std::string longer;
  for (int i = 0; i < 100; ++i) longer += static_cast<char>('0' + i % 10);
  writeFile(program.files.manual, exact + "\n" + longer + "\n\x1B[2J\x1B]0;x\x07\n");
  read({});
  EXPECT_EQ(terminal.shownText(5, 5, 73), exact + " ");
  EXPECT_EQ(terminal.shownText(6, 5, 73), longer.substr(0, 72) + " ");
  EXPECT_EQ(shown(6, 78), (Cell{0xBA, 10, 0}));
  // Control bytes are cells like any other.
  EXPECT_EQ(windowRow(3), "\x1B[2J\x1B]0;x\x07");
}

TEST_F(ManualViewer, HelpPopUpTakesTheKeyThatClosesIt) {
  writeManual(100);
  // ESC closes the pop-up only; the next ESC leaves the reader.
  read({Ext(scan::F1), Plain(kEsc)});
  read({Ext(scan::F1), Ext(scan::PgDn)});
  EXPECT_EQ(indicator(), " 1 : 1   ");

  // The pop-up as shown.
  const auto& frames = terminal.frames();
  const auto popup = std::find_if(frames.begin(), frames.end(),
                                  [](const auto& f) { return f.page[CellIndex(3, 17)].ch == 'E'; });
  ASSERT_NE(popup, frames.end());
  const Page& page = popup->page;
  auto text = [&page](int row, int col, int length) {
    std::string t;
    for (int i = 0; i < length; ++i) t += static_cast<char>(page[CellIndex(row, col + i)].ch);
    return t;
  };
  EXPECT_EQ(text(1, 15, 9), " f1 Help ");
  EXPECT_EQ(page[CellIndex(1, 15)], (Cell{' ', 15, 4}));
  EXPECT_EQ(page[CellIndex(1, 24)], (Cell{' ', 7, 7}));  // the rest of the menu line
  EXPECT_EQ(text(2, 15, 52), "\xDA" + std::string(50, '\xC4') + "\xBF");
  EXPECT_EQ(text(21, 15, 52), "\xC0" + std::string(50, '\xC4') + "\xD9");
  EXPECT_EQ(page[CellIndex(12, 15)], (Cell{0xB3, 0, 7}));
  EXPECT_EQ(page[CellIndex(12, 66)], (Cell{0xB3, 0, 7}));
  EXPECT_EQ(text(3, 17, 27), "Endungslehrer Manual:  Help");
  EXPECT_EQ(page[CellIndex(3, 17)], (Cell{'E', 0, 7}));
  EXPECT_EQ(text(6, 17, 49), "the file ADJMANUA.DOC which is included with     ");
  EXPECT_EQ(text(10, 17, 48), "ESC  Exit     -  Return to the help menu        ");
  EXPECT_EQ(text(15, 17, 15), "\x18             -");
  EXPECT_EQ(text(16, 17, 15), "\x19             -");
  for (int row : {10, 11, 13, 14, 15, 16, 17, 18}) EXPECT_EQ(page[CellIndex(row, 31)].ch, '-');
  for (int row : {4, 9, 12, 19}) EXPECT_EQ(text(row, 16, 50), std::string(50, ' '));
  EXPECT_EQ(text(20, 28, 26), "Press any key to continue.");
  EXPECT_EQ(page[CellIndex(20, 28)], (Cell{'P', 4, 7}));
  // The reader stays in sight right of the box.
  EXPECT_EQ(page[CellIndex(13, 80)], (Cell{0xBA, 10, 0}));
  EXPECT_EQ(page[CellIndex(24, 70)].fg, 14);
}

TEST_F(ManualViewer, CreditsPopUpLeavesItsKeyToTheReader) {
  writeManual(100);
  read({Ext(scan::F10), Ext(scan::PgDn)});
  EXPECT_EQ(indicator(), " 2 : 1   ");
  // ESC closes the pop-up and the reader; F10 opens the credits again.
  read({Ext(scan::F10), Ext(scan::F10)});
  read({Ext(scan::F10)});
  EXPECT_EQ(indicator(), " 1 : 1   ");

  const Page* popup = nullptr;
  for (const auto& f : terminal.frames()) {
    if (f.page[CellIndex(3, 40)].ch == 'E') popup = &f.page;
  }
  ASSERT_NE(popup, nullptr);
  const Page& page = *popup;
  auto text = [&page](int row, int col, int length) {
    std::string t;
    for (int i = 0; i < length; ++i) t += static_cast<char>(page[CellIndex(row, col + i)].ch);
    return t;
  };
  EXPECT_EQ(text(1, 66, 13), " f10 Credits ");
  EXPECT_EQ(page[CellIndex(1, 66)], (Cell{' ', 15, 4}));
  EXPECT_EQ(text(2, 38, 43), "\xDA" + std::string(41, '\xC4') + "\xBF");
  EXPECT_EQ(text(15, 38, 43), "\xC0" + std::string(41, '\xC4') + "\xD9");
  EXPECT_EQ(text(3, 40, 30), "Endungslehrer Manual:  Credits");
  EXPECT_EQ(text(5, 42, 30), "I: Adjective Endings          ");
  EXPECT_EQ(page[CellIndex(5, 42)], (Cell{'I', 0, 7}));
  // The credit lines fit their room and name this project.
  for (int row = 6; row <= 8; ++row) EXPECT_EQ(text(row, 61, 19), std::string(19, ' ')) << row;
  for (int row = 10; row <= 13; ++row) EXPECT_EQ(text(row, 66, 14), std::string(14, ' ')) << row;
  std::string credits;
  for (int row = 6; row <= 13; ++row) credits += text(row, 42, 24);
  EXPECT_NE(credits.find("EndungsLehrer"), std::string::npos);
  for (int row : {4, 9, 14}) EXPECT_EQ(text(row, 39, 41), std::string(41, ' ')) << row;
  // The box reaches the right edge; the reader shows left of it.
  EXPECT_EQ(page[CellIndex(8, 80)], (Cell{0xB3, 0, 7}));
  EXPECT_EQ(page[CellIndex(2, 37)], (Cell{0xCD, 10, 0}));
}

TEST_F(ManualViewer, PopUpsLeaveTheReadersPageAsItWas) {
  writeManual(100);
  for (const Key& key : {Ext(scan::F1), Plain('x'), Ext(scan::F10), Plain('y')})
    terminal.press(key);
  terminal.press(Plain(kEsc));
  RunManualViewer(screen, PageRole::Popup, program.files.manual);
  // Page 2 still holds the reader, with no trace of either pop-up.
  EXPECT_EQ(screen.text(2, 1, 1, 80),
            "   Esc Exit     f1 Help  f2 Contents   f5 Print                   f10 Credits   ");
  EXPECT_EQ(screen.cell(2, 1, 15), (Cell{' ', 0, 7}));
  EXPECT_EQ(screen.cell(2, 2, 15), (Cell{0xCD, 10, 0}));
  EXPECT_EQ(screen.cell(2, 2, 38), (Cell{0xCD, 10, 0}));
  EXPECT_EQ(screen.text(2, 5, 5, 7), "line 1 ");
}

TEST_F(ManualViewer, ReopeningStartsAtTheTopAndRereadsTheFile) {
  writeManual(100);
  read({Ext(scan::End)});
  writeFile(program.files.manual, "changed\n");
  read({});
  EXPECT_EQ(indicator(), " 1 : 1   ");
  EXPECT_EQ(windowRow(1), "changed");
}

TEST_F(ManualViewer, MissingFileShowsTheBuiltInManual) {
  read({});
  const std::string first = ParseManual(BuiltInManual()).lines[0].substr(0, 72);
  EXPECT_EQ(terminal.shownText(5, 5, 72), first);
}

TEST_F(ManualViewer, UnreadableFileIsNamedAndEveryKeyStillWorks) {
  std::filesystem::create_directory(program.files.manual);
  read({Ext(scan::PgDn), Ext(scan::F10), Ext(scan::F1), Plain('x'), Ext(scan::End)});
  EXPECT_NE(windowRow(1).find("cannot be read"), std::string::npos) << windowRow(1);
  EXPECT_EQ(windowRow(2), "");
  EXPECT_EQ(indicator(), " 1 : 1   ");
}

TEST(PositionIndicator, PageAndLineOfTheTopLine) {
  EXPECT_EQ(PositionIndicator(0), " 1 : 1  ");
  EXPECT_EQ(PositionIndicator(17), " 1 : 18  ");
  EXPECT_EQ(PositionIndicator(18), " 2 : 1  ");
  EXPECT_EQ(PositionIndicator(40), " 3 : 5  ");
  EXPECT_EQ(PositionIndicator(582), " 33 : 7  ");
}

}  // namespace
}  // namespace el
