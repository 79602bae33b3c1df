#include "settings/settings_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "settings/delivered_settings.h"
#include "support/program_fixture.h"
#include "support/result_text.h"

namespace el {
namespace {

Settings Parse(std::string_view bytes, std::vector<std::string>* problemsOut = nullptr) {
  const Result<Settings> parsed = ParseSettings(bytes);
  if (problemsOut) *problemsOut = parsed.problems();
  return *parsed;
}

// The settings read, their problems added to problems.
Settings Read(const std::string& path, std::vector<std::string>& problems) {
  const Result<Settings> read = ReadSettingsFile(path);
  problems.insert(problems.end(), read.problems().begin(), read.problems().end());
  return *read;
}

TEST(SettingsFile, DeliveredFileIsCompleteAndParsesWithoutRepairs) {
  std::vector<std::string> problems;
  Settings s = Parse(DeliveredSettingsFile(), &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s, DeliveredSettings());
  EXPECT_EQ(s.CaseSelection, "1111");
  EXPECT_EQ(s.GenderSelection, "1111");
  EXPECT_EQ(s.ArticleSelection, "11111111111");
  EXPECT_EQ(FormatSettings(s), DeliveredSettingsFile());
}

TEST(SettingsFile, FormatIsFiveCrLfLines) {
  Settings s{"1101", "0101", "10000000001", "1010", 0.25f};
  EXPECT_EQ(FormatSettings(s), "1101\r\n0101\r\n10000000001\r\n1010\r\n .25 \r\n");
}

TEST(SettingsFile, SpeedsRoundTrip) {
  for (float speed : {0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 16.0f, 256.0f, 3.0f, 0.3f}) {
    Settings s{"1111", "1111", "11111111111", "111", speed};
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(FormatSettings(s), &problems), s) << speed;
    EXPECT_TRUE(problems.empty()) << speed;
  }
  EXPECT_EQ(FormatSettings({"1", "1", "1", "1", 1.0f}).substr(12), " 1 \r\n");
  EXPECT_EQ(FormatSettings({"1", "1", "1", "1", 0.0625f}).substr(12), " .0625 \r\n");
}

TEST(SettingsFile, ASpeedWithMoreDigitsThanTheFileKeepsReadsBackAsWritten) {
  // The file holds seven significant digits; a speed given with more must
  // not change when it is written and read again.
  for (const char* item : {"1.0000001", ".12890625", ".125888888888888888", "255.99999",
                           "3.14159265358979", "9.765625e-4", "1e-40"}) {
    const Settings s = Parse(std::string("1111\n1111\n11111111111\n111\n") + item + "\n");
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(FormatSettings(s), &problems).options.FlagSpeed, s.options.FlagSpeed) << item;
    EXPECT_TRUE(problems.empty()) << item;
  }
  EXPECT_EQ(Parse("1111\n1111\n11111111111\n111\n1.0000001\n").options.FlagSpeed, 1.0f);
}

