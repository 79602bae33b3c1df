#include "reference/charts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/help_screens_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

enum class Family { Der, Ein };

struct Charts : HelpScreens {
  Family family = Family::Der;

  // Opens the chart for a question and checks that it hands the help menu
  // its page back with the closing key still queued.
  void show(Family f, int articleType, int adjective, int caseIndex, int genderColumn) {
    family = f;
    program.question.articleTypeIndex = ArticleTypeAt(articleType);
    program.question.adjectiveIndex = adjective;
    program.question.caseIndex = CaseAt(caseIndex);
    program.question.genderColumn = GenderColumnAt(genderColumn);
    program.question.number = genderColumn == 4 ? Number::Plural : Number::Singular;
    terminal.press(Plain(kEnter));
    if (f == Family::Der) {
      ShowDerChart(screen, PageRole::Popup, program.tables, program.question);
    } else {
      ShowEinChart(screen, PageRole::Popup, program.tables, program.question);
    }
    EXPECT_EQ(screen.activePage(), 1);
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_TRUE(sameAsHelpPage(screen.page(1)));
    EXPECT_EQ(screen.readKey(), Plain(kEnter));
  }
  int cellColumn(int p) const { return family == Family::Der ? 15 * p : 17 * p - 5; }
  static int RowOf(int caseIndex) { return 3 * caseIndex + 9; }
  // The text of one chart cell as shown: up to the blanks that follow it.
  std::string cell(int caseIndex, int p) const {
    const std::string text = terminal.shownText(RowOf(caseIndex), cellColumn(p), 20);
    return text.substr(0, text.find("  "));
  }
  const Cell& cellStart(int caseIndex, int p) const {
    return shown(RowOf(caseIndex), cellColumn(p));
  }
};

TEST_F(Charts, EachChartTakesItsDeterminerFromTheQuestionsFamily) {
  struct Case {
    Family family;
    int questionType;
    const char* forms[4];  // masculine column, nominative to genitive
  };
  const Case cases[] = {
      {Family::Der, 2, {"dieser", "diesen", "diesem", "dieses"}},
      {Family::Der, 1, {"der", "den", "dem", "des"}},
      {Family::Der, 3, {"der", "den", "dem", "des"}},
      {Family::Der, 9, {"der", "den", "dem", "des"}},
      {Family::Ein, 1, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 2, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 3, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 4, {"kein", "keinen", "keinem", "keines"}},
      {Family::Ein, 9, {"unser", "unseren", "unserem", "unseres"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.questionType);
    show(c.family, c.questionType, 1, 1, 1);
    for (int k = 1; k <= 4; ++k) {
      const std::string shownCell = cell(k, 1);
      EXPECT_EQ(shownCell.substr(0, shownCell.find(' ')), c.forms[k - 1]);
    }
  }
}

TEST_F(Charts, IndefiniteArticleHasAnEmptyStrongPluralColumn) {
  show(Family::Ein, 3, 1, 1, 1);
  const char* endings[] = {"e", "e", "en", "er"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(cell(k, 4), std::string(" gut") + endings[k - 1]);
    EXPECT_EQ(shown(RowOf(k), 64).fg, 10) << k;
  }
  show(Family::Ein, 9, 1, 1, 1);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(cellStart(k, 4), (Cell{'u', 10, 0}));
    EXPECT_EQ(shown(RowOf(k), 71).fg, 15) << k;  // "unsere gute": the adjective
  }
}

TEST_F(Charts, LongAdjectivesAreShownAsGross) {
  struct Case {
    int adjective;
    const char* shown;
  };
  // intelligent, freundlich, langsam (seven letters), gut
  for (const Case& c :
       {Case{3, "gro\xE1"}, Case{18, "gro\xE1"}, Case{7, "langsam"}, Case{1, "gut"}}) {
    for (Family f : {Family::Der, Family::Ein}) {
      show(f, 1, c.adjective, 1, 1);
      EXPECT_EQ(cell(3, 2), std::string(f == Family::Der ? "der " : "einer ") + c.shown + "en");
    }
  }
}

