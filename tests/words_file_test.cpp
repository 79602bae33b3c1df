#include "grammar/words_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grammar/word_forms.h"

namespace el {
namespace {

const std::string kHeader = std::string(kWordsFileHeader) + "\n";

// One line after the header, its problems as "LINE: what".
std::vector<std::string> ProblemsOf(const std::string& line) {
  std::vector<std::string> found;
  for (const WordsProblem& problem : ReadWordsFile(kHeader + line + "\n").problems)
    found.push_back(std::to_string(problem.line) + ": " + problem.what);
  return found;
}

TEST(WordsFile, ReadsEachFormAsTheScreenShowsIt) {
  const WordsFile words = ReadWordsFile(
      kHeader +
      "# people\n"
      "\n"
      "noun\tJunge\tder\tJungen\tJungen\tJungen\tJungen\t\tboy\tboys\tperson\r\n"
      "noun\tHerz\tdas\tHerzens\tHerzen\tHerzen\tHerzen\t\theart\thearts\tthing\n"
      "noun\tMilch\tdie\tMilch\t-\t-\t\t\tmilk\t-\tsubstance\n"
      "noun\tT\xc3\xbcr\tdie\tT\xc3\xbcr\tT\xc3\xbcren\tT\xc3\xbcren\t\t\tdoor\tdoors\tthing\n"
      "adj\tteuer\t\t\t\t\t\tteur\tdear\t\tthing,food\n"
      "adj\tgut\t\t\t\t\t\t\tgood\t\tperson");
  EXPECT_TRUE(words.problems.empty()) << words.problems.front().what;
  ASSERT_EQ(words.nouns.size(), 4u);
  const WordNoun& junge = words.nouns[0];
  EXPECT_EQ(junge.line, 4);
  EXPECT_EQ(junge.gender, GenderColumn::Masculine);
  EXPECT_EQ(junge.singular, "Junge");
  EXPECT_EQ(junge.oblique, "Jungen");
  EXPECT_EQ(junge.englishPlural, "boys");
  EXPECT_EQ(junge.kind, "person");
  const WordNoun& milch = words.nouns[2];
  EXPECT_EQ(milch.gender, GenderColumn::Feminine);
  EXPECT_EQ(milch.plural, std::nullopt);
  EXPECT_EQ(milch.dativePlural, std::nullopt);
  EXPECT_EQ(milch.oblique, std::nullopt);
  EXPECT_EQ(words.nouns[1].gender, GenderColumn::Neuter);
  EXPECT_EQ(words.nouns[1].oblique, "Herzen");
  EXPECT_EQ(words.nouns[3].singular, "T\x81r");
  EXPECT_EQ(words.nouns[3].plural, "T\x81ren");
  ASSERT_EQ(words.adjectives.size(), 2u);
  EXPECT_EQ(words.adjectives[0].stem, "teur");
  KindSet thingAndFood;
  thingAndFood.add("thing");
  thingAndFood.add("food");
  EXPECT_EQ(words.adjectives[0].kinds, thingAndFood);
  EXPECT_EQ(words.adjectives[1].stem, "gut");
  EXPECT_EQ(words.adjectives[1].line, 9);
}

TEST(WordsFile, NamesEachFaultWithItsLine) {
  const std::string mann = "noun\tMann\tder\tMannes\tM\xc3\xa4nner\tM\xc3\xa4nnern\t\t\tman\tmen\t";
  struct Case {
    const char* fault;
    std::string line;
    std::string problem;
  };
  const Case cases[] = {
      {"a field missing", "noun\tMann\tder",
       "2: a line has 11 fields, separated by tabs; this one 3"},
      {"an unknown type", "verb\tgehen\t\t\t\t\t\t\tgo\t\tperson",
       "2: type \"verb\" is not noun or adj"},
      {"an unknown gender",
       "noun\tMann\tdr\tMannes\tM\xc3\xa4nner\tM\xc3\xa4nnern\t\t\tman\tmen\tperson",
       "2: \"Mann\": gender \"dr\" is not der, die or das"},
      {"an unknown kind", mann + "human", "2: \"Mann\": kind \"human\" is not one of the kinds"},
      {"a plural for a mass noun",
       "noun\tMilch\tdie\tMilch\tMilche\tMilchen\t\t\tmilk\tmilks\tsubstance",
       "2: \"Milch\": a substance or weather has no plural: its plural is \"-\""},
      {"no plural for a countable noun", "noun\tTisch\tder\tTisches\t-\t-\t\t\ttable\t-\tthing",
       "2: \"Tisch\": only a substance or weather has no plural"},
      {"a plural half given", "noun\tTisch\tder\tTisches\tTische\t-\t\t\ttable\ttables\tthing",
       "2: \"Tisch\": plural, dative plural and english plural are \"-\" together or not at all"},
      {"a weak noun without its oblique form",
       "noun\tJunge\tder\tJungen\tJungen\tJungen\t\t\tboy\tboys\tperson",
       "2: \"Junge\": a weak noun gives its oblique form (den/dem/des Jungen)"},
      {"a genitive of neither kind",
       "noun\tTisch\tder\tTischa\tTische\tTischen\t\t\ttable\ttables\tthing",
       "2: \"Tisch\": genitive \"Tischa\" is not the word with -s or -es"},
      {"an oblique form that the genitive does not take",
       "noun\tHerr\tder\tHerren\tHerren\tHerren\tHerrn\t\tgentleman\tgentlemen\tperson",
       "2: \"Herr\": the genitive of a weak noun is its oblique form, with -s for a mixed one"},
      {"a control character in a word",
       "noun\tMa\x1bnn\tder\tMannes\tM\xc3\xa4nner\tM\xc3\xa4nnern\t\t\tman\tmen\tperson",
       "2: word \"Ma\\x1Bnn\" holds a character other than a letter, a German letter, hyphen or "
       "blank"},
      {"a letter the screen lacks", mann.substr(0, 9) + "\xc5\x93" + mann.substr(9) + "person",
       "2: word \"Mann\xc5\x93\" holds a character other than a letter, a German letter, hyphen or "
       "blank"},
      {"bytes that are not UTF-8", "adj\tgr\xfc\x6e\t\t\t\t\t\t\tgreen\t\tthing",
       "2: word \"gr\\xFCn\" holds a character other than a letter, a German letter, hyphen or "
       "blank"},
      {"a word too long", "adj\tunverh\xc3\xa4ltnism\xc3\xa4\xc3\x9figeres\t\t\t\t\t\t\tx\t\tthing",
       "2: word \"unverh\xc3\xa4ltnism\xc3\xa4\xc3\x9figeres\" is longer than 20 characters"},
      {"a letter the screen lacks in a plural, named alone",
       "noun\tTisch\tder\tTisches\tTisch\xc5\x93\tTischen\t\t\ttable\ttables\tthing",
       "2: \"Tisch\": plural \"Tisch\xc5\x93\" holds a character other than a letter, a German "
       "letter, hyphen or blank"},
      {"English not ASCII", "adj\tgut\t\t\t\t\t\t\tg\xc3\xb6od\t\tperson",
       "2: \"gut\": english \"g\xc3\xb6od\" holds a character that is not ASCII"},
      {"a stem on a noun",
       "noun\tMann\tder\tMannes\tM\xc3\xa4nner\tM\xc3\xa4nnern\t\tMann\tman\tmen\tperson",
       "2: \"Mann\": only an adjective gives a stem"},
      {"a kind twice", "adj\tgut\t\t\t\t\t\t\tgood\t\tperson,person",
       "2: \"gut\": kind \"person\" is given twice"},
      {"an adjective without kinds", "adj\tgut\t\t\t\t\t\t\tgood\t\t",
       "2: \"gut\": an adjective names the kinds it fits"},
      {"noun forms on an adjective", "adj\tgut\tder\t\t\t\t\t\tgood\t\tperson",
       "2: \"gut\": an adjective gives no gender, noun forms or plural"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(ProblemsOf(c.line), std::vector<std::string>{c.problem});
  }
}

TEST(WordsFile, NamesTheFileFaults) {
  EXPECT_EQ(ReadWordsFile("").problems.front().what,
            "the file is empty: its first line is the header");
  const WordsFile twice = ReadWordsFile(
      "type\tword\n"
      "adj\tgut\t\t\t\t\t\t\tgood\t\tperson\n"
      "adj\tgut\t\t\t\t\t\t\tgood\t\tthing\n");
  ASSERT_EQ(twice.problems.size(), 2u);
  EXPECT_EQ(twice.problems[0].line, 1);
  EXPECT_EQ(twice.problems[1].line, 3);
  EXPECT_EQ(twice.problems[1].what, "\"gut\": given already on line 2");
  EXPECT_EQ(twice.adjectives.size(), 1u);
}

TEST(WordsFile, ReadsTheBuiltInWords) {
  const Result<WordsFile> words = LoadWordsFile(EL_SOURCE_DIR "/data/words.tsv");
  ASSERT_TRUE(words);
  EXPECT_TRUE(words->problems.empty());
  EXPECT_EQ(words->nouns.size(), 234u);
  EXPECT_EQ(words->adjectives.size(), 90u);
  EXPECT_FALSE(LoadWordsFile(EL_SOURCE_DIR "/data"));
}

// The program's own copy of the words is the file, word for word.
TEST(WordsFile, TheProgramCarriesTheBuiltInWords) {
  const Vocabulary words = BuiltInVocabulary();
  EXPECT_EQ(words.nouns.size(), 234u);
  EXPECT_EQ(words.adjectives.size(), 90u);
}

// The forms a phrase takes, written out as a learner's grammar gives them.
TEST(WordsFile, NounsStandInTheFormOfTheirCase) {
  const Vocabulary words = BuiltInVocabulary();
  const auto noun = [&](std::string_view singular) -> const WordNoun& {
    return *std::find_if(words.nouns.begin(), words.nouns.end(),
                         [&](const WordNoun& n) { return n.singular == singular; });
  };
  struct Case_ {
    std::string_view singular;
    Case grammaticalCase;
    Number number;
    std::string_view form;
  };
  const Case_ cases[] = {
      {"Mann", Case::Nominative, Number::Singular, "Mann"},
      {"Mann", Case::Dative, Number::Singular, "Mann"},
      {"Mann", Case::Genitive, Number::Singular, "Mannes"},
      {"Mann", Case::Accusative, Number::Plural, "M\x84nner"},
      {"Mann", Case::Dative, Number::Plural, "M\x84nnern"},
      {"Junge", Case::Nominative, Number::Singular, "Junge"},
      {"Junge", Case::Accusative, Number::Singular, "Jungen"},
      {"Junge", Case::Genitive, Number::Singular, "Jungen"},
      {"Herr", Case::Dative, Number::Singular, "Herrn"},
      {"Herr", Case::Nominative, Number::Plural, "Herren"},
      {"Name", Case::Accusative, Number::Singular, "Namen"},
      {"Name", Case::Genitive, Number::Singular, "Namens"},
      {"Frau", Case::Genitive, Number::Singular, "Frau"},
      {"Frau", Case::Dative, Number::Plural, "Frauen"},
      {"Wasser", Case::Genitive, Number::Singular, "Wassers"},
      {"Wasser", Case::Dative, Number::Plural, "Wasser"},
  };
  for (const Case_& c : cases) {
    SCOPED_TRACE(std::string(c.singular) + " " + std::string(c.form));
    EXPECT_EQ(NounInCase(noun(c.singular), c.grammaticalCase, c.number), c.form);
  }
  const WordNoun& dog = noun("Hund");
  EXPECT_TRUE(Fits(*std::find_if(words.adjectives.begin(), words.adjectives.end(),
                                 [](const WordAdjective& a) { return a.word == "braun"; }),
                   dog));
}

}  // namespace
}  // namespace el