TEST(SettingsFile, ReadsLineEndsBlanksAndCommas) {
  struct Case {
    const char* bytes;
    Settings expected;
  };
  const Case cases[] = {
      {"1010\n0111\n01010101010\n011\n 2 \n", {"1010", "0111", "01010101010", "011", 2}},
      {"1010\r\n0111\r\n01010101010\r\n011\r\n    .125\r\n",
       {"1010", "0111", "01010101010", "011", 0.125f}},
      // Items end at commas too, and blank lines before an item are skipped.
      {"1010,0111\r\n\r\n01010101010, 0110\n8", {"1010", "0111", "01010101010", "0110", 8}},
      // Characters other than 0 and 1 are kept as they stand.
      {"1x10\n1111\n1111111111a\n1y1\n1\n", {"1x10", "1111", "1111111111a", "1y1", 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(c.bytes, &problems), c.expected) << c.bytes;
    EXPECT_TRUE(problems.empty()) << c.bytes;
  }
}

TEST(SettingsFile, EachDamagedFieldTakesItsDefaultAndTheRestIsKept) {
  const Settings d = DeliveredSettings();
  struct Case {
    const char* bytes;
    Settings expected;
  };
  const Case cases[] = {
      {"", d},
      {"1010\n",
       {"1010", d.GenderSelection, d.ArticleSelection, d.options.switches, d.options.FlagSpeed}},
      {"101\n0111\n01010101010\n011\n2\n", {d.CaseSelection, "0111", "01010101010", "011", 2}},
      {"1010\n011\n01010101010\n011\n2\n", {"1010", d.GenderSelection, "01010101010", "011", 2}},
      {"1010\n0111\n0101\n011\n2\n", {"1010", "0111", d.ArticleSelection, "011", 2}},
      {"1010\n0111\n01010101010\n01\n2\n", {"1010", "0111", "01010101010", d.options.switches, 2}},
      {"1010\n0111\n01010101010\n011\n",
       {"1010", "0111", "01010101010", "011", d.options.FlagSpeed}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(c.bytes, &problems), c.expected) << c.bytes;
    EXPECT_FALSE(problems.empty()) << c.bytes;
  }
}

TEST(SettingsFile, SpeedMustBeAPositiveFiniteNumberUpTo256) {
  const float fallback = DeliveredSettings().options.FlagSpeed;
  struct Case {
    const char* item;
    float speed;
  };
  for (const Case& c :
       {Case{"0", fallback}, Case{"-1", fallback}, Case{"257", fallback}, Case{"1e9", fallback},
        Case{"inf", fallback}, Case{"nan", fallback}, Case{"0x10", fallback},
        Case{"fast", fallback}, Case{"1e-60", fallback}, Case{"256", 256}, Case{".0625", 0.0625f},
        Case{"3", 3}, Case{"1e-3", 0.001f}}) {
    std::string bytes = std::string("1111\n1111\n11111111111\n111\n") + c.item + "\n";
    EXPECT_EQ(Parse(bytes).options.FlagSpeed, c.speed) << c.item;
  }
}

TEST(SettingsFile, SelectionsThatLeaveNothingToDrawAreSwitchedOn) {
  std::vector<std::string> problems;
  Settings s = Parse("0000\n0001\n00000000000\n000\n1\n", &problems);
  EXPECT_EQ(s.CaseSelection, "1111");
  EXPECT_EQ(s.GenderSelection, "1111");  // the three genders; the plural stays
  EXPECT_EQ(s.ArticleSelection, "11111111111");
  EXPECT_EQ(s.options.switches, "000");  // switching every option off is fine
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_EQ(Parse("1000\n0000\n10000000000\n000\n1\n").GenderSelection, "1110");
}

struct SettingsOnDisk : ProgramFixture {};

TEST_F(SettingsOnDisk, MissingFileGivesTheDeliveredSettingsSilently) {
  std::vector<std::string> problems;
  EXPECT_EQ(Read(program.files.settings, problems), DeliveredSettings());
  EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsOnDisk, UnreadableOrDamagedFileIsReportedByName) {
  std::vector<std::string> problems;
  std::filesystem::create_directory(program.files.settings);  // a folder in its place
  EXPECT_EQ(Read(program.files.settings, problems), DeliveredSettings());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("adjdef"), std::string::npos);
  std::filesystem::remove(program.files.settings);
  problems.clear();
  writeFile(program.files.settings, "11\n");
  Read(program.files.settings, problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("adjdef: the case selection"), std::string::npos);
}

// Nor is it replaced: what is not a file is left where it is.
TEST_F(SettingsOnDisk, APipeInThePlaceOfTheFileDoesNotHoldUpTheStart) {
  ASSERT_EQ(::mkfifo(program.files.settings.c_str(), 0600), 0);
  std::vector<std::string> problems;
  EXPECT_EQ(Read(program.files.settings, problems), DeliveredSettings());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("adjdef: a named pipe, not a file"), std::string::npos) << problems[0];
  EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings())),
            program.files.settings + ": a named pipe, not a file");
  EXPECT_TRUE(std::filesystem::is_fifo(program.files.settings));
}

TEST_F(SettingsOnDisk, WriteReplacesTheFileAtomicallyAndKeepsItsMode) {
  writeFile(program.files.settings, "old contents");
  // Neither the temporary file's own mode (0600) nor one that a new file
  // gets under any usual umask, so only a mode carried over can pass.
  ::chmod(program.files.settings.c_str(), 0604);
  Settings s{"1101", "1111", "11111111111", "101", 4};
  EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, s)), std::nullopt);
  EXPECT_EQ(settingsOnDisk(), "1101\r\n1111\r\n11111111111\r\n101\r\n 4 \r\n");
  struct stat info {};
  ASSERT_EQ(::stat(program.files.settings.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(SettingsOnDisk, WriteToAReadOnlyFolderFailsWithAReasonAndKeepsTheOldFile) {
  if (::geteuid() == 0) {
    // Root writes anywhere; a path through a regular file fails for everyone.
    writeFile((folder / "plain").string(), "x");
    auto failure =
        FailureOf(WriteSettingsFile((folder / "plain" / "adjdef").string(), DeliveredSettings()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("adjdef"), std::string::npos);
    EXPECT_NE(failure->find("Not a directory"), std::string::npos);
    return;
  }
  writeFile(program.files.settings, "old");
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  auto failure = FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings()));
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("Permission denied"), std::string::npos);
  EXPECT_EQ(settingsOnDisk(), "old");
}

// A full disk: the folder is a small file system of its own, filled up
// after the old file was written.
TEST_F(SettingsOnDisk, WriteToAFullDiskFailsWithAReasonAndKeepsTheOldFile) {
  const std::filesystem::path disk = folder / "disk";
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "a small file system needs the right to mount one: " << std::strerror(errno);
  }
  // Unmounted however the test ends, before the fixture removes the folder.
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount(at.c_str()); }
  } unmount{disk.string()};
  const std::string path = (disk / "adjdef").string();
  writeFile(path, "old");
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  auto failure = FailureOf(WriteSettingsFile(path, DeliveredSettings()));
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("No space left on device"), std::string::npos) << *failure;
  EXPECT_EQ(readFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk),
                          std::filesystem::directory_iterator()),
            2);
}

