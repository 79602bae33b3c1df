// Holds the built-in words file to its format and its German to Debian's
// German-English dictionary (trans-de-en, "Mann {m} | Männer {pl} :: man |
// men"). It reads the file on its own, with none of the program's code, so
// a fault in the program's reader cannot hide a fault in the words.
//
//   words_file_check WORDS DICTIONARY EXCEPTIONS
//
// Every problem is printed as FILE:LINE: what is wrong. Exit 0 when there is
// none, 1 when there is one, 77 (skipped) when the words are sound but the
// dictionary is not installed. A difference from the dictionary passes only
// when the exceptions file lists it with the reason the words file is right;
// a listed difference that no longer arises fails too, so the list stays
// what was reviewed.

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSkipped = 77;
constexpr std::size_t kMaxLength = 20;
// A reason is a sentence, not a placeholder such as the WHY a problem
// suggests.
constexpr std::size_t kShortestReason = 10;
constexpr std::string_view kHeader =
    "type\tword\tgender\tgenitive\tplural\tdative plural\toblique\tstem\tenglish\tenglish "
    "plural\tkinds";
const std::set<std::string> kKinds = {
    "person",    "animal",  "thing",    "furniture", "clothing",    "vehicle", "food", "drink",
    "substance", "weather", "building", "room",      "institution", "place",   "time", "text"};
// The kinds of noun that have no plural: the ones drilled without a
// determiner in the singular.
const std::set<std::string> kMassKinds = {"substance", "weather"};
// The nouns and adjectives the drill has always known, which the file keeps.
const std::vector<std::string> kOriginalWords = {
    "Mann",    "Frau",  "Katze",   "Hund",        "Haus",       "Auto",   "Buch",
    "Maus",    "Radio", "Teppich", "Tür",         "Freund",     "Sessel", "Schüler",
    "Kind",    "gut",   "dünn",    "intelligent", "faul",       "nett",   "schön",
    "langsam", "weiß",  "groß",    "klein",       "teuer",      "billig", "lang",
    "kurz",    "braun", "schwarz", "laut",        "freundlich", "bequem", "offen"};
// The stem changes the file must show, one of each: -er after a diphthong
// and -el lose their e, hoch its c.
const std::map<std::string, std::string> kStemChanges = {
    {"teuer", "teur"}, {"dunkel", "dunkl"}, {"hoch", "hoh"}, {"sauer", "saur"}};

enum Field {
  kType,
  kWord,
  kGender,
  kGenitive,
  kPlural,
  kDativePlural,
  kOblique,
  kStem,
  kEnglish,
  kEnglishPlural,
  kFieldKinds,
  kFieldCount
};

struct Problems {
  std::string file;
  int count = 0;
  void Add(int line, const std::string& what) { AddToFile(std::to_string(line) + ": " + what); }
  // A problem of the file as a whole. A control character from the file
  // is shown as its code; a tab stays, as in the exception a problem
  // suggests.
  void AddToFile(const std::string& what) {
    std::cout << file << ':';
    for (unsigned char c : what) {
      if ((c < ' ' && c != '\t') || c == 0x7F) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::cout << "\\x" << kHex[c >> 4] << kHex[c & 15];
      } else {
        std::cout << c;
      }
    }
    std::cout << '\n';
    ++count;
  }
};

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// What is wrong with a German form, or nothing: it holds only letters, the
// German letters, hyphen and blank, at most 20 of them.
std::string CheckGerman(std::string_view text, std::string_view what) {
  static const std::set<std::string_view> kGermanLetters = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
  if (text.empty()) return std::string(what) + " is empty";
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++length) {
    unsigned char c = text[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ' ') {
      ++i;
    } else if (i + 1 < text.size() && kGermanLetters.count(text.substr(i, 2))) {
      i += 2;
    } else {
      return std::string(what) + " \"" + std::string(text) +
             "\" holds a character other than a letter, a German letter, hyphen or blank";
    }
  }
  if (length > kMaxLength)
    return std::string(what) + " \"" + std::string(text) + "\" is longer than 20 characters";
  return {};
}

