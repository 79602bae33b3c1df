#include "sentence/sentence.h"

namespace el {
namespace {

constexpr unsigned kNoDeterminer = 1u;
constexpr unsigned Bit(ArticleType type) {
  return 1u << IndexOf(type);
}
// Every article type and no determiner.
constexpr unsigned kAny = (1u << (kArticleTypes + 1)) - 1;
constexpr unsigned kAnyButKein = kAny & ~Bit(ArticleType::Kein);

// The sentences, by case. Each frame's German was read with every kind of
// noun it takes.
constexpr SentenceFrame kFrames[] = {
    // Nominative: the subject, and after sein and werden.
    {.grammaticalCase = Case::Nominative,
     .role = PhraseRole::Subject,
     .decidingWord = "the subject",
     .historyCode = "subject",
     .reasonPrefix = "the subject is in the nominative",
     .before = {"Hier wohnt ", "Hier wohnen "},
     .after = {".", "."},
     .english = {"{} lives here.", "{} live here."},
     .kinds = "person",
     .determiners = kAny},
    // Dative.
    {.grammaticalCase = Case::Dative,
     .role = PhraseRole::Object,
     .decidingWord = "helfen",
     .historyCode = "helfen",
     .reasonPrefix = "helfen takes the dative",
     .before = {"Ich helfe ", "Ich helfe "},
     .after = {".", "."},
     .english = {"I help {}.", "I help {}."},
     .kinds = "person,animal",
     .determiners = kAny},
    {.grammaticalCase = Case::Dative,
     .role = PhraseRole::AfterPreposition,
     .decidingWord = "mit",
     .historyCode = "mit",
     .reasonPrefix = "mit always takes the dative",
     .before = {"Wir kochen mit ", "Wir kochen mit "},
     .after = {".", "."},
     .english = {"We cook with {}.", "We cook with {}."},
     .kinds = "substance",
     .determiners = kAnyButKein & ~Bit(ArticleType::Indefinite)},
};

}  // namespace

std::span<const SentenceFrame> SentenceFrames() {
  return kFrames;
}

}  // namespace el
