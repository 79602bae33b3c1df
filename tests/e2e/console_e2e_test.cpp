#include <gtest/gtest.h>

#include "e2e/pty_session.h"

namespace el {
namespace {

TEST(CommandLine, VersionPrintsAndExitsZero) {
  PtySession session({.arguments = {"--version"}});
  EXPECT_EQ(session.waitExit(), 0);
  EXPECT_NE(session.received().find("endungslehrer"), std::string::npos);
}

}  // namespace
}  // namespace el
