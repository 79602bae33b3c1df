#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/output_check.h"
#include "e2e/places.h"
#include "e2e/pty_session.h"
#include "settings/settings_file.h"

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

// From the title to the exit box by ESC at question 1, in a run that may
// ask any phrase first (the delivered settings are used).
testing::AssertionResult ExitBoxAtQuestionOne(PtySession& session) {
  auto failed = [&] {
    return testing::AssertionFailure() << "never reached the exit box:\n" << session.screenDump();
  };
  if (!session.waitForText(8, 8, "EndungsLehrer") || !session.waitUntilIdle()) return failed();
  session.send(" ");
  if (!session.waitForText(15, 40, "1")) return failed();
  session.send(kEsc);
  if (!session.waitForText(9, 25, "Results of Practice Session")) return failed();
  session.send(" ");
  if (!session.waitForText(8, 22, "Exit from program.")) return failed();
  return testing::AssertionSuccess();
}

// The unprivileged user that root runs the program as where rights matter,
// and that plays another user trying to get at root's rights or files.
constexpr uid_t kNobody = 65534;

// Root may read and write anything, so where that matters it runs the
// program as nobody, from a copy that nobody may run wherever the build is;
// anyone else runs it as themselves.
class UnprivilegedProgram {
 public:
  UnprivilegedProgram()
      : copies_(std::filesystem::temp_directory_path() /
                ("el-binary-" + std::to_string(::getpid()))) {
    if (::geteuid() != 0) return;
    std::filesystem::create_directories(copies_);
    std::filesystem::permissions(
        copies_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                     std::filesystem::perms::others_exec);
    std::filesystem::copy_file(EL_BINARY, copies_ / "endungslehrer",
                               std::filesystem::copy_options::overwrite_existing);
  }
  ~UnprivilegedProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(copies_, ignored);
  }
  UnprivilegedProgram(const UnprivilegedProgram&) = delete;
  UnprivilegedProgram& operator=(const UnprivilegedProgram&) = delete;

  PtySession::Options options(PtySession::Options options) const {
    if (::geteuid() == 0) {
      options.program = (copies_ / "endungslehrer").string();
      options.user = kNobody;
    }
    return options;
  }

 private:
  std::filesystem::path copies_;
};

// A locale whose numbers have a decimal comma, made with localedef in a
// folder of its own; empty when this system cannot make one.
std::filesystem::path GermanLocales() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("el-locales-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string command =
      "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0 || !std::filesystem::exists(folder / "de_DE.UTF-8")) {
    std::filesystem::remove_all(folder);
    return {};
  }
  return folder;
}

// The speed is read and written with its point under a German locale too:
// a decimal comma would drop the learner's speed on reading and write one
// that no reading takes back.
TEST(SettingsFile, TheSpeedKeepsItsPointUnderALocaleWithADecimalComma) {
  const std::filesystem::path locales = GermanLocales();
  if (locales.empty()) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
  const std::string settings = "1111\r\n1111\r\n11111111111\r\n111\r\n .25 \r\n";
  {
    PtySession session({.adjdef = settings,
                        .environment = {{"LOCPATH", locales.string()}, {"LC_ALL", "de_DE.UTF-8"}}});
    ASSERT_TRUE(ExitBoxAtQuestionOne(session));
    EXPECT_EQ(session.readFile("adjdef"), settings);
  }
  std::filesystem::remove_all(locales);
}

struct FailedWrite {
  const char* name;
  PtySession::Options options;
  const char* madeReadOnly;  // "" nothing, "." the folder, or a file in it
  const char* reason;
};

