#include "manual/manual_popups.h"

#include "console/box.h"

namespace el {
namespace {

struct Line {
  int row;
  const char* text;
};

// The dashes stand in one column, so the keys read as a table.
constexpr Line kHelpText[] = {
    {3, "Endungslehrer Manual:  Help"},
    {5, "  This program is intended as an aid for reading"},
    {6, "the file ADJMANUA.DOC which is included with     "},
    {7, "Endungslehrer I: Adjective Endings.  The         "},
    {8, "following keys are active:                       "},
    {10, "ESC  Exit     -  Return to the help menu        "},
    {11, "f1   Help     -  View this Help Screen         "},
    {13, "PgUP          -  Move back 18 lines"},
    {14, "PgDown        -  Move forward 18 lines"},
    {15, "\x18             -  Move backwards in text"},
    {16, "\x19             -  Move forward in text"},
    {17, "HOME          -  Go to beginning of manual"},
    {18, "END           -  Go to end of manual"},
};

constexpr Line kCreditsText[] = {
    {6, "Manual and reader"},   {7, "are part of the"},
    {8, "EndungsLehrer drill"}, {10, "Thanks to everyone who"},
    {11, "tests and improves"}, {12, "EndungsLehrer and"},
    {13, "its manual."},
};

// Builds the pop-up on the overlay page while the reader's page stays on
// screen, with its menu entry on row 1 highlighted and its box in black on
// grey.
void OpenPopup(TextScreen& s, int entryColumn, const char* entry, int top, int left, int bottom,
               int right) {
  s.selectPages(PageRole::Overlay, PageRole::FullScreen);
  s.copyPage(PageRole::FullScreen, PageRole::Overlay);
  s.setColor(Palette::ReaderEntry);
  s.locate(1, entryColumn);
  s.printLine(entry);
  s.setColor(Palette::ReaderPopup);
  DrawFrame(s, top, left, bottom, right, FrameLine::Single, false);
}

template <std::size_t N>
void PrintLines(TextScreen& s, int column, const Line (&lines)[N]) {
  for (const Line& line : lines) {
    s.locate(line.row, column);
    s.print(line.text);
  }
}

}  // namespace

void ShowManualHelp(TextScreen& s) {
  OpenPopup(s, 15, " f1 Help ", 2, 15, 21, 66);
  PrintLines(s, 17, kHelpText);
  s.setColor(Palette::ReaderKey);
  s.locate(20, 28);
  s.print("Press any key to continue.");
  s.selectPages(PageRole::Overlay, PageRole::Overlay);
  s.waitKey();
  s.selectPages(PageRole::FullScreen, PageRole::FullScreen);
}

void ShowManualCredits(TextScreen& s) {
  OpenPopup(s, 66, " f10 Credits ", 2, 38, 15, 80);
  s.locate(3, 40);
  s.print("Endungslehrer Manual:  Credits");
  s.locate(5, 42);
  s.print("I: Adjective Endings          ");
  PrintLines(s, 42, kCreditsText);
  s.selectPages(PageRole::Overlay, PageRole::Overlay);
  s.pause(0);
  s.selectPages(PageRole::FullScreen, PageRole::FullScreen);
}

}  // namespace el
