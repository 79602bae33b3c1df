#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/pty_session.h"

namespace el {

// The kinds of screen a learner can be in, each reached from the start of
// a run by the keys a person would press.
enum class Place { Title, Question, Panel, Dictionary, Chart, Manual, Flag, Results, ExitBox };

inline constexpr Place kEveryPlace[] = {Place::Title,      Place::Question, Place::Panel,
                                        Place::Dictionary, Place::Chart,    Place::Manual,
                                        Place::Flag,       Place::Results,  Place::ExitBox};

inline std::string_view NameOf(Place place) {
  switch (place) {
    case Place::Title: return "title window";
    case Place::Question: return "question";
    case Place::Panel: return "gender list";
    case Place::Dictionary: return "dictionary";
    case Place::Chart: return "DER-words chart";
    case Place::Manual: return "manual reader";
    case Place::Flag: return "praise flag";
    case Place::Results: return "results";
    case Place::ExitBox: return "exit box";
  }
  return "?";
}

// Only the nominative, feminine nouns and the definite article, so every
// phrase is "die" + adjective + "e" + noun with its blanks at row 14, column
// 49; the beep on and a slow flag (about seven seconds). LF line ends, so
// the file the program writes back (always CR LF) is told from this one.
inline constexpr char kPlacesSettings[] = "1000\n0100\n10000000000\n010\n2\n";
inline constexpr char kPlacesWrittenSettings[] = "1000\r\n0100\r\n10000000000\r\n010\r\n 2 \r\n";

// Presses the keys from the start of the run to the place and waits until
// it shows; false, with the screen in the failure message, when it never
// does.
inline testing::AssertionResult Reach(PtySession& session, Place place) {
  auto shows = [&](int row, int col, std::string_view text) {
    return session.waitForText(row, col, text);
  };
  auto failed = [&] {
    return testing::AssertionFailure() << "never reached the " << NameOf(place) << ":\n"
                                       << session.screenDump();
  };
  // Only a key pressed while the title window waits dismisses it.
  if (!shows(8, 8, "EndungsLehrer") || !session.waitUntilIdle()) return failed();
  if (place == Place::Title) return testing::AssertionSuccess();
  session.send(" ");
  if (!shows(14, 49, "___ ")) return failed();
  bool reached = true;
  switch (place) {
    case Place::Title:
    case Place::Question: break;
    case Place::Panel:
      session.send(xterm::kF6);
      reached = shows(3, 58, "Masculine");
      break;
    case Place::Dictionary:
      session.send(xterm::kF2);
      reached = shows(21, 30, " Press {ESC} to exit ");
      break;
    case Place::Chart:
    case Place::Manual:
      session.send(xterm::kF1);
      reached = shows(5, 2, " Read manual");
      for (int down = place == Place::Manual ? 2 : 4; reached && down > 0; --down) {
        session.send(xterm::kDown);
        reached = session.waitUntilIdle();
      }
      session.send("\r");
      reached = reached && (place == Place::Manual ? shows(24, 70, " 1 : 1  ")
                                                   : shows(25, 30, "Press any key to continue"));
      break;
    case Place::Flag:
      session.send("die");
      reached = shows(14, 49, "die ");
      for (int col = 53; reached && col < 76; ++col) {
        if (session.cell(14, col).ch == U'_') {
          session.send("e");
          break;
        }
      }
      // The praise word, then (its pause cut short) the flag leaves column 4.
      reached = reached && session.waitUntil([&] { return session.cell(21, 4).ch != U' '; });
      session.send(" ");
      reached = reached && session.waitUntil([&] { return session.cell(21, 4).ch == U' '; });
      break;
    case Place::Results:
    case Place::ExitBox:
      session.send(xterm::kEsc);
      reached = shows(9, 25, "Results of Practice Session");
      if (reached && place == Place::ExitBox) {
        session.send(" ");
        reached = shows(8, 22, "Exit from program.  Are you sure?  Y/N");
      }
      break;
  }
  // Every place but the flag, which flies on, ends in a wait for a key: its
  // screen is then whole.
  if (!reached || (place != Place::Flag && !session.waitUntilIdle())) return failed();
  return testing::AssertionSuccess();
}

}  // namespace el
