#include "drill/phrase.h"

#include "drill/words_phrase.h"

namespace el {

std::string AnswerText(const Phrase& phrase) {
  std::string answer = phrase.article.empty() ? "" : phrase.article + " ";
  return answer + phrase.adjective + phrase.ending;
}

Phrase CurrentPhrase(const GrammarTables& tables, const CurrentQuestion& q) {
  if (q.words != nullptr) {
    return WordsPhrase(tables, {NounOf(q), AdjectiveOf(q),
                                PrepositionAt(NounOf(q).kind, q.caseIndex, q.preposition).word,
                                q.articleTypeIndex, q.caseIndex, q.genderColumn, q.number});
  }
  const NounEntry& noun = tables.Nouns[q.nounIndex];
  const std::string_view form = tables.ArticleForm(q.articleTypeIndex, q.caseIndex, q.genderColumn);
  Phrase phrase;
  if (form != NoForm) phrase.article = form;
  phrase.adjective = tables.AdjectiveStems[q.adjectiveIndex];
  phrase.ending = tables.AdjectiveEnding(q.articleTypeIndex, q.caseIndex, q.genderColumn);
  phrase.noun = tables.NounForm(q.nounIndex, q.number);
  const bool plural = q.number == Number::Plural;
  if (!plural && q.caseIndex == Case::Genitive) phrase.noun += noun.GenitiveSuffix;
  if (plural && q.caseIndex == Case::Dative) phrase.noun += noun.DativePluralSuffix;
  if (q.caseIndex == Case::Dative) {
    phrase.preposition = noun.Preposition;
    phrase.prepOffset = static_cast<int>(noun.Preposition.size()) + 1;
  }
  // The length that decides the noun's row counts the determiner even when
  // it is the no-form marker, and neither the ending nor a suffix.
  const int phraseLength = phrase.prepOffset + static_cast<int>(form.size()) +
                           static_cast<int>(phrase.adjective.size()) +
                           static_cast<int>(tables.NounForm(q.nounIndex, q.number).size()) + 3;
  phrase.nounOnSecondRow = phraseLength > 25;
  return phrase;
}

}  // namespace el
