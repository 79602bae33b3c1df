#include "reference/instructions.h"

#include "reference/reference_frame.h"

namespace el {
namespace {

constexpr int kFirstTextRow = 11;
constexpr int kTextColumn = 4;

constexpr const char* kFirstPage[] = {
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
};

// Every line fills the window's width, so it covers the first page's line.
constexpr const char* kSecondPage[] = {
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
};

template <std::size_t N>
void PrintPage(TextScreen& s, const char* const (&lines)[N]) {
  s.setColor(Palette::ReferenceText);
  for (std::size_t i = 0; i < N; ++i) {
    s.locate(kFirstTextRow + static_cast<int>(i), kTextColumn);
    s.print(lines[i]);
  }
}

}  // namespace

void ShowInstructions(TextScreen& s, PageRole below) {
  s.copyPage(below, PageRole::Overlay);
  s.selectPages(PageRole::Overlay, below);
  ReferenceFrame(s);
  s.setColor(Palette::ReferenceText);
  s.locate(9, 33);
  s.print("Instructions");
  PrintPage(s, kFirstPage);
  s.selectPages(PageRole::Overlay, PageRole::Overlay);
  PressAnyKeyToContinue(s);
  PrintPage(s, kSecondPage);
  PressAnyKeyToContinue(s);
  s.selectPages(below, below);
}

}  // namespace el