// A first file gets 0666 less the umask, as any program's new file does.
TEST_F(SettingsOnDisk, ANewFileGetsWhatTheUmaskLeaves) {
  const mode_t before = ::umask(0);
  for (const auto& [mask, mode] :
       {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {027, 0640}, {0, 0666}}) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
    std::filesystem::remove(program.files.settings);
    ::umask(mask);
    EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings())),
              std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(program.files.settings.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
  ::umask(before);
}

// A replaced file keeps its permissions, but never the bits that make a
// program run as its owner or group.
TEST_F(SettingsOnDisk, AReplacedFileKeepsOnlyItsPermissionBits) {
  for (const auto& [old, kept] :
       {std::pair<mode_t, mode_t>{04755, 0755}, {02640, 0640}, {07777, 0777}, {01600, 0600}}) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << old);
    writeFile(program.files.settings, "1111\n1111\n11111111111\n111\n1\n");
    ASSERT_EQ(::chmod(program.files.settings.c_str(), old), 0);
    EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings())),
              std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(program.files.settings.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, kept);
  }
}

// A file its owner has made read-only stays as it is, for root too.
TEST_F(SettingsOnDisk, AReadOnlyFileIsNotReplaced) {
  for (const mode_t mode : {0444, 0400, 0555}) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
    writeFile(program.files.settings, "old");
    ASSERT_EQ(::chmod(program.files.settings.c_str(), mode), 0);
    EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings())),
              program.files.settings + ": read-only, so it is kept as it is");
    ASSERT_EQ(::chmod(program.files.settings.c_str(), 0600), 0);
    EXPECT_EQ(settingsOnDisk(), "old");
  }
}

// A replaced file keeps its group where the user may give it that group (a
// group of the user's, or any for root); where not, the new file's group,
// which is another, gets none of the old group's permissions.
TEST_F(SettingsOnDisk, AReplacedFileKeepsItsGroupWhereTheUserMaySetIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another group can only be made by root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  writeFile(program.files.settings, "old");
  ASSERT_EQ(::chown(program.files.settings.c_str(), 0, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(program.files.settings.c_str(), 0664), 0);
  EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, DeliveredSettings())),
            std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat(program.files.settings.c_str(), &info), 0);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
  EXPECT_EQ(info.st_mode & 0777, 0664u);

  // nobody's file in root's group: nobody cannot give the new file that group.
  ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chown(program.files.settings.c_str(), nobody->pw_uid, 0), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool wrote = ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
                       ::setuid(nobody->pw_uid) == 0 &&
                       WriteSettingsFile(program.files.settings, DeliveredSettings()).ok();
    ::_exit(wrote ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(::stat(program.files.settings.c_str(), &info), 0);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
}

// The user's own link to a settings file kept elsewhere (as dotfile
// managers make them) is read through and saved through: the file it leads
// to is replaced in its own folder, with its permissions, and the link stays.
TEST_F(SettingsOnDisk, TheUsersOwnLinkIsFollowedAndStaysALink) {
  const std::filesystem::path kept = folder / "dotfiles";
  std::filesystem::create_directory(kept);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"relative", {{"adjdef", "dotfiles/adjdef"}}, kept / "adjdef"},
      {"absolute", {{"adjdef", (kept / "adjdef").string()}}, kept / "adjdef"},
      {"a link to a link",
       {{"adjdef", "dotfiles/current"}, {"dotfiles/current", "adjdef.v2"}},
       kept / "adjdef.v2"},
  };
  const std::string saved = "1101\r\n1111\r\n11111111111\r\n101\r\n 4 \r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, target] : c.links) {
      std::filesystem::remove(folder / name);
      std::filesystem::create_symlink(target, folder / name);
    }
    writeFile(c.file.string(), "1000\n0100\n10000000000\n010\n2\n");
    ASSERT_EQ(::chmod(c.file.c_str(), 0640), 0);
    std::vector<std::string> problems;
    EXPECT_EQ(Read(program.files.settings, problems).CaseSelection, "1000");
    EXPECT_TRUE(problems.empty()) << problems[0];
    Settings s{"1101", "1111", "11111111111", "101", 4};
    EXPECT_EQ(FailureOf(WriteSettingsFile(program.files.settings, s)), std::nullopt);
    for (const auto& [name, target] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
      EXPECT_EQ(std::filesystem::read_symlink(folder / name), target);
    }
    EXPECT_EQ(readFile(c.file.string()), saved);
    struct stat info {};
    ASSERT_EQ(::stat(c.file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    std::filesystem::remove(c.file);
  }
  // Nothing but the links and the files is left in either folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace el