std::string CheckEnglish(std::string_view text, std::string_view what) {
  if (text.empty()) return std::string(what) + " is empty";
  if (text.size() > kMaxLength) return std::string(what) + " is longer than 20 characters";
  for (unsigned char c : text)
    if (c < ' ' || c > '~') return std::string(what) + " holds a character that is not ASCII";
  return {};
}

bool StartsUpper(std::string_view word) {
  return (word[0] >= 'A' && word[0] <= 'Z') || word.starts_with("Ä") || word.starts_with("Ö") ||
         word.starts_with("Ü");
}

std::string Join(const std::set<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

std::string Name(const std::string& name) {
  return name;
}
std::string Name(const std::pair<const std::string, std::string>& change) {
  return change.first + " to " + change.second;
}

struct Noun {
  int line;
  std::string word, gender, plural;
};

struct WordsFile {
  std::vector<Noun> nouns;
  int adjectives = 0;
};

void CheckNoun(const std::vector<std::string>& f, int line, Problems& problems,
               std::map<std::string, int>& kindNouns, std::map<std::string, int>& massGenders,
               int& weak) {
  auto fail = [&](const std::string& what) { problems.Add(line, f[kWord] + ": " + what); };
  const std::string& word = f[kWord];
  if (!StartsUpper(word)) fail("a noun starts with a capital letter, this one does not");
  const std::string& gender = f[kGender];
  if (gender != "der" && gender != "die" && gender != "das")
    fail("gender \"" + gender + "\" is not der, die or das");
  for (Field field : {kGenitive, kPlural, kDativePlural}) {
    std::string_view name = field == kGenitive ? "genitive"
                            : field == kPlural ? "plural"
                                               : "dative plural";
    if (f[field] == "-" && field != kGenitive) continue;
    if (std::string problem = CheckGerman(f[field], name); !problem.empty()) fail(problem);
  }
  if (!f[kStem].empty()) fail("only an adjective gives a stem");
  for (Field field : {kEnglish, kEnglishPlural})
    if (std::string problem =
            CheckEnglish(f[field], field == kEnglish ? "english" : "english plural");
        !problem.empty())
      fail(problem);
  const std::string& kind = f[kFieldKinds];
  if (!kKinds.count(kind)) fail("kind \"" + kind + "\" is not one of the kinds");
  ++kindNouns[kind];

  bool mass = f[kPlural] == "-";
  if ((f[kDativePlural] == "-") != mass || (f[kEnglishPlural] == "-") != mass)
    fail("plural, dative plural and english plural are \"-\" together or not at all");
  if (kMassKinds.count(kind) != (mass ? 1u : 0u))
    fail(mass ? "a noun without a plural is a substance or weather"
              : "a substance or weather has no plural");
  if (mass) ++massGenders[gender];
  if (!mass) {
    const std::string& plural = f[kPlural];
    bool bare = EndsWith(plural, "n") || EndsWith(plural, "s");
    if (f[kDativePlural] != (bare ? plural : plural + "n"))
      fail("dative plural of \"" + plural + "\" is \"" + (bare ? plural : plural + "n") + "\"");
  }

  const std::string& oblique = f[kOblique];
  const std::string& genitive = f[kGenitive];
  if (!oblique.empty()) {
    ++weak;
    if (std::string problem = CheckGerman(oblique, "oblique"); !problem.empty()) fail(problem);
    if (gender != "der") fail("only a masculine noun takes -n or -en in the singular");
    if (!EndsWith(oblique, "n") || oblique == word)
      fail("the oblique form is the word with -n or -en");
    if (genitive != oblique && genitive != oblique + "s")
      fail("genitive of a weak noun is the oblique form, with -s for a mixed one");
  } else if (gender == "die") {
    if (genitive != word) fail("a feminine genitive is the word itself");
  } else if (genitive != word + "s" && genitive != word + "es" && genitive != word + "ses") {
    fail("genitive \"" + genitive + "\" is the word with -s or -es");
  }
}

void CheckAdjective(const std::vector<std::string>& f, int line, Problems& problems,
                    std::set<std::string>& adjectiveKinds,
                    std::map<std::string, std::string>& stems) {
  auto fail = [&](const std::string& what) { problems.Add(line, f[kWord] + ": " + what); };
  const std::string& word = f[kWord];
  if (StartsUpper(word)) fail("an adjective starts with a small letter, this one does not");
  for (Field field : {kGender, kGenitive, kPlural, kDativePlural, kOblique, kEnglishPlural})
    if (!f[field].empty()) fail("an adjective gives no gender, noun forms or plural");
  const std::string& stem = f[kStem];
  if (!stem.empty()) {
    if (std::string problem = CheckGerman(stem, "stem"); !problem.empty()) fail(problem);
    if (stem == word) fail("a stem is given only where it differs from the word");
    if (EndsWith(word, "e")) fail("an adjective in -e drops the -e by rule and needs no stem");
    stems[word] = stem;
  }
  if (std::string problem = CheckEnglish(f[kEnglish], "english"); !problem.empty()) fail(problem);
  std::set<std::string> seen;
  for (const std::string& kind : Split(f[kFieldKinds], ",")) {
    if (!kKinds.count(kind)) fail("kind \"" + kind + "\" is not one of the kinds");
    if (!seen.insert(kind).second) fail("kind \"" + kind + "\" is given twice");
    adjectiveKinds.insert(kind);
  }
}

// Checks the file line by line and as a whole; returns its nouns for the
// dictionary.
WordsFile CheckWordsFile(std::istream& in, Problems& problems) {
  WordsFile words;
  std::map<std::string, int> kindNouns, massGenders, firstLine;
  std::set<std::string> adjectiveKinds;
  std::map<std::string, std::string> stems;
  int weak = 0;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (line == 1) {
      if (text != kHeader) problems.Add(line, "the first line is the header");
      continue;
    }
    if (text.starts_with("#")) continue;
    std::vector<std::string> f = Split(text, "\t");
    if (f.size() != kFieldCount) {
      problems.Add(line, "a line has 11 fields, this one " + std::to_string(f.size()));
      continue;
    }
    if (std::string problem = CheckGerman(f[kWord], "word"); !problem.empty()) {
      problems.Add(line, problem);
      continue;
    }
    if (auto [at, fresh] = firstLine.emplace(f[kWord], line); !fresh)
      problems.Add(line, f[kWord] + ": given already on line " + std::to_string(at->second));
    if (f[kType] == "noun") {
      CheckNoun(f, line, problems, kindNouns, massGenders, weak);
      words.nouns.push_back({line, f[kWord], f[kGender], f[kPlural]});
    } else if (f[kType] == "adj") {
      CheckAdjective(f, line, problems, adjectiveKinds, stems);
      ++words.adjectives;
    } else {
      problems.Add(line, "type \"" + f[kType] + "\" is not noun or adj");
    }
  }
  if (line == 0) problems.AddToFile(" the file is empty");

  auto whole = [&](bool ok, const std::string& what) {
    if (!ok) problems.AddToFile(" " + what);
  };
  // Lists in one problem the names for which `missing` holds.
  auto none = [&](const std::string& what, auto&& names, auto&& missing) {
    std::set<std::string> lacking;
    for (const auto& name : names)
      if (missing(name)) lacking.insert(Name(name));
    whole(lacking.empty(), what + Join(lacking));
  };
  whole(words.nouns.size() >= 150, std::to_string(words.nouns.size()) + " nouns, fewer than 150");
  whole(words.adjectives >= 60, std::to_string(words.adjectives) + " adjectives, fewer than 60");
  whole(kindNouns["substance"] >= 10, "fewer than 10 substances");
  whole(weak >= 8, "fewer than 8 weak nouns");
  none("no noun without a plural has the gender ", std::vector<std::string>{"der", "die", "das"},
       [&](const std::string& gender) { return massGenders[gender] == 0; });
  none("no noun is of the kinds ", kKinds,
       [&](const std::string& kind) { return kindNouns[kind] == 0; });
  none("no adjective fits the kinds ", kKinds,
       [&](const std::string& kind) { return !adjectiveKinds.count(kind); });
  none("no adjective changes its stem as ", kStemChanges, [&](const auto& change) {
    return !stems.count(change.first) || stems[change.first] != change.second;
  });
  none("missing the drill's own words ", kOriginalWords,
       [&](const std::string& word) { return !firstLine.count(word); });
  return words;
}

