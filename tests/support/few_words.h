#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "grammar/word_forms.h"
#include "grammar/words_file.h"

namespace el {

// A learner's few words, as a words file gives them: three nouns and two
// adjectives. The cat and the rain each have an adjective of their kind;
// the letter, a text, has none, so it can never be drawn. Only the rain is
// a mass noun (no plural), and it is masculine.
inline Vocabulary FewLearnerWords() {
  WordsFile file =
      ReadWordsFile(std::string(kWordsFileHeader) +
                    "\nnoun\tKatze\tdie\tKatze\tKatzen\tKatzen\t\t\tcat\tcats\tanimal\n"
                    "noun\tRegen\tder\tRegens\t-\t-\t\t\train\t-\tweather\n"
                    "noun\tBrief\tder\tBriefes\tBriefe\tBriefen\t\t\tletter\tletters\ttext\n"
                    "adj\tklein\t\t\t\t\t\t\tsmall\t\tanimal\n"
                    "adj\tkalt\t\t\t\t\t\t\tcold\t\tweather\n");
  EXPECT_TRUE(file.problems.empty());
  return {std::move(file.nouns), std::move(file.adjectives)};
}

}  // namespace el
