#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/expect_cells.h"
#include "e2e/places.h"
#include "e2e/pty_session.h"

namespace el {
namespace {

// Every cell of the screen but row 21, where the flag moves on its own.
std::vector<PtySession::Cell> StillCells(const PtySession& session) {
  std::vector<PtySession::Cell> cells;
  for (int row = 1; row <= 25; ++row) {
    if (row == 21) continue;
    for (int col = 1; col <= 80; ++col) cells.push_back(session.cell(row, col));
  }
  return cells;
}

// A window squeezed to 20 x 5 shows what it can of the request for more
// room and the key that leaves, whatever screen was up; back at 80 x 25 the same screen returns,
// and the screen still answers its keys.
TEST(Resize, SqueezedToTwentyByFiveAndBackInEveryKindOfScreen) {
  for (Place place : kEveryPlace) {
    SCOPED_TRACE(NameOf(place));
    PtySession session({.adjdef = kPlacesSettings});
    ASSERT_TRUE(Reach(session, place));
    const std::vector<PtySession::Cell> before = StillCells(session);

    session.resize(5, 20);
    ASSERT_TRUE(session.waitUntil([&] {
      return session.rowText(1) == "Please make the wind" &&
             session.rowText(2) == "   (it is 20 x 5)   " &&
             session.rowText(5) == "ESC leaves the progr";
    })) << session.screenDump();
    session.resize(25, 80);
    ASSERT_TRUE(session.waitUntil([&] { return SameCells(StillCells(session), before); }))
        << session.screenDump();

    switch (place) {
      case Place::Title:
        session.send(" ");
        EXPECT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
        break;
      case Place::Question:
        session.send("d");
        EXPECT_TRUE(session.waitForText(14, 49, "d__ ")) << session.screenDump();
        break;
      case Place::Flag:
        // The flag flies on to its end and the next question follows.
        session.send(" ");
        EXPECT_TRUE(session.waitForText(15, 40, "2", 15)) << session.screenDump();
        break;
      case Place::ExitBox:
        session.send("N");
        EXPECT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
        break;
      case Place::Panel:
      case Place::Dictionary:
      case Place::Chart:
      case Place::Manual:
      case Place::Results:
        // Each closes with ESC (or any key) and goes back to the drill.
        session.send(xterm::kEsc);
        EXPECT_TRUE(session.waitUntil([&] {
          return session.text(14, 49, 4) == "___ " || session.text(5, 2, 12) == " Read manual" ||
                 session.text(8, 22, 18) == "Exit from program.";
        })) << session.screenDump();
        break;
    }
  }
}

}  // namespace
}  // namespace el
