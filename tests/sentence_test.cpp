/*
 * Checks how a German sentence is put together from a frame, a grammatical cell, a noun and an
 * adjective, and how its ending is explained. The tests follow the order the code needs:
 * FrameTakes says whether the words suit the frame, ComposeSentence then builds the parts, and
 * SentenceText or the Explain functions turn them into text. Some tests compare tables of
 * hand-written sentences, refusals and rules, others sweep frames, cells and words together.
 * Frames are looked up by the German they open with, and a lookup that finds nothing throws.
 * Letters such as umlauts are single bytes, so size() counts screen columns.
 */
#include "sentence/sentence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace el {
namespace {

// Searches by the singular, so a plural sentence is still asked for by Mann and not by its plural
// form. The result refers into the vocabulary passed in, which must outlive it; with two nouns of
// one spelling, the first in the list wins.
const WordNoun& NounNamed(const Vocabulary& words, std::string_view singular) {
  for (const WordNoun& noun : words.nouns) {
    if (noun.singular == singular) return noun;
  }
  // A misspelt noun in a test table must stop the test. If it came back as something empty, a row
  // that expects a refusal could pass for the wrong reason.
  throw std::logic_error("no such noun");
}

// Searches by the dictionary word and not by the stem the endings join, so hoch finds the entry
// whose stem is hoh. As with the nouns, the result refers into the vocabulary and an absent word
// throws.
const WordAdjective& AdjectiveNamed(const Vocabulary& words, std::string_view word) {
  for (const WordAdjective& adjective : words.adjectives) {
    if (adjective.word == word) return adjective;
  }
  throw std::logic_error("no such adjective");
}

// The German a frame begins with (that of its plural when it takes no
// singular).
std::string_view Opening(const SentenceFrame& frame) {
  // Index 0 of a frame's texts is the singular and index 1 the plural. The singular text names the
  // frame even when the cell is plural: "Hier wohnt " is the key to the frame that also gives
  // "Hier wohnen die alten Männer."
  return frame.singular ? frame.before[0] : frame.before[1];
}

// The frames opening with the text (and taking the kind, when given).
std::vector<const SentenceFrame*> FramesOpening(std::string_view before,
                                                std::string_view kind = {}) {
  // Several frames may share an opening, as three do with "Ich brauche ", so all of them are
  // returned, in table order. The pointers go into the table behind SentenceFrames() and hold only
  // as long as that table does.
  std::vector<const SentenceFrame*> frames;
  for (const SentenceFrame& frame : SentenceFrames()) {
    // The list of kinds and the kind sought are both wrapped in commas, so that only a whole item
    // matches. Without them a kind whose name is part of a longer one would be found inside it,
    // and the first and last items would need cases of their own.
    const std::string list = "," + std::string(frame.kinds) + ",";
    if (Opening(frame) == before &&
        (kind.empty() || list.find("," + std::string(kind) + ",") != std::string::npos)) {
      frames.push_back(&frame);
    }
  }
  // The result is never empty: FrameOpening calls front() on it, which an empty vector does not
  // allow, and TakingFrame would otherwise report a mistyped opening as a refusal.
  if (frames.empty()) throw std::logic_error("no such frame");
  return frames;
}

// Gives the first frame in table order, which need not be the one that takes a certain phrase.
// Where that matters, pass the kind to narrow the choice, or use TakingFrame, which tries the
// words as well.
const SentenceFrame& FrameOpening(std::string_view before, std::string_view kind = {}) {
  return *FramesOpening(before, kind).front();
}

// Holds the grammar tables and the vocabulary that the tests read. GoogleTest makes a new fixture
// for each test and both members are const, so no test can change what another sees; a test that
// needs a different word makes a copy.
class SentenceTest : public ::testing::Test {
 protected:
  const GrammarTables tables = LoadedGrammarTables();
  const Vocabulary words = BuiltInVocabulary();

  // Composes only after a frame has accepted the words, so an expected sentence is also shown to
  // be one that can be drawn. The opening is the lookup key; the text the sentence really begins
  // with comes from the frame and the cell's number.
  Sentence Compose(std::string_view before, SentenceCell cell, std::string_view noun,
                   std::string_view adjective) const {
    const WordNoun& n = NounNamed(words, noun);
    const WordAdjective& a = AdjectiveNamed(words, adjective);
    const SentenceFrame* frame = TakingFrame(before, cell, n, a);
    if (!frame) {
      // ADD_FAILURE marks the test as failed but lets it run on, so a sentence still has to be
      // returned. The first frame with this opening that lists the noun's kind stands in, and if
      // there is none FrameOpening throws.
      ADD_FAILURE() << "no frame takes " << before << noun;
      frame = &FrameOpening(before, n.kind);
    }
    return ComposeSentence(tables, *frame, cell, n, a);
  }

  // The frame opening with the text that takes the phrase, if any does.
  const SentenceFrame* TakingFrame(std::string_view before, const SentenceCell& cell,
                                   const WordNoun& noun, const WordAdjective& adjective) const {
    // Frames with the same opening differ in what they take, so each is tried in turn and the
    // first that accepts is used. A null result therefore means that every one of them refused,
    // since an unknown opening has already thrown in FramesOpening.
    for (const SentenceFrame* frame : FramesOpening(before)) {
      if (FrameTakes(tables, *frame, cell, noun, adjective)) return frame;
    }
    return nullptr;
  }

