#include "grammar/grammar_tables.h"

#include <stdexcept>

namespace el {
namespace {

// Reads the built-in list item by item: an item ends at a comma or a line
// end, and loses its leading blanks and tabs and its trailing blanks.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  std::string_view next() {
    if (pos_ >= text_.size()) throw std::logic_error("built-in item list is short");
    std::size_t end = text_.find_first_of(",\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view item = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    std::size_t first = item.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    item.remove_prefix(first);
    item.remove_suffix(item.size() - 1 - item.find_last_not_of(' '));
    return item;
  }

  template <std::size_t N>
  void fill(std::array<std::string_view, N>& table) {
    for (std::size_t i = 1; i < N; ++i) table[i] = next();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

GrammarTables LoadedGrammarTables() {
  GrammarTables tables;
  LoadGrammarTables(tables);
  return tables;
}

void LoadGrammarTables(GrammarTables& tables) {
  ItemReader items(BuiltInItems());
  items.fill(tables.PraiseWords);
  items.fill(tables.AdjectiveGlosses);
  items.fill(tables.NounGlosses);
  items.fill(tables.Adjectives);
  items.fill(tables.AdjectiveStems);
  for (int n = 1; n <= kNouns; ++n) {
    NounEntry& noun = tables.Nouns[n];
    noun = NounEntry{};
    const std::string_view singular = items.next();
    noun.GenitiveSuffix = items.next();
    noun.Plural = items.next();
    noun.DativePluralSuffix = items.next();
    noun.AdjectiveMask = items.next();
    noun.Preposition = items.next();
    noun.PrepositionGloss = items.next();
    // The article of the listed singular gives the gender; the stem is the
    // singular without the article and its blank.
    const std::string_view article = singular.substr(0, 3);
    if (article == "der") noun.Gender = IndexOf(GenderColumn::Masculine);
    if (article == "die") noun.Gender = IndexOf(GenderColumn::Feminine);
    if (article == "das") noun.Gender = IndexOf(GenderColumn::Neuter);
    if (noun.Gender != 0) noun.WithArticle = singular;
    noun.Stem = singular.size() > 4 ? singular.substr(4) : std::string_view();
  }
  for (int t = 1; t <= kArticleTypes; ++t) {
    for (auto* block : {&tables.ArticleForms, &tables.AdjectiveEndings}) {
      for (int c = 1; c <= kCases; ++c) {
        for (int g = 1; g <= kGenderColumns; ++g) (*block)[t][c][g] = items.next();
      }
    }
  }
}

}  // namespace el
