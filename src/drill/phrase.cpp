#include "drill/phrase.h"

#include "drill/words_phrase.h"

namespace el {

std::string AnswerText(const Phrase& phrase) {
  std::string answer = phrase.article.empty() ? "" : phrase.article + " ";
  return answer + phrase.adjective + phrase.ending;
}

Phrase CurrentPhrase(const GrammarTables& tables, const CurrentQuestion& q) {
  if (q.words != nullptr) {
    const Case grammaticalCase = static_cast<Case>(q.caseIndex);
    return WordsPhrase(tables,
                       {NounOf(q), AdjectiveOf(q),
                        PrepositionAt(NounOf(q).kind, grammaticalCase, q.preposition).word,
                        static_cast<ArticleType>(q.articleTypeIndex), grammaticalCase,
                        static_cast<GenderColumn>(q.genderColumn), static_cast<Number>(q.number)});
  }
  const NounEntry& noun = tables.Nouns[q.nounIndex];
  const std::string_view form =
      tables.ArticleForms[q.articleTypeIndex][q.caseIndex][q.genderColumn];
  Phrase phrase;
  if (form != NoForm) phrase.article = form;
  phrase.adjective = tables.AdjectiveStems[q.adjectiveIndex];
  phrase.ending = tables.AdjectiveEndings[q.articleTypeIndex][q.caseIndex][q.genderColumn];
  phrase.noun = tables.NounForm(q.nounIndex, q.number);
  if (q.number == 1 && q.caseIndex == kGenitive) phrase.noun += noun.GenitiveSuffix;
  if (q.number == 2 && q.caseIndex == kDative) phrase.noun += noun.DativePluralSuffix;
  if (q.caseIndex == kDative) {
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
