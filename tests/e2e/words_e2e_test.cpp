#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/places.h"
#include "e2e/pty_session.h"
#include "grammar/words_file.h"

namespace el {
namespace {

namespace fs = std::filesystem;

// A learner's folder outside the program's own: the config folder with
// its words file, a file to name with --words, and the coach's state.
struct LearnerFolder {
  fs::path path;
  LearnerFolder() {
    std::string pattern = (fs::temp_directory_path() / "el-words-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~LearnerFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path config() const { return path / "config"; }
  fs::path configWords() const { return config() / "endungslehrer" / "words.tsv"; }
  fs::path lesson() const { return path / "lesson.tsv"; }
  static void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
};

// Two good nouns and an adjective, and three bad lines: one too short, one
// with an unknown kind, and one whose word would retitle the terminal if a
// byte of it reached it raw.
std::string LessonWithBadLines() {
  return std::string(kWordsFileHeader) + "\n" +
         "noun\tKatze\tdie\tKatze\tKatzen\tKatzen\t\t\tcat\tcats\tanimal\n"
         "noun\tHund\tder\n"
         "noun\tIgel\tder\tIgels\tIgel\tIgeln\t\t\thedgehog\thedgehogs\tanimal\n"
         "adj\tflink\t\t\t\t\t\t\tnimble\t\tanimal\n"
         "adj\tlila\t\t\t\t\t\t\tpurple\t\tfruit\n"
         "adj\t\x1b]0;pwned\x07\t\t\t\t\t\t\tbad\t\tanimal\n";
}

// The messages of the lines not taken, as --check-words prints them.
std::vector<std::string> SkippedLines(const std::string& file) {
  return {file + ":3: a line has 11 fields, separated by tabs; this one 3",
          file + ":6: \"lila\": kind \"fruit\" is not one of the kinds",
          file +
              ":7: word \"\\x1B]0;pwned\\x07\" holds a character other than a letter, a "
              "German letter, hyphen or blank"};
}

// A file with bad lines, named with --words or kept in the config folder:
// the run goes on, the exit box says on row 21 how many lines were
// skipped, and once the terminal is restored each is named.
TEST(LearnersWords, BadLinesAreCountedOnRow21AndNamedOnLeaving) {
  struct Case {
    const char* what;
    bool coach;
    bool named;
  };
  for (const Case& c :
       {Case{"--words in the default mode", false, true}, Case{"--words in coach mode", true, true},
        Case{"the config folder's file in coach mode", true, false}}) {
    SCOPED_TRACE(c.what);
    const LearnerFolder learner;
    const fs::path file = c.named ? learner.lesson() : learner.configWords();
    LearnerFolder::write(file, LessonWithBadLines());
    PtySession::Options options{.adjdef = kPlacesSettings,
                                .environment = {{"XDG_CONFIG_HOME", learner.config().string()},
                                                {"XDG_STATE_HOME", learner.path.string()}}};
    if (c.coach) options.arguments.push_back("--coach");
    if (c.named) options.arguments.insert(options.arguments.end(), {"--words", file.string()});
    PtySession session(options);
    ASSERT_TRUE(Reach(session, Place::Question));
    // Either mode draws the --words file's words: of its nouns only Katze
    // is feminine, and only flink fits it.
    if (c.named) {
      EXPECT_EQ(session.text(14, 49, 16), "___ flink_ Katze") << session.screenDump();
    }
    session.send(xterm::kEsc);
    ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
    session.send(" ");
    if (c.coach) {
      ASSERT_TRUE(session.waitForText(1, 35, "Your endings")) << session.screenDump();
      session.send(" ");
    }
    ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.")) << session.screenDump();
    std::string notice = " Words file: 3 lines skipped, each named when the program ends";
    notice.resize(80, ' ');
    EXPECT_EQ(session.rowText(21), notice);
    session.send("y");
    ASSERT_EQ(session.waitExit(10), 0);
    const std::string& out = session.received();
    const std::size_t left = out.rfind("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos) << "the terminal was never restored";
    for (const std::string& line : SkippedLines(file.string())) {
      EXPECT_NE(out.find(line + "\r\n", left), std::string::npos) << line << "\n"
                                                                  << out.substr(left);
    }
    EXPECT_EQ(out.find("\x1b]0;pwned"), std::string::npos);
  }
}

// A --words file none of whose nouns is of the genders chosen: the
// design's words are drilled, and the exit box says why.
TEST(LearnersWords, WordsThatFitNoSelectionAreNamedOnRow21) {
  const LearnerFolder learner;
  LearnerFolder::write(learner.lesson(),
                       std::string(kWordsFileHeader) + "\n" +
                           "noun\tIgel\tder\tIgels\tIgel\tIgeln\t\t\thedgehog\thedgehogs\tanimal\n"
                           "adj\tflink\t\t\t\t\t\t\tnimble\t\tanimal\n");
  PtySession session(
      {.adjdef = kPlacesSettings, .arguments = {"--words", learner.lesson().string()}});
  ASSERT_TRUE(Reach(session, Place::ExitBox));
  std::string notice =
      " Words file: none of its words fit the selections; the built-in words were used";
  notice.resize(80, ' ');
  EXPECT_EQ(session.rowText(21), notice);
}

}  // namespace
}  // namespace el
