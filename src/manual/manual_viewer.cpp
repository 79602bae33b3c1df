#include "manual/manual_viewer.h"

#include <algorithm>

#include "console/box.h"
#include "console/format.h"
#include "manual/built_in_manual.h"
#include "manual/manual_loader.h"
#include "manual/manual_popups.h"

namespace el {
namespace {

constexpr int kFirstTextRow = 5;
constexpr int kShownWidth = 72;

void DrawViewerScreen(TextScreen& s) {
  s.selectPages(PageRole::FullScreen, PageRole::FullScreen);
  s.clear();
  s.locate(1, 1);
  s.setColor(Palette::ReaderKey);
  s.print("   Esc");
  s.setColor(Palette::ReaderMenu);
  s.print(" Exit     f1 Help");
  // Grey on grey: the reader has neither contents nor printing.
  s.setColor(Palette::ReaderMenuOff);
  s.print("  f2 Contents   f5 Print                   ");
  s.setColor(Palette::ReaderMenu);
  s.printLine("f10 Credits   ");
  s.setColor(Palette::ReaderFrame);
  DrawFrame(s, 2, 1, 25, 80, FrameLine::Double, false);
  s.setColor(Palette::ReaderTitle);
  s.locate(3, 28);
  s.print("User's Manual - Endungslehrer I: Adjective Endings");
  s.setColor(Palette::ReaderFrame);
  DrawFrame(s, 4, 3, 23, 78, FrameLine::Double, false);
  s.setColor(Palette::ReaderKeyLegend);
  s.locate(24, 6);
  s.print("PgUP      PgDown      \x18      \x19      HOME      END");
  s.setColor(Palette::ReaderText);
}

void ShowWindow(TextScreen& s, const ManualText& manual, int TopLine) {
  s.locate(24, 70);
  s.print(PositionIndicator(TopLine));
  const std::string blank(kShownWidth, ' ');
  for (int i = 1; i <= kManualPageSize; ++i) {
    const std::size_t entry = static_cast<std::size_t>(TopLine + i - 1);
    const std::string& line = entry < manual.lines.size() ? manual.lines[entry] : blank;
    s.locate(i + kFirstTextRow - 1, 5);
    s.printLine(line.substr(0, kShownWidth) + " ");
  }
}

}  // namespace

std::string PositionIndicator(int TopLine) {
  return formatNumber(TopLine / kManualPageSize + 1) + ":" +
         formatNumber(TopLine % kManualPageSize + 1) + " ";
}

void HandleViewerKey(TextScreen& s, const Key& key, int& TopLine, int LineCount, int PageSize) {
  const int lastPage = std::max(LineCount - PageSize, 0);
  switch (ScanCode(key)) {
    case scan::Up: TopLine = std::max(TopLine - 1, 0); break;
    case scan::PgUp: TopLine = std::max(TopLine - PageSize, 0); break;
    case scan::PgDn: TopLine = std::min(TopLine + PageSize, lastPage); break;
    case scan::Down: TopLine = std::min(TopLine + 1, lastPage); break;
    case scan::Home: TopLine = 0; break;
    case scan::End: TopLine = lastPage; break;
    case scan::F1: ShowManualHelp(s); break;
    case scan::F10: ShowManualCredits(s); break;
    default: break;
  }
}

void RunManualViewer(TextScreen& s, PageRole below, const std::string& path) {
  DrawViewerScreen(s);
  const ManualText manual = LoadManual(path, BuiltInManual());
  const int LineCount = static_cast<int>(manual.lines.size());
  int TopLine = 0;
  ShowWindow(s, manual, TopLine);
  while (true) {
    const Key key = s.waitKey();
    HandleViewerKey(s, key, TopLine, LineCount, kManualPageSize);
    if (IsKey(key, kEsc)) break;
    // The pop-ups leave their own colours in force.
    s.setColor(Palette::ReaderText);
    ShowWindow(s, manual, TopLine);
  }
  s.selectPages(below, below);
}

}  // namespace el
