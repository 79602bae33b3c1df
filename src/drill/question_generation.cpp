#include "drill/question_generation.h"

#include "drill/words_phrase.h"
#include "settings/settings_file.h"

namespace el {
namespace {

// The design's draw, in its order, over a Vocabulary's words: a noun whose
// gender is on (and some adjective fits), the plural one time in five when
// it is on and the noun has one, an adjective that fits it, the case, the
// article type, then a preposition of the noun's kind for the case. False
// when no noun can be drawn under the selections.
bool GenerateFromWords(Drill& drill, const Vocabulary& words) {
  CurrentQuestion& q = drill.question;
  const Settings& settings = drill.settings;
  Random& random = drill.random;
  const std::vector<std::string> kinds = KindsNamed(words);
  std::vector<std::size_t> drawable;
  for (std::size_t n = 0; n < words.nouns.size(); ++n) {
    const WordNoun& noun = words.nouns[n];
    if (!settings.GenderSelection.isOff(IndexOf(noun.gender)) && IsNamed(kinds, noun))
      drawable.push_back(n);
  }
  if (drawable.empty()) return false;
  q = CurrentQuestion{.words = &words};
  q.nounIndex =
      static_cast<int>(
          drawable[static_cast<std::size_t>(random.draw(static_cast<int>(drawable.size())) - 1)]) +
      1;
  const WordNoun& noun = NounOf(q);
  q.genderColumn = noun.gender;
  if (settings.GenderSelection.isOn(kPluralColumn) && random.draw(5) == 1 && noun.plural) {
    q.number = Number::Plural;
    q.genderColumn = GenderColumn::Plural;
  }
  q.adjectiveIndex = DrawUntil(random, static_cast<int>(words.adjectives.size()), [&](int a) {
    return Fits(words.adjectives[static_cast<std::size_t>(a - 1)], noun);
  });
  q.caseIndex = CaseAt(DrawSelected(random, kCases, settings.CaseSelection));
  q.articleTypeIndex =
      ArticleTypeAt(DrawSelected(random, kArticleTypes, settings.ArticleSelection));
  q.preposition = DrawPreposition(
      random, drill.tables,
      {noun, AdjectiveOf(q), {}, q.articleTypeIndex, q.caseIndex, q.genderColumn, q.number});
  return true;
}

}  // namespace

int DrawSelected(Random& random, int count, const Selection& selection) {
  return DrawUntil(random, count, [&](int item) { return !selection.isOff(item); });
}

void GenerateQuestion(Drill& drill) {
  if (drill.words != nullptr && GenerateFromWords(drill, *drill.words)) return;
  CurrentQuestion& q = drill.question;
  q.words = nullptr;
  q.preposition = 0;
  const Settings& settings = drill.settings;
  const GrammarTables& tables = drill.tables;
  Random& random = drill.random;
  // The order of the draws fixes how the random sequence is used.
  q.nounIndex = DrawUntil(random, kNouns, [&](int noun) {
    return !settings.GenderSelection.isOff(tables.Nouns[noun].Gender);
  });
  const bool plural = settings.GenderSelection.isOn(kPluralColumn) && random.draw(5) == 1;
  q.number = plural ? Number::Plural : Number::Singular;
  q.adjectiveIndex =
      DrawSelected(random, kAdjectives, Selection(tables.Nouns[q.nounIndex].AdjectiveMask));
  q.caseIndex = CaseAt(DrawSelected(random, kCases, settings.CaseSelection));
  q.articleTypeIndex =
      ArticleTypeAt(DrawSelected(random, kArticleTypes, settings.ArticleSelection));
  q.genderColumn = plural ? GenderColumn::Plural : GenderColumnAt(tables.Nouns[q.nounIndex].Gender);
}

}  // namespace el