  // Whether any frame of the cell's case takes the cell with some word.
  bool Draws(const SentenceFrame& frame, const SentenceCell& cell) const {
    // Tries every noun with every adjective and stops at the first pair the frame takes. The full
    // product is run through only when the answer is no, which makes refused cells the slow ones
    // in the sweeps below.
    for (const WordNoun& noun : words.nouns) {
      for (const WordAdjective& adjective : words.adjectives) {
        if (FrameTakes(tables, frame, cell, noun, adjective)) return true;
      }
    }
    return false;
  }
};

// An empty article type stands for a noun without a determiner. It is given its full type so that
// it can be one arm of a conditional whose other arm is an optional ArticleType; std::nullopt and
// a bare ArticleType have no common type there.
constexpr std::optional<ArticleType> kNone = std::nullopt;

// Each row is a whole sentence in both languages, so the choice of frame, the verb's number, the
// determiner, the ending, the noun's form and the English wording are tried together. A change to
// any of these tables shows here as a sentence that can be read.
TEST_F(SentenceTest, SentencesReadAsWrittenOut) {
  struct Expected {
    // The key for finding the frame, always the singular opening if the frame has one. It may
    // differ from how the expected German begins: "Hier wohnt " with a plural cell gives "Hier
    // wohnen".
    const char* before;
    SentenceCell cell;
    const char* noun;
    const char* adjective;
    const char* german;
    const char* english;
  };
  // Some literals are cut in two after an escape, and must stay so. A hex escape takes in every
  // hex digit that follows, so the c of Küche written straight after \x81 would make one escape,
  // \x81c, too large for a char.
  const Expected cases[] = {
      {"Ich helfe ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Mann",
       "alt",
       "Ich helfe dem alten Mann.",
       "I help the old man."},
      {"Hier wohnt ",
       {ArticleType::Definite, Case::Nominative, GenderColumn::Plural},
       "Mann",
       "alt",
       "Hier wohnen die alten M\x84nner.",
       "The old men live here."},
      {"Wir kochen mit ",
       {kNone, Case::Dative, GenderColumn::Neuter},
       "Wasser",
       "kalt",
       "Wir kochen mit kaltem Wasser.",
       "We cook with cold water."},
      {"Wir gehen trotz ",
       {kNone, Case::Genitive, GenderColumn::Neuter},
       "Wetter",
       "schlecht",
       "Wir gehen trotz schlechten Wetters spazieren.",
       "We go for a walk in spite of bad weather."},
      {"Wir bleiben wegen ",
       {ArticleType::Definite, Case::Genitive, GenderColumn::Masculine},
       "Regen",
       "kalt",
       "Wir bleiben wegen des kalten Regens zu Hause.",
       "We are staying at home because of the cold rain."},
      {"Das ist ",
       {kNone, Case::Nominative, GenderColumn::Feminine},
       "Milch",
       "frisch",
       "Das ist frische Milch.",
       "That is fresh milk."},
      {"Das ist das Auto ",
       {ArticleType::Definite, Case::Genitive, GenderColumn::Masculine},
       "Junge",
       "nett",
       "Das ist das Auto des netten Jungen.",
       "This is the car of the nice boy."},
      {"Das ist das Auto ",
       {ArticleType::Indefinite, Case::Genitive, GenderColumn::Plural},
       "Mann",
       "alt",
       "Das ist das Auto alter M\x84nner.",
       "This is the car of old men."},
      {"Ich sehe ",
       {ArticleType::Indefinite, Case::Accusative, GenderColumn::Masculine},
       "Hund",
       "alt",
       "Ich sehe einen alten Hund.",
       "I see an old dog."},
      {"Ich sehe ",
       {ArticleType::Indefinite, Case::Accusative, GenderColumn::Plural},
       "Haus",
       "hoch",
       "Ich sehe hohe H\x84user.",
       "I see high/tall houses."},
      {"Wir danken ",
       {ArticleType::Euer, Case::Dative, GenderColumn::Masculine},
       "Kollege",
       "jung",
       "Wir danken eurem jungen Kollegen.",
       "We thank your young colleague."},
      {"Wir kaufen ",
       {ArticleType::Indefinite, Case::Accusative, GenderColumn::Neuter},
       "Auto",
       "teuer",
       "Wir kaufen ein teures Auto.",
       "We are buying an expensive car."},
      {"Er hat ",
       {ArticleType::Unser, Case::Accusative, GenderColumn::Masculine},
       "Mantel",
       "dunkel",
       "Er hat unseren dunklen Mantel.",
       "He has our dark coat."},
      {"Ich kenne ",
       {ArticleType::Dieser, Case::Accusative, GenderColumn::Plural},
       "Lied",
       "alt",
       "Ich kenne diese alten Lieder.",
       "I know these old songs."},
      {"Das ist ",
       {ArticleType::Kein, Case::Nominative, GenderColumn::Masculine},
       "Film",
       "gut",
       "Das ist kein guter Film.",
       "That is not a good film."},
      // Where kein negates the verb, the English reads it as a.
      {"Das Kind wird ",
       {ArticleType::Kein, Case::Nominative, GenderColumn::Masculine},
       "S\x84nger",
       "flei\xE1ig",
       "Das Kind wird kein flei\xE1iger S\x84nger.",
       "The child is not going to be a hard-working singer."},
      {"Es wird ",
       {ArticleType::Kein, Case::Nominative, GenderColumn::Neuter},
       "Jahr",
       "interessant",
       "Es wird kein interessantes Jahr.",
       "It is not going to be an interesting year."},
      {"Ich brauche ",
       {ArticleType::Kein, Case::Accusative, GenderColumn::Plural},
       "Stuhl",
       "neu",
       "Ich brauche keine neuen St\x81hle.",
       "I do not need any new chairs."},
      {"Das ist die Meinung ",
       {ArticleType::Kein, Case::Genitive, GenderColumn::Masculine},
       "Arzt",
       "ehrlich",
       "Das ist die Meinung keines ehrlichen Arztes.",
       "No honest doctor thinks so."},
      // With a possessive, Mann and Frau are a husband and a wife.
      {"Das Geschenk ist f\x81r ",
       {ArticleType::Mein, Case::Accusative, GenderColumn::Masculine},
       "Mann",
       "nett",
       "Das Geschenk ist f\x81r meinen netten Mann.",
       "The present is for my nice husband."},
      {"Das Geschenk ist f\x81r ",
       {ArticleType::Dieser, Case::Accusative, GenderColumn::Feminine},
       "Frau",
       "nett",
       "Das Geschenk ist f\x81r diese nette Frau.",
       "The present is for this nice woman."},
      {"Ich kenne ",
       {ArticleType::Ihr, Case::Accusative, GenderColumn::Masculine},
       "Onkel",
       "nett",
       "Ich kenne ihren netten Onkel.",
       "I know her/their nice uncle."},
      // Vegetables are plural in English.
      {"Auf dem Tisch liegt ",
       {kNone, Case::Nominative, GenderColumn::Neuter},
       "Gem\x81se",
       "gesund",
       "Auf dem Tisch liegt gesundes Gem\x81se.",
       "Healthy vegetables are on the table."},
      {"Wir kochen mit ",
       {ArticleType::Dieser, Case::Dative, GenderColumn::Neuter},
       "Gem\x81se",
       "frisch",
       "Wir kochen mit diesem frischen Gem\x81se.",
       "We cook with these fresh vegetables."},
      {"Wir reisen mit ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       "Stra\xE1"
       "enbahn",
       "schnell",
       "Wir reisen mit der schnellen Stra\xE1"
       "enbahn.",
       "We are taking the fast tram."},
      {"Wir reisen mit ",
       {ArticleType::Unser, Case::Dative, GenderColumn::Neuter},
       "Auto",
       "alt",
       "Wir reisen mit unserem alten Auto.",
       "We are taking our old car."},
      // Shoes come in pairs.
      {"Er kommt mit ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Plural},
       "Schuh",
       "gut",
       "Er kommt mit den guten Schuhen zur Arbeit.",
       "He comes to work in the good shoes."},
      {"Sie legt das Buch auf ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Masculine},
       "Tisch",
       "alt",
       "Sie legt das Buch auf den alten Tisch.",
       "She puts the book on the old table."},
      {"Das Buch liegt auf ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Tisch",
       "alt",
       "Das Buch liegt auf dem alten Tisch.",
       "The book is lying on the old table."},
      {"Nach ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Tag",
       "lang",
       "Nach dem langen Tag ist alles anders.",
       "After the long day, everything is different."},
      {"Das Lied gef\x84llt ",
       {ArticleType::Mein, Case::Dative, GenderColumn::Feminine},
       "Mutter",
       "alt",
       "Das Lied gef\x84llt meiner alten Mutter.",
       "My old mother likes the song."},
      {"Wir sind in ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       "K\x81"
       "che",
       "sauber",
       "Wir sind in der sauberen K\x81"
       "che.",
       "We are in the clean kitchen."},
      {"Der Brief liegt zwischen ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Plural},
       "Buch",
       "alt",
       "Der Brief liegt zwischen den alten B\x81"
       "chern.",
       "The letter is lying between the old books."},
  };
  for (const Expected& e : cases) {
    // For "Ich helfe ", the definite dative masculine, Mann and alt, the parts are "Ich helfe ",
    // "dem", "alt", "en", "Mann" and ".", which SentenceText joins with the spaces between the
    // words. The English is finished at composing and only compared here.
    const Sentence sentence = Compose(e.before, e.cell, e.noun, e.adjective);
    EXPECT_EQ(SentenceText(sentence), e.german);
    EXPECT_EQ(sentence.english, e.english);
  }
}

// Gemüse is a neuter singular in German but plural in English, so the English verb and
// demonstrative cannot follow the cell's number. The sweep covers each frame with every article
// type and adjective, so that a new frame with a fixed "is" is caught without a row of its own.
TEST_F(SentenceTest, VegetablesArePluralInEveryFrame) {
  const WordNoun& vegetables = NounNamed(words,
                                         "Gem\x81"
                                         "se");
  int drawn = 0;
  for (const SentenceFrame& frame : SentenceFrames()) {
    for (int t = 0; t <= kArticleTypes; ++t) {
      // Step 0 stands for no determiner, and from 1 on the number is the article type's own. The
      // gender and the singular are fixed by the noun, and the case by the frame, so only the
      // article type and the adjective vary.
      const SentenceCell cell{t == 0 ? kNone : std::optional(static_cast<ArticleType>(t)),
                              frame.grammaticalCase, GenderColumn::Neuter};
      for (const WordAdjective& adjective : words.adjectives) {
        if (!FrameTakes(tables, frame, cell, vegetables, adjective)) continue;
        ++drawn;
        const std::string english =
            ComposeSentence(tables, frame, cell, vegetables, adjective).english;
        EXPECT_EQ(english.find("vegetables is"), std::string::npos) << english;
        EXPECT_EQ(english.find("That is"), std::string::npos) << english;
        EXPECT_EQ(english.find("this "), std::string::npos) << english;
        // The checks before this one look for wrong wording and would also pass on an empty text
        // or one without the noun. This one makes sure that the phrase is really there.
        EXPECT_NE(english.find("vegetables"), std::string::npos) << english;
      }
    }
  }
  // Every check above sits behind FrameTakes. If no frame took the noun any more, the loops would
  // finish without testing anything, and this count makes that a failure.
  EXPECT_GT(drawn, 0);
}

// A sentence is kept in parts because only the determiner and the ending are typed, while the rest
// stands on the screen. The first example reads "Wir danken euren kleinen Kindern.": euer loses
// its second e before the ending, and the noun carries the -n of the dative plural.
TEST_F(SentenceTest, PartsAreWhatTheLearnerTypesAndWhatStands) {
  const Sentence s = Compose("Wir danken ", {ArticleType::Euer, Case::Dative, GenderColumn::Plural},
                             "Kind", "klein");
  EXPECT_EQ(s.before, "Wir danken ");
  EXPECT_EQ(s.determiner, "euren");
  EXPECT_EQ(s.adjective, "klein");
  EXPECT_EQ(s.ending, "en");
  EXPECT_EQ(s.noun, "Kindern");
  EXPECT_EQ(s.after, ".");
  EXPECT_EQ(s.decidingWord, "danken");
  // The word and the code are alike here but are held to different rules. A code must be printable
  // ASCII without spaces, as the last test checks, while a deciding word may contain an umlaut.
  EXPECT_EQ(s.historyCode, "danken");
  // The stem, not the word, is what the ending joins.
  EXPECT_EQ(Compose("Ich sehe ", {ArticleType::Definite, Case::Accusative, GenderColumn::Masculine},
                    "Turm", "hoch")
                .adjective,
            "hoh");
  // An adjective in -e loses it before the ending: leise, leisen.
  const Sentence tired =
      Compose("Ich helfe ", {ArticleType::Definite, Case::Dative, GenderColumn::Masculine}, "Mann",
              "m\x81"
              "de");
  // The stem is müd, so müd and en make müden; joining the ending to the whole word would give a
  // doubled e. The literal is split because d and e are hex digits too.
  EXPECT_EQ(tired.adjective,
            "m\x81"
            "d");
  EXPECT_EQ(SentenceText(tired),
            "Ich helfe dem m\x81"
            "den Mann.");
  // The same stem rule where the ending is -e: leis and e give leise again, with the e neither
  // lost nor doubled.
  EXPECT_EQ(SentenceText(Compose("Hier wohnt ",
                                 {ArticleType::Definite, Case::Nominative, GenderColumn::Feminine},
                                 "Frau", "leise")),
            "Hier wohnt die leise Frau.");
  // No determiner: nothing to type before the adjective.
  EXPECT_EQ(Compose("Ich sehe ", {ArticleType::Indefinite, Case::Accusative, GenderColumn::Plural},
                    "Haus", "alt")
                .determiner,
            "");
}

// The blank is as wide as the longest form its article type has in any case or gender, so its
// width tells the learner nothing about the form wanted. A new form longer than the present ones
// widens the blank for the whole type.
TEST_F(SentenceTest, DeterminerBlankIsTheWidestFormOfItsType) {
  struct Width {
    std::optional<ArticleType> type;
    int width;
  };
  // der des den; dieses diesem; einem einen; keinem; unserem; eurem; Ihrem.
  const Width widths[] = {
      {ArticleType::Definite, 3}, {ArticleType::Dieser, 6},    {ArticleType::Indefinite, 5},
      {ArticleType::Kein, 6},     {ArticleType::Mein, 6},      {ArticleType::Unser, 7},
      {ArticleType::Euer, 5},     {ArticleType::FormalIhr, 5}, {kNone, 0}};
  // For unser the longest form is unserem, hence 7, although unser itself has 5 letters. With no
  // article type there are no forms, so the width is 0 and no blank is drawn.
  for (const Width& w : widths) EXPECT_EQ(DeterminerBlankWidth(tables, w.type), w.width);
  // The blank of diese is that of dieser.
  const Sentence s = Compose(
      "Ich kenne ", {ArticleType::Dieser, Case::Accusative, GenderColumn::Feminine}, "Frau", "alt");
  EXPECT_EQ(s.determiner, "diese");
  EXPECT_EQ(s.determinerWidth, 6);
  // Counts the sentence with its blanks and not with its answer: 10 for the opening, 6 and a
  // space, 3 for alt, 2 for the ending, a space, and 5 for the noun and full stop make 28. The
  // solved sentence, with diese and alte, has only 26.
  EXPECT_EQ(BlankedWidth(s), static_cast<int>(std::string("Ich kenne ______ alt__ Frau.").size()));
}

// The rows cover refusals by grammar, such as a wrong case, a wrong gender or a missing plural,
// and refusals by sense, such as helping a door. Both must come from FrameTakes, since composing
// does not stand in for that check.
TEST_F(SentenceTest, FramesTakeOnlyWhatReadsRight) {
  struct Refusal {
    const char* before;
    SentenceCell cell;
    const char* noun;
    const char* adjective;
    // Not compared with anything: it is printed when the row fails, and tells the maintainer which
    // rule the row stands for.
    const char* why;
  };
  const Refusal refusals[] = {
      {"Ich helfe ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       "T\x81r",
       "alt",
       "no one helps a door"},
      {"Das Kind sitzt zwischen ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Mann",
       "alt",
       "zwischen takes a plural"},
      {"Wir sind in ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Neuter},
       "Haus",
       "alt",
       "in dem is im"},
      {"Ich gehe zu ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       "Frau",
       "alt",
       "zu der is zur"},
      {"Wir kaufen ",
       {ArticleType::Indefinite, Case::Accusative, GenderColumn::Feminine},
       "Milch",
       "frisch",
       "milk is not counted"},
      {"Wir kaufen ",
       {kNone, Case::Accusative, GenderColumn::Masculine},
       "Apfel",
       "frisch",
       "an apple is"},
      {"Das ist ",
       {ArticleType::Mein, Case::Nominative, GenderColumn::Neuter},
       "Wetter",
       "gut",
       "no one owns the weather"},
      {"Das ist ",
       {ArticleType::Definite, Case::Nominative, GenderColumn::Plural},
       "Wasser",
       "kalt",
       "water has no plural"},
      {"Das Kind sitzt neben ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Neuter},
       "Kind",
       "klein",
       "the sentence would name the child twice"},
      {"Ich helfe ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Mann",
       "hoch",
       "hoch is for buildings"},
      {"Ich helfe ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       "Mann",
       "alt",
       "Mann is masculine"},
      {"Ich helfe ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Masculine},
       "Mann",
       "alt",
       "helfen decides the dative"},
      {"Wir gehen trotz ",
       {kNone, Case::Genitive, GenderColumn::Neuter},
       "Wetter",
       "gut",
       "one walks in spite of bad weather, not good"},
      {"Ich gehe nie ohne ",
       {ArticleType::Kein, Case::Accusative, GenderColumn::Masculine},
       "Mantel",
       "warm",
       "ohne keinen is a double negative"},
      {"Ich brauche die Hilfe ",
       {ArticleType::Kein, Case::Genitive, GenderColumn::Masculine},
       "Arzt",
       "gut",
       "one needs the help of someone, not of no one"},
      {"Es wird ",
       {ArticleType::Indefinite, Case::Nominative, GenderColumn::Plural},
       "Monat",
       "neu",
       "Es werden neue Monate is no way to say it"},
      {"Mir gef\x84llt ",
       {ArticleType::Indefinite, Case::Nominative, GenderColumn::Neuter},
       "T-Shirt",
       "warm",
       "a T-shirt one likes is this one, or T-shirts of a sort"},
      {"Wir reisen mit ",
       {ArticleType::Unser, Case::Dative, GenderColumn::Feminine},
       "Stra\xE1"
       "enbahn",
       "schnell",
       "no one owns a tram"},
      {"Wir reisen mit ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Neuter},
       "Fahrrad",
       "schnell",
       "one rides a bicycle"},
      {"Er kommt mit ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Schuh",
       "gut",
       "one wears shoes in pairs"},
      {"Sie tr\x84gt ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Masculine},
       "Schuh",
       "gut",
       "one wears shoes in pairs"},
      {"Sie tr\x84gt ",
       {ArticleType::Sein, Case::Accusative, GenderColumn::Plural},
       "Jacke",
       "grau",
       "one wears one jacket"},
      {"Ich gehe nie ohne ",
       {ArticleType::FormalIhr, Case::Accusative, GenderColumn::Plural},
       "Schuh",
       "gro\xE1",
       "one leaves the house in one's own shoes"},
      {"Wir gehen in ",
       {ArticleType::Sein, Case::Accusative, GenderColumn::Feminine},
       "Kirche",
       "geschlossen",
       "no one goes into a closed church"},
      {"Wir gehen durch ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Neuter},
       "Museum",
       "geschlossen",
       "no one walks through a closed museum"},
      {"Wir gehen in ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Feminine},
       "Stra\xE1"
       "e",
       "alt",
       "one goes along a street, not into it"},
      {"Seit ",
       {ArticleType::Mein, Case::Dative, GenderColumn::Masculine},
       "Sommer",
       "sch\x94n",
       "a summer is no one's own"},
      {"Seit ",
       {ArticleType::Definite, Case::Dative, GenderColumn::Masculine},
       "Winter",
       "lang",
       "a winter is no longer than another"},
      {"Ich brauche ",
       {ArticleType::Kein, Case::Accusative, GenderColumn::Plural},
       "Winter",
       "lang",
       "one needs time, not winters"},
      {"Jetzt ist ",
       {ArticleType::Definite, Case::Nominative, GenderColumn::Plural},
       "Sommer",
       "sch\x94n",
       "the summer that is over is this year's"},
      {"Ich kenne ",
       {ArticleType::Ihr, Case::Accusative, GenderColumn::Plural},
       "Onkel",
       "offen",
       "an open uncle is no English"},
      {"Er stellt das Fahrrad hinter ",
       {ArticleType::Mein, Case::Accusative, GenderColumn::Neuter},
       "Kino",
       "alt",
       "a cinema is the town's"},
      {"Das ist ",
       {ArticleType::Mein, Case::Nominative, GenderColumn::Feminine},
       "Person",
       "nett",
       "a person is no one's"},
      {"Heute kommt ",
       {kNone, Case::Nominative, GenderColumn::Masculine},
       "Schnee",
       "gut",
       "good snow is a skier's"},
      {"Wir laufen durch ",
       {ArticleType::Definite, Case::Accusative, GenderColumn::Masculine},
       "Schnee",
       "warm",
       "snow is never warm"},
      {"Ich sehe ",
       {ArticleType::Dieser, Case::Accusative, GenderColumn::Plural},
       "Tomate",
       "ganz",
       "a whole cake, not whole tomatoes"},
      {"Ich brauche ",
       {ArticleType::Dein, Case::Accusative, GenderColumn::Feminine},
       "U-Bahn",
       "neu",
       "the underground is the town's"},
      {"Er sitzt gegen\x81"
       "ber ",
       {ArticleType::Sein, Case::Dative, GenderColumn::Plural},
       "Vater",
       "alt",
       "one has one father"},
      {"Mir gef\x84llt ",
       {ArticleType::Definite, Case::Nominative, GenderColumn::Masculine},
       "Tisch",
       "h\x84sslich",
       "an ugly table is not liked"},
      {"Trotz ",
       {ArticleType::Dein, Case::Genitive, GenderColumn::Neuter},
       "Semester",
       "schwer",
       "one is tired from one's own term, not from yours"},
  };
  for (const Refusal& r : refusals) {
    // The refusal must hold for all frames that share the opening. For the long winters after "Ich
    // brauche " three frames have to say no, and a rule added to just one of them would leave this
    // row failing. The word lookups throw on a name they do not know, so a typing error cannot
    // count as a refusal.
    EXPECT_EQ(
        TakingFrame(r.before, r.cell, NounNamed(words, r.noun), AdjectiveNamed(words, r.adjective)),
        nullptr)
        << r.why;
  }
  // What the same frames still take.
  EXPECT_NE(TakingFrame("Er stellt das Fahrrad hinter ",
                        {ArticleType::Unser, Case::Accusative, GenderColumn::Neuter},
                        NounNamed(words, "Kino"), AdjectiveNamed(words, "alt")),
            nullptr)
      << "our cinema, the town's";
  // The counterpart to a refusal above: the same verb, article and adjective are refused with one
  // shoe and taken with a pair. Without such rows a FrameTakes that refused everything would pass
  // this test.
  EXPECT_NE(
      TakingFrame("Sie tr\x84gt ", {ArticleType::Definite, Case::Accusative, GenderColumn::Plural},
                  NounNamed(words, "Schuh"), AdjectiveNamed(words, "gut")),
      nullptr)
      << "a pair of shoes";
  // Pairs with the refusal of "Seit" with mein and Sommer. The possessive is not barred from the
  // opening as such, only with nouns that no one can own, so a rule on time words must tell a
  // holiday from a season.
  EXPECT_NE(TakingFrame("Seit ", {ArticleType::Mein, Case::Dative, GenderColumn::Masculine},
                        NounNamed(words, "Urlaub"), AdjectiveNamed(words, "lang")),
            nullptr)
      << "one's own holiday";
  // Calls FrameTakes on the frame itself, found by its kind, so a frame that no longer lists
  // buildings throws instead. The cell differs from the refused "in dem Haus" in its article type
  // alone.
  EXPECT_TRUE(FrameTakes(tables, FrameOpening("Wir sind in ", "building"),
                         {ArticleType::Dieser, Case::Dative, GenderColumn::Neuter},
                         NounNamed(words, "Haus"), AdjectiveNamed(words, "alt")))
      << "in diesem does not merge";
}

// Works out an upper bound instead of composing every sentence: the widest determiner blank, stem
// and noun form are added up even if no real phrase has all three. If that fits in a frame, any
// phrase from the built-in words does.
TEST_F(SentenceTest, EverySentenceFitsTheQuestionBox) {
  // The widest any phrase can be: the widest determiner, stem and noun form.
  std::size_t stem = 0;
  // The stem is measured and not the dictionary word, because the ending's blank is added
  // separately below. An adjective in -e would otherwise be counted one letter too wide.
  for (const WordAdjective& a : words.adjectives) stem = std::max(stem, a.stem.size());
  std::size_t noun = 0;
  for (const WordNoun& n : words.nouns) {
    // All eight forms are measured, since the longest is often not the singular: the dative plural
    // adds an -n, and a genitive may add -es.
    for (Case c : {Case::Nominative, Case::Accusative, Case::Dative, Case::Genitive}) {
      for (Number number : {Number::Singular, Number::Plural}) {
        noun = std::max(noun, NounInCase(n, c, number).size());
      }
    }
  }
  int determiner = 0;
  for (int t = 1; t <= kArticleTypes; ++t) {
    determiner = std::max(determiner, DeterminerBlankWidth(tables, static_cast<ArticleType>(t)));
  }
  // The two single columns are the spaces after the determiner and before the noun. With a
  // determiner blank of 7, as for unser, and an ending blank of 2, the phrase takes 7 + 1 + 2 + 1
  // = 11 columns besides the stem and the noun.
  const std::size_t phrase = static_cast<std::size_t>(determiner + 1) + stem +
                             static_cast<std::size_t>(kEndingBlankWidth) + 1 + noun;
  for (const SentenceFrame& frame : SentenceFrames()) {
    for (int n = 0; n < 2; ++n) {
      // Both of a frame's texts are measured, singular and plural, because the plural verb can be
      // the longer one, as wohnen is beside wohnt. A frame with a long tail after the noun has
      // that much less room before it.
      EXPECT_LE(frame.before[n].size() + phrase + frame.after[n].size(),
                static_cast<std::size_t>(kSentenceWidth))
          << frame.before[n];
    }
  }
  // A learner's long word is not drawn where it would not fit.
  WordNoun longNoun = NounNamed(words, "Krankenhaus");
  // Changes a copy, as the vocabulary is const. All the forms are replaced so that the noun is
  // long whichever case and number is picked; the dative plural, the one used here, has 20
  // letters. The kind stays that of Krankenhaus.
  longNoun.singular = longNoun.genitive = "Kinderkrankenh\x84user";
  longNoun.plural = longNoun.dativePlural = std::string_view("Kinderkrankenh\x84usern");
  WordAdjective longAdjective = AdjectiveNamed(words, "alt");
  longAdjective.word = longAdjective.stem =
      "au\xE1"
      "ergew\x94hnlich";
  // The kinds copied from alt are dropped and the frame's own kind is put in, so that the
  // adjective suits the frame and the refusal is left to rest on the width.
  longAdjective.kinds = KindSet();
  longAdjective.kinds.add("building");
  // The dative plural of unser brings the 7-column blank together with the noun's longest form.
  // The phrase is then 7 + 1 + 15 + 2 + 1 + 20 = 46 columns; with an opening of 26 and a full stop
  // the sentence needs 73. If kSentenceWidth is ever raised, these words must still exceed it.
  const SentenceCell cell{ArticleType::Unser, Case::Dative, GenderColumn::Plural};
  EXPECT_FALSE(FrameTakes(tables,
                          FrameOpening("Das Hotel liegt gegen\x81"
                                       "ber ",
                                       "building"),
                          cell, longNoun, longAdjective));
}

// What each frame's deciding word and rule are, in the order of the table,
// written out as row 23 begins them.
constexpr std::pair<const char*, const char*> kReasonPrefixes[] = {
    {"Hier wohnt ", "the subject is in the nominative"},
    {"Hier ist ", "the subject is in the nominative"},
    {"Jetzt ist ", "the subject is in the nominative"},
    {"Auf dem Tisch steht ", "the subject is in the nominative"},
    {"Auf dem Tisch liegt ", "the subject is in the nominative"},
    {"Heute kommt ", "the subject is in the nominative"},
    {"Mir gef\x84llt ", "the subject is in the nominative"},
    {"Mir gefallen ", "the subject is in the nominative"},
    {"Ganz in der N\x84he liegt ", "the subject is in the nominative"},
    {"Das ist ", "sein is followed by the nominative"},
    {"Es wird ", "werden is followed by the nominative"},
    {"Das Kind wird ", "werden is followed by the nominative"},
    {"Ich sehe ", "the direct object of sehen"},
    {"Ich kenne ", "the direct object of kennen"},
    {"Wir kaufen ", "the direct object of kaufen"},
    {"Ich brauche ", "the direct object of brauchen"},
    {"Ich brauche ", "the direct object of brauchen"},
    {"Ich brauche ", "the direct object of brauchen"},
    {"Wir suchen ", "the direct object of suchen"},
    {"Er hat ", "the direct object of haben"},
    {"Sie tr\x84gt ", "the direct object of tragen"},
    {"Sie tr\x84gt ", "the direct object of tragen"},
    {"Wir nehmen ", "the direct object of nehmen"},
    {"Ich frage ", "the direct object of fragen"},
    {"Wir besuchen ", "the direct object of besuchen"},
    {"Wir gehen durch ", "durch always takes the accusative"},
    {"Wir laufen durch ", "durch always takes the accusative"},
    {"Das Geschenk ist f\x81r ", "f\x81r always takes the accusative"},
    {"Wir spielen gegen ", "gegen always takes the accusative"},
    {"Ich gehe nie ohne ", "ohne always takes the accusative"},
    {"Wir fahren nicht ohne ", "ohne always takes the accusative"},
    {"Ich esse das Brot ohne ", "ohne always takes the accusative"},
    {"Es geht um ", "um always takes the accusative"},
    {"Wir gehen in ", "in + gehen (where something goes)"},
    {"Wir fahren in ", "in + fahren (where something goes)"},
    {"Sie legt den Schl\x81ssel in ", "in + legt (where something goes)"},
    {"Sie legt das Buch auf ", "auf + legt (where something goes)"},
    {"Er setzt die Katze auf ", "auf + setzt (where something goes)"},
    {"Er stellt das Fahrrad hinter ", "hinter + stellt (where something goes)"},
    {"Sie legt den Schl\x81ssel neben ", "neben + legt (where something goes)"},
    {"Das Kind setzt sich neben ", "neben + setzt (where something goes)"},
    {"Die Katze legt sich unter ", "unter + legt (where something goes)"},
    {"Sie legt die Decke \x81"
     "ber ",
     "\x81"
     "ber + legt (where something goes)"},
    {"Er lehnt den Regenschirm an ", "an + lehnt (where something goes)"},
    {"Er stellt das Auto vor ", "vor + stellt (where something goes)"},
    {"Das Kind setzt sich zwischen ", "zwischen + setzt (where something goes)"},
    {"Sie legt den Brief zwischen ", "zwischen + legt (where something goes)"},
    {"Ich helfe ", "helfen takes the dative"},
    {"Wir danken ", "danken takes the dative"},
    {"Das Auto geh\x94rt ", "geh\x94ren takes the dative"},
    {"Wir folgen ", "folgen takes the dative"},
    {"Das Lied gef\x84llt ", "gefallen takes the dative"},
    {"Ich gebe ", "the indirect object of geben"},
    {"Ich zeige ", "the indirect object of zeigen"},
    {"Wir schenken ", "the indirect object of schenken"},
    {"Die Kinder kommen aus ", "aus always takes the dative"},
    {"Er trinkt aus ", "aus always takes the dative"},
    {"Ich wohne bei ", "bei always takes the dative"},
    {"Wir gehen bei ", "bei always takes the dative"},
    {"Ich spreche mit ", "mit always takes the dative"},
    {"Wir reisen mit ", "mit always takes the dative"},
    {"Wir reisen mit ", "mit always takes the dative"},
    {"Wir kochen mit ", "mit always takes the dative"},
    {"Er kommt mit ", "mit always takes the dative"},
    {"Er kommt mit ", "mit always takes the dative"},
    {"Nach ", "nach always takes the dative"},
    {"Seit ", "seit always takes the dative"},
    {"Seit ", "seit always takes the dative"},
    {"Das ist ein Brief von ", "von always takes the dative"},
    {"Ich gehe zu ", "zu always takes the dative"},
    {"Er sitzt gegen\x81"
     "ber ",
     "gegen\x81"
     "ber always takes the dative"},
    {"Das Hotel liegt gegen\x81"
     "ber ",
     "gegen\x81"
     "ber always takes the dative"},
    {"Wir sind in ", "in + sind (where something is)"},
    {"Wir wohnen in ", "in + wohnen (where something is)"},
    {"Der Schl\x81ssel liegt in ", "in + liegt (where something is)"},
    {"Das Buch liegt auf ", "auf + liegt (where something is)"},
    {"Die Katze sitzt auf ", "auf + sitzt (where something is)"},
    {"Der Garten liegt hinter ", "hinter + liegt (where something is)"},
    {"Der Schl\x81ssel liegt neben ", "neben + liegt (where something is)"},
    {"Das Kind sitzt neben ", "neben + sitzt (where something is)"},
    {"Die Katze liegt unter ", "unter + liegt (where something is)"},
    {"Die Lampe h\x84ngt \x81"
     "ber ",
     "\x81"
     "ber + h\x84ngt (where something is)"},
    {"Die Jacke h\x84ngt an ", "an + h\x84ngt (where something is)"},
    {"Das Auto steht vor ", "vor + steht (where something is)"},
    {"Das Kind sitzt zwischen ", "zwischen + sitzt (where something is)"},
    {"Der Brief liegt zwischen ", "zwischen + liegt (where something is)"},
    {"Wir bleiben wegen ", "wegen takes the genitive"},
    {"Er bleibt wegen ", "wegen takes the genitive"},
    {"Wir gehen trotz ", "trotz takes the genitive"},
    {"Trotz ", "trotz takes the genitive"},
    {"W\x84hrend ", "w\x84hrend takes the genitive"},
    {"Er kommt statt ", "statt takes the genitive"},
    {"Das ist das Auto ", "a noun after a noun (wessen Auto?)"},
    {"Ich brauche die Hilfe ", "a noun after a noun (wessen Hilfe?)"},
    {"Das ist die Meinung ", "a noun after a noun (wessen Meinung?)"},
    {"Ich wei\xE1 den Namen ", "a noun after a noun (wessen Namen?)"},
    {"Die Farbe ", "a noun after a noun (wessen Farbe?)"},
    {"Am Ende ", "a noun after a noun (wessen Ende?)"},
    {"Ich sehe das Dach ", "a noun after a noun (wessen Dach?)"},
};

// The cell in words, as row 23 ends: DER-words are der and dieser, the
// indefinite article has no plural, and a mass noun stands alone.
std::string ExpectedCell(const SentenceCell& cell, bool examples) {
  // The words are written out again here, so that the test does not take its expectation from the
  // names it checks. IndexOf counts from 1, hence the - 1 below, and the order must stay that of
  // the Case and GenderColumn values.
  constexpr const char* kCaseWords[] = {"nominative", "accusative", "dative", "genitive"};
  constexpr const char* kGenderWords[] = {"masculine", "feminine", "neuter", "plural"};
  std::string line = std::string(kCaseWords[IndexOf(cell.grammaticalCase) - 1]) + ", " +
                     kGenderWords[IndexOf(cell.gender) - 1] + ", ";
  // Must come first, since the lines below read the article type's value, which is not there for a
  // mass noun.
  if (!cell.articleType) return line + (examples ? "no determiner (a mass noun)" : "no determiner");
  const int type = IndexOf(*cell.articleType);
  // Compares by number and so depends on the order of ArticleType: der and dieser are 1 and 2, ein
  // is 3. A type put in between would have to be placed here as well.
  if (type <= 2) return line + (examples ? "DER-word (der, dieser)" : "DER-word");
  // Only ein itself loses its determiner in the plural. Kein and the possessives have plural forms
  // and go on to the EIN-word line, so this test has to stand before that return.
  if (type == 3 && cell.gender == GenderColumn::Plural) {
    return line + (examples ? "no determiner (ein has no plural)" : "no determiner");
  }
  return line + (examples ? "EIN-word (ein, kein)" : "EIN-word");
}

// Goes through each frame with each cell it can draw and checks the whole first line of the
// reason. The expectation is built from the hand-written prefix and ExpectedCell, so neither the
// frame table nor the explaining code vouches for itself.
TEST_F(SentenceTest, EveryFramesReasonForEveryCellItDraws) {
  const auto frames = SentenceFrames();
  // The loop uses one index for both tables, so unequal lengths have to end the test before it
  // reads past the shorter one. A new frame needs a new row in kReasonPrefixes.
  ASSERT_EQ(frames.size(), std::size(kReasonPrefixes));
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const SentenceFrame& frame = frames[f];
    // Ties the two tables together by position. A frame added in the middle shifts every later
    // row, so the test stops at the first mismatch and does not report a wrong reason for each
    // frame after it.
    ASSERT_EQ(Opening(frame), kReasonPrefixes[f].first);
    int drawn = 0;
    for (int t = 0; t <= kArticleTypes; ++t) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        const SentenceCell cell{t == 0 ? kNone : std::optional(static_cast<ArticleType>(t)),
                                frame.grammaticalCase, static_cast<GenderColumn>(g)};
        // A cell that no pair of words can fill is never asked about, so its reason line is not
        // held to the format or the width.
        if (!Draws(frame, cell)) continue;
        ++drawn;
        // Only the prefix is filled in, because the first line depends on nothing else in the
        // sentence: the rest of it comes from the cell.
        Sentence sentence;
        sentence.reasonPrefix = frame.reasonPrefix;
        const std::string prefix = std::string(kReasonPrefixes[f].second) + ": ";
        std::string expected = prefix + ExpectedCell(cell, true);
        // The examples in brackets are the first thing to go when the line is too long for the
        // screen; the prefix and the cell's names stay. "mit always takes the dative: dative,
        // neuter, no determiner (a mass noun)" has 72 characters and is expected in full further
        // down.
        if (expected.size() > static_cast<std::size_t>(kReasonWidth)) {
          expected = prefix + ExpectedCell(cell, false);
        }
        // The first line gives the rule for the case, which is the same whether the determiner or
        // the ending was mistyped. The second line depends on the letter's kind, so only its width
        // is checked here.
        for (LetterKind kind : {LetterKind::Determiner, LetterKind::Ending}) {
          const ReasonLines lines = ExplainSentenceLetter(tables, sentence, cell, kind);
          EXPECT_EQ(lines.first, expected);
          EXPECT_LE(lines.first.size(), static_cast<std::size_t>(kReasonWidth));
          EXPECT_LE(lines.second.size(), static_cast<std::size_t>(kReasonWidth));
        }
      }
    }
    // A frame that takes no word in any cell would pass the loops unseen, and would be a sentence
    // that can never be asked.
    EXPECT_GT(drawn, 0) << Opening(frame);
  }
}

