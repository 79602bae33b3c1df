#include "grammar/learner_words.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/other_user.h"
#include "support/result_text.h"

namespace el {
namespace {

namespace fs = std::filesystem;

TEST(LearnerWordsLocation, FollowsTheConfigFolderOrHome) {
  struct Case {
    const char* configHome;
    const char* home;
    std::optional<std::string> location;
  };
  const Case cases[] = {
      {"/cfg", "/home/a", "/cfg/endungslehrer/words.tsv"},
      {"/cfg/", "/home/a", "/cfg/endungslehrer/words.tsv"},
      {"/", "/home/a", "/endungslehrer/words.tsv"},
      {nullptr, "/home/a", "/home/a/.config/endungslehrer/words.tsv"},
      {"", "/home/a", "/home/a/.config/endungslehrer/words.tsv"},
      {"cfg", "/home/a/", "/home/a/.config/endungslehrer/words.tsv"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {"cfg", "home/a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LearnerWordsLocation(c.configHome, c.home), c.location)
        << (c.configHome ? c.configHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

const std::string kHeader = std::string(kWordsFileHeader) + "\n";
const std::string kIgel = "noun\tIgel\tder\tIgels\tIgel\tIgeln\t\t\thedgehog\thedgehogs\tanimal\n";
const std::string kHund = "noun\tHund\tder\tHundes\tHunde\tHunden\t\t\tdog\tdogs\tanimal\n";
const std::string kFlink = "adj\tflink\t\t\t\t\t\t\tnimble\t\tanimal,person\n";

std::vector<std::string> Singulars(const Vocabulary& words) {
  std::vector<std::string> singulars;
  for (const WordNoun& noun : words.nouns) singulars.push_back(noun.singular);
  return singulars;
}

TEST(LearnerWords, ALearnersWordTakesThePlaceOfTheBuiltInOneSpeltAlike) {
  const Vocabulary builtIn = BuiltInVocabulary();
  const auto hund = std::find_if(builtIn.nouns.begin(), builtIn.nouns.end(),
                                 [](const WordNoun& noun) { return noun.singular == "Hund"; });
  ASSERT_NE(hund, builtIn.nouns.end());
  WordsFile read{builtIn.nouns, builtIn.adjectives, {}};
  AppendWords(kHeader + kIgel +
                  "noun\tHund\tder\tHundes\tHunde\tHunden\t\t\thound\thounds\tanimal\n" + kFlink,
              read);
  ASSERT_TRUE(read.problems.empty());
  Vocabulary words{std::move(read.nouns), std::move(read.adjectives)};
  TakeLearnersWords(words, builtIn.nouns.size(), builtIn.adjectives.size());
  // The learner's Hund where the built-in one stood, Igel after them all.
  ASSERT_EQ(words.nouns.size(), builtIn.nouns.size() + 1);
  const std::size_t at = static_cast<std::size_t>(hund - builtIn.nouns.begin());
  EXPECT_EQ(words.nouns[at].singular, "Hund");
  EXPECT_EQ(words.nouns[at].english, "hound");
  EXPECT_EQ(words.nouns.back().singular, "Igel");
  const std::vector<std::string> singulars = Singulars(words);
  EXPECT_EQ(std::count(singulars.begin(), singulars.end(), "Hund"), 1);
  EXPECT_EQ(words.adjectives.size(), builtIn.adjectives.size() + 1);
  EXPECT_EQ(words.adjectives.back().word, "flink");
}

// A learner's files in a folder of the test's own: the config folder's
// words file and a file to name with --words.
struct LearnerWordsFiles : ::testing::Test {
  fs::path folder;
  std::string learners;  // .../config/endungslehrer/words.tsv
  std::string named;     // .../lesson.tsv

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "el-test-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    learners = *LearnerWordsLocation((folder / "config").c_str(), nullptr);
    named = (folder / "lesson.tsv").string();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  static void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // The file named with --words, in the default mode.
  Result<RunWords> onlyNamed() const {
    return ChooseWords({.builtIn = false, .learnersFile = std::nullopt, .wordsOption = named});
  }
  RunWords choose(bool builtIn, bool wordsOption) const {
    Result<RunWords> run =
        ChooseWords({.builtIn = builtIn,
                     .learnersFile = learners,
                     .wordsOption = wordsOption ? std::optional(named) : std::nullopt});
    EXPECT_TRUE(run) << run.problem();
    return run ? std::move(*run) : RunWords{};
  }
};

TEST_F(LearnerWordsFiles, EachModeTakesItsWords) {
  const std::size_t builtIn = BuiltInVocabulary().nouns.size();
  write(learners, kHeader + kIgel + kFlink);
  write(named, kHeader + kHund + kFlink);
  struct Case {
    const char* what;
    bool builtIn;
    bool wordsOption;
    WordsOrigin origin;
    std::size_t nouns;
  };
  const Case cases[] = {
      // The default mode keeps the design's words, whatever the config file says.
      {"the default mode", false, false, WordsOrigin::Design, 0},
      {"coach mode, with the learner's words added", true, false, WordsOrigin::BuiltInAndLearners,
       builtIn + 1},
      {"--words in the default mode", false, true, WordsOrigin::WordsOption, 1},
      {"--words in coach mode", true, true, WordsOrigin::WordsOption, 1},
  };
  for (const Case& c : cases) {
    const RunWords run = choose(c.builtIn, c.wordsOption);
    EXPECT_EQ(run.origin, c.origin) << c.what;
    EXPECT_EQ(run.vocabulary.nouns.size(), c.nouns) << c.what;
    EXPECT_EQ(run.notice, std::nullopt) << c.what;
    EXPECT_TRUE(run.skipped.empty() && run.problems.empty()) << c.what;
  }
  EXPECT_EQ(choose(false, true).file, named);
  EXPECT_EQ(choose(false, true).vocabulary.nouns.front().singular, "Hund");

  fs::remove(learners);
  const RunWords alone = choose(true, false);
  EXPECT_EQ(alone.origin, WordsOrigin::BuiltIn);
  EXPECT_EQ(alone.vocabulary.nouns.size(), builtIn);
  EXPECT_EQ(alone.notice, std::nullopt);
}

TEST_F(LearnerWordsFiles, BadLinesAreSkippedNamedAndCounted) {
  write(named, kHeader + kHund + "noun\tKatze\tdie\n" + kFlink +
                   "adj\tgr\xc3\xbcn\t\t\t\t\t\t\tgreen\t\tfruit\n");
  const RunWords run = choose(true, true);
  EXPECT_EQ(run.origin, WordsOrigin::WordsOption);
  EXPECT_EQ(run.vocabulary.nouns.size(), 1u);
  EXPECT_EQ(run.vocabulary.adjectives.size(), 1u);
  EXPECT_EQ(run.skipped,
            (std::vector<std::string>{
                named + ":3: a line has 11 fields, separated by tabs; this one 3",
                named + ":5: \"gr\xc3\xbcn\": kind \"fruit\" is not one of the kinds"}));
  EXPECT_EQ(run.notice, "Words file: 2 lines skipped, each named when the program ends");
}

TEST_F(LearnerWordsFiles, AFileWithoutAPhraseLeavesTheModesOwnWords) {
  // Nouns without an adjective, or one that fits none of them.
  for (const std::string& text :
       {kHeader + kHund, kHeader + kHund + "adj\tsauer\t\t\t\t\t\tsaur\tsour\t\tfood\n", kHeader}) {
    write(named, text);
    const RunWords coach = choose(true, true);
    EXPECT_EQ(coach.origin, WordsOrigin::BuiltIn);
    EXPECT_EQ(coach.vocabulary.nouns.size(), BuiltInVocabulary().nouns.size());
    EXPECT_EQ(coach.notice,
              "Words file: no noun with an adjective that fits it; the built-in words were used");
    EXPECT_EQ(choose(false, true).origin, WordsOrigin::Design);
  }
  // A file to add to the built-in words needs only one word.
  write(learners, kHeader + kFlink);
  EXPECT_EQ(choose(true, false).origin, WordsOrigin::BuiltInAndLearners);
  write(learners, kHeader + "adj\tflink\n");
  const RunWords none = choose(true, false);
  EXPECT_EQ(none.origin, WordsOrigin::BuiltIn);
  EXPECT_EQ(none.notice, "Words file: no word could be taken; the built-in words were used");
  EXPECT_EQ(none.skipped.size(), 1u);
}

TEST_F(LearnerWordsFiles, AFileThatCannotBeUsedIsRefusedWithItsReason) {
  // Named with --words, the run does not start.
  EXPECT_EQ(FailureOf(onlyNamed()), named + ": No such file or directory");
  fs::create_directory(named);
  EXPECT_EQ(FailureOf(onlyNamed()), named + ": a folder, not a file");
  fs::remove(named);
  write(named + ".real", kHeader + kHund + kFlink);
  fs::create_symlink(named + ".real", named);
  EXPECT_EQ(FailureOf(onlyNamed()), named + ": is a symbolic link");
  // The learner's file: the built-in words alone, and why.
  fs::create_directories(fs::path(learners).parent_path());
  ASSERT_EQ(::mkfifo(learners.c_str(), 0600), 0);
  const RunWords run = choose(true, false);
  EXPECT_EQ(run.origin, WordsOrigin::BuiltIn);
  EXPECT_EQ(run.problems, Problems{learners + ": a named pipe, not a file"});
  EXPECT_EQ(run.notice, "Words file not read: " + learners + ": a named pipe, not a file");
}

// Words files that another user, nobody, prepared: refused with the
// reason. Run as root, as a learner running the drill with sudo would;
// skipped otherwise.
struct LearnerWordsOfAnotherUser : LearnerWordsFiles {
  OtherUser nobody;
  void SetUp() override {
    const std::optional<OtherUser> user = NobodyForRoot();
    if (!user) GTEST_SKIP() << "needs root and the user nobody";
    nobody = *user;
    LearnerWordsFiles::SetUp();
  }
  void giveAway(const fs::path& path) {
    ASSERT_EQ(::lchown(path.c_str(), nobody.uid, nobody.gid), 0);
  }
  void expectRefused(const std::string& reason) {
    const RunWords run = choose(true, false);
    EXPECT_EQ(run.origin, WordsOrigin::BuiltIn);
    EXPECT_EQ(run.problems, Problems{reason});
  }
};

TEST_F(LearnerWordsOfAnotherUser, AFileOfAnotherUserIsNotRead) {
  write(learners, kHeader + kIgel + kFlink);
  giveAway(learners);
  expectRefused(learners + ": belongs to another user");
  write(named, kHeader + kHund + kFlink);
  giveAway(named);
  EXPECT_EQ(FailureOf(onlyNamed()), named + ": belongs to another user");
}

TEST_F(LearnerWordsOfAnotherUser, ALinkOfAnotherUserIsNotFollowed) {
  // nobody's link where the learner's folder belongs, to a folder with a
  // words file of root's.
  const fs::path other = folder / "other";
  write((other / "words.tsv").string(), kHeader + kIgel + kFlink);
  const fs::path own = fs::path(learners).parent_path();
  fs::create_directories(own.parent_path());
  fs::create_symlink(other, own);
  giveAway(own);
  expectRefused(own.string() + ": a link that belongs to another user");
  // A folder of nobody's is not used either.
  fs::remove(own);
  fs::create_directory(own);
  fs::copy_file(other / "words.tsv", learners);
  giveAway(own);
  expectRefused(own.string() + ": belongs to another user");
}

}  // namespace
}  // namespace el
