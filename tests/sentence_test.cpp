#include "sentence/sentence.h"

#include <gtest/gtest.h>

#include <string>

namespace el {
namespace {

const WordNoun& NounNamed(const Vocabulary& words, std::string_view singular) {
  for (const WordNoun& noun : words.nouns) {
    if (noun.singular == singular) return noun;
  }
  throw std::logic_error("no such noun");
}

const WordAdjective& AdjectiveNamed(const Vocabulary& words, std::string_view word) {
  for (const WordAdjective& adjective : words.adjectives) {
    if (adjective.word == word) return adjective;
  }
  throw std::logic_error("no such adjective");
}

const SentenceFrame& FrameCoded(std::string_view code, std::string_view before) {
  for (const SentenceFrame& frame : SentenceFrames()) {
    if (frame.historyCode == code && frame.before[0] == before) return frame;
  }
  throw std::logic_error("no such frame");
}

TEST(Sentence, ReadsAsWrittenOut) {
  const GrammarTables tables = LoadedGrammarTables();
  const Vocabulary words = BuiltInVocabulary();
  const Sentence help =
      ComposeSentence(tables, FrameCoded("helfen", "Ich helfe "),
                      {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
                      NounNamed(words, "Mann"), AdjectiveNamed(words, "alt"));
  EXPECT_EQ(SentenceText(help), "Ich helfe dem alten Mann.");
  EXPECT_EQ(help.english, "I help the old man.");
  EXPECT_EQ(help.determiner, "dem");
  EXPECT_EQ(help.ending, "en");
  EXPECT_EQ(help.determinerWidth, 3);
}

}  // namespace
}  // namespace el
