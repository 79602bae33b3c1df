#include "coach/practice_record.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "coach/calendar.h"

namespace el {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A local day is at most a day away from the UTC day of the same moment.
constexpr std::int64_t kZoneSlack = 1;
constexpr unsigned kRecentMask = (1u << kRecentQuestions) - 1;
constexpr int kIndent = 3;
constexpr int kValueColumn = 18;

// A day in one character: '.' not practised, '*' every question without a
// wrong letter, else the share in tens of per cent (8 for 80-89 %).
char DayMark(int questions, int clean) {
  if (questions == 0) return '.';
  if (clean == questions) return '*';
  return static_cast<char>('0' + 10 * clean / questions);
}

std::string Row(std::string_view label, std::string_view value) {
  std::string row(kIndent, ' ');
  row += label;
  row.resize(kValueColumn - 1, ' ');
  row += value;
  row += '\n';
  return row;
}

}  // namespace

void PracticeRecord::take(const HistoryEntry& entry) {
  Recent& recent = recent_[static_cast<std::size_t>(entry.cell)];
  const bool missed = entry.wrong > 0 || entry.shown;
  recent.misses = ((recent.misses << 1) | (missed ? 1u : 0u)) & kRecentMask;
  recent.asked = std::min(recent.asked + 1, kRecentQuestions);

  // The time zone is consulted only for the lines of the last days.
  const std::int64_t first = today_ - (kRecordDays - 1);
  if (entry.time / kSecondsPerDay < first - kZoneSlack) return;
  const std::int64_t day = LocalDay(entry.time);
  if (day < first || day > today_) return;
  Day& d = days_[static_cast<std::size_t>(day - first)];
  ++d.questions;
  if (!missed) ++d.clean;
}

std::string PracticeRecord::text(const GrammarTables& tables) const {
  std::string marks;
  int practised = 0;
  int lately = 0;
  for (std::size_t i = 0; i < days_.size(); ++i) {
    marks += DayMark(days_[i].questions, days_[i].clean);
    if (days_[i].questions == 0) continue;
    ++practised;
    if (i + kStreakDays >= days_.size()) ++lately;
  }
  std::string text = "\n Your practice\n";
  text += Row("Last 30 days:", marks + "  practised on " + std::to_string(practised) +
                                   (practised == 1 ? " day" : " days"));
  text += Row("", "a mark a day, the oldest first: 8 for 80-89% of its questions");
  text += Row("", "without a wrong letter, * for all, . for no practice");
  text += Row("Streak:", "practised " + std::to_string(lately) + " of the last " +
                             std::to_string(kStreakDays) + " days");

  // Most misses first; of as many, the cell asked fewer times.
  std::vector<int> weak;
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    if (recent_[static_cast<std::size_t>(cell)].misses != 0) weak.push_back(cell);
  }
  auto misses = [&](int cell) {
    return std::popcount(recent_[static_cast<std::size_t>(cell)].misses);
  };
  std::stable_sort(weak.begin(), weak.end(), [&](int a, int b) {
    if (misses(a) != misses(b)) return misses(a) > misses(b);
    return recent_[static_cast<std::size_t>(a)].asked < recent_[static_cast<std::size_t>(b)].asked;
  });
  if (weak.size() > static_cast<std::size_t>(kWeakestShown)) weak.resize(kWeakestShown);
  if (weak.empty()) text += Row("Weakest:", "none: no cell was missed in its last five questions");
  std::string_view label = "Weakest:";
  for (int cell : weak) {
    const GrammarCell c = CellAt(cell);
    std::string line(NamesOfArticleType(c.articleType).label);
    line += ' ';
    line += NamesOfCase(c.caseIndex).abbreviation;
    line += ' ';
    line += NamesOfGender(c.genderColumn).abbreviation;
    line += " -";
    line += tables.AdjectiveEnding(c.articleType, c.caseIndex, c.genderColumn);
    line.resize(std::max<std::size_t>(line.size() + 2, 28), ' ');
    const int asked = recent_[static_cast<std::size_t>(cell)].asked;
    line += std::to_string(misses(cell)) + " of its last " + std::to_string(asked) +
            (asked == 1 ? " question" : " questions") + " missed";
    text += Row(label, line);
    label = "";
  }
  return text;
}

}  // namespace el
