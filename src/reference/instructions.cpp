#include "reference/instructions.h"

#include <string>

#include "reference/reference_frame.h"

namespace el {
namespace {

constexpr int kFirstTextRow = 11;
constexpr int kTextColumn = 4;
constexpr std::size_t kTextWidth = 74;

constexpr InstructionPage kDesignPages[] = {
    {
        "  The program is designed to be as user-friendly as possible. Complete the",
        "answer by typing in the missing letters on the keyboard.  If the letters",
        "you input are correct, the program proceeds. Otherwise there is a BEEP and",
        "you have to try again.  If you input an answer without error, your good",
        "work does not go unnoticed.  After twenty questions the program ends",
        "normally and an evaluation of your work is given.",
        "   There are several function keys that are active to help individualize",
        "a practice session.  Try them out and see what they do.  When an option is",
        "highlighted in black, it is active. Use the up/down and left/right arrows",
        "to change options and SPACE to toggle between on (\xFB) and off. Start out ",
        "easy by turning off most of the options and then gradually increase the",
        "level of difficulty by turning on more and more options each time you",
        "work with the program.  Continue until you have mastered all the forms.",
    },
    {
        "   To exit the menu bar or the program: Press ESC.                        ",
        "                                                                          ",
        "   To tag or untag variable to be tested:  Highlight desired variable     ",
        "      and press SPACE.  Press ENTER after variable is correctly set.      ",
        "                                                                          ",
        "   To change speed of right answer flag:  Press f8 and reset speed value. ",
        "                                                                          ",
        "   To see correct answer and go on:  Press f10.                           ",
        "                                                                          ",
        "   German letters:  no answer needs \x84, \x94, \x81 or \xE1. Type determiners        ",
        "      and endings in the letters a to z; the formal Ihr has a capital I.  ",
        "                                                                          ",
        "                                                                          ",
    }};

// A page over another fills each line out to the window's width, so it
// covers the line before; the first stands in the blank window.
void PrintPage(TextScreen& s, const InstructionPage& lines, bool overAnother) {
  s.setColor(Palette::ReferenceText);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    s.locate(kFirstTextRow + static_cast<int>(i), kTextColumn);
    s.print(lines[i]);
    if (overAnother && lines[i].size() < kTextWidth) {
      s.print(std::string(kTextWidth - lines[i].size(), ' '));
    }
  }
}

}  // namespace

std::span<const InstructionPage> DesignInstructions() {
  return kDesignPages;
}

// The window with its first page is drawn out of sight and shown whole.
void ShowInstructions(TextScreen& s, PageRole below, std::span<const InstructionPage> pages) {
  s.copyPage(below, PageRole::Overlay);
  s.selectPages(PageRole::Overlay, below);
  ReferenceFrame(s);
  s.setColor(Palette::ReferenceText);
  s.locate(9, 33);
  s.print("Instructions");
  for (const InstructionPage& page : pages) {
    PrintPage(s, page, &page != pages.data());
    s.selectPages(PageRole::Overlay, PageRole::Overlay);
    PressAnyKeyToContinue(s);
  }
  s.selectPages(below, below);
}

}  // namespace el
