#include "e2e/pty_session.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <string>
#include <vector>

namespace el {
namespace {

// The system calls key_waits can wait in: some are not on every machine.
const std::vector<const char*> kWays = {"read",
#ifdef SYS_poll
                                        "poll",
#endif
                                        "ppoll",
#ifdef SYS_select
                                        "select",
#endif
                                        "pselect6",
#ifdef SYS_epoll_wait
                                        "epoll_wait",
#endif
                                        "epoll_pwait"};

PtySession::Options Waiting(const std::string& way, bool timed) {
  return {.arguments = {way, timed ? "timed" : "untimed"}, .program = EL_KEY_WAITS};
}

// A program that waits for a key is seen to, whichever system call it
// waits in; only a wait without a deadline is one that nothing but a key
// ends. Each key is then taken, and the program waits again.
TEST(PtySessionKeyWait, EveryBlockingWaitOnTheTerminalCounts) {
  for (const char* way : kWays) {
    for (const bool timed : {false, true}) {
      SCOPED_TRACE(std::string(way) + (timed ? ", timed" : ""));
      PtySession session(Waiting(way, timed));
      ASSERT_TRUE(session.waitForText(1, 1, "ready"));
      EXPECT_TRUE(session.waitForKeyWait());
      if (timed) {
        EXPECT_NONFATAL_FAILURE(session.waitUntilIdle(0.2), "nothing but a key");
      } else {
        EXPECT_TRUE(session.waitUntilIdle());
      }
      session.send("ab");
      EXPECT_TRUE(session.waitForText(2, 1, "ab"));
      EXPECT_TRUE(session.waitForKeyWait());
    }
  }
}

// A wait that no key can end, as the program's delays watch only its
// signal pipe, is no wait for a key.
TEST(PtySessionKeyWait, AWaitOffTheTerminalDoesNotCount) {
  PtySession session(Waiting("pipe", false));
  ASSERT_TRUE(session.waitForText(1, 1, "ready"));
  EXPECT_NONFATAL_FAILURE(session.waitForKeyWait(0.2), "did not come to wait for a key");
}

}  // namespace
}  // namespace el
