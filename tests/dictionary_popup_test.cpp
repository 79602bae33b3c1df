#include "menu/dictionary_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/menu_fixture.h"

namespace el {
namespace {

struct DictionaryTest : MenuScenario {
  void ask(int noun, int adjective, int caseIndex, int type, int number) {
    program.question = QuestionAt(program.tables, noun, adjective, caseIndex, type, number);
  }
};

TEST_F(DictionaryTest, ShowsTheWordsOfANominativePhraseInFiveRows) {
  ask(1, 1, 1, 11, 1);
  EXPECT_EQ(GermanWidth(program.menu), 8);    // "der Mann"
  EXPECT_EQ(EnglishWidth(program.menu), 13);  // "your (Formal)"
  EXPECT_EQ(openMenu(2, {kEscKey}), 2);
  const Page& p = last();
  EXPECT_TRUE(boxAt(p, {2, 11, 6, 48}));
  EXPECT_TRUE(drillOutside(p, {{1, 1, 1, 80}, {2, 11, 6, 48}, {21, 30, 21, 50}}));
  EXPECT_EQ(text(p, 3, 12, 36), " ART.:  Ihr          your (Formal)  ");
  EXPECT_EQ(text(p, 4, 12, 36), " ADJ.:  gut          good           ");
  EXPECT_EQ(text(p, 5, 12, 36), " NOUN:  der Mann     man            ");
  for (int row = 3; row <= 5; ++row) EXPECT_TRUE(colours(p, row, 12, 36, 0, 3));
  EXPECT_EQ(text(p, 21, 30, 21), " Press {ESC} to exit ");
  EXPECT_TRUE(colours(p, 21, 30, 21, 15, 4));
}

TEST_F(DictionaryTest, ADativePhraseAddsItsPrepositionInASixthRow) {
  ask(9, 10, 3, 5, 1);
  EXPECT_EQ(GermanWidth(program.menu), 9);
  EXPECT_EQ(EnglishWidth(program.menu), 12);
  openMenu(2, {kEscKey});
  const Page& p = last();
  EXPECT_TRUE(boxAt(p, {2, 11, 7, 48}));
  EXPECT_EQ(text(p, 3, 12, 36), " PREP:  neben         next to       ");
  EXPECT_EQ(text(p, 4, 12, 36), " ART.:  mein          my            ");
  EXPECT_EQ(text(p, 5, 12, 36), " ADJ.:  klein         little/small  ");
  EXPECT_EQ(text(p, 6, 12, 36), " NOUN:  das Radio     radio         ");
}

TEST_F(DictionaryTest, AnAdjectiveIsGivenInItsDictionaryForm) {
  ask(5, 11, 1, 3, 1);  // "ein teures Haus"
  openMenu(2, {kEscKey});
  const std::string row = text(last(), 4, 12, 40);
  EXPECT_EQ(row.substr(0, 14), " ADJ.:  teuer ") << row;
  EXPECT_NE(row.find(" expensive "), std::string::npos) << row;
}

// Every phrase the tables can make: every noun with each adjective its mask
// allows, in every article type, case and number.
std::vector<CurrentQuestion> EveryPhrase(const GrammarTables& t) {
  std::vector<CurrentQuestion> phrases;
  for (int noun = 1; noun <= kNouns; ++noun) {
    for (int adjective = 1; adjective <= kAdjectives; ++adjective) {
      if (t.Nouns[noun].AdjectiveMask[adjective - 1] != '1') continue;
      for (int type = 1; type <= kArticleTypes; ++type) {
        for (int caseIndex = 1; caseIndex <= kCases; ++caseIndex) {
          for (int number = 1; number <= 2; ++number) {
            phrases.push_back(QuestionAt(t, noun, adjective, caseIndex, type, number));
          }
        }
      }
    }
  }
  return phrases;
}

int Longest(const std::vector<std::string_view>& texts) {
  std::size_t n = 0;
  for (std::string_view s : texts) n = std::max(n, s.size());
  return static_cast<int>(n);
}

// A phrase of the words: its preposition with what it means there, the
// determiner (none without one), the adjective and the noun with their
// English.
TEST_F(DictionaryTest, APhraseOfTheWordsShowsThemWithTheirEnglish) {
  const Vocabulary words = BuiltInVocabulary();
  auto position = [&](std::string_view singular) {
    int n = 0;
    while (words.nouns[static_cast<std::size_t>(n)].singular != singular) ++n;
    return n + 1;
  };
  auto adjective = [&](std::string_view word) {
    int a = 0;
    while (words.adjectives[static_cast<std::size_t>(a)].word != word) ++a;
    return a + 1;
  };
  // "mit unserem dunklen Auto": the dative's first preposition for a vehicle.
  program.question = {.nounIndex = position("Auto"),
                      .adjectiveIndex = adjective("dunkel"),
                      .caseIndex = Case::Dative,
                      .articleTypeIndex = ArticleType::Unser,
                      .genderColumn = GenderColumn::Neuter,
                      .number = Number::Singular,
                      .words = &words,
                      .preposition = 1};
  openMenu(2, {kEscKey});
  const Page& p = last();
  EXPECT_TRUE(boxAt(p, {2, 11, 7, 43}));
  EXPECT_EQ(text(p, 3, 12, 31), " PREP:  mit          with, by  ");
  EXPECT_EQ(text(p, 4, 12, 31), " ART.:  unser        our       ");
  EXPECT_EQ(text(p, 5, 12, 31), " ADJ.:  dunkel       dark      ");
  EXPECT_EQ(text(p, 6, 12, 31), " NOUN:  das Auto     car       ");

  // "trotz schlechten Wetters": no determiner, so no ART. line.
  program.question = {.nounIndex = position("Wetter"),
                      .adjectiveIndex = adjective("schlecht"),
                      .caseIndex = Case::Genitive,
                      .articleTypeIndex = ArticleType::NoDeterminer,
                      .genderColumn = GenderColumn::Neuter,
                      .number = Number::Singular,
                      .words = &words,
                      .preposition = 1};
  openMenu(2, {kEscKey});
  const Page& q = last();
  EXPECT_TRUE(boxAt(q, {2, 11, 6, 44}));
  EXPECT_EQ(text(q, 3, 12, 32), " PREP:  trotz          despite  ");
  EXPECT_EQ(text(q, 4, 12, 32), " ADJ.:  schlecht       bad      ");
  EXPECT_EQ(text(q, 5, 12, 32), " NOUN:  das Wetter     weather  ");
}

TEST_F(DictionaryTest, EveryPhraseFitsItsBoxAndEveryBoxEndsByColumn52) {
  const GrammarTables& t = program.tables;
  screen.copyPage(PageRole::Drill, PageRole::Popup);
  const Page before = screen.page(1);
  const std::vector<CurrentQuestion> phrases = EveryPhrase(t);
  ASSERT_GT(phrases.size(), 10000u);
  for (const CurrentQuestion& q : phrases) {
    SCOPED_TRACE(::testing::Message()
                 << "noun " << q.nounIndex << ", adjective " << q.adjectiveIndex << ", type "
                 << IndexOf(q.articleTypeIndex) << ", case " << IndexOf(q.caseIndex) << ", number "
                 << IndexOf(q.number));
    program.question = q;
    const NounEntry& noun = t.Nouns[q.nounIndex];
    std::vector<std::string> labels = {"ART.:  ", "ADJ.:  ", "NOUN:  "};
    std::vector<std::string_view> german = {NamesOfArticleType(q.articleTypeIndex).label,
                                            t.Adjectives[q.adjectiveIndex], noun.WithArticle};
    std::vector<std::string_view> english = {NamesOfArticleType(q.articleTypeIndex).gloss,
                                             t.AdjectiveGlosses[q.adjectiveIndex],
                                             t.NounGlosses[q.nounIndex]};
    if (q.caseIndex == Case::Dative) {
      labels.insert(labels.begin(), "PREP:  ");
      german.insert(german.begin(), noun.Preposition);
      english.insert(english.begin(), noun.PrepositionGloss);
    }
    const int germanWidth = GermanWidth(program.menu);
    const int englishWidth = EnglishWidth(program.menu);
    ASSERT_EQ(germanWidth, Longest(german));
    ASSERT_EQ(englishWidth, Longest(english));
    ASSERT_EQ(DictionaryHeight(program.menu), q.caseIndex == Case::Dative ? 6 : 5);
    const int bottom = DictionaryHeight(program.menu) + 1;
    const int right = germanWidth + englishWidth + 27;
    ASSERT_EQ(DictionaryWidth(program.menu), right - 10);
    ASSERT_LE(right, 52);

    screen.copyPage(PageRole::Drill, PageRole::Popup);
    DrawPopupBox(screen, 10, DictionaryHeight(program.menu), DictionaryWidth(program.menu),
                 PageRole::Drill, PageRole::Popup);
    DictionaryPopup(program.menu, germanWidth);
    const Page& p = screen.page(1);
    ASSERT_TRUE(boxAt(p, {2, 11, bottom, right}));
    // Each row inside the edges: a blank, the label, the German text padded
    // to the German width and a gap of 5, the English text and a margin.
    for (std::size_t i = 0; i < german.size(); ++i) {
      const std::string row = " " + labels[i] + std::string(german[i]) +
                              std::string(germanWidth - german[i].size() + 5, ' ') +
                              std::string(english[i]) +
                              std::string(englishWidth - english[i].size() + 2, ' ');
      ASSERT_EQ(text(p, 3 + static_cast<int>(i), 12, right - 12), row);
    }
    // Beside and below the box, and on the prompt's row around it, nothing
    // is drawn.
    for (int r : {2, 3, 4, 5, 6, 7, 8, 21}) {
      for (int c = 1; c <= kColumns; ++c) {
        const bool inBox = r <= bottom && c >= 11 && c <= right;
        const bool inPrompt = r == 21 && c >= 30 && c <= 50;
        if (!inBox && !inPrompt) {
          ASSERT_EQ(at(p, r, c), at(before, r, c)) << "row " << r << ", column " << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace el
