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
  q.number = 1;
  q.genderColumn = 0;
  q.nounIndex = DrawUntil(random, kNouns, [&](int noun) {
    return !settings.GenderSelection.isOff(tables.Nouns[noun].Gender);
  });
  if (settings.GenderSelection.isOn(kPluralColumn) && random.draw(5) == 1) {
    q.number = 2;
    q.genderColumn = kPluralColumn;
  }
  q.adjectiveIndex =
      DrawSelected(random, kAdjectives, Selection(tables.Nouns[q.nounIndex].AdjectiveMask));
  q.caseIndex = DrawSelected(random, kCases, settings.CaseSelection);
  q.articleTypeIndex = DrawSelected(random, kArticleTypes, settings.ArticleSelection);
  if (q.genderColumn != kPluralColumn) q.genderColumn = tables.Nouns[q.nounIndex].Gender;
}

}  // namespace el