TEST_F(SentenceTest, NoDeterminerReasonsGiveTheStrongEnding) {
  // Row 24 as coach mode gives it for the row without a determiner: the
  // strong ending, as the definite article shows it, but where the noun's
  // -s already shows the genitive.
  struct Rule {
    const char* before;
    SentenceCell cell;
    const char* noun;
    const char* adjective;
    const char* second;
  };
  const Rule rules[] = {
      {"Das ist ",
       {kNone, Case::Nominative, GenderColumn::Neuter},
       "Wasser",
       "kalt",
       "no determiner: the strong ending -es shows the case, as das would"},
      {"Wir kochen mit ",
       {kNone, Case::Dative, GenderColumn::Masculine},
       "K\x84se",
       "alt",
       "no determiner: the strong ending -em shows the case, as dem would"},
      {"Wir kochen mit ",
       {kNone, Case::Dative, GenderColumn::Feminine},
       "Milch",
       "frisch",
       "no determiner: the strong ending -er shows the case, as der would"},
      {"Wir gehen trotz ",
       {kNone, Case::Genitive, GenderColumn::Feminine},
       "Luft",
       "kalt",
       "no determiner: the strong ending -er shows the case, as der would"},
      {"Wir gehen trotz ",
       {kNone, Case::Genitive, GenderColumn::Neuter},
       "Wetter",
       "schlecht",
       "-en, not the strong -es: the -s of Wetters already shows the genitive"},
      {"Wir gehen trotz ",
       {kNone, Case::Genitive, GenderColumn::Masculine},
       "Regen",
       "kalt",
       "-en, not the strong -es: the -s of Regens already shows the genitive"},
  };
  for (const Rule& r : rules) {
    // A fully composed sentence is needed here, unlike in the sweep above, because the genitive
    // lines quote the noun as it stands in the sentence, Wetters or Regens. Feminine Luft takes no
    // ending, so its adjective has to show the case with -er.
    const Sentence sentence = Compose(r.before, r.cell, r.noun, r.adjective);
    for (LetterKind kind : {LetterKind::Determiner, LetterKind::Ending}) {
      // With no determiner the ending is the only thing to explain, so both kinds of letter get
      // the same text.
      EXPECT_EQ(ExplainSentenceLetter(tables, sentence, r.cell, kind).second, r.second);
    }
    // No blank before the adjective, and the row's own names alike.
    EXPECT_EQ(sentence.determinerWidth, 0);
    // A missing determiner can be given as an empty optional or as ArticleType::NoDeterminer. Both
    // have to compose equal sentences, so that code holding either form gets the same blanks,
    // ending and English.
    SentenceCell named = r.cell;
    named.articleType = ArticleType::NoDeterminer;
    EXPECT_EQ(ComposeSentence(tables, FrameOpening(r.before, NounNamed(words, r.noun).kind), named,
                              NounNamed(words, r.noun), AdjectiveNamed(words, r.adjective)),
              sentence);
  }
  // With a determiner, row 24 is coach mode's.
  const Sentence mit =
      Compose("Ich spreche mit ", {ArticleType::Dieser, Case::Dative, GenderColumn::Masculine},
              "Mann", "alt");
  const ReasonLines lines = ExplainSentenceLetter(
      tables, mit, {ArticleType::Dieser, Case::Dative, GenderColumn::Masculine},
      LetterKind::Determiner);
  // The line is the frame's prefix, a colon, then case, gender and kind of determiner. Written out
  // whole here, it also checks the pattern that the sweep over the frames builds up from pieces.
  EXPECT_EQ(lines.first, "mit always takes the dative: dative, masculine, DER-word (der, dieser)");
  EXPECT_EQ(lines.second, "dieser -> diesem: -em marks the dative masculine");
  // After F10: the deciding word, the determiner, the ending.
  const ReasonLines shown = ExplainSentenceAnswer(
      tables, mit, {ArticleType::Dieser, Case::Dative, GenderColumn::Masculine});
  // The first two lines are taken from the explanation of a single letter, so the two functions
  // must agree word for word. The third adds why the adjective's ending is weak: diesem has
  // already shown the case with its -em.
  EXPECT_EQ(shown, (ReasonLines{lines.first, lines.second,
                                "diesem carries the strong ending: the adjective takes the weak "
                                "ending -en"}));
  const Sentence water =
      Compose("Wir kochen mit ", {kNone, Case::Dative, GenderColumn::Neuter}, "Wasser", "kalt");
  EXPECT_EQ(ExplainSentenceAnswer(tables, water, {kNone, Case::Dative, GenderColumn::Neuter}),
            (ReasonLines{"mit always takes the dative: dative, neuter, no determiner (a mass noun)",
                         "no determiner: the strong ending -em shows the case, as dem would", ""}));
}

