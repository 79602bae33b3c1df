#include "grammar/grammar_tables.h"

namespace el {

// The built-in vocabulary in one ordered list (the names of the article
// types, cases and genders are grammar/vocabulary.h's): praise words,
// English glosses of the adjectives and nouns, the adjectives, the stems the
// adjective endings join (the adjective itself,
// but for "teuer", which drops the e of its last syllable before an ending:
// "teure"), seven items per noun (singular with article, genitive suffix,
// plural, dative plural suffix, adjective mask, preposition and its gloss),
// and for each article type its 16 forms and its 16 adjective endings (case
// by case, masculine, feminine, neuter, plural). An absent suffix is an
// empty item or an item of blanks.
std::string_view BuiltInItems() {
  static constexpr char kItems[] =
      "Gut!, Wunderbar!, Super!, Fabelhaft!, Spitze!, Weiter so!, Toll!\n"
      "good, thin, intelligent, lazy, nice, pretty, slow, white, big, little/small\n"
      "expensive, cheap, long, short, brown, black, loud, friendly, comfortable, open\n"
      "man, woman, cat, dog, house, car, book, mouse, radio, carpet, door, friend, armchair, "
      "student, "
      "child\n"
      "gut, d\x81"
      "nn, intelligent, faul, nett, sch\x94"
      "n, langsam, wei\xE1"
      ", gro\xE1"
      ", klein\n"
      "teuer, billig, lang, kurz, braun, schwarz, laut, freundlich, bequem, offen\n"
      "gut, d\x81"
      "nn, intelligent, faul, nett, sch\x94"
      "n, langsam, wei\xE1"
      ", gro\xE1"
      ", klein\n"
      "teur, billig, lang, kurz, braun, schwarz, laut, freundlich, bequem, offen\n"
      "der Mann, es,  M\x84"
      "nner, n, 11111000110001001100, mit, with\n"
      "die Frau,,  Frauen, , 11111100010001001100, mit, with\n"
      "die Katze,,  Katzen, , 11000111110000111100, mit, with\n"
      "der Hund, es,  Hunde, n, 11000111111000111100, mit, with\n"
      "das Haus, es,  H\x84"
      "user, n, 00000101111100100011, in, in\n"
      "das Auto, s,  Autos, , 10001111111110110010, mit, with\n"
      "das Buch, es,  B\x81"
      "cher, n, 11000101111100110001, in, in\n"
      "die Maus,,  M\x84"
      "use, n, 01100111110000110000, mit, with\n"
      "das Radio, s,  Radios, , 00000101111100111000, neben, next to\n"
      "der Teppich, es,  Teppiche, n, 11001101111111110010, auf, on\n"
      "die T\x81"
      "r,,  T\x81"
      "ren, , 00000101111100110001, aus, out of\n"
      "der Freund, es,  Freunde, n, 11111010110000001100, mit, with\n"
      "der Sessel, s,  Sessel, n, 10000101111100110010, auf, on\n"
      "der Sch\x81"
      "ler, s,  Sch\x81"
      "ler, n, 11111000110000001100, mit, with\n"
      "das Kind, es,  Kinder, n, 11111110110000001100, mit, with\n"
      "der, die, das, die, den, die, das, die, dem, der, dem, den, des, der, des, der\n"
      "e, e, e, en, en, e, e, en, en, en, en, en, en, en, en, en\n"
      "dieser, diese, dieses, diese, diesen, diese, dieses, diese, diesem, dieser, diesem, diesen, "
      "dieses, dieser, dieses, dieser\n"
      "e, e, e, en, en, e, e, en, en, en, en, en, en, en, en, en\n"
      "ein, eine, ein, xx, einen, eine, ein, xx, einem, einer, einem, xx, eines, einer, eines, xx\n"
      "er, e, es, e, en, e, es, e, en, en, en, en, en, en, en, er\n"
      "kein, keine, kein, keine, keinen, keine, kein, keine, keinem, keiner, keinem, keinen, "
      "keines, keiner, keines, keiner\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "mein, meine, mein, meine, meinen, meine, mein, meine, meinem, meiner, meinem, meinen, "
      "meines, meiner, meines, meiner\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "dein, deine, dein, deine, deinen, deine, dein, deine, deinem, deiner, deinem, deinen, "
      "deines, deiner, deines, deiner\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "sein, seine, sein, seine, seinen, seine, sein, seine, seinem, seiner, seinem, seinen, "
      "seines, seiner, seines, seiner\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "ihr, ihre, ihr, ihre, ihren, ihre, ihr, ihre, ihrem, ihrer, ihrem, ihren, ihres, ihrer, "
      "ihres, ihrer\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "unser, unsere, unser, unsere, unseren, unsere, unser, unsere, unserem, unserer, unserem, "
      "unseren, unseres, unserer, unseres, unserer\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "euer, eure, euer, eure, euren, eure, euer, eure, eurem, eurer, eurem, euren, eures, eurer, "
      "eures, eurer\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n"
      "Ihr, Ihre, Ihr, Ihre, Ihren, Ihre, Ihr, Ihre, Ihrem, Ihrer, Ihrem, Ihren, Ihres, Ihrer, "
      "Ihres, Ihrer\n"
      "er, e, es, en, en, e, es, en, en, en, en, en, en, en, en, en\n";
  return kItems;
}

}  // namespace el
