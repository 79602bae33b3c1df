#pragma once

// A learner's words file measured: a long one, made here, against none, in
// the start, the memory and --check-words.

#include <filesystem>
#include <string>
#include <vector>

#include "figures.h"
#include "session_measures.h"

namespace el::bench {

// Writes a words file of `lines` lines (the header among them) to the
// file: two nouns for each adjective, of every gender and kind, among them
// weak nouns and substances, adjectives with a stem of their own and one to
// three kinds, each word spelt differently. It is read back with the
// program's own reader before it is used, every line of it taken.
void WriteLongWordsFile(const std::filesystem::path& file, int lines);

// The benchmark's long words file, in a folder of its own that goes with
// the object: named with --words, and as the learner's file of a config
// folder (XDG_CONFIG_HOME).
class LongWords {
 public:
  explicit LongWords(int lines);
  ~LongWords();
  LongWords(const LongWords&) = delete;
  LongWords& operator=(const LongWords&) = delete;

  int lines() const { return lines_; }
  std::string file() const { return (root_ / "config" / "endungslehrer" / "words.tsv").string(); }
  std::string configHome() const { return (root_ / "config").string(); }
  // A config folder without a words file.
  std::string emptyConfigHome() const { return (root_ / "empty").string(); }

 private:
  std::filesystem::path root_;
  int lines_;
};

// The options of a start measured with and without the long file: the
// design's drill with --words and coach mode with it in the config folder.
PtySession::Options WithWordsOption(PtySession::Options options, const LongWords& words);
PtySession::Options WithLearnersFile(PtySession::Options options, const LongWords& words);
// Coach mode's start without one: a config folder with no words file.
PtySession::Options WithoutLearnersFile(PtySession::Options options, const LongWords& words);

// The starts with the long file beside those without, measured together
// (MeasureStarts); then the memory with and without it, and --check-words
// on it.
std::vector<Figure> MeasureWords(const Plan& plan, const LongWords& words,
                                 const StartFigures& design, const StartFigures& designWithWords,
                                 const StartFigures& coach, const StartFigures& coachWithWords);

}  // namespace el::bench
