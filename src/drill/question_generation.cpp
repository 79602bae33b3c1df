#include "drill/question_generation.h"

namespace el {

void GenerateQuestion(Drill& drill) {
  CurrentQuestion& q = drill.question;
  const Settings& settings = drill.settings;
  const GrammarTables& tables = drill.tables;
  Random& random = drill.random;
  if (drill.hooks.drawQuestion(drill)) return;
  // The order of the draws fixes how the random sequence is used.
  do {
    q.number = 1;
    q.genderColumn = 0;
    q.nounIndex = random.draw(kNouns);
  } while (IsSwitchedOff(settings.GenderSelection, tables.Nouns[q.nounIndex].Gender));
  if (settings.GenderSelection.size() >= 4 && settings.GenderSelection[3] == '1' &&
      random.draw(5) == 1) {
    q.number = 2;
    q.genderColumn = kPluralColumn;
  }
  const std::string_view mask = tables.Nouns[q.nounIndex].AdjectiveMask;
  do {
    q.adjectiveIndex = random.draw(kAdjectives);
  } while (IsSwitchedOff(mask, q.adjectiveIndex));
  do {
    q.caseIndex = random.draw(kCases);
  } while (IsSwitchedOff(settings.CaseSelection, q.caseIndex));
  do {
    q.articleTypeIndex = random.draw(kArticleTypes);
  } while (IsSwitchedOff(settings.ArticleSelection, q.articleTypeIndex));
  if (q.genderColumn != kPluralColumn) q.genderColumn = tables.Nouns[q.nounIndex].Gender;
}

}  // namespace el
