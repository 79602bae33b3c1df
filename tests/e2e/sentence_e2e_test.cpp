#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/run_without_terminal.h"
#include "e2e/state_folder.h"
#include "sentence/sentence.h"

namespace el {
namespace {

namespace fs = std::filesystem;

// Only the nominative, feminine nouns and the definite article: every
// phrase "die" + adjective + "e" + noun, in a sentence of the nominative.
// The beep on.
constexpr char kSettings[] = "1000\n0100\n10000000000\n010\n.0625\n";

// Whether row 23 begins with a nominative frame's rule and the cell.
bool NamesANominativeDecidingWord(const std::string& row) {
  for (const SentenceFrame* frame : FramesFor(Case::Nominative)) {
    if (row.starts_with(std::string(frame->reasonPrefix) + ": nominative, feminine")) return true;
  }
  return false;
}

TEST(SentenceMode, ARunOfTwentySentencesWithTheirReasonsBothMapPagesAndTheHistory) {
  StateFolder state;
  PtySession session({.adjdef = kSettings,
                      .arguments = {"--sentences"},
                      .environment = {{"XDG_STATE_HOME", state.path.string()}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  EXPECT_NE(session.rowText(8).find("Sentence mode"), std::string::npos) << session.screenDump();
  session.send(" ");

  for (int number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(session.waitUntil([&] {
      return session.rowText(14).find("Question " + std::to_string(number) + " ") !=
             std::string::npos;
    })) << session.screenDump();
    // A sentence, its determiner's blank as wide as der's widest form, and
    // no case named.
    const std::string sentence = session.rowText(16);
    EXPECT_NE(sentence.find(" ___ "), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("__ "), std::string::npos) << sentence;
    EXPECT_EQ(session.rowText(14).find("nom."), std::string::npos) << session.rowText(14);
    if (number == 1) {
      // di + ENTER where die is wanted: refused, with the deciding word.
      session.send("di\r");
      ASSERT_TRUE(session.waitUntil([&] {
        return NamesANominativeDecidingWord(session.text(23, 3, 76));
      })) << session.screenDump();
      EXPECT_NE(session.text(24, 3, 76).find_first_not_of(' '), std::string::npos);
      EXPECT_EQ(session.bells(), 1) << "the beep is on";
      session.send("e\re ");
    } else if (number == 2) {
      // de: der is the dative's, a case the sentence does not take.
      session.send("de");
      ASSERT_TRUE(session.waitUntil([&] {
        return NamesANominativeDecidingWord(session.text(23, 3, 76));
      })) << session.screenDump();
      session.send("ie e\r");
    } else {
      session.send("die e ");
    }
    ASSERT_TRUE(session.waitUntil([&] {
      return session.text(16, 5, 72).find('_') == std::string::npos;
    })) << session.screenDump();
    ASSERT_TRUE(session.waitForKeyWait()) << session.screenDump();
    session.send(" ");
  }
  ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(1, 35, "Your endings")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(1, 36, "Your cases")) << session.screenDump();
  std::string page;
  for (int row = 2; row <= 15; ++row) page += session.rowText(row) + "\n";
  EXPECT_NE(page.find("nominative"), std::string::npos) << page;
  session.send(" ");
  ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.")) << session.screenDump();
  session.send("y");
  EXPECT_EQ(session.waitExit(10), 0);

  // One line per question, each ending in its deciding word; the case
  // missed once, in the second question.
  const std::vector<std::string> lines = state.lines();
  ASSERT_EQ(lines.size(), 21u);
  int caseMissed = 0;
  const std::vector<const SentenceFrame*> nominative = FramesFor(Case::Nominative);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 10) << lines[i];
    EXPECT_NE(lines[i].find("\tder/die/das\tnom\tf\t"), std::string::npos) << lines[i];
    const std::string decider = lines[i].substr(lines[i].rfind('\t') + 1);
    const bool known = std::any_of(
        nominative.begin(), nominative.end(),
        [&](const SentenceFrame* frame) { return decider.starts_with(frame->historyCode); });
    EXPECT_TRUE(known) << lines[i];
    if (decider.ends_with(":1")) ++caseMissed;
  }
  EXPECT_EQ(caseMissed, 1);

  // --stats prints both pages.
  const Finished stats = RunWithoutTerminal(
      {"--stats"}, {{"XDG_STATE_HOME", state.path.string()}, {"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.err, "");
  EXPECT_NE(stats.out.find(" Your cases\n"), std::string::npos) << stats.out;
  EXPECT_NE(stats.out.find("the case found in 19 of 20 questions"), std::string::npos) << stats.out;
}

}  // namespace
}  // namespace el
