#include "sentence/sentence_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "coach/calendar.h"
#include "sentence/cases_map.h"
#include "support/coach_zone.h"

namespace el {
namespace {

constexpr std::int64_t kToday = 20450;
constexpr std::int64_t kNow = kToday * 86400 + 12 * 3600;
constexpr std::int64_t kYesterday = kNow - 86400;

std::string_view CodeOf(const SentenceQuestion& q) {
  return SentenceFrames()[static_cast<std::size_t>(q.frame)].historyCode;
}

struct SentenceDrawTest : ::testing::Test {
  FixedZone zone{"UTC0"};
  GrammarTables tables = LoadedGrammarTables();
  Vocabulary words = BuiltInVocabulary();
  SentenceDraw draw{tables, words};
  Selections everything{"1111", "1111", "11111111111"};
  CellBoxes cells;
  DeciderBoxes deciders;
  Random random;
};

// With no cell due, a deciding word that is comes first, in a cell never
// asked; with a cell due, the cell comes first, in the frame of its most
// needed deciding word.
TEST_F(SentenceDrawTest, WhatIsDueAmongTheDecidingWordsAndTheCellsComesFirst) {
  deciders.record("mit", kYesterday, false);
  for (int seed = 1; seed <= 20; ++seed) {
    random.seed(seed);
    const std::optional<SentenceQuestion> q = draw.next(everything, cells, deciders, kNow, random);
    ASSERT_TRUE(q);
    EXPECT_EQ(CodeOf(*q), "mit");
    EXPECT_EQ(cells[q->cell].box, 0);
  }

  const int dueCell = DenseIndex(CellAt(1, 3, 1));  // dem, dative masculine
  cells.record(dueCell, kYesterday, false);
  // mit, missed yesterday, is due; every other word of the dative was
  // answered right today (von would not do: von dem is vom).
  for (const SentenceFrame* frame : FramesFor(Case::Dative)) {
    if (frame->historyCode != "mit") deciders.record(frame->historyCode, kNow - 60, true);
  }
  for (int seed = 1; seed <= 20; ++seed) {
    random.seed(seed);
    const std::optional<SentenceQuestion> q = draw.next(everything, cells, deciders, kNow, random);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->cell, dueCell);
    EXPECT_EQ(CodeOf(*q), "mit");
    const Sentence s =
        ComposeSentence(tables, SentenceFrames()[static_cast<std::size_t>(q->frame)],
                        SentenceCellOf(q->cell), words.nouns[static_cast<std::size_t>(q->noun)],
                        words.adjectives[static_cast<std::size_t>(q->adjective)]);
    EXPECT_EQ(s.determiner, "dem");
  }
}

// Every cell, the row without a determiner's too, some frame can hold with
// the built-in words (the places that are no cell none), and a miss comes
// back in its frame after eight to ten other questions, with other words.
TEST_F(SentenceDrawTest, EveryCellIsDrawableAndAMissComesBackInItsFrame) {
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    EXPECT_EQ(draw.drawable(cell), IsCell(CellAt(cell))) << cell;
  }
  random.seed(7);
  const SentenceQuestion missed = *draw.next(everything, cells, deciders, kNow, random);
  draw.finished(missed, true, random);
  int after = 0;
  for (;; ++after) {
    ASSERT_LT(after, 12);
    const SentenceQuestion q = *draw.next(everything, cells, deciders, kNow, random);
    if (q.cell == missed.cell) {
      EXPECT_EQ(q.frame, missed.frame);
      EXPECT_NE(q, missed);
      break;
    }
    draw.finished(q, false, random);
  }
  EXPECT_GE(after, 7);
  EXPECT_LE(after, 9);
}

// The page holds every deciding word of the frames, once under each case
// it decides, within the grid's rows and the screen's columns.
TEST(CasesMapPage, HoldsEveryDecidingWordWithinItsRows) {
  DeciderBoxes boxes;
  boxes.record("mit", kYesterday, true);
  const CasesMap map =
      BuildCasesMap(boxes, kToday, {.questions = 3, .found = 2}, FiguresScope::ThisRun);
  std::set<std::pair<int, std::string_view>> words;
  for (const SentenceFrame& frame : SentenceFrames()) {
    words.insert({IndexOf(frame.grammaticalCase), frame.decidingWord});
  }
  EXPECT_EQ(map.words.size(), words.size());
  const MapPage page = CasesMapPage(map);
  int shown = 0;
  for (const MapPiece& piece : page.pieces) {
    EXPECT_LE(piece.col + static_cast<int>(piece.text.size()) - 1, kColumns) << piece.text;
    // The grid ends above the panel, whose legend has boxes of its own.
    if (piece.look == MapLook::Box && piece.row < 16) ++shown;
  }
  EXPECT_EQ(shown, static_cast<int>(words.size()));
  const std::string text = MapPageText(page, {.colour = false, .utf8 = false});
  EXPECT_NE(text.find("mit 2"), std::string::npos) << text;
  EXPECT_NE(text.find("the case found in 2 of 3 questions"), std::string::npos) << text;
}

}  // namespace
}  // namespace el
