#pragma once

#include <array>
#include <string_view>

#include "console/text_screen.h"

namespace el {

// German school grades; index 7 is "not graded" and shows nothing.
inline constexpr int kNotGraded = 7;
inline constexpr std::array<std::string_view, 8> GradeNames = {
    "Ausgezeichnet! (A+)", "Sehr gut! (A)",   "Gut (B)",           "Befriedigend (C+)",
    "Ausreichend (C-)",    "Mangelhaft (D-)", "Ungen\x81gend (F)", ""};

struct Grades {
  int attempts = kNotGraded;
  int keystrokes = kNotGraded;
  int totallyCorrect = kNotGraded;
  int final = kNotGraded;
};

// The grades of a run; questionNumber is one past the last question closed.
Grades GradeRun(int correctKeystrokes, int totalKeystrokes, int totallyCorrect, int questionNumber);

// The evaluation over the page below (the drill screen), until a key is
// pressed (and taken).
void ShowResults(TextScreen& screen, PageRole below, int correctKeystrokes, int totalKeystrokes,
                 int totallyCorrect, int questionNumber);

}  // namespace el
