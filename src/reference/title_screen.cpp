#include "reference/title_screen.h"

#include <algorithm>
#include <string>

#include "console/box.h"

namespace el {
namespace {

constexpr const char* kCredits[] = {"Written by the", "EndungsLehrer", "project"};
constexpr const char* kAcknowledgement[] = {"A drill of German", "adjective endings for",
                                            "English speakers"};

}  // namespace

void ShowTitleScreen(TextScreen& s, PageRole below, std::span<const std::string> notes) {
  s.copyPage(below, PageRole::FullScreen);
  s.selectPages(PageRole::FullScreen, below);
  s.setColor(Palette::Frame);
  DrawFrame(s, 6, 3, 18, 78, FrameLine::Double, true);
  s.locate(8, 8);
  s.print("EndungsLehrer");
  s.locate(10, 8);
  s.print("I. Adjective Endings ");
  for (int i = 0; i < 3; ++i) {
    s.locate(14 + i, 50);
    s.print(kCredits[i]);
  }
  if (!notes.empty()) {
    s.setColor(Palette::TitleNote);
    int row = 8;
    for (const std::string& note : notes.first(std::min<std::size_t>(notes.size(), 2))) {
      s.locate(row, 50);
      s.print(std::string_view(note).substr(0, 27));
      row += 2;
    }
  }
  s.setColor(Palette::TitlePanel);
  for (int row = 13; row <= 17; ++row) {
    s.locate(row, 5);
    s.print(std::string(40, ' '));
  }
  s.setColor(Palette::TitleAcknowledgement);
  for (int i = 0; i < 3; ++i) {
    s.locate(14 + i, 10);
    s.print(kAcknowledgement[i]);
  }
  s.setColor(Palette::FlagRow);
  s.locate(21, 26);
  s.print(" Press any key to continue ");
  s.selectPages(PageRole::FullScreen, PageRole::FullScreen);
  s.pause(0);
  s.selectPages(below, below);
  s.setColor(Palette::PhrasePanel);
}

}  // namespace el
