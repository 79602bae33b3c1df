#include "drill/question_generation.h"

#include "settings/settings_file.h"

namespace el {

int DrawSelected(Random& random, int count, const Selection& selection) {
  return DrawUntil(random, count, [&](int item) { return !selection.isOff(item); });
}

void GenerateQuestion(Drill& drill) {
  CurrentQuestion& q = drill.question;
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
