// Every sentence sentence mode's frames make with the built-in words, one a
// line, or a seeded sample of them as the review page docs/sentence_sample.md
// holds:
//
//   sentences                        every sentence: its deciding word's code,
//                                    the cell, the German and the English
//   sentences --sample N --seed S    N sentences, the frames taken in turn,
//                                    as a Markdown page
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/random.h"
#include "sentence/sentence.h"

namespace {

using el::SentenceCell;
using el::SentenceFrame;

std::string Utf8(std::string_view cp437) {
  std::string out;
  el::AppendCp437AsUtf8(out, cp437);
  return out;
}

std::string CellName(const SentenceCell& cell) {
  std::string name(el::NamesOfCase(el::IndexOf(cell.grammaticalCase)).abbreviation);
  name += ' ';
  name += el::NamesOfGender(el::IndexOf(cell.gender)).abbreviation;
  name += ' ';
  name += cell.articleType ? el::NamesOfArticleType(el::IndexOf(*cell.articleType)).label
                           : std::string_view("no determiner");
  return name;
}

struct Line {
  std::string code;
  std::string cell;
  std::string german;
  std::string english;
};

// Calls back with every sentence of a frame, in the order of the cells
// (no determiner first, then the article types; the gender columns), the
// nouns and the adjectives.
void EachSentence(const el::GrammarTables& tables, const el::Vocabulary& words,
                  const SentenceFrame& frame, const std::function<void(const Line&)>& take) {
  std::vector<std::optional<el::ArticleType>> types{std::nullopt};
  for (int t = 1; t <= el::kArticleTypes; ++t) types.push_back(static_cast<el::ArticleType>(t));
  for (const std::optional<el::ArticleType>& type : types) {
    for (int g = 1; g <= el::kGenderColumns; ++g) {
      const SentenceCell cell{type, frame.grammaticalCase, static_cast<el::GenderColumn>(g)};
      for (const el::WordNoun& noun : words.nouns) {
        for (const el::WordAdjective& adjective : words.adjectives) {
          if (!el::FrameTakes(tables, frame, cell, noun, adjective)) continue;
          const el::Sentence sentence = el::ComposeSentence(tables, frame, cell, noun, adjective);
          take({std::string(frame.historyCode), CellName(cell), Utf8(el::SentenceText(sentence)),
                sentence.english});
        }
      }
    }
  }
}

int ListAll(const el::GrammarTables& tables, const el::Vocabulary& words) {
  for (const SentenceFrame& frame : el::SentenceFrames()) {
    EachSentence(tables, words, frame, [](const Line& line) {
      std::printf("%s\t%s\t%s\t%s\n", line.code.c_str(), line.cell.c_str(), line.german.c_str(),
                  line.english.c_str());
    });
  }
  return 0;
}

// A sentence of the frame drawn with every one alike: cells, nouns and
// adjectives are drawn until the frame takes them. Nothing after many tries
// (a frame that takes nothing).
std::optional<Line> DrawSentence(const el::GrammarTables& tables, const el::Vocabulary& words,
                                 const SentenceFrame& frame, el::Random& random) {
  for (int tries = 0; tries < 10'000'000; ++tries) {
    const int type = random.draw(el::kArticleTypes + 1) - 1;
    const SentenceCell cell{
        type == 0 ? std::nullopt : std::optional(static_cast<el::ArticleType>(type)),
        frame.grammaticalCase, static_cast<el::GenderColumn>(random.draw(el::kGenderColumns))};
    const el::WordNoun& noun =
        words
            .nouns[static_cast<std::size_t>(random.draw(static_cast<int>(words.nouns.size())) - 1)];
    const el::WordAdjective& adjective = words.adjectives[static_cast<std::size_t>(
        random.draw(static_cast<int>(words.adjectives.size())) - 1)];
    if (!el::FrameTakes(tables, frame, cell, noun, adjective)) continue;
    const el::Sentence sentence = el::ComposeSentence(tables, frame, cell, noun, adjective);
    return Line{std::string(frame.historyCode), CellName(cell), Utf8(el::SentenceText(sentence)),
                sentence.english};
  }
  return std::nullopt;
}

int Sample(const el::GrammarTables& tables, const el::Vocabulary& words, int count, double seed) {
  el::Random random;
  random.seed(seed);
  const auto frames = el::SentenceFrames();
  std::printf("# Sentence mode: a sample of its sentences\n\n");
  std::printf(
      "%d of the sentences that sentence mode's frames make with the built-in words, for "
      "review: the frames taken in turn, each drawing its cell, noun and adjective from all it "
      "takes alike. Made by `build/debug-asan/tools/sentences --sample %d --seed %g`; "
      "`build/debug-asan/tools/sentences` lists them all.\n\n",
      count, count, seed);
  std::printf("| | deciding word | cell | sentence | English |\n| --- | --- | --- | --- | --- |\n");
  for (int number = 1; number <= count; ++number) {
    const SentenceFrame& frame = frames[static_cast<std::size_t>(number - 1) % frames.size()];
    const std::optional<Line> line = DrawSentence(tables, words, frame, random);
    if (!line) {
      std::fprintf(stderr, "sentences: a frame takes no words: %s\n",
                   Utf8(frame.before[0]).c_str());
      return 1;
    }
    std::printf("| %d | `%s` | %s | %s | %s |\n", number, line->code.c_str(), line->cell.c_str(),
                line->german.c_str(), line->english.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const el::GrammarTables tables = el::LoadedGrammarTables();
  const el::Vocabulary words = el::BuiltInVocabulary();
  if (argc == 1) return ListAll(tables, words);
  if (argc == 5 && std::string_view(argv[1]) == "--sample" &&
      std::string_view(argv[3]) == "--seed") {
    const int count = std::atoi(argv[2]);
    if (count > 0) return Sample(tables, words, count, std::atof(argv[4]));
  }
  std::fprintf(stderr, "usage: sentences [--sample N --seed S]\n");
  return 2;
}
