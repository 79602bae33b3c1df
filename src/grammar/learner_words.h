#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/problems.h"
#include "console/result.h"
#include "grammar/word_forms.h"

namespace el {

// Where a learner keeps words to add to the built-in ones:
// $XDG_CONFIG_HOME/endungslehrer/words.tsv, or under ~/.config when
// XDG_CONFIG_HOME is unset, empty or not absolute. None when HOME is not
// an absolute path either. Takes the two variables' values (null when
// unset).
std::optional<std::string> LearnerWordsLocation(const char* configHome, const char* home);

// Where the words of a run come from.
enum class WordsOrigin {
  Design,              // the design's fifteen nouns and twenty adjectives, in the tables
  BuiltIn,             // the built-in words, data/words.tsv
  BuiltInAndLearners,  // those, with the words of the learner's file added
  WordsOption,         // only the words of the file named with --words
};

// The words a run draws its phrases from, where they came from, and what
// was wrong with the learner's file.
struct RunWords {
  WordsOrigin origin = WordsOrigin::Design;
  // Empty for the design's words, which the tables hold.
  Vocabulary vocabulary;
  // The learner's file whose words were taken; empty when none.
  std::string file;
  // Each line that was not taken, as --check-words names it ("FILE:LINE:
  // what is wrong"), for standard error once the terminal is restored. The
  // file's name stands as it was given.
  std::vector<std::string> skipped;
  // Why the learner's file was not read ("name: reason").
  Problems problems;
  // What the exit box says of the file on its notice row.
  std::optional<std::string> notice;
};

// The words a mode asks for.
struct WordsRequest {
  // Whether the run draws from the built-in words (and so may add the
  // learner's); without them it draws the design's.
  bool builtIn = false;
  // The learner's file, whose words are added to the built-in ones when it
  // exists (LearnerWordsLocation); only with builtIn.
  std::optional<std::string> learnersFile;
  // The file named with --words: its words alone, in any mode.
  std::optional<std::string> wordsOption;
};

// The words of a run. A learner's file is opened as a file of the user's own
// (OpenOwnFile) and its good lines are taken. A file named with --words
// that gives no noun with an adjective that fits it leaves the mode's own
// words, the built-in or the design's, and says so; one that cannot be
// opened or read fails with "name: reason", since the learner asked for it.
Result<RunWords> ChooseWords(const WordsRequest& request);

// The built-in words with a learner's added: the words after the first
// nouns and adjectives are the learner's, and one spelt as one of those
// takes its place (a noun a noun's, an adjective an adjective's); the rest
// follow in the order of the file.
void TakeLearnersWords(Vocabulary& words, std::size_t builtInNouns, std::size_t builtInAdjectives);

}  // namespace el
