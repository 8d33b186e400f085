// Special words of the paradigm builder, tried before the mode split:
// uninflected words, pronouns, numerals, place names, abbreviations, two-
// letter words, numbers, language names, short verbs. Most fill the slots
// themselves and end the call; a few rewrite the word and go on.
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/word_marks.h"
#include "finnish/paradigm.h"

#define PARLENTO_RULE_GROUP "fi.paradigm.special"

namespace parlento::paradigm {

namespace {

// A number with marks and no letter: it ends in a digit ("\xA320",
// "2024-05-01", "+358").
bool NumberWithMarks(const Text& word) {
  if (word.bad() || word.str().empty()) return false;
  const std::string& w = word.str();
  if (w.back() < '0' || w.back() > '9') return false;
  for (const char ch : w) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (cp1252::Lower(c) != cp1252::Upper(c)) return false;
  }
  return true;
}

// Sets FormCut and fills slots from 1 on, as many as are given.
void Fill(const Num& cut, std::initializer_list<Text> endings) {
  FormCut = cut;
  int slot = 1;
  for (const Text& e : endings) FormTable(slot++) = e;
}
// Every slot the same text: the word is not inflected.
void FillAll(const Num& cut, const Text& ending, int slots = 9) {
  FormCut = cut;
  for (int slot = 1; slot <= slots; ++slot) FormTable(slot) = ending;
}
// The word in lower case is `lower` (LCaseIs(word, lower)), letter by
// letter without making the lower-case text: most words differ from
// `lower` in length or in the first letter.
[[gnu::always_inline]] inline bool AnyCase(const Text& word, const char* lower) {
  if (word.bad()) return false;
  const std::string& w = word.str();
  const std::size_t n = __builtin_strlen(lower);
  if (w.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (cp1252::Lower(static_cast<unsigned char>(w[i])) != static_cast<unsigned char>(lower[i])) return false;
  }
  return true;
}

// A gate on a test of the word's end: the word ends in one of `bytes`, or
// it cannot be read or is empty (where a test on it may fail or hold).
[[gnu::always_inline]] inline bool LastMayBe(const Text& word, std::string_view bytes) {
  if (word.bad() || word.str().empty()) return true;
  return bytes.find(word.str().back()) != std::string_view::npos;
}

// An English article copied as typed with an apostrophe after it ("the'",
// "An'"), which the user typed: no Finnish word.
bool ArticleWithApostrophe(const std::string& word) {
  if (word.size() < 3 || word.back() != '\'') return false;
  const Text letters(word.substr(0, word.size() - 1));
  return AnyCase(letters, "an") || AnyCase(letters, "the");
}

}  // namespace

