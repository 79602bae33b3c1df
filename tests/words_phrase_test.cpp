/*
 * Checks how a German phrase of determiner, adjective and noun is put together: the adjective's
 * ending, the noun's form for its case, and where the words land on the panel. Noun and Adjective
 * look words up in one shared vocabulary, Shown turns them into a Phrase through WordsPhrase, and
 * the tests compare its fields, or the string from AnswerText, with forms written out in full. The
 * last test leaves phrases aside and pins which prepositions a kind of word has in a case. Umlauts
 * are written as code page 437 bytes, in the lookups as well as in the expected strings.
 */
#include "drill/words_phrase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/random.h"
#include "grammar/words_file.h"

namespace el {
namespace {

// Built on the first call and kept until the program ends. Noun and Adjective hand out references
// into it, so it must stay a static: a vocabulary built per call would leave them dangling.
const Vocabulary& Words() {
  static const Vocabulary words = BuiltInVocabulary();
  return words;
}

const GrammarTables& Tables() {
  static const GrammarTables tables = LoadedGrammarTables();
  return tables;
}

// The spelling must match byte for byte, umlauts included. A word that is not found throws, which
// gtest reports as a failure of the running test, so a typo cannot pass as an empty phrase.
const WordNoun& Noun(std::string_view singular) {
  for (const WordNoun& noun : Words().nouns) {
    if (noun.singular == singular) return noun;
  }
  throw std::runtime_error("no noun " + std::string(singular));
}

const WordAdjective& Adjective(std::string_view word) {
  for (const WordAdjective& adjective : Words().adjectives) {
    if (adjective.word == word) return adjective;
  }
  throw std::runtime_error("no adjective " + std::string(word));
}

// The tests name the preposition last so that it can be left out; WordsPhrase takes it third,
// between the adjective and the article type, and the braces below put it there.
Phrase Shown(const WordNoun& noun, const WordAdjective& adjective, ArticleType type, Case c,
             GenderColumn gender, Number number, std::string_view preposition = {}) {
  return WordsPhrase(Tables(), {noun, adjective, preposition, type, c, gender, number});
}

// The phrase with the definite article, as it reads when answered.
std::string Whole(const WordNoun& noun, Case c, Number number) {
  // The plural has a gender column of its own, whatever the noun's gender, so column and number
  // have to change together. "Mann" in the plural is asked for under Plural, not Masculine.
  const GenderColumn gender = number == Number::Plural ? GenderColumn::Plural : noun.gender;
  const Phrase phrase = Shown(noun, Adjective("gut"), ArticleType::Definite, c, gender, number);
  // AnswerText holds the determiner and the inflected adjective but not the noun, so the noun is
  // joined on here: "dem guten" and "Herrn" give "dem guten Herrn".
  return AnswerText(phrase) + " " + phrase.noun;
}

// Every weak and mixed noun of the built-in words in each case, written
// out: nominative, accusative, dative and genitive singular, then the
// nominative and dative plural.
struct WeakNoun {
  const char* singular;
  // The order is that of the loops in the test that reads it: entries 0 to 3 are the singular, 4
  // and 5 the nominative and dative plural.
  std::array<const char*, 6> phrases;
};

// The forms are spelled out because they do not follow from one ending: "Herr" has "Herrn" in the
// singular but "Herren" in the plural, and "Name" adds an s in the genitive alone, "Namens".
const WeakNoun kWeakNouns[] = {
    {"Junge",
     {"der gute Junge", "den guten Jungen", "dem guten Jungen", "des guten Jungen",
      "die guten Jungen", "den guten Jungen"}},
    {"Herr",
     {"der gute Herr", "den guten Herrn", "dem guten Herrn", "des guten Herrn", "die guten Herren",
      "den guten Herren"}},
    {"Mensch",
     {"der gute Mensch", "den guten Menschen", "dem guten Menschen", "des guten Menschen",
      "die guten Menschen", "den guten Menschen"}},
    {"Student",
     {"der gute Student", "den guten Studenten", "dem guten Studenten", "des guten Studenten",
      "die guten Studenten", "den guten Studenten"}},
    {"Kollege",
     {"der gute Kollege", "den guten Kollegen", "dem guten Kollegen", "des guten Kollegen",
      "die guten Kollegen", "den guten Kollegen"}},
    {"Nachbar",
     {"der gute Nachbar", "den guten Nachbarn", "dem guten Nachbarn", "des guten Nachbarn",
      "die guten Nachbarn", "den guten Nachbarn"}},
    {"Kunde",
     {"der gute Kunde", "den guten Kunden", "dem guten Kunden", "des guten Kunden",
      "die guten Kunden", "den guten Kunden"}},
    {"Polizist",
     {"der gute Polizist", "den guten Polizisten", "dem guten Polizisten", "des guten Polizisten",
      "die guten Polizisten", "den guten Polizisten"}},
    {"Pr\x84sident",
     {"der gute Pr\x84sident", "den guten Pr\x84sidenten", "dem guten Pr\x84sidenten",
      "des guten Pr\x84sidenten", "die guten Pr\x84sidenten", "den guten Pr\x84sidenten"}},
    {"Tourist",
     {"der gute Tourist", "den guten Touristen", "dem guten Touristen", "des guten Touristen",
      "die guten Touristen", "den guten Touristen"}},
    {"Journalist",
     {"der gute Journalist", "den guten Journalisten", "dem guten Journalisten",
      "des guten Journalisten", "die guten Journalisten", "den guten Journalisten"}},
    {"Bauer",
     {"der gute Bauer", "den guten Bauern", "dem guten Bauern", "des guten Bauern",
      "die guten Bauern", "den guten Bauern"}},
    {"L\x94we",
     {"der gute L\x94we", "den guten L\x94wen", "dem guten L\x94wen", "des guten L\x94wen",
      "die guten L\x94wen", "den guten L\x94wen"}},
    {"Affe",
     {"der gute Affe", "den guten Affen", "dem guten Affen", "des guten Affen", "die guten Affen",
      "den guten Affen"}},
    {"B\x84r",
     {"der gute B\x84r", "den guten B\x84ren", "dem guten B\x84ren", "des guten B\x84ren",
      "die guten B\x84ren", "den guten B\x84ren"}},
    {"Hase",
     {"der gute Hase", "den guten Hasen", "dem guten Hasen", "des guten Hasen", "die guten Hasen",
      "den guten Hasen"}},
    {"Elefant",
     {"der gute Elefant", "den guten Elefanten", "dem guten Elefanten", "des guten Elefanten",
      "die guten Elefanten", "den guten Elefanten"}},
    {"Name",
     {"der gute Name", "den guten Namen", "dem guten Namen", "des guten Namens", "die guten Namen",
      "den guten Namen"}},
};

TEST(WordsPhrase, EveryWeakNounStandsInItsCasesForm) {
  std::set<std::string> listed;
  for (const WeakNoun& weak : kWeakNouns) {
    SCOPED_TRACE(weak.singular);
    listed.insert(weak.singular);
    const WordNoun& noun = Noun(weak.singular);
    // Moves on only when a form is compared, not when a case is skipped. After the four singular
    // forms it stands at 4, and the skipped plural accusative leaves it there, so the plural
    // dative reads entry 5.
    int at = 0;
    for (Number number : {Number::Singular, Number::Plural}) {
      for (Case c : {Case::Nominative, Case::Accusative, Case::Dative, Case::Genitive}) {
        if (number == Number::Plural && (c == Case::Accusative || c == Case::Genitive)) continue;
        EXPECT_EQ(Whole(noun, c, number), weak.phrases[static_cast<std::size_t>(at++)]);
      }
    }
  }
  // A weak noun added to the words is added here too.
  for (const WordNoun& noun : Words().nouns) {
    // The loop above goes from the table to the vocabulary, this one from the vocabulary back to
    // the table, with a set oblique form as the mark of a weak or mixed noun.
    if (noun.oblique) {
      EXPECT_TRUE(listed.contains(noun.singular)) << noun.singular;
    }
  }
}

TEST(WordsPhrase, AdjectivesJoinTheirEndingsAtTheirStem) {
  struct Case_ {
    const char* adjective;
    const char* dativeMasculine;       // dem ...en
    const char* nominativeIndefinite;  // ein ...er
    const char* genitiveNoDeterminer;  // without a determiner, feminine
  };
  // The stem can differ from the dictionary form: "teuer" drops an e before "en" to give "teuren",
  // and "hoch" becomes "hoh". The literals with \x81 are split because a hex escape takes in all
  // hex digits that follow, and the d and e after it would count as such.
  const Case_ cases[] = {
      {"teuer", "dem teuren", "ein teurer", "teurer"},
      {"dunkel", "dem dunklen", "ein dunkler", "dunkler"},
      {"hoch", "dem hohen", "ein hoher", "hoher"},
      {"sauer", "dem sauren", "ein saurer", "saurer"},
      {"m\x81"
       "de",
       "dem m\x81"
       "den",
       "ein m\x81"
       "der",
       "m\x81"
       "der"},
      {"gut", "dem guten", "ein guter", "guter"},
  };
  const WordNoun& man = Noun("Mann");
  for (const Case_& c : cases) {
    SCOPED_TRACE(c.adjective);
    WordAdjective adjective = Adjective(c.adjective);
    EXPECT_EQ(AnswerText(Shown(man, adjective, ArticleType::Definite, Case::Dative,
                               GenderColumn::Masculine, Number::Singular)),
              c.dativeMasculine);
    EXPECT_EQ(AnswerText(Shown(man, adjective, ArticleType::Indefinite, Case::Nominative,
                               GenderColumn::Masculine, Number::Singular)),
              c.nominativeIndefinite);
    // "Mann" cannot serve here, as the form wanted is feminine. With no determiner the answer is
    // the adjective alone, with no space before it.
    EXPECT_EQ(AnswerText(Shown(Noun("Milch"), adjective, ArticleType::NoDeterminer, Case::Genitive,
                               GenderColumn::Feminine, Number::Singular)),
              c.genitiveNoDeterminer);
  }
}

TEST(WordsPhrase, WithoutADeterminerTheAdjectiveTakesTheStrongEnding) {
  const WordAdjective& cold = Adjective("kalt");
  const WordNoun& water = Noun("Wasser");
  const WordNoun& weather = Noun("Wetter");
  const WordNoun& milk = Noun("Milch");
  struct Row {
    // A reference is enough, since Noun returns one into the static vocabulary, even for the
    // "Regen" looked up inside the table.
    const WordNoun& noun;
    Case c;
    const char* phrase;
  };
  // The genitive "kalten Wetters" is the odd one: the s on the noun already shows the case, so the
  // adjective takes "en" and not a strong "es".
  const Row rows[] = {
      {water, Case::Nominative, "kaltes Wasser"},
      {water, Case::Accusative, "kaltes Wasser"},
      {water, Case::Dative, "kaltem Wasser"},
      {weather, Case::Genitive, "kalten Wetters"},
      {milk, Case::Dative, "kalter Milch"},
      {milk, Case::Genitive, "kalter Milch"},
      {Noun("Regen"), Case::Accusative, "kalten Regen"},
  };
  for (const Row& row : rows) {
    const Phrase phrase =
        Shown(row.noun, cold, ArticleType::NoDeterminer, row.c, row.noun.gender, Number::Singular);
    EXPECT_EQ(phrase.article, "");
    EXPECT_EQ(AnswerText(phrase) + " " + phrase.noun, row.phrase);
  }
}

TEST(WordsPhrase, APrepositionStandsBeforeTheDeterminer) {
  const Phrase phrase = Shown(Noun("Wetter"), Adjective("schlecht"), ArticleType::NoDeterminer,
                              Case::Genitive, GenderColumn::Neuter, Number::Singular, "trotz");
  EXPECT_EQ(phrase.preposition, "trotz");
  // The five letters of "trotz" and the space after them.
  EXPECT_EQ(phrase.prepOffset, 6);
  EXPECT_EQ(phrase.noun, "Wetters");
  EXPECT_FALSE(phrase.nounOnSecondRow);
  EXPECT_EQ(phrase.leftShift, 0);
}

// A learner's words can be longer than any built-in one: the noun moves to
// the second row, the first row starts further left, and a preposition that
// would push it off the panel is not drawn.
TEST(WordsPhrase, LongWordsStayOnThePanel) {
  WordAdjective eager = Adjective("gut");
  // Both fields change, because the ending is joined to the stem and not to the word. The
  // adjective is a copy, so the shared vocabulary keeps its "gut".
  eager.word = eager.stem = "unternehmungslustig";
  const WordNoun& friend_ = Noun("Freund");
  const Phrase phrase = Shown(friend_, eager, ArticleType::Unser, Case::Dative,
                              GenderColumn::Masculine, Number::Singular);
  // That is 7 + 1 + 21 = 29 columns, as long as "während unseres interessanten" below, and both
  // start one column further left.
  EXPECT_EQ(AnswerText(phrase), "unserem unternehmungslustigen");
  EXPECT_EQ(phrase.leftShift, 1);
  EXPECT_TRUE(phrase.nounOnSecondRow);

  Random random;
  // 0 stands for no preposition. The phrase fills its row already, so there is no room for one in
  // front.
  EXPECT_EQ(DrawPreposition(random, Tables(),
                            {friend_,
                             eager,
                             {},
                             ArticleType::Unser,
                             Case::Dative,
                             GenderColumn::Masculine,
                             Number::Singular}),
            0);
  // "während unseres interessanten" is one column too long for the usual
  // start, and fits one column further left.
  const Phrase during =
      Shown(Noun("Urlaub"), Adjective("interessant"), ArticleType::Unser, Case::Genitive,
            GenderColumn::Masculine, Number::Singular, "w\x84hrend");
  EXPECT_EQ(during.leftShift, 1);
  EXPECT_TRUE(FitsThePanel(during));
  const int drawn = DrawPreposition(random, Tables(),
                                    {Noun("Urlaub"),
                                     Adjective("interessant"),
                                     {},
                                     ArticleType::Unser,
                                     Case::Genitive,
                                     GenderColumn::Masculine,
                                     Number::Singular});
  // The number drawn counts within the list of one kind and case, so it has to be looked up with
  // the same two it was drawn for.
  EXPECT_EQ(PrepositionAt(Noun("Urlaub").kind, Case::Genitive, drawn).word, "w\x84hrend");
}

TEST(Prepositions, EachKindHasItsOwnByCase) {
  for (std::string_view kind :
       {"person", "animal", "thing", "furniture", "clothing", "vehicle", "food", "drink",
        "substance", "weather", "building", "room", "institution", "place", "time", "text"}) {
    SCOPED_TRACE(kind);
    // An unknown kind has an empty list, so a misspelled name would pass the nominative check
    // below. The assertion stops the test before that.
    ASSERT_TRUE(IsWordKind(kind));
    EXPECT_TRUE(PrepositionsFor(kind, Case::Nominative).empty());
    // The dative always has one, as the built-in phrases always had.
    EXPECT_FALSE(PrepositionsFor(kind, Case::Dative).empty());
  }
  // Keeps the order of the list, so the comparisons below pin the order as well as the words.
  auto words = [](std::string_view kind, Case c) {
    std::vector<std::string_view> found;
    for (const Preposition& p : PrepositionsFor(kind, c)) found.push_back(p.word);
    return found;
  };
  using V = std::vector<std::string_view>;
  EXPECT_EQ(words("weather", Case::Accusative), V{});
  EXPECT_EQ(words("weather", Case::Dative), V{"bei"});
  // The extra parentheses keep the macro from taking the comma inside the braces as the start of
  // another argument.
  EXPECT_EQ(words("weather", Case::Genitive), (V{"trotz", "wegen"}));
  EXPECT_EQ(words("substance", Case::Accusative), V{"ohne"});
  EXPECT_EQ(words("time", Case::Accusative), V{});
  EXPECT_EQ(words("time", Case::Genitive), V{"w\x84hrend"});
  EXPECT_EQ(words("place", Case::Dative), (V{"in", "aus"}));
  EXPECT_EQ(words("thing", Case::Dative), (V{"mit", "neben"}));
  EXPECT_EQ(words("substance", Case::Genitive), V{"statt"});
  // The same word carries a different English meaning by case, "onto" in the accusative and "on"
  // in the dative, and stands at a different place in each list.
  EXPECT_EQ(PrepositionsFor("furniture", Case::Accusative)[2], (Preposition{"auf", "onto"}));
  EXPECT_EQ(PrepositionsFor("furniture", Case::Dative)[1], (Preposition{"auf", "on"}));
  EXPECT_TRUE(PrepositionsFor("unknown", Case::Dative).empty());
}

}  // namespace
}  // namespace el