// Guards the coverage of the frames and the vocabulary taken together. A word removed, or a new
// refusal in FrameTakes, may leave some cell without any sentence, and the failure message gives
// that cell by its case, type and gender numbers.
TEST_F(SentenceTest, EveryCellHasASentence) {
  for (Case c : {Case::Nominative, Case::Accusative, Case::Dative, Case::Genitive}) {
    for (int t = 0; t <= kArticleTypes; ++t) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        // No determiner stands alone only before a mass noun, which has no plural.
        if (t == 0 && g == kPluralColumn) continue;
        const SentenceCell cell{t == 0 ? kNone : std::optional(static_cast<ArticleType>(t)), c,
                                static_cast<GenderColumn>(g)};
        // The list is kept in a variable so that begin() and end() below belong to the same
        // container, which two separate calls would not promise. The search ends at the first
        // frame that draws the cell.
        const auto frames = FramesFor(c);
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                                [&](const SentenceFrame* frame) { return Draws(*frame, cell); }))
            << "case " << IndexOf(c) << ", type " << t << ", gender " << g;
      }
    }
  }
}

// Needs neither the grammar tables nor the vocabulary, so it runs without the fixture and looks
// only at the text in the frame table.
TEST(SentenceFrames, CodesAndNamesAreFitForTheHistoryAndTheScreen) {
  for (const SentenceFrame& frame : SentenceFrames()) {
    ASSERT_FALSE(frame.historyCode.empty());
    // A code goes into a tab-separated line, so a tab or line break in it would upset the fields.
    // The range also shuts out umlauts whether char is signed or not: \x81 is either negative, and
    // so below a space, or 129, and so above the tilde.
    for (char c : frame.historyCode) EXPECT_TRUE(c > ' ' && c <= '~') << frame.historyCode;
    // One deciding word, one code, one case.
    for (const SentenceFrame& other : SentenceFrames()) {
      // Frames may share a code only if they agree in word and case. The reverse is allowed: in
      // decides the accusative after gehen and the dative after sein, so its frames need different
      // codes for the two cases.
      if (other.historyCode != frame.historyCode) continue;
      EXPECT_EQ(other.decidingWord, frame.decidingWord) << frame.historyCode;
      EXPECT_EQ(other.grammaticalCase, frame.grammaticalCase) << frame.historyCode;
    }
    // Row 23 names the deciding word as the map does.
    EXPECT_NE(frame.reasonPrefix.find(frame.decidingWord), std::string_view::npos)
        << frame.reasonPrefix;
    // No phrase begins a sentence, and every sentence ends as one.
    for (int n = 0; n < 2; ++n) {
      // Skips the number that the frame does not take, whose texts are held to no rule. Index 0
      // goes with singular and 1 with plural, as in Opening.
      if (n == 0 ? !frame.singular : !frame.plural) continue;
      // The German phrase is put in as it is, with a small letter on its determiner, so something
      // has to stand before it.
      EXPECT_FALSE(frame.before[n].empty());
      EXPECT_TRUE(frame.after[n].ends_with(".")) << frame.before[n];
      // The braces mark where the English phrase goes, and without them the translation would lose
      // its noun. Unlike the German, the English may begin with the phrase, as in "The old men
      // live here."
      EXPECT_NE(frame.english[n].find("{}"), std::string_view::npos) << frame.before[n];
    }
  }
}

}  // namespace
}  // namespace el
