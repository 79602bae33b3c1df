#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "e2e/places.h"
#include "e2e/pty_session.h"

namespace el {
namespace {

void ExpectTerminalAsFresh(const PtySession& session) {
  EXPECT_FALSE(session.altScreen());
  EXPECT_TRUE(session.cursorVisible());
  const std::string fresh = PtySession::freshModesReport(25, 80);
  EXPECT_NE(fresh.find("icanon"), std::string::npos) << fresh;
  EXPECT_EQ(session.modesReport(), fresh);
}

// A signal that ends the program, wherever the learner is, saves the
// settings and gives the terminal back as it was found.
TEST(Signals, EndTheProgramCleanlyInEveryKindOfScreen) {
  for (Place place : {Place::Question, Place::Panel, Place::Manual, Place::Flag}) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      SCOPED_TRACE(testing::Message() << NameOf(place) << ", " << strsignal(signal));
      PtySession session({.adjdef = kPlacesSettings});
      ASSERT_TRUE(Reach(session, place));
      std::string expected = kPlacesWrittenSettings;
      if (place == Place::Panel) {
        // A change made in the open list is kept too.
        session.send(" ");
        ASSERT_TRUE(session.waitForText(3, 56, "\u221A Masculine")) << session.screenDump();
        expected.replace(expected.find("0100"), 4, "1100");
      }
      // The program runs the terminal in modes of its own ...
      EXPECT_NE(session.modesReport(), PtySession::freshModesReport(25, 80));
      session.kill(signal);
      EXPECT_EQ(session.waitExit(), 128 + signal);
      // ... and leaves it as a fresh one.
      EXPECT_EQ(session.readFile("adjdef"), expected);
      ExpectTerminalAsFresh(session);
    }
  }
}

// The terminal window closed under the program: its output goes nowhere,
// yet it saves the settings and ends at once instead of hanging or spinning.
TEST(Signals, ATerminalClosedUnderTheProgramEndsItWithItsSettingsSaved) {
  for (Place place : {Place::Question, Place::Manual, Place::Flag}) {
    SCOPED_TRACE(NameOf(place));
    PtySession session({.adjdef = kPlacesSettings});
    ASSERT_TRUE(Reach(session, place));
    session.hangUp();
    EXPECT_EQ(session.waitExit(), 128 + SIGHUP);
    EXPECT_EQ(session.readFile("adjdef"), kPlacesWrittenSettings);
  }
}

// A terminal window that has frozen takes no more output: the program,
// blocked writing to it, still ends at a signal within a second, saves the
// settings and puts the terminal's modes back.
TEST(Signals, EndTheProgramWhenTheTerminalTakesNoOutput) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    PtySession session({.adjdef = kPlacesSettings});
    ASSERT_TRUE(Reach(session, Place::Question));
    // Every change of the window's size draws all of it again, and nothing
    // is read: far more than the terminal holds.
    for (int n = 0; n < 80; ++n) {
      session.resize(25 + n % 2, 80 + n % 2);
      ::usleep(2000);
    }
    session.resize(25, 80);
    EXPECT_FALSE(session.endsUnread(0.2)) << "the program should still be drawing";
    session.kill(signal);
    EXPECT_TRUE(session.endsUnread(1.5));
    EXPECT_EQ(session.waitExit(), 128 + signal);
    EXPECT_EQ(session.readFile("adjdef"), kPlacesWrittenSettings);
    EXPECT_EQ(session.modesReport(), PtySession::freshModesReport(25, 80));
  }
}

}  // namespace
}  // namespace el
