#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "coach/coach.h"
#include "coach/history_file.h"
#include "console/program_exit.h"
#include "support/scripted_terminal.h"

namespace el {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1798055491;  // 2026-12-23T19:51:31Z
constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;

// A terminal at which a signal to end the program is waiting from a given
// look on, as the real one throws when it takes one.
class SignalledTerminal : public ScriptedTerminal {
 public:
  explicit SignalledTerminal(int signalAtPoll) : signalAtPoll_(signalAtPoll) {}
  int polls = 0;
  void pollKeys(KeyQueue& queue) override {
    if (++polls == signalAtPoll_) throw ProgramExit{128 + SIGTERM, true};
    ScriptedTerminal::pollKeys(queue);
  }

 private:
  int signalAtPoll_;
};

// A history of the given size: its header, then nothing but zero bytes,
// which cost no disk (the file is sparse) and make one long damaged line.
struct LongHistory : ::testing::Test {
  fs::path folder;
  HistoryLocation location;

  LongHistory() {
    std::string pattern = (fs::temp_directory_path() / "el-long-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    location = HistoryLocationFrom(folder.c_str(), nullptr);
  }
  ~LongHistory() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  void make(std::int64_t bytes) {
    fs::create_directories(fs::path(location.path).parent_path());
    std::ofstream(location.path) << kHistoryHeader << "\n";
    fs::resize_file(location.path, static_cast<std::uintmax_t>(bytes));
  }
};

TEST_F(LongHistory, ASignalDuringTheReadEndsItAtTheNextChunk) {
  make(20 * kMegabyte);
  SignalledTerminal terminal(3);
  TextScreen screen(terminal);
  EXPECT_THROW(Coach(
                   location, [] { return kNow; }, ReadingOnScreen(screen)),
               ProgramExit);
  // Looked at before each chunk: the third look ended the read.
  EXPECT_EQ(terminal.polls, 3);
  // Before it, the screen said what the wait was for.
  ASSERT_FALSE(terminal.frames().empty());
  EXPECT_EQ(terminal.shownText(12, 17, 47), "Reading the history of your answers (20 MB) ...");
}

TEST_F(LongHistory, OnlyALongReadIsAnnounced) {
  make(15 * kMegabyte);
  SignalledTerminal terminal(0);
  TextScreen screen(terminal);
  const Coach coach(
      location, [] { return kNow; }, ReadingOnScreen(screen));
  EXPECT_TRUE(terminal.frames().empty());
  // Before each chunk of 64 KB, and before the read that finds the end.
  EXPECT_EQ(terminal.polls, 15 * 16 + 1);
  EXPECT_TRUE(coach.exitNotice() == std::nullopt);
}

TEST_F(LongHistory, AHistoryPastTheLargestSizeIsNeitherReadNorWritten) {
  make(kLargestHistory + 1);
  SignalledTerminal terminal(0);
  TextScreen screen(terminal);
  const Coach coach(
      location, [] { return kNow; }, ReadingOnScreen(screen));
  EXPECT_EQ(terminal.polls, 0);
  EXPECT_EQ(coach.exitNotice(), location.path +
                                    ": is over 256 MB, far more than any learner's history; the "
                                    "history was not read");
  EXPECT_EQ(fs::file_size(location.path), static_cast<std::uintmax_t>(kLargestHistory + 1));
  // The largest size itself is read.
  make(kLargestHistory);
  EXPECT_FALSE(ReadHistory(location.path, LoadedGrammarTables(), kNow).problem);
}

TEST_F(LongHistory, AHistoryThatGrowsPastTheLargestSizeWhileReadIsReadNoFurther) {
  make(kMegabyte);
  std::int64_t lastDone = 0;
  const HistoryRead read = ReadHistory(
      location.path, LoadedGrammarTables(), kNow, [](const HistoryEntry&) {},
      [&](std::int64_t done, std::int64_t) {
        // Another program makes it huge once the read has begun.
        if (done == 0) fs::resize_file(location.path, 4 * kLargestHistory);
        lastDone = done;
      });
  EXPECT_EQ(read.problem, location.path +
                              ": is over 256 MB, far more than any learner's history; the "
                              "history was not read");
  EXPECT_EQ(lastDone, kLargestHistory);
}

}  // namespace
}  // namespace el
