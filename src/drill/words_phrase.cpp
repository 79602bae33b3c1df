#include "drill/words_phrase.h"

#include <algorithm>

#include "drill/question_generation.h"

namespace el {
namespace {

int FirstRowLength(const Phrase& phrase) {
  const int article = phrase.article.empty() ? 0 : static_cast<int>(phrase.article.size()) + 1;
  return phrase.prepOffset + article + static_cast<int>(phrase.adjective.size()) +
         static_cast<int>(phrase.ending.size());
}

}  // namespace

Phrase WordsPhrase(const GrammarTables& tables, const WordsPhraseParts& parts) {
  Phrase phrase;
  const std::string_view form =
      tables.ArticleForm(parts.articleType, parts.grammaticalCase, parts.gender);
  if (form != NoForm) phrase.article = form;
  phrase.adjective = JoiningStem(parts.adjective);
  phrase.ending = tables.AdjectiveEnding(parts.articleType, parts.grammaticalCase, parts.gender);
  phrase.noun = NounInCase(parts.noun, parts.grammaticalCase, parts.number);
  phrase.preposition = parts.preposition;
  if (!phrase.preposition.empty())
    phrase.prepOffset = static_cast<int>(phrase.preposition.size()) + 1;
  const int row = FirstRowLength(phrase);
  phrase.leftShift = std::clamp(row - kPhraseWidth, 0, kMostLeftShift);
  phrase.nounOnSecondRow =
      row + 1 + static_cast<int>(phrase.noun.size()) > kPhraseWidth + phrase.leftShift;
  return phrase;
}

bool FitsThePanel(const Phrase& phrase) {
  return FirstRowLength(phrase) <= kPhraseWidth + kMostLeftShift;
}

int DrawPreposition(Random& random, const GrammarTables& tables, WordsPhraseParts parts) {
  const std::vector<Preposition> prepositions =
      PrepositionsFor(parts.noun.kind, parts.grammaticalCase);
  auto fits = [&](int position) {
    parts.preposition = prepositions[static_cast<std::size_t>(position - 1)].word;
    return FitsThePanel(WordsPhrase(tables, parts));
  };
  bool any = false;
  for (int position = 1; position <= static_cast<int>(prepositions.size()) && !any; ++position)
    any = fits(position);
  if (!any) return 0;
  return DrawUntil(random, static_cast<int>(prepositions.size()), fits);
}

}  // namespace el
