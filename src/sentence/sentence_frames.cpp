/*
 * Holds the table of sentences that a phrase can be put into, built from constants. Bit masks say
 * which determiners a sentence takes, and comma-separated lists say which nouns and adjectives. A
 * Decider holds what sentences with the same deciding word share, and Frame() copies it into each
 * entry of the table. SentenceFrames() hands the table out, and its entries are then known by
 * their position. The German is in code page 437, so letters such as ü are written as hex escapes,
 * and a literal is split where the next letter would be read as part of the escape.
 */
#include <initializer_list>

#include "sentence/sentence.h"

namespace el {
namespace {

// Bit 0 is free for this because the article types are numbered from 1. A frame whose mask is this
// bit alone takes mass nouns only, as in "Heute kommt kalter Regen."
constexpr unsigned kNoDeterminer = 1u;
// The mask bit of one article type. The definite article has index 1 and so the value 2, which
// leaves the value 1 to kNoDeterminer. The shift is on an unsigned 1 so that the masks can be
// joined, and inverted with ~, as unsigned numbers.
constexpr unsigned Bit(ArticleType type) {
  return 1u << IndexOf(type);
}
// The mask of just the types listed. Bit 0 is not among them, so a frame that also takes a bare
// mass noun has to add kNoDeterminer itself, as the one with kaufen does. An empty list would give
// 0, a frame that takes nothing.
constexpr unsigned Only(std::initializer_list<ArticleType> types) {
  unsigned bits = 0;
  // Joining with "or" makes a type listed twice harmless, where adding would carry into the next
  // type's bit.
  for (ArticleType type : types) bits |= Bit(type);
  return bits;
}
// Every article type, and no determiner (which only a mass noun takes).
constexpr unsigned kAny = (1u << (kArticleTypes + 1)) - 1;
// A kein after a preposition mostly reads as a double negative or an odd
// denial (ohne keinen, trotz keines); it is drawn where a plain negation is
// natural: the subject, after sein and werden, the objects of verbs.
constexpr unsigned kAnyButKein = kAny & ~Bit(ArticleType::Kein);
// Determiners a phrase about the weather takes: no one owns the weather.
constexpr unsigned kWeather = kNoDeterminer | Only({ArticleType::Definite, ArticleType::Dieser});

// The rooms of a home, which one walks through and waits before but does
// not see standing in the street.
constexpr std::string_view kRooms =
    "Zimmer,Schlafzimmer,K\x81"
    "che,Bad";
// And the flat, which is no house of its own.
constexpr std::string_view kRoomsAndFlats =
    "Zimmer,Schlafzimmer,K\x81"
    "che,Bad,Wohnung";
// And the places too wide to stand across from.
constexpr std::string_view kRoomsFlatsAndLands =
    "Zimmer,Schlafzimmer,K\x81"
    "che,Bad,Wohnung,Stadt,Dorf,Land,Stra\xE1"
    "e";
// Food and drink by the amount that lies on a table rather than stands.
constexpr std::string_view kLyingFood = "K\x84se,Fleisch,Obst,Gem\x81se,Schokolade";
// Things a book is put on.
constexpr std::string_view kSurfaces =
    "Tisch,Stuhl,Sessel,Sofa,Bett,Schrank,Teppich,Koffer,Kissen,Zeitung,Heft";
// Things a cat sits on.
constexpr std::string_view kSeats = "Tisch,Stuhl,Sessel,Sofa,Bett,Schrank,Teppich,Koffer,Kissen";
// Furniture a cat lies under.
constexpr std::string_view kFurniture = "Tisch,Stuhl,Sessel,Sofa,Bett";
// Things a lamp hangs over.
constexpr std::string_view kUnderALamp = "Tisch,Bett,Sofa,Sessel,T\x81r,Fenster,Spiegel,Schrank";
// Things a jacket hangs on, or an umbrella leans against.
constexpr std::string_view kHooks = "T\x81r,Schrank,Stuhl";
// Furniture a blanket is spread over.
constexpr std::string_view kCovered = "Tisch,Bett,Sofa,Sessel";
// Clothes worn in pairs: one wears shoes, not a shoe.
constexpr std::string_view kPairs = "Schuh,Stiefel,Socke,Handschuh";
// The seasons, each of which comes once a year.
constexpr std::string_view kSeasons = "Fr\x81hling,Sommer,Herbst,Winter";
// Things a letter is put between.
constexpr std::string_view kLeaves = "Buch,Zeitung,Heft,Kissen";
// What contradicts liking a thing.
constexpr std::string_view kDisliked = "schlecht,h\x84sslich,schmutzig,langweilig,falsch,dumm";
// The possessives: one's own, but not the town's, the train's.
constexpr unsigned kPossessive =
    Only({ArticleType::Mein, ArticleType::Dein, ArticleType::Sein, ArticleType::Ihr,
          ArticleType::Unser, ArticleType::Euer, ArticleType::FormalIhr});
// The determiners of what is no one's own.
constexpr unsigned kUnowned =
    Only({ArticleType::Definite, ArticleType::Dieser, ArticleType::Indefinite});
// And of a time the speaker lives through: mine or ours, not yours (trotz
// deines Semesters bin ich nicht müde).
constexpr unsigned kMineOrNoOnes = kUnowned | Only({ArticleType::Mein, ArticleType::Unser});

// The sentences, by case. Each was read with every noun of the kinds it
// takes: where a kind holds nouns that would not fit, the frame names the
// nouns it takes or leaves; where an adjective would contradict it, the
// adjectives it takes. No phrase begins a sentence, so no determiner or
// adjective is ever written with a capital.
// A word or role that decides a phrase's case, with what its frames share:
// the case, the phrase's role, its names and its rule, unless the rule
// names each frame's verb (the object of sehen, in + liegt).
struct Decider {
  // Decides which part of the table a frame belongs to: a draw tries a frame only on cells of this
  // case. A preposition that takes two cases therefore needs two deciders, one for each.
  Case grammaticalCase;
  // Tells how the phrase stands in the sentence, which the case alone does not: the dative after
  // helfen is an Object, after geben an IndirectObject, after mit an AfterPreposition.
  PhraseRole role;
  // Shown to the learner, so it is spelled as in German, umlauts in code page 437. Two deciders
  // may have the same word here, as the accusative and the dative in do.
  std::string_view word;
  // Identifies the deciding word in the boxes, so it must differ between any two deciders: with
  // one code for both, their recall would be mixed. Umlauts are written out (fuer, ueber) to stay
  // within ASCII, and two-way prepositions carry +acc or +dat.
  std::string_view code;
  // Left empty where the reason depends on the verb. Each frame of such a decider has to bring its
  // own reasonPrefix, or row 23 would begin with nothing.
  std::string_view rule;
};

// The frame of the words around a phrase, with what its deciding word
// gives it.
constexpr SentenceFrame Frame(const Decider& decider, SentenceFrame frame) {
  // The frame came in by value, so this fills a copy, and the call can be worked out at compile
  // time. The case, role, word and code of the decider replace whatever the frame had in these
  // fields, so setting them in a table entry has no effect.
  frame.grammaticalCase = decider.grammaticalCase;
  frame.role = decider.role;
  frame.decidingWord = decider.word;
  frame.historyCode = decider.code;
  // The one shared field a frame may set for itself. A frame of mit leaves it empty and gets "mit
  // always takes the dative"; a frame of the direct object has "the direct object of sehen" and
  // keeps it.
  if (frame.reasonPrefix.empty()) frame.reasonPrefix = decider.rule;
  return frame;
}

// Nine frames share this, so they count as one deciding word in the boxes. The verb agrees with
// the phrase, which is why the text before it differs by number: Hier wohnt der alte Mann, but
// Hier wohnen die alten Männer. Of the nine, only the frame with wohnt takes kein, and the one
// with Heute kommt takes no determiner at all.
constexpr Decider kSubject{Case::Nominative, PhraseRole::Subject, "the subject", "subject",
                           "the subject is in the nominative"};
// Has a single frame, the one with the longest list of kinds: sixteen, with no nouns or adjectives
// left out and every determiner allowed. Its kein negates the verb in English, so "Das ist kein
// alter Mann." becomes "That is not an old man." and not "That is no old man."
constexpr Decider kSein{Case::Nominative, PhraseRole::Predicate, "sein", "sein",
                        "sein is followed by the nominative"};
// Both frames take only ein and kein, so a nominative with der, dieser or a possessive is not
// asked with this word. One is about times and has no plural (Es wird ein langer Winter), the
// other is about the professions a child may take up and has both numbers.
constexpr Decider kWerden{Case::Nominative, PhraseRole::Predicate, "werden", "werden",
                          "werden is followed by the nominative"};
// Thirteen frames with different verbs share the code "object", so the learner has one memory for
// the direct object and not one for sehen and another for kaufen. The rule is empty because each
// of these frames names its verb in its own reasonPrefix; a new one must do the same.
constexpr Decider kObject{Case::Accusative, PhraseRole::Object, "the direct object", "object", {}};
// Two frames: walking through places, and running through rain or snow. In the first, rooms and
// flats come in the singular only and nothing closed is walked through; the second has no plural,
// and takes the weather's determiners, which include none: Wir laufen durch kalten Regen.
constexpr Decider kDurch{Case::Accusative, PhraseRole::AfterPreposition, "durch", "durch",
                         "durch always takes the accusative"};
// The word has its ü as one byte of code page 437, while the history code is plain "fuer". No
// split is needed in the literal, since the r after the escape is not a hex digit. Its one frame
// gives a present to a person or an animal, in either number.
constexpr Decider kFuer{Case::Accusative, PhraseRole::AfterPreposition, "f\x81r", "fuer",
                        "f\x81r always takes the accusative"};
// Must not be confused with gegenüber further down, which is a word of its own with the dative.
// The one frame plays against persons, one or several: gegen den alten Mann, gegen die alten
// Männer.
constexpr Decider kGegen{Case::Accusative, PhraseRole::AfterPreposition, "gegen", "gegen",
                         "gegen always takes the accusative"};
// Three frames, each with a narrow set of determiners: leaving the house without clothing takes
// mein and ein, going without a person or animal takes neither ein nor kein, and bread without
// butter takes der, dieser or no determiner. So ohne is not asked with kein, and with no
// determiner only in the sentence about bread.
constexpr Decider kOhne{Case::Accusative, PhraseRole::AfterPreposition, "ohne", "ohne",
                        "ohne always takes the accusative"};
// Comes only in "Es geht um", where the phrase is what something is about. That suits ten kinds of
// noun in both numbers without a list of exceptions, so this word can hold any accusative cell of
// those nouns except one with kein or with no determiner a noun would not allow.
constexpr Decider kUm{Case::Accusative, PhraseRole::AfterPreposition, "um", "um",
                      "um always takes the accusative"};
// Three frames, with gehen, fahren and legt, in the singular only. Each lists "das" as a
// contraction, because in das becomes ins and leaves no article to type. A definite neuter is
// therefore not asked here, while in den Koffer and in die Tasche are; dieses and the possessives
// stay possible in the neuter.
constexpr Decider kInAcc{Case::Accusative, PhraseRole::AfterPreposition, "in", "in+acc", {}};
// Its two frames mirror those of the dative auf: legt here and liegt there use the same list of
// surfaces, setzt here and sitzt there the same list of seats. A learner thus meets auf den Tisch
// and auf dem Tisch with the same nouns, and only the verb tells the case. Keep the lists shared
// when changing one.
constexpr Decider kAufAcc{Case::Accusative, PhraseRole::AfterPreposition, "auf", "auf+acc", {}};
// The bicycle is put behind a building: hinter das alte Haus. The nouns are those of the dative
// frame, buildings and institutions without rooms and flats. No contraction is listed, so the
// definite neuter can be asked in full here, unlike with in or an.
constexpr Decider kHinterAcc{
    Case::Accusative, PhraseRole::AfterPreposition, "hinter", "hinter+acc", {}};
// Two frames, both in the singular and the plural: a key put next to a thing, a child sitting down
// next to a person. The dative has the same pair with liegt and sitzt. Of the accusative two-way
// prepositions, this is the one that can be asked in both numbers.
constexpr Decider kNebenAcc{
    Case::Accusative, PhraseRole::AfterPreposition, "neben", "neben+acc", {}};
// The cat lies down under a piece of furniture. The reflexive "legt sich" is the movement that
// asks for the accusative; without it, "liegt unter" belongs to kUnterDat. Both use kFurniture, in
// the singular.
constexpr Decider kUnterAcc{
    Case::Accusative, PhraseRole::AfterPreposition, "unter", "unter+acc", {}};
// The word is split after its first byte because b and e are hex digits: "\x81ber" in one piece
// would be read as a longer escape. The single frame spreads a blanket, and so takes four pieces
// of furniture, fewer than the lamp in the dative frame hangs over.
constexpr Decider kUeberAcc{Case::Accusative,
                            PhraseRole::AfterPreposition,
                            "\x81"
                            "ber",
                            "ueber+acc",
                            {}};
// An umbrella is leaned against a door, a cupboard or a chair. Contraction "das" stands for ans,
// so a definite neuter is not drawn; of the nouns in kHooks none is neuter, so the entry matters
// once such a noun is added to that list.
constexpr Decider kAnAcc{Case::Accusative, PhraseRole::AfterPreposition, "an", "an+acc", {}};
// The car is parked in front of a building: vor den alten Turm. The dative frame has the car
// standing there, with the same nouns, so stellt and steht make the whole difference. Rooms and
// flats are left out of both.
constexpr Decider kVorAcc{Case::Accusative, PhraseRole::AfterPreposition, "vor", "vor+acc", {}};
// Between needs two or more, so its two frames have only the plural. Their singular texts are
// empty, and singular must stay false in them, or a sentence without words around the phrase could
// be drawn. It follows that this decider only ever asks the plural column of the tables.
constexpr Decider kZwischenAcc{
    Case::Accusative, PhraseRole::AfterPreposition, "zwischen", "zwischen+acc", {}};
constexpr Decider kHelfen{Case::Dative, PhraseRole::Object, "helfen", "helfen",
                          "helfen takes the dative"};
// Like helfen, a verb whose single object is in the dative, so the role is Object and not
// IndirectObject. Only persons are thanked, in either number, and kein is left out: Wir danken der
// netten Lehrerin, but not keiner.
constexpr Decider kDanken{Case::Dative, PhraseRole::Object, "danken", "danken",
                          "danken takes the dative"};
// The owner is in the dative and the car is the subject, so "gehört" stays the same for one owner
// or several: Das Auto gehört dem alten Mann, den alten Männern. The ö needs no split in the
// literal, as the r after it is not a hex digit.
constexpr Decider kGehoeren{Case::Dative, PhraseRole::Object, "geh\x94ren", "gehoeren",
                            "geh\x94ren takes the dative"};
// Besides persons and animals, it takes vehicles, which the other dative verbs do not: Wir folgen
// dem roten Auto. Kein is left out. The subject is wir, so both numbers have the same German
// before the phrase.
constexpr Decider kFolgen{Case::Dative, PhraseRole::Object, "folgen", "folgen",
                          "folgen takes the dative"};
// The English turns the sentence round: the dative phrase becomes the subject, so it is the
// English that changes with the number, "{} likes the song." and "{} like the song.", while the
// German verb stays. The frames with "Mir gefällt" are not under this word; their phrase is what
// is liked, a nominative subject.
constexpr Decider kGefallen{Case::Dative, PhraseRole::Object, "gefallen", "gefallen",
                            "gefallen takes the dative"};
// Three frames, with geben, zeigen and schenken, each naming its verb in its reasonPrefix. The
// direct object follows the phrase as fixed text (das Geld, den Weg, ein Buch), so the sentence
// shows both cases while only the dative is asked. Of the three, geben alone takes kein.
constexpr Decider kIndirect{
    Case::Dative, PhraseRole::IndirectObject, "the indirect object", "indirect", {}};
// Two frames, both in the singular: children coming out of a place, and drinking out of a glass, a
// cup or a bottle. The second narrows the kinds to those three nouns, since most things are
// nothing to drink from.
constexpr Decider kAus{Case::Dative, PhraseRole::AfterPreposition, "aus", "aus",
                       "aus always takes the dative"};
// Both frames list "dem" as a contraction, since bei dem becomes beim. For persons this leaves der
// with a feminine and den with a plural. In the weather frame the nouns are Wetter, Regen and
// Schnee, none of them feminine, so the definite article drops out altogether and dieser or no
// determiner remains: bei diesem kalten Wetter.
constexpr Decider kBei{Case::Dative, PhraseRole::AfterPreposition, "bei", "bei",
                       "bei always takes the dative"};
// Has six frames, more than any other preposition here. Some come in pairs that split the nouns:
// one travels with the train but with one's own bicycle, and wears a coat but shoes in the plural.
// Mit merges with no article, so the definite masculine and neuter dative, dem, can be asked here,
// which bei, von, zu and the dative in cannot offer.
constexpr Decider kMit{Case::Dative, PhraseRole::AfterPreposition, "mit", "mit",
                       "mit always takes the dative"};
// The phrase follows the first word of the sentence, so even here no determiner needs a capital:
// Nach dem langen Winter ist alles anders. Takes times in both numbers, except Minute, and of the
// possessives only mein and unser.
constexpr Decider kNach{Case::Dative, PhraseRole::AfterPreposition, "nach", "nach",
                        "nach always takes the dative"};
// Two frames with the same German and English around the phrase. They differ in what they take:
// the first any listed point in time with der or dieser, the second only Urlaub and Semester with
// mein or unser. Joined into one, they would also draw "seit meinem Winter".
constexpr Decider kSeit{Case::Dative, PhraseRole::AfterPreposition, "seit", "seit",
                        "seit always takes the dative"};
// Von dem becomes vom, so "dem" is listed and a definite masculine or neuter is not drawn. What is
// left with the definite article is der for a feminine and den for a plural: ein Brief von der
// alten Frau, von den alten Frauen.
constexpr Decider kVon{Case::Dative, PhraseRole::AfterPreposition, "von", "von",
                       "von always takes the dative"};
// Merges with two forms, zum and zur, so with the definite article nothing in the singular is
// left: "dem" covers the masculine and neuter, "der" the feminine. Only the plural den remains, as
// in zu den alten Freunden. The other determiners are asked in every gender: zu meiner alten
// Lehrerin.
constexpr Decider kZu{Case::Dative, PhraseRole::AfterPreposition, "zu", "zu",
                      "zu always takes the dative"};
// Both the word and the rule are split after the ü, as the b after it is a hex digit. Two frames:
// sitting opposite a person, in either number, and a hotel opposite a building or place, in the
// singular. The second leaves out rooms, flats and places such as Stadt or Straße.
constexpr Decider kGegenueber{Case::Dative, PhraseRole::AfterPreposition,
                              "gegen\x81"
                              "ber",
                              "gegenueber",
                              "gegen\x81"
                              "ber always takes the dative"};
// The same word as kInAcc but another code, so that a learner who knows in die Stadt is still
// asked in der Stadt. Its three frames, with sind, wohnen and liegt, list "dem", as in dem becomes
// im. With the definite article only a feminine is left, since none of them has a plural.
constexpr Decider kInDat{Case::Dative, PhraseRole::AfterPreposition, "in", "in+dat", {}};
// Pairs with kAufAcc: the book lies and the cat sits where the accusative frames put them. No
// contraction is listed, so dem is typed in full for the masculine and the neuter: auf dem alten
// Tisch, auf dem alten Sofa.
constexpr Decider kAufDat{Case::Dative, PhraseRole::AfterPreposition, "auf", "auf+dat", {}};
// The garden lies behind a building, so nothing moves and the dative follows. The nouns are the
// same as in the accusative frame with the bicycle; a building added to the vocabulary becomes
// open to both unless it is named in kRoomsAndFlats.
constexpr Decider kHinterDat{
    Case::Dative, PhraseRole::AfterPreposition, "hinter", "hinter+dat", {}};
// The key lying next to a thing and the child sitting next to a person, in both numbers. The
// plural makes this one of the two-way prepositions that ask for the dative plural den with its
// ending en: neben den alten Büchern.
constexpr Decider kNebenDat{Case::Dative, PhraseRole::AfterPreposition, "neben", "neben+dat", {}};
// The cat again, now lying still. Its sentence differs from the accusative one by "liegt" for
// "legt sich", and the reasonPrefix, "unter + liegt (where something is)", points at just that
// word in row 23.
constexpr Decider kUnterDat{Case::Dative, PhraseRole::AfterPreposition, "unter", "unter+dat", {}};
// Split after the ü like kUeberAcc, and told apart from it by the code. The lamp hangs over more
// than a blanket covers, among it a door, a window and a mirror, so the two sentences have
// different noun lists and the neuter Fenster comes only here.
constexpr Decider kUeberDat{Case::Dative,
                            PhraseRole::AfterPreposition,
                            "\x81"
                            "ber",
                            "ueber+dat",
                            {}};
// The jacket hangs on the same door, cupboard or chair that the umbrella leans against. "dem" is
// listed because an dem becomes am. Schrank and Stuhl are masculine, so with the definite article
// only the door is left: an der alten Tür.
constexpr Decider kAnDat{Case::Dative, PhraseRole::AfterPreposition, "an", "an+dat", {}};
// The car standing where kVorAcc parks it. Vor dem stays two words here, with no contraction
// listed, so the definite article can be asked for any gender in the singular: vor dem alten Haus,
// vor der alten Kirche.
constexpr Decider kVorDat{Case::Dative, PhraseRole::AfterPreposition, "vor", "vor+dat", {}};
// Plural only, like its accusative twin, with the same persons and the same nouns for the letter.
// The article types then show the contrast plainly: zwischen die Bücher where the letter is put,
// zwischen den Büchern where it lies.
constexpr Decider kZwischenDat{
    Case::Dative, PhraseRole::AfterPreposition, "zwischen", "zwischen+dat", {}};
// Two frames: bad or cold weather, and a person who is ill, small, old or young. The adjective
// lists make the phrase a reason to stay at home; without them the words could give "wegen des
// schönen Wetters". The weather has no plural, while persons have both numbers.
constexpr Decider kWegen{Case::Genitive, PhraseRole::AfterPreposition, "wegen", "wegen",
                         "wegen takes the genitive"};
// The adjectives work the other way round in its two frames: the weather must be bad or cold for
// the walk to happen in spite of it, and the time long or hard for not being tired to be a
// surprise. As these lists are short, adding a time or weather noun gives few new phrases.
constexpr Decider kTrotz{Case::Genitive, PhraseRole::AfterPreposition, "trotz", "trotz",
                         "trotz takes the genitive"};
// The word is lower case and the sentence starts with its capital, so the two texts are kept
// apart. The phrase is a time one can read through, so Minute and Zeit are left out; mein and
// unser are the only possessives: Während unseres langen Urlaubs.
constexpr Decider kWaehrend{Case::Genitive, PhraseRole::AfterPreposition, "w\x84hrend", "waehrend",
                            "w\x84hrend takes the genitive"};
// Its frame takes persons in both numbers and any adjective, so it is the genitive preposition
// here with the fewest limits on its words. In the singular a masculine or neuter noun changes
// too: statt des alten Mannes. The noun is given to the learner, who types only the article and
// the ending.
constexpr Decider kStatt{Case::Genitive, PhraseRole::AfterPreposition, "statt", "statt",
                         "statt takes the genitive"};
// No word decides this case but the place after another noun, so the name describes that place and
// the code is "noun+gen". Seven frames share it, each with a question such as "wessen Auto?" in
// its reasonPrefix. Kein is taken by the one with Meinung alone, and that one takes nothing else,
// as its English drops the opinion: "{} thinks so."
constexpr Decider kNounGen{
    Case::Genitive, PhraseRole::GenitiveAttribute, "a noun after a noun", "noun+gen", {}};

// Entries name their fields in the order SentenceFrame declares them, as C++ demands, so a
// reasonPrefix comes before the texts. An entry that lacks a number leaves that number's German
// empty and must set singular or plural to false. Keep the cases together and in order, as the
// header promises. The position of an entry is its index in a question and in the draw's cache,
// while the boxes go by historyCode, so several entries may share one memory.
constexpr SentenceFrame kFrames[] = {
    // Nominative: the subject, and after sein and werden.
    Frame(kSubject, {.before = {"Hier wohnt ", "Hier wohnen "},
                     .after = {".", "."},
                     .english = {"{} lives here.", "{} live here."},
                     .kinds = "person",
                     .determiners = kAny}),
    Frame(kSubject, {.before = {"Hier ist ", "Hier sind "},
                     .after = {".", "."},
                     .english = {"Here is {}.", "Here are {}."},
                     .kinds = "animal,thing,clothing,vehicle,food,text,furniture,drink",
                     .determiners = kAnyButKein}),
    Frame(kSubject, {.before = {"Jetzt ist ", "Jetzt sind "},
                     .after = {" vorbei.", " vorbei."},
                     .english = {"{} is over now.", "{} are over now."},
                     .kinds = "time",
                     .notNouns = "Minute",
                     .onlyInSingular = kSeasons,
                     .determiners = kAnyButKein & ~Bit(ArticleType::Indefinite)}),
    Frame(kSubject, {.before = {"Auf dem Tisch steht ", ""},
                     .after = {".", ""},
                     .english = {"{} is on the table.", ""},
                     .kinds = "substance",
                     .notNouns = kLyingFood,
                     .determiners = kAnyButKein,
                     .plural = false}),
    Frame(kSubject, {.before = {"Auf dem Tisch liegt ", ""},
                     .after = {".", ""},
                     .english = {"{} is on the table.", "{} are on the table."},
                     .kinds = "substance",
                     .onlyNouns = kLyingFood,
                     .determiners = kAnyButKein,
                     .plural = false}),
    Frame(kSubject, {.before = {"Heute kommt ", ""},
                     .after = {".", ""},
                     .english = {"{} is coming today.", ""},
                     .kinds = "weather",
                     .onlyAdjectives = "kalt,warm,frisch",
                     .determiners = kNoDeterminer,
                     .plural = false}),
    Frame(kSubject,
          {.before = {"Mir gef\x84llt ", "Mir gefallen "},
           .after = {".", "."},
           .english = {"I like {}.", "I like {}."},
           .kinds = "thing,clothing,vehicle,building,place,text,furniture,institution,room",
           .notAdjectives = kDisliked,
           .determiners = kAnyButKein & ~Bit(ArticleType::Indefinite)}),
    // Mir gefällt ein warmes T-Shirt reads as half a thought; warme T-Shirts
    // are liked as a sort.
    Frame(kSubject,
          {.before = {"", "Mir gefallen "},
           .after = {"", "."},
           .english = {"", "I like {}."},
           .kinds = "thing,clothing,vehicle,building,place,text,furniture,institution,room",
           .notAdjectives = kDisliked,
           .determiners = Only({ArticleType::Indefinite}),
           .singular = false}),
    Frame(kSubject, {.before = {"Ganz in der N\x84he liegt ", "Ganz in der N\x84he liegen "},
                     .after = {".", "."},
                     .english = {"{} is close by.", "{} are close by."},
                     .kinds = "building,place,institution",
                     .notNouns = "Land",
                     .determiners = kMineOrNoOnes}),
    Frame(kSein, {.before = {"Das ist ", "Das sind "},
                  .after = {".", "."},
                  .english = {"That is {}.", "Those are {}."},
                  .englishWithKein = {"That is not {}.", "Those are not {}."},
                  .kinds = "person,animal,thing,clothing,vehicle,food,substance,weather,building,"
                           "place,time,text,furniture,drink,institution,room",
                  .determiners = kAny}),
    Frame(kWerden, {.before = {"Es wird ", ""},
                    .after = {".", ""},
                    .english = {"It is going to be {}.", ""},
                    .englishWithKein = {"It is not going to be {}.", ""},
                    .kinds = "time",
                    .notNouns = "Minute,Stunde,Zeit,Morgen",
                    .determiners = Only({ArticleType::Indefinite, ArticleType::Kein}),
                    .plural = false}),
    Frame(kWerden,
          {.before = {"Das Kind wird ", "Die Kinder werden "},
           .after = {".", "."},
           .english = {"The child is going to be {}.", "The children are going to be {}."},
           .englishWithKein = {"The child is not going to be {}.",
                               "The children are not going to be {}."},
           .kinds = "person",
           .onlyNouns = "Lehrer,Arzt,Koch,Kellner,Verk\x84"
                        "ufer,Fahrer,S\x84"
                        "nger,Polizist,"
                        "Journalist,Bauer,Chef",
           .onlyAdjectives = "gut,toll,ber\x81hmt,bekannt,reich,flei\xE1ig,nett,freundlich,ehrlich",
           .determiners = Only({ArticleType::Indefinite, ArticleType::Kein})}),

    // Accusative: the direct objects of verbs, and the prepositions that
    // always take it.
    Frame(kObject, {.reasonPrefix = "the direct object of sehen",
                    .before = {"Ich sehe ", "Ich sehe "},
                    .after = {".", "."},
                    .english = {"I see {}.", "I see {}."},
                    .englishWithKein = {"I do not see {}.", "I do not see any {}."},
                    .kinds = "person,animal,thing,clothing,vehicle,food,building,place,furniture,"
                             "drink,institution,room",
                    .notNouns = "Land",
                    .determiners = kAny}),
    Frame(kObject, {.reasonPrefix = "the direct object of kennen",
                    .before = {"Ich kenne ", "Ich kenne "},
                    .after = {".", "."},
                    .english = {"I know {}.", "I know {}."},
                    .kinds = "person,animal,building,place,text,institution",
                    .notNouns = kRooms,
                    .determiners = kAny}),
    Frame(kObject,
          {.reasonPrefix = "the direct object of kaufen",
           .before = {"Wir kaufen ", "Wir kaufen "},
           .after = {".", "."},
           .english = {"We are buying {}.", "We are buying {}."},
           .englishWithKein = {"We are not buying {}.", "We are not buying any {}."},
           .kinds = "thing,clothing,vehicle,food,substance,furniture,drink",
           .onlyInPlural = kPairs,
           .notAdjectives = kDisliked,
           .determiners = kNoDeterminer | Only({ArticleType::Definite, ArticleType::Dieser,
                                                ArticleType::Indefinite, ArticleType::Kein})}),
    Frame(kObject, {.reasonPrefix = "the direct object of brauchen",
                    .before = {"Ich brauche ", "Ich brauche "},
                    .after = {".", "."},
                    .english = {"I need {}.", "I need {}."},
                    .englishWithKein = {"I do not need {}.", "I do not need any {}."},
                    .kinds = "thing,clothing,vehicle,food,substance,furniture,drink",
                    .onlyInPlural = kPairs,
                    .notAdjectives = kDisliked,
                    .determiners = kAny}),
    // One needs a break or an answer, but not one's own; and time as one
    // spends it, not a winter.
    Frame(kObject, {.reasonPrefix = "the direct object of brauchen",
                    .before = {"Ich brauche ", "Ich brauche "},
                    .after = {".", "."},
                    .english = {"I need {}.", "I need {}."},
                    .englishWithKein = {"I do not need {}.", "I do not need any {}."},
                    .kinds = "time",
                    .onlyNouns = "Zeit,Stunde,Minute,Woche,Urlaub",
                    .onlyAdjectives = "ruhig",
                    .determiners = Only({ArticleType::Definite, ArticleType::Dieser,
                                         ArticleType::Indefinite, ArticleType::Kein}),
                    .plural = false}),
    Frame(kObject, {.reasonPrefix = "the direct object of brauchen",
                    .before = {"Ich brauche ", "Ich brauche "},
                    .after = {".", "."},
                    .english = {"I need {}.", "I need {}."},
                    .englishWithKein = {"I do not need {}.", "I do not need any {}."},
                    .kinds = "text",
                    .onlyAdjectives = "gut,neu,lang,kurz,richtig,einfach",
                    .determiners = Only({ArticleType::Definite, ArticleType::Dieser,
                                         ArticleType::Indefinite, ArticleType::Kein})}),
    Frame(
        kObject,
        {.reasonPrefix = "the direct object of suchen",
         .before = {"Wir suchen ", "Wir suchen "},
         .after = {".", "."},
         .english = {"We are looking for {}.", "We are looking for {}."},
         .kinds = "person,animal,thing,clothing,vehicle,building,place,furniture,institution,room",
         .notNouns = "Land",
         .determiners = kAnyButKein}),
    Frame(kObject, {.reasonPrefix = "the direct object of haben",
                    .before = {"Er hat ", "Er hat "},
                    .after = {".", "."},
                    .english = {"He has {}.", "He has {}."},
                    .kinds = "animal,thing,clothing,vehicle,furniture",
                    .onlyInPlural = kPairs,
                    .determiners = kAny}),
    // One wears one coat, and shoes by the pair.
    Frame(kObject, {.reasonPrefix = "the direct object of tragen",
                    .before = {"Sie tr\x84gt ", ""},
                    .after = {".", ""},
                    .english = {"She is wearing {}.", ""},
                    .englishWithKein = {"She is not wearing {}.", ""},
                    .kinds = "clothing",
                    .notNouns = kPairs,
                    .determiners = kAny,
                    .plural = false}),
    Frame(kObject, {.reasonPrefix = "the direct object of tragen",
                    .before = {"", "Sie tr\x84gt "},
                    .after = {"", "."},
                    .english = {"", "She is wearing {}."},
                    .englishWithKein = {"", "She is not wearing any {}."},
                    .kinds = "clothing",
                    .onlyNouns = kPairs,
                    .determiners = kAny,
                    .singular = false}),
    Frame(kObject, {.reasonPrefix = "the direct object of nehmen",
                    .before = {"Wir nehmen ", "Wir nehmen "},
                    .after = {".", "."},
                    .english = {"We will take {}.", "We will take {}."},
                    .kinds = "food,substance,drink",
                    .determiners = kAnyButKein}),
    Frame(kObject, {.reasonPrefix = "the direct object of fragen",
                    .before = {"Ich frage ", "Ich frage "},
                    .after = {".", "."},
                    .english = {"I am asking {}.", "I am asking {}."},
                    .kinds = "person",
                    .determiners = kAnyButKein}),
    Frame(kObject, {.reasonPrefix = "the direct object of besuchen",
                    .before = {"Wir besuchen ", "Wir besuchen "},
                    .after = {".", "."},
                    .english = {"We are visiting {}.", "We are visiting {}."},
                    .kinds = "person",
                    .determiners = kAnyButKein}),
    Frame(kDurch, {.before = {"Wir gehen durch ", "Wir gehen durch "},
                   .after = {".", "."},
                   .english = {"We are walking through {}.", "We are walking through {}."},
                   .kinds = "building,place,institution,room",
                   .notNouns = "Land,B\x81ro,Turm",
                   .onlyInSingular = kRoomsAndFlats,
                   .notAdjectives = "geschlossen",
                   .determiners = kAnyButKein}),
    Frame(kDurch, {.before = {"Wir laufen durch ", ""},
                   .after = {".", ""},
                   .english = {"We are running through {}.", ""},
                   .kinds = "weather",
                   .onlyNouns = "Regen,Schnee",
                   .onlyAdjectives = "kalt,warm,frisch",
                   .determiners = kWeather,
                   .plural = false}),
    Frame(kFuer, {.before = {"Das Geschenk ist f\x81r ", "Das Geschenk ist f\x81r "},
                  .after = {".", "."},
                  .english = {"The present is for {}.", "The present is for {}."},
                  .kinds = "person,animal",
                  .determiners = kAnyButKein}),
    Frame(kGegen, {.before = {"Wir spielen gegen ", "Wir spielen gegen "},
                   .after = {".", "."},
                   .english = {"We are playing against {}.", "We are playing against {}."},
                   .kinds = "person",
                   .determiners = kAnyButKein}),
    Frame(kOhne, {.before = {"Ich gehe nie ohne ", "Ich gehe nie ohne "},
                  .after = {" aus dem Haus.", " aus dem Haus."},
                  .english = {"I never leave the house without {}.",
                              "I never leave the house without {}."},
                  .kinds = "clothing",
                  .onlyNouns = "Jacke,Mantel,Pullover,Hut,M\x81tze,Schal,Schuh,Stiefel,Handschuh",
                  .onlyInPlural = kPairs,
                  .notAdjectives = "nass,schmutzig",
                  .determiners = Only({ArticleType::Mein, ArticleType::Indefinite})}),
    Frame(kOhne, {.before = {"Wir fahren nicht ohne ", "Wir fahren nicht ohne "},
                  .after = {".", "."},
                  .english = {"We are not going without {}.", "We are not going without {}."},
                  .kinds = "person,animal",
                  .determiners = kAnyButKein & ~Bit(ArticleType::Indefinite)}),
    Frame(kOhne, {.before = {"Ich esse das Brot ohne ", ""},
                  .after = {".", ""},
                  .english = {"I eat the bread without {}.", ""},
                  .kinds = "substance",
                  .onlyNouns = "Butter,K\x84se,Honig,Marmelade,Schokolade",
                  .notAdjectives = "warm,hei\xE1,kalt,schlecht",
                  .determiners = kNoDeterminer | Only({ArticleType::Definite, ArticleType::Dieser}),
                  .plural = false}),
    Frame(kUm,
          {.before = {"Es geht um ", "Es geht um "},
           .after = {".", "."},
           .english = {"It is about {}.", "It is about {}."},
           .kinds = "person,animal,thing,vehicle,building,place,text,furniture,institution,room",
           .determiners = kAnyButKein}),
    // Accusative after a two-way preposition: where something goes.
    Frame(kInAcc, {.reasonPrefix = "in + gehen (where something goes)",
                   .before = {"Wir gehen in ", ""},
                   .after = {".", ""},
                   .english = {"We are going into {}.", ""},
                   .kinds = "building,place,institution,room",
                   .notNouns = "Stra\xE1"
                               "e",
                   .notAdjectives = "geschlossen",
                   .determiners = kAnyButKein,
                   .contractions = "das",
                   .plural = false}),
    Frame(kInAcc, {.reasonPrefix = "in + fahren (where something goes)",
                   .before = {"Wir fahren in ", ""},
                   .after = {".", ""},
                   .english = {"We are going to {}.", ""},
                   .kinds = "place",
                   .onlyNouns = "Stadt,Dorf,Land",
                   .notAdjectives = "deutsch",
                   .determiners = kUnowned | Bit(ArticleType::Unser),
                   .contractions = "das",
                   .plural = false}),
    Frame(kInAcc, {.reasonPrefix = "in + legt (where something goes)",
                   .before = {"Sie legt den Schl\x81ssel in ", ""},
                   .after = {".", ""},
                   .english = {"She puts the key into {}.", ""},
                   .kinds = "thing,furniture",
                   .onlyNouns = "Tasche,Koffer,Schrank",
                   .determiners = kAnyButKein,
                   .contractions = "das",
                   .plural = false}),
    Frame(kAufAcc, {.reasonPrefix = "auf + legt (where something goes)",
                    .before = {"Sie legt das Buch auf ", ""},
                    .after = {".", ""},
                    .english = {"She puts the book on {}.", ""},
                    .kinds = "thing,furniture",
                    .onlyNouns = kSurfaces,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kAufAcc, {.reasonPrefix = "auf + setzt (where something goes)",
                    .before = {"Er setzt die Katze auf ", ""},
                    .after = {".", ""},
                    .english = {"He puts the cat on {}.", ""},
                    .kinds = "thing,furniture",
                    .onlyNouns = kSeats,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kHinterAcc, {.reasonPrefix = "hinter + stellt (where something goes)",
                       .before = {"Er stellt das Fahrrad hinter ", ""},
                       .after = {".", ""},
                       .english = {"He puts the bicycle behind {}.", ""},
                       .kinds = "building,institution",
                       .notNouns = kRoomsAndFlats,
                       .determiners = kAnyButKein,
                       .plural = false}),
    Frame(kNebenAcc,
          {.reasonPrefix = "neben + legt (where something goes)",
           .before = {"Sie legt den Schl\x81ssel neben ", "Sie legt den Schl\x81ssel neben "},
           .after = {".", "."},
           .english = {"She puts the key next to {}.", "She puts the key next to {}."},
           .kinds = "thing,furniture",
           .determiners = kAnyButKein}),
    Frame(kNebenAcc,
          {.reasonPrefix = "neben + setzt (where something goes)",
           .before = {"Das Kind setzt sich neben ", "Das Kind setzt sich neben "},
           .after = {".", "."},
           .english = {"The child sits down next to {}.", "The child sits down next to {}."},
           .kinds = "person",
           .determiners = kAnyButKein}),
    Frame(kUnterAcc, {.reasonPrefix = "unter + legt (where something goes)",
                      .before = {"Die Katze legt sich unter ", ""},
                      .after = {".", ""},
                      .english = {"The cat lies down under {}.", ""},
                      .kinds = "thing,furniture",
                      .onlyNouns = kFurniture,
                      .determiners = kAnyButKein,
                      .plural = false}),
    Frame(kUeberAcc, {.reasonPrefix = "\x81"
                                      "ber + legt (where something goes)",
                      .before = {"Sie legt die Decke \x81"
                                 "ber ",
                                 ""},
                      .after = {".", ""},
                      .english = {"She spreads the blanket over {}.", ""},
                      .kinds = "furniture",
                      .onlyNouns = kCovered,
                      .determiners = kAnyButKein,
                      .plural = false}),
    Frame(kAnAcc, {.reasonPrefix = "an + lehnt (where something goes)",
                   .before = {"Er lehnt den Regenschirm an ", ""},
                   .after = {".", ""},
                   .english = {"He leans the umbrella against {}.", ""},
                   .kinds = "thing,furniture",
                   .onlyNouns = kHooks,
                   .determiners = kAnyButKein,
                   .contractions = "das",
                   .plural = false}),
    Frame(kVorAcc, {.reasonPrefix = "vor + stellt (where something goes)",
                    .before = {"Er stellt das Auto vor ", ""},
                    .after = {".", ""},
                    .english = {"He parks the car in front of {}.", ""},
                    .kinds = "building,institution",
                    .notNouns = kRoomsAndFlats,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kZwischenAcc, {.reasonPrefix = "zwischen + setzt (where something goes)",
                         .before = {"", "Das Kind setzt sich zwischen "},
                         .after = {"", "."},
                         .english = {"", "The child sits down between {}."},
                         .kinds = "person",
                         .determiners = kAnyButKein,
                         .singular = false}),
    Frame(kZwischenAcc, {.reasonPrefix = "zwischen + legt (where something goes)",
                         .before = {"", "Sie legt den Brief zwischen "},
                         .after = {"", "."},
                         .english = {"", "She puts the letter between {}."},
                         .kinds = "thing,furniture",
                         .onlyNouns = kLeaves,
                         .determiners = kAnyButKein,
                         .singular = false}),

    // Dative: the objects of the verbs that take it, the indirect object,
    // and the prepositions that always take it.
    Frame(kHelfen, {.before = {"Ich helfe ", "Ich helfe "},
                    .after = {".", "."},
                    .english = {"I help {}.", "I help {}."},
                    .kinds = "person,animal",
                    .determiners = kAny}),
    Frame(kDanken, {.before = {"Wir danken ", "Wir danken "},
                    .after = {".", "."},
                    .english = {"We thank {}.", "We thank {}."},
                    .kinds = "person",
                    .determiners = kAnyButKein}),
    Frame(kGehoeren, {.before = {"Das Auto geh\x94rt ", "Das Auto geh\x94rt "},
                      .after = {".", "."},
                      .english = {"The car belongs to {}.", "The car belongs to {}."},
                      .kinds = "person",
                      .determiners = kAny}),
    Frame(kFolgen, {.before = {"Wir folgen ", "Wir folgen "},
                    .after = {".", "."},
                    .english = {"We are following {}.", "We are following {}."},
                    .kinds = "person,animal,vehicle",
                    .determiners = kAnyButKein}),
    Frame(kGefallen, {.before = {"Das Lied gef\x84llt ", "Das Lied gef\x84llt "},
                      .after = {".", "."},
                      .english = {"{} likes the song.", "{} like the song."},
                      .kinds = "person",
                      .determiners = kAny}),
    Frame(kIndirect, {.reasonPrefix = "the indirect object of geben",
                      .before = {"Ich gebe ", "Ich gebe "},
                      .after = {" das Geld.", " das Geld."},
                      .english = {"I give {} the money.", "I give {} the money."},
                      .kinds = "person",
                      .determiners = kAny}),
    Frame(kIndirect, {.reasonPrefix = "the indirect object of zeigen",
                      .before = {"Ich zeige ", "Ich zeige "},
                      .after = {" den Weg.", " den Weg."},
                      .english = {"I show {} the way.", "I show {} the way."},
                      .kinds = "person",
                      .determiners = kAnyButKein}),
    Frame(kIndirect, {.reasonPrefix = "the indirect object of schenken",
                      .before = {"Wir schenken ", "Wir schenken "},
                      .after = {" ein Buch.", " ein Buch."},
                      .english = {"We give {} a book.", "We give {} a book."},
                      .kinds = "person",
                      .determiners = kAnyButKein}),
    Frame(kAus, {.before = {"Die Kinder kommen aus ", ""},
                 .after = {".", ""},
                 .english = {"The children are coming from {}.", ""},
                 .kinds = "building,place,institution,room",
                 .notNouns = "Land",
                 .determiners = kAnyButKein,
                 .plural = false}),
    Frame(kAus, {.before = {"Er trinkt aus ", ""},
                 .after = {".", ""},
                 .english = {"He drinks out of {}.", ""},
                 .kinds = "thing,furniture",
                 .onlyNouns = "Glas,Tasse,Flasche",
                 .determiners = kAnyButKein,
                 .plural = false}),
    Frame(kBei, {.before = {"Ich wohne bei ", "Ich wohne bei "},
                 .after = {".", "."},
                 .english = {"I am staying with {}.", "I am staying with {}."},
                 .kinds = "person",
                 .determiners = kAnyButKein,
                 .contractions = "dem"}),
    Frame(kBei, {.before = {"Wir gehen bei ", ""},
                 .after = {" spazieren.", ""},
                 .english = {"We go for a walk in {}.", ""},
                 .kinds = "weather",
                 .onlyNouns = "Wetter,Regen,Schnee",
                 .determiners = kWeather,
                 .contractions = "dem",
                 .plural = false}),
    Frame(kMit, {.before = {"Ich spreche mit ", "Ich spreche mit "},
                 .after = {".", "."},
                 .english = {"I am talking to {}.", "I am talking to {}."},
                 .kinds = "person,animal",
                 .determiners = kAnyButKein}),
    // One rides a bicycle rather than travels by it, and owns no tram.
    Frame(kMit, {.before = {"Wir reisen mit ", ""},
                 .after = {".", ""},
                 .english = {"We are taking {}.", ""},
                 .kinds = "vehicle",
                 .notNouns = "Fahrrad,Motorrad",
                 .determiners = kUnowned,
                 .plural = false}),
    Frame(kMit, {.before = {"Wir reisen mit ", ""},
                 .after = {".", ""},
                 .english = {"We are taking {}.", ""},
                 .kinds = "vehicle",
                 .onlyNouns = "Auto,Fahrrad,Motorrad,Boot",
                 .determiners = kPossessive,
                 .plural = false}),
    Frame(kMit, {.before = {"Wir kochen mit ", ""},
                 .after = {".", ""},
                 .english = {"We cook with {}.", "We cook with {}."},
                 .kinds = "substance",
                 .onlyNouns = "Wasser,Milch,Butter,Sahne,K\x84se,Fleisch,Gem\x81se",
                 .notAdjectives = "schlecht",
                 .determiners = kAnyButKein,
                 .plural = false}),
    Frame(kMit, {.before = {"Er kommt mit ", ""},
                 .after = {" zur Arbeit.", ""},
                 .english = {"He comes to work in {}.", ""},
                 .kinds = "clothing",
                 .notNouns = kPairs,
                 .determiners = kAnyButKein,
                 .plural = false}),
    Frame(kMit, {.before = {"", "Er kommt mit "},
                 .after = {"", " zur Arbeit."},
                 .english = {"", "He comes to work in {}."},
                 .kinds = "clothing",
                 .onlyNouns = kPairs,
                 .determiners = kAnyButKein,
                 .singular = false}),
    Frame(kNach,
          {.before = {"Nach ", "Nach "},
           .after = {" ist alles anders.", " ist alles anders."},
           .english = {"After {}, everything is different.", "After {}, everything is different."},
           .kinds = "time",
           .notNouns = "Minute",
           .determiners = kMineOrNoOnes}),
    // Seit with a point in time (seit dem Winter): since a span (seit einer
    // Woche) would be English "for".
    Frame(kSeit, {.before = {"Seit ", ""},
                  .after = {" lerne ich Deutsch.", ""},
                  .english = {"Since {}, I have been learning German.", ""},
                  .kinds = "time",
                  .onlyNouns = "Urlaub,Fr\x81hling,Sommer,Herbst,Winter,Wochenende,Semester",
                  .onlyAdjectives = "sch\x94n,toll",
                  .determiners = Only({ArticleType::Definite, ArticleType::Dieser}),
                  .plural = false}),
    // A holiday or a term is one's own; a summer is everyone's.
    Frame(kSeit, {.before = {"Seit ", ""},
                  .after = {" lerne ich Deutsch.", ""},
                  .english = {"Since {}, I have been learning German.", ""},
                  .kinds = "time",
                  .onlyNouns = "Urlaub,Semester",
                  .onlyAdjectives = "lang,sch\x94n,toll",
                  .determiners = Only({ArticleType::Mein, ArticleType::Unser}),
                  .plural = false}),
    Frame(kVon, {.before = {"Das ist ein Brief von ", "Das ist ein Brief von "},
                 .after = {".", "."},
                 .english = {"This is a letter from {}.", "This is a letter from {}."},
                 .kinds = "person",
                 .determiners = kAnyButKein,
                 .contractions = "dem"}),
    Frame(kZu, {.before = {"Ich gehe zu ", "Ich gehe zu "},
                .after = {".", "."},
                .english = {"I am going to see {}.", "I am going to see {}."},
                .kinds = "person",
                .determiners = kAnyButKein,
                .contractions = "dem,der"}),
    Frame(kGegenueber, {.before = {"Er sitzt gegen\x81"
                                   "ber ",
                                   "Er sitzt gegen\x81"
                                   "ber "},
                        .after = {".", "."},
                        .english = {"He is sitting opposite {}.", "He is sitting opposite {}."},
                        .kinds = "person",
                        .determiners = kAnyButKein}),
    Frame(kGegenueber, {.before = {"Das Hotel liegt gegen\x81"
                                   "ber ",
                                   ""},
                        .after = {".", ""},
                        .english = {"The hotel is opposite {}.", ""},
                        .kinds = "building,place,institution",
                        .notNouns = kRoomsFlatsAndLands,
                        .determiners = kAnyButKein,
                        .plural = false}),

    // Dative after a two-way preposition: where something is.
    Frame(kInDat, {.reasonPrefix = "in + sind (where something is)",
                   .before = {"Wir sind in ", ""},
                   .after = {".", ""},
                   .english = {"We are in {}.", ""},
                   .kinds = "building,place,institution,room",
                   .notAdjectives = "geschlossen",
                   .determiners = kAnyButKein,
                   .contractions = "dem",
                   .plural = false}),
    Frame(kInDat, {.reasonPrefix = "in + wohnen (where something is)",
                   .before = {"Wir wohnen in ", ""},
                   .after = {".", ""},
                   .english = {"We live in {}.", ""},
                   .kinds = "building,place,institution,room",
                   .onlyNouns = "Haus,Wohnung,Geb\x84ude,Hotel,Turm,Zimmer,Stadt,Dorf,Land,Stra\xE1"
                                "e",
                   .determiners =
                       Only({ArticleType::Definite, ArticleType::Dieser, ArticleType::Indefinite}),
                   .contractions = "dem",
                   .plural = false}),
    Frame(kInDat, {.reasonPrefix = "in + liegt (where something is)",
                   .before = {"Der Schl\x81ssel liegt in ", ""},
                   .after = {".", ""},
                   .english = {"The key is in {}.", ""},
                   .kinds = "thing,furniture",
                   .onlyNouns = "Tasche,Koffer,Schrank",
                   .determiners = kAnyButKein,
                   .contractions = "dem",
                   .plural = false}),
    Frame(kAufDat, {.reasonPrefix = "auf + liegt (where something is)",
                    .before = {"Das Buch liegt auf ", ""},
                    .after = {".", ""},
                    .english = {"The book is lying on {}.", ""},
                    .kinds = "thing,furniture",
                    .onlyNouns = kSurfaces,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kAufDat, {.reasonPrefix = "auf + sitzt (where something is)",
                    .before = {"Die Katze sitzt auf ", ""},
                    .after = {".", ""},
                    .english = {"The cat is sitting on {}.", ""},
                    .kinds = "thing,furniture",
                    .onlyNouns = kSeats,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kHinterDat, {.reasonPrefix = "hinter + liegt (where something is)",
                       .before = {"Der Garten liegt hinter ", ""},
                       .after = {".", ""},
                       .english = {"The garden is behind {}.", ""},
                       .kinds = "building,institution",
                       .notNouns = kRoomsAndFlats,
                       .determiners = kAnyButKein,
                       .plural = false}),
    Frame(kNebenDat, {.reasonPrefix = "neben + liegt (where something is)",
                      .before = {"Der Schl\x81ssel liegt neben ", "Der Schl\x81ssel liegt neben "},
                      .after = {".", "."},
                      .english = {"The key is lying next to {}.", "The key is lying next to {}."},
                      .kinds = "thing,furniture",
                      .determiners = kAnyButKein}),
    Frame(kNebenDat,
          {.reasonPrefix = "neben + sitzt (where something is)",
           .before = {"Das Kind sitzt neben ", "Das Kind sitzt neben "},
           .after = {".", "."},
           .english = {"The child is sitting next to {}.", "The child is sitting next to {}."},
           .kinds = "person",
           .determiners = kAnyButKein}),
    Frame(kUnterDat, {.reasonPrefix = "unter + liegt (where something is)",
                      .before = {"Die Katze liegt unter ", ""},
                      .after = {".", ""},
                      .english = {"The cat is lying under {}.", ""},
                      .kinds = "thing,furniture",
                      .onlyNouns = kFurniture,
                      .determiners = kAnyButKein,
                      .plural = false}),
    Frame(kUeberDat, {.reasonPrefix = "\x81"
                                      "ber + h\x84ngt (where something is)",
                      .before = {"Die Lampe h\x84ngt \x81"
                                 "ber ",
                                 ""},
                      .after = {".", ""},
                      .english = {"The lamp hangs over {}.", ""},
                      .kinds = "thing,furniture",
                      .onlyNouns = kUnderALamp,
                      .determiners = kAnyButKein,
                      .plural = false}),
    Frame(kAnDat, {.reasonPrefix = "an + h\x84ngt (where something is)",
                   .before = {"Die Jacke h\x84ngt an ", ""},
                   .after = {".", ""},
                   .english = {"The jacket is hanging on {}.", ""},
                   .kinds = "thing,furniture",
                   .onlyNouns = kHooks,
                   .determiners = kAnyButKein,
                   .contractions = "dem",
                   .plural = false}),
    Frame(kVorDat, {.reasonPrefix = "vor + steht (where something is)",
                    .before = {"Das Auto steht vor ", ""},
                    .after = {".", ""},
                    .english = {"The car is standing in front of {}.", ""},
                    .kinds = "building,institution",
                    .notNouns = kRoomsAndFlats,
                    .determiners = kAnyButKein,
                    .plural = false}),
    Frame(kZwischenDat, {.reasonPrefix = "zwischen + sitzt (where something is)",
                         .before = {"", "Das Kind sitzt zwischen "},
                         .after = {"", "."},
                         .english = {"", "The child is sitting between {}."},
                         .kinds = "person",
                         .determiners = kAnyButKein,
                         .singular = false}),
    Frame(kZwischenDat, {.reasonPrefix = "zwischen + liegt (where something is)",
                         .before = {"", "Der Brief liegt zwischen "},
                         .after = {"", "."},
                         .english = {"", "The letter is lying between {}."},
                         .kinds = "thing,furniture",
                         .onlyNouns = kLeaves,
                         .determiners = kAnyButKein,
                         .singular = false}),

    // Genitive: the prepositions that take it, and a noun after a noun.
    Frame(kWegen, {.before = {"Wir bleiben wegen ", ""},
                   .after = {" zu Hause.", ""},
                   .english = {"We are staying at home because of {}.", ""},
                   .kinds = "weather",
                   .onlyAdjectives = "schlecht,kalt",
                   .determiners = kWeather,
                   .plural = false}),
    Frame(kWegen, {.before = {"Er bleibt wegen ", "Er bleibt wegen "},
                   .after = {" zu Hause.", " zu Hause."},
                   .english = {"He is staying at home because of {}.",
                               "He is staying at home because of {}."},
                   .kinds = "person",
                   .onlyAdjectives = "krank,klein,alt,jung",
                   .determiners = kAnyButKein}),
    Frame(kTrotz, {.before = {"Wir gehen trotz ", ""},
                   .after = {" spazieren.", ""},
                   .english = {"We go for a walk in spite of {}.", ""},
                   .kinds = "weather",
                   .onlyAdjectives = "schlecht,kalt",
                   .determiners = kWeather,
                   .plural = false}),
    Frame(kTrotz,
          {.before = {"Trotz ", "Trotz "},
           .after = {" bin ich nicht m\x81"
                     "de.",
                     " bin ich nicht m\x81"
                     "de."},
           .english = {"In spite of {}, I am not tired.", "In spite of {}, I am not tired."},
           .kinds = "time",
           .notNouns = "Minute,Urlaub,Wochenende",
           .onlyAdjectives = "lang,schwer,schwierig",
           .determiners = kMineOrNoOnes}),
    Frame(kWaehrend, {.before = {"W\x84hrend ", "W\x84hrend "},
                      .after = {" lese ich viel.", " lese ich viel."},
                      .english = {"During {}, I read a lot.", "During {}, I read a lot."},
                      .kinds = "time",
                      .notNouns = "Minute,Zeit",
                      .determiners = kMineOrNoOnes}),
    Frame(kStatt, {.before = {"Er kommt statt ", "Er kommt statt "},
                   .after = {".", "."},
                   .english = {"He is coming instead of {}.", "He is coming instead of {}."},
                   .kinds = "person",
                   .determiners = kAnyButKein}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Auto?)",
                     .before = {"Das ist das Auto ", "Das ist das Auto "},
                     .after = {".", "."},
                     .english = {"This is the car of {}.", "This is the car of {}."},
                     .kinds = "person",
                     .determiners = kAnyButKein}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Hilfe?)",
                     .before = {"Ich brauche die Hilfe ", "Ich brauche die Hilfe "},
                     .after = {".", "."},
                     .english = {"I need the help of {}.", "I need the help of {}."},
                     .kinds = "person",
                     .determiners = kAnyButKein}),
    // Where kein does read naturally after a noun: no one of them thinks so.
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Meinung?)",
                     .before = {"Das ist die Meinung ", "Das ist die Meinung "},
                     .after = {".", "."},
                     .english = {"{} thinks so.", "{} think so."},
                     .kinds = "person",
                     .onlyNouns = "Arzt,Lehrer,Journalist,Polizist,Chef,Koch,Student,Kollege,"
                                  "Mensch,Person,Kind,M\x84"
                                  "dchen",
                     .onlyInSingular = "Kind,M\x84"
                                       "dchen",
                     .onlyAdjectives = "gut,ehrlich,intelligent,bekannt,ber\x81hmt",
                     .determiners = Only({ArticleType::Kein})}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Namen?)",
                     .before = {"Ich wei\xE1 den Namen ", ""},
                     .after = {" nicht.", ""},
                     .english = {"I do not know the name of {}.", ""},
                     .kinds = "animal,place,institution",
                     .determiners = kAnyButKein,
                     .plural = false}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Farbe?)",
                     .before = {"Die Farbe ", "Die Farbe "},
                     .after = {" gef\x84llt mir.", " gef\x84llt mir."},
                     .english = {"I like the colour of {}.", "I like the colour of {}."},
                     .kinds = "thing,clothing,vehicle,furniture,drink",
                     .determiners = kAnyButKein & ~Bit(ArticleType::Indefinite)}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Ende?)",
                     .before = {"Am Ende ", ""},
                     .after = {" bin ich m\x81"
                               "de.",
                               ""},
                     .english = {"At the end of {}, I am tired.", ""},
                     .kinds = "time",
                     .notNouns = "Minute,Zeit",
                     .determiners = kMineOrNoOnes,
                     .plural = false}),
    Frame(kNounGen, {.reasonPrefix = "a noun after a noun (wessen Dach?)",
                     .before = {"Ich sehe das Dach ", ""},
                     .after = {".", ""},
                     .english = {"I can see the roof of {}.", ""},
                     .kinds = "building,institution",
                     .notNouns = kRoomsAndFlats,
                     .determiners = kAnyButKein,
                     .plural = false}),
};

}  // namespace

// Gives a view of the constant array and copies nothing, so its views and pointers to its frames
// stay good for the whole run. The length comes from the array itself: a new entry is counted
// without a number to change elsewhere, and the draw sizes its cache from it.
std::span<const SentenceFrame> SentenceFrames() {
  return kFrames;
}

}  // namespace el