// "teuer" drops the e of its last syllable before every ending.
TEST_F(Charts, TeuerIsShownAsTheStemItsEndingsJoin) {
  const char* der[4] = {"der teure", "den teuren", "dem teuren", "des teuren"};
  const char* ein[4] = {"ein teurer", "einen teuren", "einem teuren", "eines teuren"};
  for (Family f : {Family::Der, Family::Ein}) {
    show(f, 1, 11, 1, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(cell(k, 1), (f == Family::Der ? der : ein)[k - 1]);
    EXPECT_EQ(cell(1, 3), f == Family::Der ? "das teure" : "ein teures");
    EXPECT_EQ(cell(4, 4), f == Family::Der ? "der teuren" : " teurer");
  }
}

// A phrase of the words shows its adjective in the charts as it joins its
// endings: teuer, dunkel, hoch and sauer change their stem, müde drops its e.
TEST_F(Charts, TheWordsAdjectivesShowTheStemTheirEndingsJoin) {
  const Vocabulary words = BuiltInVocabulary();
  struct Row {
    const char* adjective;
    const char* der[3];  // nominative, accusative, dative masculine
    const char* ein[3];
  };
  const Row rows[] = {
      {"teuer",
       {"der teure", "den teuren", "dem teuren"},
       {"ein teurer", "einen teuren", "einem teuren"}},
      {"dunkel",
       {"der dunkle", "den dunklen", "dem dunklen"},
       {"ein dunkler", "einen dunklen", "einem dunklen"}},
      {"hoch", {"der hohe", "den hohen", "dem hohen"}, {"ein hoher", "einen hohen", "einem hohen"}},
      {"sauer",
       {"der saure", "den sauren", "dem sauren"},
       {"ein saurer", "einen sauren", "einem sauren"}},
      {"m\x81"
       "de",
       {"der m\x81"
        "de",
        "den m\x81"
        "den",
        "dem m\x81"
        "den"},
       {"ein m\x81"
        "der",
        "einen m\x81"
        "den",
        "einem m\x81"
        "den"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.adjective);
    int position = 0;
    while (words.adjectives[static_cast<std::size_t>(position)].word != row.adjective) ++position;
    for (Family f : {Family::Der, Family::Ein}) {
      program.question.words = &words;
      program.question.nounIndex = 1;
      show(f, 1, position + 1, 1, 1);
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(cell(k, 1), (f == Family::Der ? row.der : row.ein)[k - 1]);
    }
  }
}

// Neither chart has a row without a determiner: a phrase without one marks
// no cell.
TEST_F(Charts, APhraseWithoutADeterminerMarksNoCell) {
  const Vocabulary words = BuiltInVocabulary();
  program.question.words = &words;
  for (Family f : {Family::Der, Family::Ein}) {
    show(f, IndexOf(ArticleType::NoDeterminer), 1, 3, 3);
    EXPECT_EQ(cell(1, 1), f == Family::Der ? "der gute" : "ein guter");
    for (int k = 1; k <= 4; ++k) {
      for (int p = 1; p <= 4; ++p) EXPECT_EQ(cellStart(k, p).bg, 0) << k << "," << p;
    }
  }
}

TEST_F(Charts, CellColoursGroupTheEndings) {
  // Foreground of the adjective and of the determiner, case by case.
  const int derAdjective[4][4] = {
      {14, 14, 14, 15}, {15, 14, 14, 15}, {15, 15, 15, 15}, {15, 15, 15, 15}};
  const int einAdjective[4][4] = {
      {10, 14, 10, 15}, {15, 14, 10, 15}, {15, 15, 15, 15}, {15, 15, 15, 15}};
  for (Family f : {Family::Der, Family::Ein}) {
    show(f, 5, 1, 1, 1);  // "mein" for the EIN chart
    for (int k = 1; k <= 4; ++k) {
      for (int p = 1; p <= 4; ++p) {
        const int adjective = (f == Family::Der ? derAdjective : einAdjective)[k - 1][p - 1];
        const int determiner = f == Family::Ein && adjective == 10 ? 11 : 10;
        const std::string text = cell(k, p);
        const int adjectiveColumn = cellColumn(p) + static_cast<int>(text.find(' ')) + 1;
        EXPECT_EQ(cellStart(k, p).fg, determiner) << k << "," << p;
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn).ch, 'g');
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn).fg, adjective) << k << "," << p;
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn + 3).fg, adjective) << k << "," << p;
      }
    }
  }
}

TEST_F(Charts, TheQuestionsCellIsOnBlue) {
  struct Case {
    int caseIndex, genderColumn;
  };
  for (Family f : {Family::Der, Family::Ein}) {
    for (Case q : {Case{3, 2}, Case{1, 4}, Case{4, 1}}) {
      show(f, 1, 1, q.caseIndex, q.genderColumn);
      for (int k = 1; k <= 4; ++k) {
        for (int p = 1; p <= 4; ++p) {
          const bool highlighted = k == q.caseIndex && p == q.genderColumn;
          const int length = static_cast<int>(cell(k, p).size());
          for (int i = 0; i < length; ++i) {
            EXPECT_EQ(shown(RowOf(k), cellColumn(p) + i).bg, highlighted ? 1 : 0)
                << k << "," << p << "+" << i;
          }
          EXPECT_EQ(shown(RowOf(k), cellColumn(p) + length).bg, 0);
        }
      }
    }
  }
}

// Each chart whole, text and colours, over the help menu's page: its
// headings, the case labels, the outer frame and the step-shaped outline
// round the cells whose endings are alike, for "der gute Mann".
TEST_F(Charts, FrameHeadingsAndOutline) {
  for (const auto& [family, picture] :
       {std::pair{Family::Der, "der_chart"}, std::pair{Family::Ein, "ein_chart"}}) {
    show(family, 1, 1, 1, 1);
    EXPECT_TRUE(LooksLike(terminal.lastFrame(), picture));
  }
}

}  // namespace
}  // namespace el