// A folder the program may not write in, a file its owner has made
// read-only (which binds root too), or a file size limit it hits: the exit
// box tells the learner, the program still leaves as asked, and the file on
// disk is the one it started with.
TEST(SettingsFile, AFailedWriteIsShownAndLosesNothingOnDisk) {
  const UnprivilegedProgram unprivileged;
  const PtySession::Options readOnly = unprivileged.options({.adjdef = kPlacesSettings});
  const FailedWrite cases[] = {
      {"read-only folder", readOnly, ".", "cannot be written: Permission denied"},
      {"read-only file",
       {.adjdef = kPlacesSettings},
       "adjdef",
       "read-only, so it is kept as it is"},
      {"file size limit",
       {.adjdef = kPlacesSettings, .fileSizeLimit = 0},
       "",
       "cannot be written: File too large"},
  };
  for (const FailedWrite& failed : cases) {
    SCOPED_TRACE(failed.name);
    PtySession session(failed.options);
    if (*failed.madeReadOnly != '\0') {
      const bool folder = std::string_view(failed.madeReadOnly) == ".";
      ASSERT_EQ(::chmod((session.folder() / failed.madeReadOnly).c_str(), folder ? 0500 : 0444), 0);
    }
    ASSERT_TRUE(Reach(session, Place::ExitBox));
    const std::string notice = std::string(" Settings not saved: adjdef: ") + failed.reason;
    EXPECT_EQ(session.text(21, 1, static_cast<int>(notice.size())), notice) << session.screenDump();
    EXPECT_EQ(session.cell(21, 1).fg, 15);
    EXPECT_EQ(session.cell(21, 1).bg, 1);
    EXPECT_EQ(ConfirmExit(session), 0);
    EXPECT_EQ(session.readFile("adjdef"), kPlacesSettings);
    EXPECT_THAT(Leftovers(session), testing::IsEmpty());
    // Once the screen is gone the reason is repeated below the prompt.
    EXPECT_NE(session.received().find(failed.reason), std::string::npos);
  }
}

// A settings file that is there but that its owner may not read (mode
// 0200): the delivered settings are used, and it is never replaced by them.
TEST(SettingsFile, AFileThatCannotBeReadIsNeverReplaced) {
  const UnprivilegedProgram unprivileged;
  PtySession session(unprivileged.options({.adjdef = kPlacesSettings}));
  const std::string path = (session.folder() / "adjdef").string();
  ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
  ASSERT_TRUE(ExitBoxAtQuestionOne(session));
  const std::string notice = " Settings not saved: adjdef: cannot be read: Permission denied";
  EXPECT_EQ(session.text(21, 1, static_cast<int>(notice.size())), notice) << session.screenDump();
  // Leaving saves the settings once more.
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
  EXPECT_NE(session.received().find("adjdef: Permission denied; the delivered settings were used"),
            std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0200u);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  EXPECT_EQ(session.readFile("adjdef"), kPlacesSettings);
  EXPECT_THAT(Leftovers(session), testing::IsEmpty());
}

// What a name in the folder is: its type, owner and mode, and what it holds
// or leads to.
struct NameState {
  mode_t mode = 0;
  uid_t owner = 0;
  std::string bytesOrTarget;
  friend bool operator==(const NameState&, const NameState&) = default;
};

NameState StateOf(const std::filesystem::path& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) return {};
  NameState state{info.st_mode, info.st_uid, {}};
  if (S_ISLNK(info.st_mode)) {
    state.bytesOrTarget = std::filesystem::read_symlink(name).string();
  } else {
    std::ifstream in(name, std::ios::binary);
    state.bytesOrTarget.assign(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
  }
  return state;
}