bool RunSpecialWords(Num& mode, Text& word, Call& call) {
  auto restore = [&call] { T(TargetIndex) = call.saved_target; };
  Text w;

  // 1: an adjective in -n (not -nen), singular: no endings at all. The cut
  //    is 0, so every form is the word itself; the cut of the word before
  //    ("kahdella" for "kahdeksan" after a cut of 4) is not carried over.
  //    A superlative is inflected (it gave "pieninssa" for "in the smallest").
  //    (Not an adjective of its own in -n, which inflects: "vasen" gives
  //    "vasemmalla", "l\xE4mmin" "l\xE4mpim\xE4ss\xE4", "avoin" "avoimessa".)
  //    (Tested only where it can hold or fail: an adjective, or a value
  //    that cannot be read.)
  //    (Its test reads the number and the class only for a word that can
  //    end in -n, or where a value is bad.)
  if (word.bad() || mode.bad() || PluralFlag.bad() || WordClass.bad() || LastMayBe(word, "n")) g_read_plural_or_class = true;
  if ((word.bad() || mode.bad() || PluralFlag.bad() || WordClass.bad() || (core::ClassIs(5) && LastMayBe(word, "n"))) &&
      EndsWith(word, "n") && !EndsWith(word, "nen") && mode == 1 && PluralFlag == 0 && WordClass == 5 &&
      !LCaseIn(word, kSuperlatives) && !LCaseIn(word, " vasen l\xE4mmin avoin ")) {
    STEP("1");
    FormCut = 0;
    return true;
  }
  // 1a: "www.example.com", "100%", a word of another script: the word as
  //     it is in every form ("Mene www.example.com tänään", never "...comin").
  if (RULE("1a", HoldsNonWordMark(word))) {
    FillAll(0, "");
    restore();
    return true;
  }
  // 1b: an abbreviation in capitals takes its endings after a colon, in
  //     the vowels of its last letter's name: "BBC:n", "BBC:tä",
  //     "BBC:hen"; "USA:ta", "USA:han"; a name ending in a consonant
  //     ("UN", "än") "UN:ää", "UN:ään". Never "BBCin".
  if (RULE("1b", mode == 1 && Len(word) > 1 && AbbreviationInCapitals(word))) {
    w = word;
    const bool front = LetterNameTakesFrontVowels(word);
    const Text a = front ? "\xE4" : "a";
    // A name ending in a consonant takes a long vowel ("ää", "ään"); one
    // ending in a vowel "t" and that vowel after an "h" ("cee": "tä",
    // "hen"; "aa": "ta", "han").
    const char last = word.str().back();
    const bool consonant = std::string_view("FLMNRSXZ").find(last) != std::string_view::npos;
    static constexpr std::string_view kLetters = "ABCDEGHIJKOPQTUVWY\xC5\xC4\xD6";
    static constexpr std::string_view kLastVowels = "aeeeeeoiiooeueueeyo\xE4\xF6";
    const std::size_t at = kLetters.find(last);
    const Text vowel(std::string(1, at == std::string_view::npos ? 'e' : kLastVowels[at]));
    const Text partitive = consonant ? a + a : "t" + a;
    const Text illative = consonant ? a + a + "n" : "h" + vowel + "n";
    Fill(Len(word), {w + ":n", w + ":ien", w, w + ":it" + a, w + ":", w + ":", w + ":" + partitive,
                     w + ":" + illative, w + ":ihin"});
    restore();
    return true;
  }
  // 1c: a code of letters and digits ("B12", "A5", "mp3") takes its
  //     endings after a colon, as the number at its end is read aloud:
  //     "B12:n", "B12:ta" ("kahtatoista"), "A5:tä" ("viittä"), "B12:een";
  //     never "B12in".
  if (RULE("1c", mode == 1 && Tri(CodeEndingInDigits(word)))) {
    w = word;
    const std::string& s = word.str();
    const char last = s.back();
    const bool teen = s.size() >= 2 && s[s.size() - 2] == '1';
    const bool hundred = s.size() >= 2 && last == '0' && s[s.size() - 2] == '0';
    // The partitive and the illative of the numeral, by its last digit
    // (0 "kymmentä", 1 "yhtä", ... 9 "yhdeksää"); "-toista" and "sata"
    // apart.
    static constexpr const char* kPartitives[10] = {"t\xE4", "t\xE4", "ta", "a", "\xE4\xE4", "tt\xE4", "tta", "\xE4\xE4", "aa", "\xE4\xE4"};
    static constexpr const char* kIllatives[10] = {"een", "een", "een", "een", "\xE4\xE4n", "een", "een", "\xE4\xE4n", "aan", "\xE4\xE4n"};
    const int d = last - '0';
    const Text partitive = teen ? Text("ta") : hundred ? Text("aa") : Text(kPartitives[d]);
    const Text illative = teen ? Text("een") : hundred ? Text("aan") : Text(kIllatives[d]);
    const Text a = NumeralTakesFrontVowels(word) ? "\xE4" : "a";
    Fill(Len(word), {w + ":n", w + ":ien", w, w + ":it" + a, w + ":", w + ":", w + ":" + partitive,
                     w + ":" + illative, w + ":ihin"});
    restore();
    return true;
  }
  // 2..7: adverbs and particles that keep their form: the ending is their own last letter.
  if (RULE("2", AnyCase(word, "yli"))) {
    FormCut = 1;
    FormTable(1) = "i";
    return true;
  }
  if (RULE("3", AnyCase(word, "että"_w))) {
    FormCut = 1;
    FormTable(1) = "ä"_w;
    return true;
  }
  if (RULE("4", AnyCase(word, "yhtään"_w))) {
    FormCut = 1;
    FormTable(1) = "n";
    return true;
  }
  if (RULE("5", AnyCase(word, "kovin"))) {
    FormCut = 1;
    FormTable(1) = "n";
    return true;
  }
  if (RULE("6", AnyCase(word, "hyvin"))) {
    FormCut = 1;
    FormTable(1) = "n";
    return true;
  }
  if (RULE("7", AnyCase(word, "noin"))) {
    FormCut = 1;
    FormTable(1) = "n";
    return true;
  }
  // 8: "suurin" is inflected as "suurempi".
  if (RULE("8", AnyCase(word, "suurin"))) word = "suurempi";
  // 9: "Boston" -- "Bostonin", "Bostoni"; the other forms are the word itself.
  if (RULE("9", BeginsWithCapital(word) && EndsWith(word, "ton"))) {
    w = Right(word, 2);
    Fill(2, {"onin", w, w, w, "oni", "oni", w, w, w});
    restore();
    return true;
  }
  // 10: words that never inflect, and street names in " Drive".
  if (RULE("10", InList(word, " kunnon paljon ainoa ja tai eri täytyy "_w) || EndsWith(word, " Drive"))) {
    FillAll(2, Right(word, 2));
    restore();
    return true;
  }
  // 11: "täytyä" -- stems "täyty", "täytyi".
  if (RULE("11", AnyCase(word, "täytyä"_w))) {
    FormTable(1) = "yty";
    FormTable(2) = "ytyi";
  }
  // 12, 13, 14: rewritten words.
  if (RULE("12", AnyCase(word, "joka"))) word = "jokainen";
  // 13a: "vaatteet" takes the forms of "vaate" on its own letters: the
  //      callers put the forms on the word as it came, and 13's "vaate",
  //      cut as "vaate" is, left "vaatt" of "vaatteet" before them
  //      ("vaattatetta", "vaattatteeni"); now "vaatteen", "vaatteeni".
  if (RULE("13a", AnyCase(word, "vaatteet"))) {
    Fill(5, {"tteen", "tteiden", "tteet", "tteita", "ttee", "ttei", "tetta", "tteeseen", "tteihin"});
    call.cut_set = true;
    restore();
    return true;
  }
  if (RULE("13", AnyCase(word, "vaatteet"))) word = "vaate";
  if (RULE("14", EndsWith(word, " lisää"_w))) word = Left(word, Len(word) - 1);
  // 15..19: personal pronouns -- their genitives.
  if (RULE("15", AnyCase(word, "minä"_w))) {
    Fill(3, {"inun"});
    restore();
    return true;
  }
  if (RULE("16", AnyCase(word, "sinä"_w))) {
    Fill(3, {"inun"});
    restore();
    return true;
  }
  if (RULE("17", AnyCase(word, "me"))) {
    Fill(2, {"meidän"_w});
    restore();
    return true;
  }
  if (RULE("18", AnyCase(word, "he"))) {
    Fill(2, {"heidän"_w});
    restore();
    return true;
  }
  if (RULE("19", AnyCase(word, "hän"_w))) {
    Fill(3, {"hänen"_w});
    restore();
    return true;
  }
  // 20: "nämä".
  if (RULE("20", AnyCase(word, "nämä"_w))) {
    Fill(3, {"ämä"_w, "äiden"_w, "ämä"_w, "äitä"_w, "äi"_w, "äi"_w, "ämä"_w, "ämä"_w, "äihin"_w});
    restore();
    return true;
  }
  // 21, 22: "Vantaa", "Tikkurila-Vantaa" -- the place name keeps its stem.
  if (RULE("21", AnyCase(word, "vantaa"))) {
    Fill(3, {"taan", "taan", "taa", "taa", "taa", "taa", "taa", "taa", "taa"});
    restore();
    return true;
  }
  if (RULE("22", EndsWith(word, "-vantaa"))) {
    Fill(3, {"taan", "taan", "taa", "taa", "taa", "taa", "taa", "taa", "taa"});
    restore();
    return true;
  }
  // 23: "beirut".
  if (RULE("23", word == "beirut")) {
    FormCut = 3;
    FormTable(1) = "rutin";
    FormTable(5) = "ruti";
    FormTable(6) = "ruti";
    restore();
    return true;
  }
  // 24..26: abbreviations and two-letter words: "USA:n", "EU:n", "yö" aside.
  w = word;
  if (RULE("24", AnyCase(word, "usa"))) {
    Fill(3, {w + ":n", w + ":ien", w, w + ":oja", w + ":", w + ":", w + ":a", w + ":een", w + ":iin"});
    restore();
    return true;
  }
  // 25a: the negation verb: "en", "et", "emme" on the stem "e".
  if (RULE("25a", word == "ei" && mode == 2)) {
    Fill(1, {"", "", "i", "i", "i", "i", "i"});
    restore();
    return true;
  }
  // 25b: a conditional met as a verb ("pitäisi", "olisi") keeps its form:
  //      "pitäisin", "pitäisit", not "pitn", "pitt".
  if (GATED(mode.bad() || LastMayBe(word, "i"), "25b", mode == 2 && Len(word) > 4 && EndsWith(word, "isi") && !Contains(word, " "))) {
    Fill(0, {"", "", "", "", "", "", ""});
    restore();
    return true;
  }
  // 25c: a letter with a mark typed after it ("a'") is the user's word as
  //      typed, no abbreviation: it takes no ending ("I saw a' cat." gave
  //      "N\xE4in a':an kissa"). So is an English article with an
  //      apostrophe after it ("I saw the' cat." gave "the'ian").
  if (GATED(word.bad() || word.size() == 2 || LastMayBe(word, "'"), "25c",
            Tri(!word.bad() && ((word.str().size() == 2 &&
                                 !cp1252::IsWordByte(static_cast<unsigned char>(word.str()[1])) &&
                                 cp1252::IsWordByte(static_cast<unsigned char>(word.str()[0]))) ||
                                ArticleWithApostrophe(word.str()))))) {
    FillAll(0, "");
    restore();
    return true;
  }
  if (GATED(word.bad() || word.size() == 2, "25", Len(word) == 2 && word != "yö"_w && !CharIn(Right(word, 1), "aeiou"))) {
    Fill(2, {w + ":n", w + ":ien", w, w + ":oja", w + ":", w + ":", w + ":a", w + ":een", w + ":iin"});
    restore();
    return true;
  }
  if (GATED(word.bad() || word.size() == 2, "26", Len(word) == 2 && word != "yö"_w && CharIn(Right(word, 1), "aeiou"))) {
    Fill(2, {w + "n", w + "ien", w, w + "oja", w, w, w + "a", w + "een", w + "iin"});
    restore();
    return true;
  }
  // 27: "vanha".
  if (RULE("27", EndsWith(word, "vanha"))) {
    Fill(4, {"anhan", "anhojen", "anhat", "anhoja", "anha", "anhoi", "anhaa", "anhaan", "anhoihin"});
    restore();
    return true;
  }
  // 28: "tuo" -- "tuon", "noiden" ...
  if (RULE("28", AnyCase(word, "tuo"))) {
    Fill(3, {"tuon", "noiden", "tuot", "noita", "tuo", "noi", "tuota", "tuohon", "noihin"});
    restore();
    return true;
  }
  // 28a: "nuo", the plural of "tuo": "noissa", "noilla", "noihin" (as
  //      "n\xE4m\xE4" gives "n\xE4iss\xE4"; was "nuossa taloissa").
  if (RULE("28a", AnyCase(word, "nuo"))) {
    Fill(3, {"noiden", "noiden", "nuo", "noita", "noi", "noi", "noita", "noihin", "noihin"});
    restore();
    return true;
  }
  // 29, 30: "yö", "puoltayö".
  if (GATED(LastMayBe(word, "\xF6\xD6"), "29", EndsWith(word, " yö"_w) || AnyCase(word, "yö"_w))) {
    Fill(2, {"yön"_w, "öiden"_w, "yöt"_w, "öitä"_w, "yö"_w, "öi"_w, "yötä"_w, "yöhön"_w, "yöhin"_w});
    restore();
    return true;
  }
  if (RULE("30", AnyCase(word, "puoltayö"_w))) {
    Fill(2, {"yön"_w, "öiden"_w, "yöt"_w, "öitä"_w, "yö"_w, "öi"_w, "yötä"_w, "yöhön"_w, "yöhin"_w});
    restore();
    return true;
  }
  // 31: "kerta".
  if (RULE("31", AnyCase(word, "kerta"))) {
    Fill(5, {"kerran", "kertojen", "kerta", "kertoja", "kerra", "kertoi", "kertaa", "kertaan", "kertoihin"});
    restore();
    return true;
  }
  // 32: "uusi" -- "uuden", plural partitive "uusia", singular partitive "uutta".
  if (RULE("32", word == "uusi" && mode == 1)) {
    Fill(4, {"uuden", "uusien", "uudet", "uusia", "uude", "uusi", "uutta", "uuteen", "uusiin"});
    restore();
    return true;
  }
  // 33: "tämä".
  if (RULE("33", word == "tämä"_w && mode == 1)) {
    Fill(4, {"tämän"_w, "tämän"_w, "tämä"_w, "tätä"_w, "tä"_w, "tä"_w, "tätä"_w, "tähän"_w, "tämä"_w});
    restore();
    return true;
  }
  // 34: adverbs in -vasti: not inflected.
  if (GATED(mode.bad() || LastMayBe(word, "i"), "34", InList(Right(word, 5), " vasti västi "_w) && mode == 1)) {
    FillAll(4, Right(word, 4));
    restore();
    return true;
  }
  // 35: "tärkeä" -- plural stem "tärkei".
  if (GATED(mode.bad() || LastMayBe(word, "\xE4"), "35", EndsWith(word, "ärkeä"_w) && mode == 1)) {
    Fill(4, {"rkeän"_w, "rkeiden", "rkeät"_w, "rkeitä"_w, "rkeä"_w, "rkei", "rkeää"_w, "rkeään"_w, "rkeihin"});
    restore();
    return true;
  }
  // 36: numbers: not inflected. A number of one digit is cut by one ("3"
  //     cut by three failed, and "I came with 3." lost the 3). So is a
  //     number written with marks ("\xA320", "$25", "+358"): it took the
  //     endings of a word ("\xA320in").
  if (GATED(LastMayBe(word, "0123456789"), "36", (CharIn(Left(word, 1), "0123456789") && CharIn(Right(word, 1), "0123456789")) ||
                     NumberWithMarks(word))) {
    FillAll(Len(word) == 1 ? 1 : 3, Right(word, 3));
    restore();
    return true;
  }
  // 37: verbs in -oida: "omistaa"-like stems "omistoi" ...
  if (GATED(mode.bad() || LastMayBe(word, "a"), "37", EndsWith(word, "oida") && mode == 2)) {
    Fill(4, {"oi", "oi", "oitu", "oinut", "oineet", "oitiin", "oisi"});
    restore();
    return true;
  }
  // 38: "taksi".
  if (RULE("38", word == "taksi" && mode == 1)) {
    Fill(3, {"ksin", "ksien", "ksit", "kseja", "ksi", "ksei", "ksia", "ksiin", "kseihin"});
    restore();
    return true;
  }
  // 39: "itä", "Itä-Suomi"-like "-itä".
  if (GATED(LastMayBe(word, "\xE4\xC4"), "39", AnyCase(word, "itä"_w) || EndsWith(word, "-itä"_w))) {
    Fill(3, {"idän"_w, "itien", "idät"_w, "itiä"_w, "idä"_w, "iti", "itää"_w, "itään"_w, "itiin"});
    restore();
    return true;
  }
  // 40: nouns in -uma.
  if (GATED(mode.bad() || LastMayBe(word, "a"), "40", EndsWith(word, "uma") && mode == 1)) {
    Fill(3, {"uman", "umien", "umat", "umia", "uma", "umi", "umaa", "umaan", "umiin"});
    restore();
    return true;
  }
  // 41: a closing double quote goes.
  if (GATED(LastMayBe(word, "\""), "41", Right(word, 1) == "\"")) word = Left(word, Len(word) - 1);
  // 42: "kerta" (it had a quote).
  if (RULE("42", AnyCase(word, "kerta"))) {
    FillAll(2, "taa");
    restore();
    return true;
  }
  // 43: "kertaa".
  if (RULE("43", AnyCase(word, "kertaa"))) {
    FillAll(3, "ta");
    return true;
  }
  // 44: language names in the genitive: not inflected.
  if (GATED(LastMayBe(word, "nN"), "44", LCaseIn(word, " suomen englannin ranskan saksan ruotsin venäjän "_w))) {
    FillAll(3, Right(word, 3));
    restore();
    return true;
  }
  // 45: a word with a colon: not inflected, without the colon.
  if (GATED(mode.bad() || LastMayBe(word, ":"), "45", EndsWith(word, ":") && mode == 1)) {
    word = Left(word, Len(word) - 1);
    FillAll(3, Right(word, 3));
    restore();
    return true;
  }
  // 46: short verbs: not inflected.
  if (RULE("46", Len(word) <= 3 && mode == 2)) {
    FillAll(3, Right(word, 3), 8);
    return true;
  }
  // 47: "joka" -- every "joka" of the sentence so far becomes "jokainen".
  if (RULE("47", AnyCase(word, "joka"))) {
    for (int i = 1; i <= TargetIndex.Int(); ++i) {
      if ((T(i) == "joka").is_true()) T(i) = "jokainen";
    }
    word = "jokainen";
  }
  return false;
}

}  // namespace parlento::paradigm