// What the dictionary says of one headword: its genders, and the plurals of
// the entries with each gender.
struct Headword {
  std::set<char> genders;
  std::map<char, std::set<std::string>> plurals;
};

// Where a label in brackets, parentheses, angle brackets or slashes ("[ugs.]",
// "(Frucht)", "<Mannes>", "/Ztg./") that starts at `i` ends, or npos.
std::size_t LabelEnd(std::string_view text, std::size_t i) {
  static constexpr std::string_view kOpen = "[(</", kClose = "])>/";
  std::size_t kind = kOpen.find(text[i]);
  return kind == std::string_view::npos ? kind : text.find(kClose[kind], i + 1);
}

// "Junge {m} [Norddt.]" and "Zitrone (Frucht) {f}" give a word and its brace
// tag when nothing but labels stands beside them; a phrase such as "Mann {m}
// fürs Grobe" gives nothing.
bool ParseItem(std::string_view item, std::string& word, std::string& tag) {
  std::size_t open = item.find(" {");
  std::size_t close = item.find('}', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  word.clear();
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (i == open) i = close + 1;
    if (i >= item.size()) break;
    if (std::size_t end = LabelEnd(item, i); end != std::string_view::npos) {
      i = end;
    } else if (i > open && item[i] != ' ') {
      return false;
    } else if (i < open) {
      word += item[i];
    }
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  tag = item.substr(open + 2, close - open - 2);
  return !word.empty();
}

// Umlauts read as their vowels: "Männer" as "Manner", to see that a plural
// belongs to "Mann".
std::string Folded(std::string_view word) {
  std::string folded;
  for (std::size_t i = 0; i < word.size(); ++i) {
    std::string_view two = word.substr(i, 2);
    char vowel = two == "ä" ? 'a' : two == "ö" ? 'o' : two == "ü" ? 'u' : 0;
    if (vowel) ++i;
    folded += vowel ? vowel : word[i];
  }
  return folded;
}

std::map<std::string, Headword> ReadDictionary(std::istream& in,
                                               const std::set<std::string>& wanted) {
  std::map<std::string, Headword> found;
  std::string text;
  while (std::getline(in, text)) {
    if (text.starts_with("#")) continue;
    std::vector<std::string> sections = Split(Split(text, " :: ")[0], " | ");
    std::vector<std::string> items = Split(sections[0], "; ");
    // The second section lists the plurals, item by item, when every item
    // of it is one.
    std::vector<std::string> plurals;
    if (sections.size() > 1) {
      for (const std::string& item : Split(sections[1], "; ")) {
        std::string word, tag;
        if (!ParseItem(item, word, tag) || tag != "pl") {
          plurals.clear();
          break;
        }
        plurals.push_back(word);
      }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::string word, tag;
      if (!ParseItem(items[i], word, tag) || !wanted.count(word)) continue;
      std::vector<std::string> genders = Split(tag, ",");
      if (!std::all_of(genders.begin(), genders.end(),
                       [](const std::string& g) { return g == "m" || g == "f" || g == "n"; }))
        continue;
      Headword& headword = found[word];
      for (const std::string& gender : genders) {
        headword.genders.insert(gender[0]);
        // Plurals line up with their singulars where both sections have as
        // many items; otherwise those that begin as this word does are its.
        if (plurals.size() == items.size()) {
          headword.plurals[gender[0]].insert(plurals[i]);
          continue;
        }
        std::string prefix = Folded(word).substr(0, 3);
        for (const std::string& plural : plurals)
          if (Folded(plural).starts_with(prefix)) headword.plurals[gender[0]].insert(plural);
      }
    }
  }
  return found;
}

struct Difference {
  const Noun* noun;
  std::string what, dictionary;
};

// The differences, and in `confirmed` how many plurals the dictionary gives
// as the file does.
std::vector<Difference> CompareWithDictionary(const std::vector<Noun>& nouns,
                                              const std::map<std::string, Headword>& found,
                                              int& confirmed) {
  std::vector<Difference> differences;
  for (const Noun& noun : nouns) {
    auto entry = found.find(noun.word);
    if (entry == found.end()) {
      differences.push_back({&noun, "entry", "none"});
      continue;
    }
    const Headword& headword = entry->second;
    static const std::map<std::string, char> kTags = {{"der", 'm'}, {"die", 'f'}, {"das", 'n'}};
    auto tag = kTags.find(noun.gender);
    if (tag == kTags.end()) continue;  // a fault of the file, reported already
    char gender = tag->second;
    if (!headword.genders.count(gender)) {
      std::set<std::string> genders;
      for (const auto& [article, tag] : kTags)
        if (headword.genders.count(tag)) genders.insert(article);
      differences.push_back({&noun, "gender", Join(genders)});
      continue;
    }
    auto plurals = headword.plurals.find(gender);
    if (plurals == headword.plurals.end() || plurals->second.empty()) continue;
    if (noun.plural == "-" || !plurals->second.count(noun.plural))
      differences.push_back({&noun, "plural", Join(plurals->second)});
    else
      ++confirmed;
  }
  return differences;
}

// The exceptions file: word, what differs (gender, plural or entry), what
// the dictionary says, and why the words file is right.
int CheckDifferences(const std::vector<Difference>& differences, std::istream& in,
                     Problems& problems, Problems& exceptionProblems) {
  std::map<std::string, int> listed;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty() || text.starts_with("#")) continue;
    std::vector<std::string> f = Split(text, "\t");
    if (f.size() != 4 || f[3].size() < kShortestReason) {
      exceptionProblems.Add(line, "an exception is word, what, dictionary, reason");
      continue;
    }
    listed[f[0] + '\t' + f[1] + '\t' + f[2]] = line;
  }
  int agreed = 0;
  for (const Difference& d : differences) {
    auto at = listed.find(d.noun->word + '\t' + d.what + '\t' + d.dictionary);
    if (at != listed.end()) {
      listed.erase(at);
      ++agreed;
      continue;
    }
    std::string ours = d.what == "gender" ? d.noun->gender : d.noun->plural;
    problems.Add(d.noun->line,
                 d.noun->word + ": " +
                     (d.what == "entry" ? "the dictionary has no entry for it"
                                        : d.what + ": the dictionary says \"" + d.dictionary +
                                              "\", the file \"" + ours + "\"") +
                     "; fix the file, or list the reason as an exception: " + d.noun->word + "\t" +
                     d.what + "\t" + d.dictionary + "\tWHY");
  }
  for (const auto& [key, at] : listed)
    exceptionProblems.Add(at, "no longer differs from the dictionary: " + key);
  return agreed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: words_file_check WORDS DICTIONARY EXCEPTIONS\n";
    return 2;
  }
  Problems problems{argv[1]};
  std::ifstream words(argv[1]);
  if (!words) {
    std::cout << argv[1] << ": cannot be read\n";
    return 1;
  }
  WordsFile file = CheckWordsFile(words, problems);
  std::cout << file.nouns.size() << " nouns, " << file.adjectives << " adjectives\n";

  std::ifstream dictionary(argv[2]);
  if (!dictionary) {
    if (problems.count) return 1;
    std::cout << "skipped: " << argv[2]
              << " cannot be read; the German-English dictionary comes with the package "
                 "trans-de-en\n";
    return kSkipped;
  }
  std::set<std::string> wanted;
  for (const Noun& noun : file.nouns) wanted.insert(noun.word);
  int confirmed = 0;
  std::vector<Difference> differences =
      CompareWithDictionary(file.nouns, ReadDictionary(dictionary, wanted), confirmed);
  Problems exceptionProblems{argv[3]};
  std::ifstream exceptions(argv[3]);
  if (!exceptions) exceptionProblems.AddToFile(" cannot be read");
  int reviewed = CheckDifferences(differences, exceptions, problems, exceptionProblems);
  std::cout << file.nouns.size() - differences.size() << " nouns agree with the dictionary ("
            << confirmed << " with the plural it gives); reviewed differences: " << reviewed
            << '\n';
  return problems.count + exceptionProblems.count ? 1 : 0;
}
