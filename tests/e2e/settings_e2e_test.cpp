#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "settings/settings_file.h"
#include "e2e/output_check.h"
#include "e2e/places.h"
#include "e2e/pty_session.h"

namespace el {
namespace {

using namespace xterm;

// The names in the program's folder other than the settings file: what a
// write left behind.
std::vector<std::string> Leftovers(const PtySession& session) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(session.folder())) {
    if (entry.path().filename() != "adjdef") names.push_back(entry.path().filename());
  }
  return names;
}

bool ShowsAnywhere(const PtySession& session, const std::string& text) {
  return session.screenDump().find(text) != std::string::npos;
}

// Confirms the exit from the exit box and waits for the program to end.
int ConfirmExit(PtySession& session) {
  session.send("Y");
  if (!session.waitForText(21, 7, "Auf Wiedersehen.", 10) || !session.waitForKeyWait()) {
    return PtySession::kNoExit;
  }
  session.send(" ");
  return session.waitExit();
}

struct FailedWrite {
  const char* name;
  PtySession::Options options;
  bool readOnlyFolder;
  const char* reason;
};

// A folder the program may not write in, or a file size limit it hits:
// the exit box tells the learner, the program still leaves as asked, and
// the file on disk is the one it started with.
TEST(SettingsFile, AFailedWriteIsShownAndLosesNothingOnDisk) {
  PtySession::Options readOnly{.adjdef = kPlacesSettings};
  // Root may write in any folder, so it runs the program as nobody, from a
  // copy that nobody may run wherever the build is.
  const std::filesystem::path copies = std::filesystem::temp_directory_path() /
                                       ("el-binary-" + std::to_string(::getpid()));
  if (::geteuid() == 0) {
    std::filesystem::create_directories(copies);
    std::filesystem::permissions(copies, std::filesystem::perms::owner_all |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
    std::filesystem::copy_file(EL_BINARY, copies / "endungslehrer",
                               std::filesystem::copy_options::overwrite_existing);
    readOnly.program = (copies / "endungslehrer").string();
    readOnly.user = 65534;
  }
  const FailedWrite cases[] = {
      {"read-only folder", readOnly, true, "cannot be written: Permission denied"},
      {"file size limit", {.adjdef = kPlacesSettings, .fileSizeLimit = 0}, false,
       "cannot be written: File too large"},
  };
  for (const FailedWrite& failed : cases) {
    SCOPED_TRACE(failed.name);
    PtySession session(failed.options);
    if (failed.readOnlyFolder) {
      std::filesystem::permissions(session.folder(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    }
    ASSERT_TRUE(Reach(session, Place::ExitBox));
    const std::string notice = std::string(" Settings not saved: adjdef: ") + failed.reason;
    EXPECT_EQ(session.text(21, 1, static_cast<int>(notice.size())), notice)
        << session.screenDump();
    EXPECT_EQ(session.cell(21, 1).fg, 15);
    EXPECT_EQ(session.cell(21, 1).bg, 1);
    EXPECT_EQ(ConfirmExit(session), 0);
    EXPECT_EQ(session.readFile("adjdef"), kPlacesSettings);
    EXPECT_THAT(Leftovers(session), testing::IsEmpty());
    // Once the screen is gone the reason is repeated below the prompt.
    EXPECT_NE(session.received().find(failed.reason), std::string::npos);
  }
  std::error_code ignored;
  std::filesystem::remove_all(copies, ignored);
}

std::vector<HostileFile> HostileSettingsFiles() {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  std::string escapes;
  for (const char* line : {"11\x1b]2;HACKED\x07", "1\x1b[2J\x1b" "c1", "1\x9b" "31m\x1b[200~111",
                           "1\x1b[?1049l\x07", "\x1b[8;5;5t 2"}) {
    escapes += std::string(line) + "\r\n";
  }
  std::string longLines;
  for (int line = 0; line < 5; ++line) longLines += std::string(20000, "10\x1b"[line % 3]) + "\n";
  std::string noLineEnds;
  for (int n = 0; n < 20000; ++n) noLineEnds += "1\x1b]0;X\x07";
  return {{"every byte 0-255", everyByte},
          {"escape sequences on every line", escapes},
          {"lines of 20,000 bytes", longLines},
          {"140 kB without a line end", noLineEnds}};
}

// Whatever the settings file holds, the program starts, its lists and
// panels show only their own text, and the file it writes back reads
// again without a repair.
TEST(SettingsFile, HostileFilesNeitherBreakTheProgramNorReachTheTerminal) {
  for (const HostileFile& file : HostileSettingsFiles()) {
    SCOPED_TRACE(file.name);
    PtySession session({.adjdef = file.bytes});
    ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
    ASSERT_TRUE(session.waitUntilIdle());
    session.send(" ");
    ASSERT_TRUE(session.waitForText(15, 40, "1")) << session.screenDump();
    for (const char* panel : {"\x1b[19~" /* F8 */, kF6, kF4}) {
      session.send(panel);
      ASSERT_TRUE(session.waitForText(21, 30, " Press {ESC} to exit ")) << session.screenDump();
      session.send(kEsc);
      ASSERT_TRUE(session.waitUntil([&] { return !ShowsAnywhere(session, "Press {ESC}"); }))
          << session.screenDump();
    }
    EXPECT_EQ(session.title(), "EndungsLehrer");
    session.send(kEsc);
    ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
    session.send(" ");
    ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.")) << session.screenDump();
    EXPECT_EQ(ConfirmExit(session), 0);
    EXPECT_THAT(ForeignSequences(session.received()), testing::IsEmpty());

    const std::string written = session.readFile("adjdef");
    std::vector<std::string> problems;
    const Settings settings = ParseSettings(written, problems);
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_EQ(FormatSettings(settings), written);
  }
}

// Killing the program at any moment while it saves its settings leaves the
// file it started with or the one it was writing, whole: never empty, cut
// short or a mixture. The kills are spread over twice the time the program
// takes from the request to end (which saves the settings) to the new file
// being in place.
TEST(SettingsFile, KilledAtRandomWhileSavingTheFileIsOldOrNew) {
  auto saveTime = [] {
    PtySession session({.adjdef = kPlacesSettings});
    EXPECT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
    const auto start = std::chrono::steady_clock::now();
    session.kill(SIGTERM);
    while (session.readFile("adjdef") != kPlacesWrittenSettings &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    const auto saved = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(session.readFile("adjdef"), kPlacesWrittenSettings)
        << "the settings were not saved within 5 s of the request to end";
    EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
    return saved;
  };
  auto longest = saveTime();
  for (int n = 0; n < 4; ++n) longest = std::max(longest, saveTime());
  const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(longest * 2);

  std::mt19937 random(20261222);
  std::uniform_int_distribution<long> delay(0, spread.count());
  int oldFiles = 0, newFiles = 0, leftovers = 0;
  constexpr int kRounds = 1000;
  for (int round = 0; round < kRounds; ++round) {
    PtySession session({.adjdef = kPlacesSettings});
    ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
    session.kill(SIGTERM);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    session.kill(SIGKILL);
    session.waitExit();
    const std::string file = session.readFile("adjdef");
    if (file == kPlacesSettings) {
      ++oldFiles;
    } else if (file == kPlacesWrittenSettings) {
      ++newFiles;
    } else {
      ADD_FAILURE() << "round " << round << " left the file as \"" << file << "\"";
    }
    if (!Leftovers(session).empty()) ++leftovers;
  }
  std::printf("%d kills: %d left the old file, %d the new one; %d left a half-written copy "
              "beside it (within %lld us of the request to end)\n",
              kRounds, oldFiles, newFiles, leftovers, static_cast<long long>(spread.count()));
  // The kills fell before, during and after the write.
  EXPECT_GT(oldFiles, 0);
  EXPECT_GT(newFiles, 0);
}

}  // namespace
}  // namespace el