// Another user, nobody, prepares the folder that root starts the drill in,
// as git's users were attacked through a repository: a set-user-ID program
// named adjdef (in nobody's folder, or in a shared one with the sticky bit),
// or a link named adjdef to a private file of root's or to a device. Root
// neither reads nor writes any of them: the delivered settings are used,
// the exit box and standard error say why, and the name is left exactly as
// nobody made it (no set-user-ID program of root's, no copy of the private
// file, no world-writable file).
TEST(SettingsFile, AnotherUsersFileOrLinkIsNeitherReadNorWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's files can only be made by root";
  const std::filesystem::path secrets =
      std::filesystem::temp_directory_path() / ("el-private-" + std::to_string(::getpid()));
  std::filesystem::create_directories(secrets);
  std::filesystem::permissions(secrets, std::filesystem::perms::owner_all);
  const std::filesystem::path secret = secrets / "private";
  std::ofstream(secret, std::ios::binary) << kPlacesSettings;
  std::filesystem::permissions(
      secret, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const NameState secretBefore = StateOf(secret);

  enum class Folder { Nobodys, SharedSticky };
  struct Attack {
    const char* name;
    Folder folder;
    std::string linkTo;  // a link to this; else a set-user-ID program
    const char* reason;
  };
  const Attack attacks[] = {
      {"a set-user-ID program in nobody's folder", Folder::Nobodys, "", "belongs to another user"},
      {"a set-user-ID program in a shared folder", Folder::SharedSticky, "",
       "belongs to another user"},
      {"a link to root's private file", Folder::Nobodys, secret.string(),
       "a link that belongs to another user"},
      {"a link to /dev/null", Folder::Nobodys, "/dev/null", "a link that belongs to another user"},
      {"a link to /dev/zero", Folder::SharedSticky, "/dev/zero",
       "a link that belongs to another user"},
  };
  for (const Attack& attack : attacks) {
    SCOPED_TRACE(attack.name);
    PtySession session;
    const std::filesystem::path adjdef = session.folder() / "adjdef";
    if (attack.folder == Folder::Nobodys) {
      ASSERT_EQ(::chown(session.folder().c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(::chmod(session.folder().c_str(), 0755), 0);
    } else {
      ASSERT_EQ(::chmod(session.folder().c_str(), 01777), 0);
    }
    if (attack.linkTo.empty()) {
      std::ofstream(adjdef, std::ios::binary) << "#!/bin/sh\nid -u\n";
      ASSERT_EQ(::chown(adjdef.c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(::chmod(adjdef.c_str(), 04755), 0);
    } else {
      std::filesystem::create_symlink(attack.linkTo, adjdef);
      ASSERT_EQ(::lchown(adjdef.c_str(), kNobody, kNobody), 0);
    }
    const NameState before = StateOf(adjdef);

    ASSERT_TRUE(ExitBoxAtQuestionOne(session));
    const std::string notice = std::string(" Settings not saved: adjdef: ") + attack.reason;
    EXPECT_EQ(session.text(21, 1, static_cast<int>(notice.size())), notice) << session.screenDump();
    // Leaving saves the settings once more.
    session.kill(SIGTERM);
    EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
    EXPECT_NE(session.received().find(std::string("adjdef: ") + attack.reason +
                                      "; the delivered settings were used"),
              std::string::npos);
    EXPECT_TRUE(StateOf(adjdef) == before) << "adjdef was changed";
    EXPECT_THAT(Leftovers(session), testing::IsEmpty());
    EXPECT_TRUE(StateOf(secret) == secretBefore) << "the private file was changed";
  }
  std::filesystem::remove_all(secrets);
}

std::vector<HostileFile> HostileSettingsFiles() {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  std::string escapes;
  for (const char* line : {"11\x1b]2;HACKED\x07",
                           "1\x1b[2J\x1b"
                           "c1",
                           "1\x9b"
                           "31m\x1b[200~111",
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
    const Result<Settings> settings = ParseSettings(written);
    EXPECT_THAT(settings.problems(), testing::IsEmpty());
    EXPECT_EQ(FormatSettings(*settings), written);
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
  std::printf(
      "%d kills: %d left the old file, %d the new one; %d left a half-written copy "
      "beside it (within %lld us of the request to end)\n",
      kRounds, oldFiles, newFiles, leftovers, static_cast<long long>(spread.count()));
  // The kills fell before, during and after the write.
  EXPECT_GT(oldFiles, 0);
  EXPECT_GT(newFiles, 0);
}

}  // namespace
}  // namespace el
