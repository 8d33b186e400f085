// The per-word step: the first look-up and analysis attempts. The English
// noun group, hyphenated words, the English-to-Finnish transfer, Finnish
// verb forms found by cutting their ending, English verbs after a modal and
// past forms in -d, names and closed word classes, nouns after quantifiers,
// the plain look-up, numbers, the abessive, the Finnish analysis and
// multi-word phrases.
#include <algorithm>

#include "core/list_gate.h"
#include "engine/per_word_rules.h"
#include "lexicon/lexicon.h"
#include "finnish/verb_forms.h"
#include "finnish/clause_openings.h"
#include "engine/fixed_comparatives.h"

#define PARLENTO_RULE_GROUP "perword.first"

namespace parlento::perword {
namespace {

// 11.1a: "Pojat pelasivat." -- "The boys played.": the past plural of a
//        common verb is left to the analysis, which reads it by its form;
//        the cuts of rule 11 would find another verb ("pelasta", save).
bool PastPluralOfCommonVerb() {
  if (CurrentWord.bad()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(CurrentWord.str());
  return reading != nullptr && reading->kind == verb_forms::Kind::kPastPlural && RULE("11.1a", Tri(true));
}

// Rule 11a's test: the clause before the "ja" two slots back holds the
// present plural of a common verb ("menevät"), within a few words and
// before any comma.
bool PluralVerbBeforeAnd() {
  if (SI.bad()) return false;
  for (long long k = SI.Int() - 4; k >= 1 && k > SI.Int() - 16; k -= 2) {
    const Text sep = S(Num(static_cast<double>(k + 1)));
    if (sep.bad() || Contains(sep, ",").is_true()) return false;
    const Text word = LCase(S(Num(static_cast<double>(k))));
    if (word.bad()) return false;
    if (verb_forms::VerbOfPresentPlural(word.str()) != nullptr) return true;
  }
  return false;
}

using namespace std::string_view_literals;

// The gate of rule 17.1 over the prepositions.
core::ListGate prepositions_gate;

// Rule 30a: each candidate adjective of the word as a comparative is looked
// up; the first found as an adjective gives its gloss's comparative. The
// word is as it was when none is.
bool TryComparative() {
  const std::vector<fixed::ComparativeReading> readings = fixed::ComparativeReadings(CurrentWord.str());
  const Text word = CurrentWord;
  for (const fixed::ComparativeReading& reading : readings) {
    const Num ti = TI;
    CurrentWord = Text(reading.adjective);
    LookUp(0, "");
    if (Found() && WordClass == 5 && !T(TI).get().bad()) {
      T(TI) = Text(fixed::EnglishComparative(T(TI).get().str()));
      if (reading.adverb) WordClass = 8;
      if (reading.plural) Plural();
      if (reading.genitive) Genitive();
      if (!reading.preposition.empty()) PendingWord = Text(reading.preposition);
      CurrentWord = word;
      return true;
    }
    WordHandled = 0;
    TI = ti;
  }
  // A superlative in its plain form ("nuorin" -- "youngest") or of an
  // object or a plural ("kalleimman" -- "most expensive").
  // Not a plural instructive after another ("paljain jaloin" -- barefoot,
  // "omin silmin").
  const Text before = SourceIndex > 2 ? LCase(S(SourceIndex - 2)) : Text("");
  // 30d: a noun in the genitive before is no instructive: "kaupungin pienin
  //      talo" gives "the smallest house" (was "the city's small house").
  const bool owner_before = CodesEndWith("01").is_true() && (tag(TI - 1) == "g1").is_true() && RULE("30d", Tri(true));
  if (!owner_before && !before.bad() && before.str().size() > 4 && before.str().ends_with("in") &&
      !InList(before, " kaikkein kuin niin ").is_true() && RULE("30c", Tri(true))) {
    CurrentWord = word;
    return false;
  }
  for (const std::string& adjective : fixed::SuperlativeReadings(word.str())) {
    const Num ti = TI;
    CurrentWord = Text(adjective);
    LookUp(0, "");
    if (Found() && WordClass == 5 && !T(TI).get().bad()) {
      const std::string& w = word.str();
      // (The adverb "-immin" says how: "Kuka juoksi nopeimmin?" -- "Who ran
      // fastest?", "varovaisimmin" -- "most carefully".)
      const bool adverb = w.ends_with("immin");
      std::string gloss = T(TI).get().str();
      if (adverb) {
        const std::string most = fixed::EnglishSuperlative(gloss);
        if (gloss == "several") gloss = "most often";  // "useimmin"
        else if (most.starts_with("most ")) gloss = "most " + fixed::EnglishAdverb(most.substr(5));
        else gloss = most;
        WordClass = 8;
      } else {
        gloss = fixed::EnglishSuperlative(gloss);
      }
      T(TI) = Text(gloss);
      if (w.ends_with("mman") || w.ends_with("mm\xE4n")) Genitive();
      if (w.ends_with("mmat") || w.ends_with("mm\xE4t") || w.ends_with("mpia") || w.ends_with("mpi\xE4")) Plural();
      CurrentWord = word;
      return true;
    }
    WordHandled = 0;
    TI = ti;
  }
  CurrentWord = word;
  return false;
}

// The source word before the current one is a form of the negative verb
// ("ei", "en", "eivät", "älä"). Cheap tests of its length and first letter
// first: most words are passed by them.
constexpr std::string_view kNegativeVerbs = " ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ";
// The sentence's preparation may have joined an adverb of the denial to it
// or moved one right after it ("Hän ei asu enää täällä." reads "ei enää"
// before "asu", "Puhelin ei toimi enää." "ei", "enää", "toimi").
constexpr std::string_view kAdverbsOfDenial = " en\xE4\xE4 edes ikin\xE4 lainkaan koskaan viel\xE4 ";
bool IsNegativeVerb(const Text& word) {
  if (word.bad() || word.str().size() < 2 || word.str().size() > 5) return false;
  const unsigned char first = static_cast<unsigned char>(word.str()[0]);
  if (first != 'e' && first != 'E' && first != 0xE4 && first != 0xC4) return false;
  return kNegativeVerbs.find(" " + LCase(word).str() + " ") != std::string_view::npos;
}
bool IsAdverbOfDenial(const std::string& lower) {
  return !lower.empty() && kAdverbsOfDenial.find(" " + lower + " ") != std::string_view::npos;
}
bool AfterNegativeVerb() {
  if (SI.bad() || SI.Int() < 3) return false;
  const Text& before = S(SI - 2).get();
  if (before.bad() || before.str().size() < 2 || before.str().size() > 14) return false;
  const unsigned char first = static_cast<unsigned char>(before.str()[0]);
  if (first != 'e' && first != 'E' && first != 0xE4 && first != 0xC4 && first != 'i' && first != 'I' &&
      first != 'l' && first != 'L' && first != 'k' && first != 'K' && first != 'v' && first != 'V') {
    return false;
  }
  const std::string lower = LCase(before).str();
  const std::size_t blank = lower.find(' ');
  if (blank != std::string::npos) {
    return IsAdverbOfDenial(lower.substr(blank + 1)) && IsNegativeVerb(Text(lower.substr(0, blank)));
  }
  if (IsNegativeVerb(before)) return true;
  return SI.Int() >= 5 && IsAdverbOfDenial(lower) && IsNegativeVerb(S(SI - 4).get());
}

// The tail of rules 20a-20c, after a verb reading was asked for: a verb
// found tries its phrases ("go on") and the word is done; else the reading
// is taken back, the word reselected, and (where a find stood before) the
// plain look-up made again.
bool TakeVerbReading(bool look_again) {
  if (Found() && WordClass == 3) {
    CurrentWord = LookedUpForm;
    PerWordCalls.LookUpPhraseFromFoundWord(WordDoneFlag);
    return true;
  }
  if (Found()) TakeBack();
  Reselect();
  if (look_again) LookUp(0, "");
  return false;
}

// The word (a noun in "-in") is also the first person's past of a verb in
// "-ttaa", "-aa" or "-ea" the dictionary holds: "l\xE4mmitin" of
// "l\xE4mmitt\xE4\xE4", "tulostin" of "tulostaa", "laskin" of "laskea".
bool ToolNounOfAVerb(const Text& word) {
  if (word.bad() || word.str().size() < 6) return false;
  const std::string stem = word.str().substr(0, word.str().size() - 2);
  const char last = stem.back();
  if (last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u' || last == 'y' || last == '\xE4' ||
      last == '\xF6')
    return false;
  const bool front = stem.find_first_of("\xE4\xF6y") != std::string::npos;
  const char* endings[] = {front ? "t\xE4\xE4" : "taa", front ? "\xE4\xE4" : "aa", front ? "e\xE4" : "ea"};
  for (const char* ending : endings) {
    if (last != 't' && ending[0] == 't') continue;
    if (lexicon::FormHasClass(stem + ending, '3')) return true;
  }
  return false;
}

// The word before the source word tells of it: an adjective or an owner's
// pronoun ("uusi", "minun", "t\xE4m\xE4n").
bool ModifierStandsBefore() {
  if (!(SI > 2).is_true()) return false;
  if ((S(SI - 1) != " ").is_true()) return false;
  if ((PreviousWordClass == 5).is_true()) return true;
  return LCaseIn(S(SI - 2), " sen t\xE4m\xE4n tuon minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ").is_true();
}

// 20i, 20j, 20m: the sense a found word takes by the word before it, where the
// dictionary's first gloss is the sense of another context.
//   20i: "Kuu paistaa." -- "The moon is shining", not "month": "kuu" in its
//        own form is the moon unless a word of time or a determiner stands
//        before it ("ensi kuu", "t\xE4m\xE4 kuu" keep the month, as do
//        "kuussa" and "kuun alussa", which are other forms).
//   20j: "Se on kyll\xE4 totta." -- "It is certainly true", not "is yes
//        true": "kyll\xE4" right after a form of "olla" is the affirming
//        adverb; first, or after a mark, it stays the answer "yes" (after
//        another verb it is left as it was).
//   20m: "Se on hyv\xE4 ajatus." -- "It is a good idea", not "a good
//        thought": "ajatus" after a word that judges it is the idea.
void ContextSense() {
  if (!(FiEn() && Found()).is_true() || CurrentWord.bad()) return;
  const std::string& word = CurrentWord.str();
  const bool after_word = (SI > 2 && S(SI - 1) == " ").is_true();
  if (word == "kuu" && (T(TI) == "month").is_true()) {
    const bool time_before =
        after_word && LCaseIn(S(SI - 2), " ensi viime t\xE4m\xE4 tuo se sama joka koko seuraava edellinen kuluva "
                                         "ensimm\xE4inen toinen kolmas viimeinen yksi puoli uusi ")
                          .is_true();
    if (RULE("20i", Tri(!time_before))) T(TI) = "moon";
  }
  if (word == "ajatus" && after_word && (T(TI) == "thought").is_true() &&
      RULE("20m", LCaseIn(S(SI - 2), " hyv\xE4 huono loistava mahtava hieno kiva erinomainen hullu ")))
    T(TI) = "idea";
  if (word == "kyll\xE4" && after_word && (T(TI) == "yes").is_true() &&
      RULE("20j", PreviousWordClass == 95))
    T(TI) = "certainly";
}

// 1ca: "home" at `index` after the object of a verb that takes, brings or
// sends a thing somewhere ("took a taxi home", "brought the children
// home", "drove her home"): up to four words back over the object to the
// verb, no preposition or mark between.
bool HomeAfterCarriedObject(long long index) {
  static constexpr std::string_view kCarryVerbs =
      " take takes took taken taking bring brings brought bringing drive drives drove driven driving"
      " walk walks walked walking send sends sent sending carry carries carried carrying ";
  static constexpr std::string_view kNotObject =
      " at in on to from of with for by into the a an my your his her our their its this that is are was were ";
  const auto word = [](long long k) { return k < 1 ? Text() : LCase(S(Num(static_cast<double>(k))).get()); };
  if (index < 5 || !(word(index) == "home").is_true() || !(S(Num(static_cast<double>(index - 1))).get() == " ").is_true()) {
    return false;
  }
  const Text before = word(index - 2);
  if (before.bad() || before.str().empty() || core::FramedIn(kNotObject, ' ', before.str(), ' ')) return false;
  for (long long k = index - 2, n = 0; k >= 1 && n < 5; k -= 2, ++n) {
    const Text w = word(k);
    if (w.bad() || w.str().empty()) return false;
    if (n > 0 && core::FramedIn(kCarryVerbs, ' ', w.str(), ' ')) return true;
    if (!std::all_of(w.str().begin(), w.str().end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
    if (core::FramedIn(" at in on to from of with for by into and or but ", ' ', w.str(), ' ')) return false;
    if (!(S(Num(static_cast<double>(k - 1))).get() == " ").is_true()) return false;
  }
  return false;
}

// Rule 20d's guard: the clause of the word at `index` goes on after a
// relative clause set off by commas, with a finite verb: "Tuo kirja, jonka
// ostit, on hyv\xE4." -- "That book that you bought is good" (the word is
// "tuo", that, not the order "bring").
bool MainClauseGoesOnAfterRelative(long long index) {
  if (SourceTokenCount.bad()) return false;
  const long long count = SourceTokenCount.Int();
  long long k = index + 1;
  // The first comma after the word, a relative pronoun after it.
  while (k + 1 <= count && !Contains(S(Num(static_cast<double>(k))), ",").is_true()) k += 2;
  if (k + 1 > count) return false;
  const Text relative = LCase(S(Num(static_cast<double>(k + 1))));
  if (relative.bad() || !InList(relative, " joka jonka jota jossa johon josta jolla jolle jolta joksi jotka joita joiden joissa joihin joista joilla joille ").is_true()) {
    return false;
  }
  // The comma that ends the relative clause, a finite verb after it.
  for (k += 2; k + 1 <= count; k += 2) {
    if (!Contains(S(Num(static_cast<double>(k))), ",").is_true()) continue;
    const Text next = LCase(S(Num(static_cast<double>(k + 1))));
    return !next.bad() && verb_forms::IsFinite(next.str());
  }
  return false;
}

// The word's first byte is a capital letter.
bool BeginsWithCapitalByte(const Text& word) {
  if (word.str().empty()) return false;
  const auto c = static_cast<unsigned char>(word.str()[0]);
  return cp1252::Lower(c) != c;
}

}  // namespace

Then RunFirstAttempts() {
  auto& call = PerWordCalls;
  // 1: the word as typed, once more.
  STEP("1");
  TypedWordEarly = S(SI);
  TakeLoweredSourceWord();
  CasedSourceWord = S(SI);
  // 1a: "Eilen Anna tuli." -- a name, not "give": a word the name lists
  //     hold, typed with its capital, where its place says it is a name.
  //     (Asked only of a word that begins with a capital.)
  if (GATED(ModeString.bad() || CasedSourceWord.bad() ||
                (!ModeString.str().empty() && ModeString.str().back() == 'E' && BeginsWithCapitalByte(CasedSourceWord)),
            "1a",
            FiEn() && Tri(!CasedSourceWord.bad() && call.KeepsFinnishNameHere()))) {
    Emit(CasedSourceWord, 2);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  // 1b: "Minä näin Annan." -- "I saw Anna.", not "I give"; "Soitin
  //     Annalle." -- "I called Anna.": an inflected form of such a name,
  //     where its place says it is a name, is read by the analysis with the
  //     name as the one base form it can find. (Asked only of a word that
  //     begins with a capital.)
  {
    Text base, english;
    if (GATED(ModeString.bad() || CasedSourceWord.bad() ||
                  (!ModeString.str().empty() && ModeString.str().back() == 'E' && BeginsWithCapitalByte(CasedSourceWord)),
              "1b",
              FiEn() && Tri(!CasedSourceWord.bad() && !SI.bad() && call.FinnishNameFormAt(SI.Int(), &base, &english)))) {
      const Text pending = PendingWord;
      const Num plural = PluralFlag, tense = Tense, word_class = WordClass;
      NameBaseForm = base;
      NameBaseEnglish = english;
      call.AnalyseInflectedFinnishWord();
      NameBaseForm = "";
      NameBaseEnglish = "";
      // (Only the name can be found: a find is the name's.)
      if (Found()) return Then::kEnd;
      // No form of the name: the word goes on as if never asked, and its
      // own analysis may run later.
      if (Found()) TakeBack();
      PendingWord = pending;
      PluralFlag = plural;
      Tense = tense;
      WordClass = word_class;
      AnalysisDoneWord = "";
      AnalysisDoneIndex = 0;
      Reselect();
    }
  }
  // 1c: "I use Python and Java." -- "Käytän Pythonia ja Javaa.", not the
  //     snake and the island: in English a word the name lists hold, typed
  //     with its capital, where its place says it is a name, is the name.
  //     (Asked only of a word that begins with a capital.)
  if (GATED(ModeString.bad() || CasedSourceWord.bad() ||
                (!ModeString.str().empty() && ModeString.str().back() == 'S' && BeginsWithCapitalByte(CasedSourceWord)),
            "1c", EnFi() && Tri(!CasedSourceWord.bad() && call.KeepsEnglishNameHere()))) {
    Emit(CasedSourceWord, 2);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  // 1ca: "We took a taxi home." -- "Otimme taksin kotiin.", "I brought the
  //      children home." -- "Toin lapset kotiin.": "home" after the object
  //      of a verb that takes or brings it is where to, no noun of the
  //      object's (were "taksin kodin", "lapsen koti").
  if (GATED(CasedSourceWord.bad() || CasedSourceWord.str() == "home", "1ca",
            EnFi() && Tri(!SI.bad() && HomeAfterCarriedObject(SI.Int())))) {
    Emit("kotiin", 8);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  // 2: "the prime minister" -- a word group, when a blank follows the word.
  if (RULE("2", S(SI + 1) == " ")) {
    call.TranslateEnglishNounGroup(WordDoneFlag);
    if (Found()) return Then::kEnd;
  }
  // 3: "e-mail" -- the hyphenated word as it stands.
  if (GATED(TextHoldsChar(CurrentWord, '-'), "3", Contains(CurrentWord, "-"))) {
    LookUp(0, "");
    if (Found()) return Then::kEnd;
  }
  // 4: "sosiaali- ja terveysala" -- a Finnish hyphenated word: without its
  //    last letter, then part by part, then by its ending.
  if (GATED(ModeString.bad() || TextHoldsChar(CurrentWord, '-'), "4", FiEn() && Contains(CurrentWord, "-"))) {
    if (RULE("4.1", TailWithin(CurrentWord, 1, "aä"_cp))) {
      LookUp(1, "");
      if (Found()) return Then::kEnd;
    }
    call.TranslateFinnishHyphenCompound();
    // The compound's attempt leaves its last part in CurrentWord: the
    // analysis is of the whole word ("ab*-cd*-eksi" is no past of
    // "eksyä" with its first parts lost).
    if (WordHandled == 0) {
      TakeLoweredSourceWord();
      call.AnalyseInflectedFinnishWord();
    }
    if (Found()) return Then::kEnd;
    TakeLoweredSourceWord();
  }
  // 5: "went" -- the English-to-Finnish transfer; a verb found under
  //    another form ("go") tries its phrases ("go on").
  if (RULE("5", EnFi() && WordHandled == 0)) {
    call.TranslateEnglishWord(WordDoneFlag);
    if (RULE("5.2", Found() && WordClass == 3 && LookedUpForm != CasedSourceWord)) {
      Num kept_tense;
      kept_tense = Tense;
      Num kept_plural;
      kept_plural = PluralFlag;
      CurrentWord = LookedUpForm;
      call.LookUpPhraseFromFoundWord(WordDoneFlag);
      Tense = kept_tense;
      PluralFlag = kept_plural;
    }
    if (Found()) return Then::kEnd;
  }
  if (FiEn()) {
    // 6.1: a finished copula ("is") before the word: the class of an
    //      auxiliary.
    //      (Shut where the word is not finished and its slot can be read.)
    if (GATED(core::NumAbove(WordDoneFlag, 0) || !core::CurrentTarget(), "6.1",
              WordDoneFlag > 0 && InList(T(TI), " is are was were be been "))) {
      WordClass = 95;
      return Then::kEnd;
    }
    // 6.2: "iso taloa" -- an -aa word after an adjective, without its last
    //      letter. Not for a word the dictionary holds itself: "hyvä sää"
    //      is good weather, not the spoken "sä" ("you").
    if (GATED(PreviousWordClass.bad() || CurrentWord.bad() || core::NumIs(PreviousWordClass, 5), "6.2",
              TailWithin(CurrentWord, 2, "aaää"_cp) && PreviousWordClass == 5)) {
      if (CurrentWord.bad() || !lexicon::FormPresent(CurrentWord.str())) {
        LookUp(1, "");
        if (Found()) return Then::kEnd;
      }
    }
  }
  // 7: "ei" -- "no"; "ei ole" -- "is not".
  if (GATED(core::TextIs(CurrentWord, "ei"), "7.1", CurrentWord == "ei")) {
    Emit("no", 78);
    return Then::kEnd;
  }
  if (GATED(core::TextIs(CurrentWord, "ei ole"), "7.2", CurrentWord == "ei ole")) {
    Emit("is not", 78);
    return Then::kEnd;
  }
  // 8: the bare elative ending "sta".
  if (GATED(WordHandled.bad() || TextInWords(CurrentWord, {"sta", "stä"_cp}), "8",
            InList(CurrentWord, " sta stä "_cp) && WordHandled == 0)) {
    LookUp(0, "a");
    if (Found()) return Then::kEnd;
  }
  // 9: "is tehtävä" -- after the copula a -va participle reads as "must":
  //    the copula's slot becomes "must", the verb keeps its own slot. The
  //    code "95" says a word stands before this one.
  if (CodesEndWith("95")) {
    if (RULE("9", UCase(Right(ModeString, 1)) == "E" && WordHandled == 0 &&
                      TailIn(CurrentWord, 2, " va vä "_cp) && InList(T(TI - 1), " is are "))) {
      // 9a: an active participle the dictionary holds as an adjective is that adjective: "Kivi on painava."
      //     is "The stone is heavy.", not "must press" (the passive "tehtävä", "syötävä" keeps "must").
      if (!TailIn(CurrentWord, 4, " tava tävä "_cp).is_true()) {
        LookUp(0, "");
        if (RULE("9a", Found() && WordClass == 5)) return Then::kEnd;
        if (Found()) TakeBack();
      }
      Series({{2, "a"}, {2, ""}, {4, "da"}, {5, "a"}, {6, "aa"}, {6, "taa"}});
      if (RULE("9.2", Found() && WordClass == 3)) {
        T(TI - 2) = "must";
        WordClass = 8;
        SetCode(TI - 2, "08");
        return Then::kEnd;
      }
      if (Found()) TakeBack();
    }
  }
  // 10: "could go" -- after a modal the verb sense only.
  if (SI > 2) {
    if (GATED(SourceInWords(-2, {"will", "not", "could", "would", "should", "must"}), "10",
              InList(S(SI - 2), " will not could would should must "))) {
      LookUpEnglish(":3");
      if (RULE("10.2", Found() && WordClass == 3)) {
        WordDoneFlag = 2;
        return Then::kEnd;
      }
      if (Found()) TakeBack();
    }
  }
  // 11: "he menevät" -- a third-person plural: as it stands, then through
  //     its infinitive when the subject is plural, then without its "t".
  if (GATED(ModeString.bad() || SI.bad() || core::TextEnds(CurrentWord, "vat") || core::TextEnds(CurrentWord, "vät"_cp),
            "11", FiEn() && TailIn(CurrentWord, 3, " vat vät "_cp) && SI > 2) &&
      !PastPluralOfCommonVerb()) {
    // 11a: after "ja" that follows the plural of a common verb, the plural of a
    //      common verb is that verb's, a second verb of the same subject:
    //      "Lapset menevät kouluun aamulla ja tulevat kotiin." -- "and come
    //      home" (as it stands it was the adjective "tuleva", "coming").
    if (S(SI - 2) == "ja" && !CurrentWord.bad() && PluralVerbBeforeAnd()) {
      if (const std::string* verb = verb_forms::VerbOfPresentPlural(CurrentWord.str());
          verb != nullptr && RULE("11a", Tri(true))) {
        const Text typed = CurrentWord;
        CurrentWord = Text(*verb);
        LookUp(0, "");
        if (Found() && WordClass == 3) return Then::kEnd;
        if (Found()) TakeBack();
        CurrentWord = typed;
        Reselect();
      }
    }
    LookUp(0, "");
    if (Found()) return Then::kEnd;

    Num plural_subject;
    if (RULE("11.2", InList(S(SI - 2), " jotka ne he ") || PluralSubject > 0)) plural_subject = 1;
    // 11.2a: "He asuvat maalla." -- "They live in the country.", "Lapset
    //        leikkivät." -- "The children play.": the pronoun first in its
    //        sentence, with its capital, and a plural noun before the verb
    //        are plural subjects too.
    if (plural_subject == 0 &&
        RULE("11.2a", LCaseIn(S(SI - 2), " jotka ne he ") ||
                          (PreviousWordClass == 1 && TailIs(S(SI - 2), 1, "t") && Len(S(SI - 2)) > 3))) {
      plural_subject = 1;
    }
    // 11.2b: the third person plural of a common verb is that verb:
    //        "tulevat" of "tulla", "tekevät" of "tehdä".
    if (plural_subject > 0 && !CurrentWord.bad()) {
      if (const std::string* verb = verb_forms::VerbOfPresentPlural(CurrentWord.str());
          verb != nullptr && RULE("11.2b", Tri(true))) {
        CurrentWord = Text(*verb);
        LookUp(0, "");
        if (Found() && WordClass == 3) {
          // "He tulevat huomenna." -- "They will come tomorrow."
          if (!verb_forms::IsModal(*verb) && verb_forms::ClauseHasFutureTimeWord(SI.Int())) T(TI) = "will " + T(TI);
          return Then::kEnd;
        }
        if (Found()) TakeBack();
        Reselect();
      }
    }
    if (plural_subject > 0) {
      // 11.3: "he olivat" -- the -la infinitive ("olla"), simple past.
      if (RULE("11.3", TailIn(CurrentWord, 5, " livat livät "_cp))) {
        LookUp(4, "la");
        if (Found()) {
          Tense = 1;
          return Then::kEnd;
        }
      }
      // 11.4: "he menevät" -- "mennä" and the like; a verb found here
      //       goes on to the phrase look-up below.
      STEP("11.4");
      Series({{3, "a"}, {4, "ta"}, {4, "taa"}, {4, "la"}});
    }
    if (WordHandled == 0) {
      LookUp(1, "");
      if (Found()) return Then::kEnd;
    }
  }
  // 12: the word kept aside.
  KeptWord = CurrentWord;
  // 13: "used" -- a noun only as class 1 or 2, else the verb, perfect.
  if (GATED(ModeString.bad() || WordHandled.bad() || core::TextEnds(CurrentWord, "d"), "13",
            EnFi() && TailIs(CurrentWord, 1, "d") && WordHandled == 0)) {
    LookUpEnglish(":1");
    if (Found() && WordClass > 2) TakeBack();
    if (Found()) return Then::kEnd;
    LookUpEnglish(":3");
    if (Found() && WordClass != 3) TakeBack();
    if (Found()) {
      Tense = 2;
      return Then::kEnd;
    }
  }
  // 14: a verb found so far tries its phrases ("menevät ohi").
  if (RULE("14", Found() && WordClass == 3)) {
    if (LookedUpForm != CasedSourceWord) CurrentWord = LookedUpForm;
    call.LookUpPhraseFromFoundWord(WordDoneFlag);
    return Then::kEnd;
  }
  if (Found()) return Then::kEnd;
  // 15: the word anew.
  STEP("15");
  Reselect();
  // 16: "john" -- an English given name, class 2. (The name lists are only
  // searched in English-to-Finnish: the word and the lists are never bad, so
  // the search could not change the test's outcome in the other direction.)
  if (EnFi()) {
    if (RULE("16", InList(CurrentWord, EnglishMaleNames) || InList(CurrentWord, EnglishFemaleNames))) {
      Emit(CurrentWord, 2);
      WordDoneFlag = 2;
      return Then::kEnd;
    }
  }
  // 17: prepositions, possessives and subject pronouns as they are.
  if (GATED(prepositions_gate.MayHold(CurrentWord, PrepositionList), "17.1", InList(CurrentWord, PrepositionList))) {
    Emit(CurrentWord, 90);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  if (GATED(TextInWords(CurrentWord, {"my"sv, "your"sv, "our"sv, "their"sv, "his"sv, "her"sv, "its"sv}), "17.2",
            InList(CurrentWord, " my your our their his her its "))) {
    Emit(CurrentWord, 98);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  if (GATED(TextInWords(CurrentWord, {"i"sv, "you"sv, "we"sv, "they"sv, "he"sv, "she"sv, "it"sv}), "17.3",
            InList(CurrentWord, " i you we they he she it "))) {
    Emit(CurrentWord, 29);
    WordDoneFlag = 2;
    return Then::kEnd;
  }
  // 18: "some books" -- after an adjective or a quantifier the noun sense.
  if (EnFi() && TI > 2) {
    if (RULE("18", CodesEndWith("05") || InList(S(SI - 2), " more much some few "))) {
      LookUpEnglish(":1");
      if (RULE("18.1", Found() && WordClass < 3)) {
        WordDoneFlag = 2;
        return Then::kEnd;
      }
      if (Found()) TakeBack();
      if (RULE("18.2", TailIs(CurrentWord, 1, "s"))) {
        LookUp(1, "");
        if (Found() && WordClass < 3) {
          Plural();
          WordDoneFlag = 2;
          return Then::kEnd;
        }
      }
      if (Found()) TakeBack();
      call.StripAffixesOfUnknownWord();
    }
  }
  // 19: "talo näyttää" -- a -pää verb after a noun, through "-vata".
  if (GATED(ModeString.bad() || ClassHistory.bad() || core::TextEnds(CurrentWord, "paa") ||
                core::TextEnds(CurrentWord, "pää"_cp),
            "19", CodesEndWith("01") && FiEn() && TailIn(CurrentWord, 3, " paa pää "_cp))) {
    LookUp(3, "vata");
    if (RULE("19.2", Found() && WordClass == 3)) {
      WordDoneFlag = 2;
      return Then::kEnd;
    }
    if (Found()) TakeBack();
  }
  // 20: the plain look-up; a genitive class (6, 7) becomes a genitive noun.
  if (RULE("20", WordHandled == 0)) LookUp(0, "");
  // 20n: after a number the partitive of a noun is what is counted, not the
  //      verb of the same letters: "Pihalla on kaksi keinua." -- "two
  //      swings", not "two seesaw" (the verb "keinua"). (Asked only of a
  //      verb found whole in "-a" or "-\xE4" after a number word.)
  if (Found().is_true() && (WordClass == 3).is_true() && (SI > 2).is_true() &&
      (core::TextEnds(CurrentWord, "a") || core::TextEnds(CurrentWord, "\xE4")) &&
      RULE("20n", LCaseIn(S(SI - 2), " kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n "
                                     "kymmenen sata tuhat monta muutama "))) {
    TakeBack();
    LookUp(1, "");
    if (Found().is_true() && (WordClass == 1).is_true()) return Then::kEnd;
    if (Found()) TakeBack();
    LookUp(0, "");
  }
  // 20o: "takan" before a postposition is the genitive of "takka": "Koira
  //      nukkuu takan edess\xE4." -- "in front of the fireplace", was "back
  //      ahead" (its own row, "back", stays for "talon takan", behind the
  //      house). (Asked only of "takan" found whole.)
  if (Found().is_true() && (CurrentWord == "takan").is_true() && (S(SI + 1) == " ").is_true() &&
      RULE("20o", LCaseIn(S(SI + 2), " edess\xE4 vieress\xE4 l\xE4hell\xE4 p\xE4\xE4ll\xE4 alla luona ymp\xE4rill\xE4 "
                                     "yl\xE4puolella ohi takana "))) {
    TakeBack();
    CurrentWord = Text("takka");
    LookUp(0, "");
    if (Found()) {
      Genitive();
      return Then::kEnd;
    }
    Reselect();
  }
  // 20c: "He eivät asu täällä." -- "They do not live here.", not
  //      "outfit"; "Hän ei halua tulla." -- "He does not want to come.", not
  //      "desire": after the negative verb the present stem of a common verb
  //      is that verb, whatever else the dictionary or the endings make of
  //      it (20b below asks the analysis of other words held whole).
  //      (Asked only right after a negative verb.)
  if (AfterNegativeVerb()) {
    const std::string* verb = CurrentWord.bad() ? nullptr : verb_forms::VerbOfPresentStem(CurrentWord.str());
    if (verb != nullptr && RULE("20c", FiEn() && Tri(!(Found() && WordClass == 3)))) {
      const bool was_found = Found().is_true();
      if (was_found) TakeBack();
      CurrentWord = Text(*verb);
      LookUp(0, "");
      if (TakeVerbReading(was_found)) return Then::kEnd;
    }
  }
  // 20d: "Laita maito jääkaappiin." -- "Put the milk in the fridge.", not
  //      "edge"; "Tuo minulle vettä." -- "Bring me water.", not "that": the
  //      first word of a sentence that is the imperative of a common verb
  //      is that verb where its clause has no other finite verb ("Tuo talo
  //      on vanha." keeps "that") and the sentence asks nothing ("Tuo
  //      mies?"). "Voi" opens an exclamation ("Voi ei!").
  //      So is the first word of the main clause after a clause that opens
  //      the sentence: "Kun tulet huomenna, tuo minulle se kirja." -- "bring
  //      me that book", was "that to me".
  //      (Asked only of the first word, found as another word.)
  if ((SI == 1 || (SI > 4 && Tri(verb_forms::OpensMainClauseAfterOpeningClause(SI.Int())))) && FiEn() && Found() &&
      WordClass != 3 && WordClass != 2 && S(SI + 1) == " ") {
    const std::string* verb = CurrentWord.bad() ? nullptr : verb_forms::VerbOfPresentStem(CurrentWord.str());
    if (verb != nullptr && !LCaseIn(CurrentWord, " voi ").is_true() &&
        RULE("20d", S(SourceTokenCount) != "?" &&
                        Tri(!verb_forms::ClauseHasOtherFiniteVerb(SI.bad() ? 0 : SI.Int(), call.FinnishNameOrFormAt)) &&
                        Tri(!MainClauseGoesOnAfterRelative(SI.bad() ? 0 : SI.Int())))) {
      TakeBack();
      CurrentWord = Text(*verb);
      LookUp(0, "");
      if (TakeVerbReading(true)) return Then::kEnd;
    }
  }
  // 20e: "Tulehan t\xE4nne." -- "Come here.", "Kerrohan lis\xE4\xE4." -- "Tell
  //      more.": the imperative of a common verb opening the sentence with
  //      the clitic that softens an order ("-han", "-h\xE4n") is that verb.
  //      (Asked only of a first word in "-han" or "-h\xE4n" the look-up did
  //      not take for a verb.)
  if (SI == 1 && FiEn() && WordClass != 3 && (core::TextEnds(CurrentWord, "han") || core::TextEnds(CurrentWord, "h\xE4n")) &&
      S(SI + 1) == " ") {
    const std::string& typed = CurrentWord.str();
    const std::string* verb =
        typed.size() < 6 ? nullptr : verb_forms::VerbOfPresentStem(std::string_view(typed).substr(0, typed.size() - 3));
    if (verb != nullptr && RULE("20e", S(SourceTokenCount) != "?")) {
      const bool was_found = Found().is_true();
      if (was_found) TakeBack();
      CurrentWord = Text(*verb);
      LookUp(0, "");
      if (TakeVerbReading(was_found)) return Then::kEnd;
    }
  }
  // 20k: so with the clitic "-pa", "-p\xE4" of the same softened order:
  //      "Tulepa t\xE4nne." -- "Come here." (was "Tulepa here"), "Katsopa
  //      t\xE4t\xE4." -- "Look at this." (Asked only of a first word in "-pa"
  //      or "-p\xE4" the look-up did not take for a verb.)
  if (SI == 1 && FiEn() && WordClass != 3 && (core::TextEnds(CurrentWord, "pa") || core::TextEnds(CurrentWord, "p\xE4")) &&
      S(SI + 1) == " ") {
    const std::string& typed = CurrentWord.str();
    const std::string* verb =
        typed.size() < 5 ? nullptr : verb_forms::VerbOfPresentStem(std::string_view(typed).substr(0, typed.size() - 2));
    if (verb != nullptr && RULE("20k", S(SourceTokenCount) != "?")) {
      const bool was_found = Found().is_true();
      if (was_found) TakeBack();
      CurrentWord = Text(*verb);
      LookUp(0, "");
      if (TakeVerbReading(was_found)) return Then::kEnd;
    }
  }
  // 20f: "Her\xE4t\xE4 minut seitsem\xE4lt\xE4." -- "Wake me at seven.", not
  //      "wake up": a first word the look-up took for a verb that is the
  //      imperative of another common verb, before a person's accusative
  //      ("minut", "h\xE4net"), is that verb, which takes an object.
  //      (Asked only of a first verb before such a pronoun.)
  if (SI == 1 && FiEn() && WordClass == 3 && Found() && S(SI + 1) == " " &&
      LCaseIn(S(SI + 2), " minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t ").is_true()) {
    const std::string typed = LCase(CurrentWord).str();
    const std::string* verb = verb_forms::VerbOfPresentStem(typed);
    if (verb != nullptr && *verb != typed && RULE("20f", S(SourceTokenCount) != "?")) {
      TakeBack();
      CurrentWord = Text(*verb);
      LookUp(0, "");
      if (TakeVerbReading(true)) return Then::kEnd;
    }
  }
  // 20a: "Lääkäri tuli." -- "The doctor came.", not "fire"; "Lähetin
  //      kirjeen." -- "I sent", not "transmitter": a form of a common verb
  //      that the dictionary holds whole as another word is the verb where
  //      its clause has no other finite verb ("Tuli on kuuma." keeps the
  //      fire).
  //      (Asked only of a form of a common verb.)
  // (Not right after "kuin": "parempaa kuin tee" -- "better than tea".)
  // The word two slots back, read only where a rule below asks: "kuin" or
  // a negation verb ("ei", "en" ... "eivät").
  auto word_before_is = [&](const Text& list) {
    if (!(SI > 2).is_true()) return false;
    const Text& before = S(SI - 2).get();
    if (before.bad() || before.str().size() > 5) return false;
    return LCaseIn(before, list).is_true();
  };
  static const Text kKuin = " kuin ";
  static const Text kNegationVerbs = Cp(" ei en et emme ette eivät ");
  // 20h: a first person in "-in" the dictionary holds as a noun stays the
  //      noun after a word that tells of it: "Uusi soitin." -- "New player."
  //      (was "New I called."), as rule 20g keeps "Uusi l\xE4mmitin.". A
  //      pronoun is no such word ("Min\xE4 soitin.", "Kuka tuli?" keep the
  //      verb). (Asked only of a found noun in "-in" that is a verb's form.)
  static const Text kPronouns = Cp(" minä sinä hän me te he se ne kuka mikä joka ");
  const verb_forms::Reading* form_reading = CurrentWord.bad() ? nullptr : verb_forms::Find(CurrentWord.str());
  const bool noun_after_modifier =
      form_reading != nullptr && (WordClass == 1).is_true() && core::TextEnds(CurrentWord, "in") &&
      (form_reading->kind == verb_forms::Kind::kPastPerson || form_reading->kind == verb_forms::Kind::kPresentPerson) &&
      ModifierStandsBefore() && !word_before_is(kPronouns) && RULE("20h", Tri(true));
  // 20l: "Katso t\xE4t\xE4 kuvaa." -- "Look at this picture", not "describe":
  //      right after "t\xE4t\xE4" or "tuota" the word is the noun they point
  //      at. (Asked only of a form of a common verb.)
  static const Text kPointing = " t\xE4t\xE4 tuota ";
  const bool noun_pointed_at = form_reading != nullptr && (WordClass == 1).is_true() && word_before_is(kPointing) &&
                               RULE("20l", Tri(true));
  // 20z: right after "ennen kuin" (which the chain has left as "ennen" twice)
  //      a clause begins, and its first word is its verb: "S\xF6in ennen kuin
  //      soitin." -- "I ate before I called", was "before player"; the verb
  //      before "ennen kuin" is another clause's.
  static const Text kEnnen = " ennen ";
  const bool after_ennen_kuin = form_reading != nullptr && (SI > 4).is_true() && word_before_is(kEnnen) &&
                                LCaseIn(S(SI - 4).get(), kEnnen).is_true() && (S(SI - 3) == " ").is_true();
  // 20wv: "Pelasin shakkia is\xE4\xE4ni vastaan." -- "I played chess against my
  //       father", not "I answer": "vastaan" right after a word in the
  //       partitive is the postposition ("vastata" takes no partitive), and
  //       only "min\xE4" before it makes the first person that answers.
  //       (Asked only of the found postposition "vastaan".)
  static const Text kVastaan = " vastaan ";
  static const Text kSubjectPronouns = Cp(" minä sinä hän me te he se ne ");
  bool postposition_after_partitive = false;
  if (form_reading != nullptr && (WordClass == 9).is_true() && LCaseIn(CurrentWord, kVastaan).is_true() &&
      (SI > 2).is_true() && (S(SI - 1) == " ").is_true()) {
    const Text& before = S(SI - 2).get();
    const std::string w = before.bad() ? std::string() : LCase(before).str();
    const bool partitive = w.ends_with("a") || w.ends_with("\xE4") || w.ends_with("ni") || w.ends_with("si") ||
                           w.ends_with("mme") || w.ends_with("nne") || w.ends_with("nsa") || w.ends_with("ns\xE4");
    postposition_after_partitive = partitive && !LCaseIn(before, kSubjectPronouns).is_true() && RULE("20wv", Tri(true));
  }
  bool verb_wanted = form_reading != nullptr && !noun_after_modifier && !noun_pointed_at && !word_before_is(kKuin) &&
                     !postposition_after_partitive &&
                     RULE("20a", FiEn() && Found() && WordClass != 3 && WordClass != 2 &&
                                     Tri(!verb_forms::ClauseHasOtherFiniteVerb(SI.bad() ? 0 : SI.Int(), call.FinnishNameOrFormAt)));
  if (!verb_wanted && after_ennen_kuin && !noun_after_modifier)
    verb_wanted = RULE("20z", FiEn() && Found() && WordClass != 3 && WordClass != 2);
  // 20b: "Se ei toimi." -- "It does not work.", not "action": right after a
  //      form of the negation verb, a word the dictionary holds whole as
  //      another word is the verb's negative form where the analysis finds
  //      one. (Asked only of a found word that is no verb, after a negation
  //      verb.)
  if (!verb_wanted && FiEn().is_true() && Found().is_true() && (WordClass != 3).is_true() &&
      (S(SI - 1) == " ").is_true() && word_before_is(kNegationVerbs))
    verb_wanted = RULE("20b", WordClass != 2 && WordClass != 9);
  // 20g: "L\xE4mmitin saunan." -- "I heated the sauna", not "heater"; "Tulostin
  //      sen." -- "I printed it": a noun of a tool in "-in" the dictionary
  //      holds whole is the first person's past of its verb in "-ttaa",
  //      "-aa" or "-ea" where its clause has no other finite verb and no
  //      word that tells of it stands before it ("Uusi l\xE4mmitin.", "Minun
  //      l\xE4mmitin." keep the tool).
  //      (Asked only of a found noun in "-in" of such a verb.)
  if (!verb_wanted && FiEn().is_true() && Found().is_true() && (WordClass == 1).is_true() &&
      core::TextEnds(CurrentWord, "in") && ToolNounOfAVerb(CurrentWord) && !ModifierStandsBefore())
    verb_wanted = RULE("20g", Tri(!verb_forms::ClauseHasOtherFiniteVerb(SI.bad() ? 0 : SI.Int(), call.FinnishNameOrFormAt)));
  if (verb_wanted) {
    TakeBack();
    call.AnalyseInflectedFinnishWord();
    if (TakeVerbReading(true)) return Then::kEnd;
  }
  ContextSense();
  if (Found() && WordClass == 6) {
    WordClass = 1;
    Genitive();
  }
  if (Found() && WordClass == 7) {
    WordClass = 1;
    Genitive();
    Plural();
  }
  if (Found()) {
    WordDoneFlag = 1;
    return Then::kEnd;
  }
  // 21: "YLE:n" -- an abbreviation in the genitive.
  if (GATED(core::TextEnds(CurrentWord, ":n"), "21", TailIs(CurrentWord, 2, ":n"))) {
    Emit(Left(CasedSourceWord, Len(CasedSourceWord) - 2), 2);
    Genitive();
    WordDoneFlag = 1;
    return Then::kEnd;
  }
  // 22: Finnish names, months, Roman numerals as typed.
  //     (UCase(Right(ModeString, 1)) == "E": the last letter "E" or "e".)
  if (RULE("22", TailIs(ModeString, 1, "E") || TailIs(ModeString, 1, "e"))) {
    call.TranslateFinnishSpecialWords();
    if (Found()) return Then::kEnd;
  }
  // 23: the word anew.
  STEP("23");
  Reselect();
  // 24: "1990," -- a number before a sign is copied.
  if (RULE("24", TailWithin(CurrentWord, 1, "0123456789") && S(SI + 1) != " ")) {
    Emit(CurrentWord, 5);
    return Then::kEnd;
  }
  // 25: "Google strikes" -- "isku" after a name.
  CasedSourceWord = S(SI);
  if (TI > 1) {
    if (RULE("25", CasedSourceWord == "strikes" && BeginsWithCapital(T(TI - 1)))) {
      Emit("isku", 1);
      return Then::kEnd;
    }
  }
  // 26: "well-known" -- English hyphenated words, then the plain look-up.
  if (RULE("26", EnFi())) {
    if (Contains(CurrentWord, "-")) call.TranslateEnglishHyphenCompound();
    if (Found()) return Then::kEnd;
    LookUp(0, "");
    if (Found()) return Then::kEnd;
    call.StripAffixesOfUnknownWord();
  }
  // 27: "rahatta" -- the abessive: "without money".
  if (GATED(core::TextEnds(CurrentWord, "tta") || core::TextEnds(CurrentWord, "ttä"_cp), "27",
            TailIn(CurrentWord, 3, " tta ttä "_cp))) {
    call.TranslateFinnishAbessive(WordDoneFlag);
    if (WordDoneFlag > 0) return Then::kEnd;
    CurrentWord = KeptWord;
    if (Found()) return Then::kEnd;
  }
  // 28: a single letter is copied as typed.
  if (RULE("28", FiEn() && Len(CurrentWord) == 1)) {
    Emit(CasedSourceWord, 8);
    return Then::kEnd;
  }
  // 29: "korvaa" after a genitive noun -- "ear". The code "01" says a
  //     word stands before this one.
  if (CodesEndWith("01")) {
    if (RULE("29", CurrentWord == "korvaa" && tag(TI - 1) == "g1")) {
      Emit("ear", 1);
      return Then::kEnd;
    }
  }
  // 30: "maksaa on" and an -aa word after a verb, without the last letter.
  if (GATED(core::SourceMisses(2) || core::TextEnds(CurrentWord, "aa") || core::TextEnds(CurrentWord, "ää"_cp), "30.1",
            TailIn(CurrentWord, 2, " aa ää "_cp) && S(SI + 2) == "on")) {
    LookUp(1, "");
    if (Found()) return Then::kEnd;
  }
  if (GATED(core::TextEnds(CurrentWord, "aa") || core::TextEnds(CurrentWord, "ää"_cp), "30.2",
            TailIn(CurrentWord, 2, " aa ää "_cp) && PreviousWordClass == 3)) {
    LookUp(1, "");
    if (Found()) return Then::kEnd;
  }
  // 30.3: so after a verb and an adverb: "Luen illalla kirjaa." -- "I read
  //       a book in the evening" (the analysis took "kirjaa" for the verb
  //       "kirjata", "logs"), "Juon aina kahvia."; after two adverbs too:
  //       "Luen illalla joskus kirjaa." (was "I sometimes read logs").
  if (GATED(core::TextEnds(CurrentWord, "aa") || core::TextEnds(CurrentWord, "ää"_cp), "30.3",
            TailIn(CurrentWord, 2, " aa ää "_cp) && PreviousWordClass == 8 &&
                (CodesEndWith("0388") || CodesEndWith("038888")))) {
    LookUp(1, "");
    if (Found()) return Then::kEnd;
  }
  // 30a: "isompi" -- "bigger", "nuorin" -- "youngest": a comparative or a
  //      superlative the dictionary does not hold, through the adjective it
  //      comes from ("iso", "big").
  {
    // 30b: not a past of a common verb: "löysin" -- "I found", not
    //      "loosest"; "nostin" -- "I lifted".
    const bool ending = CurrentWord.bad() || fixed::HasComparativeEnding(CurrentWord.str()) ||
                        (core::TextEnds(CurrentWord, "in") &&
                         !RULE("30b", Tri(verb_forms::Find(CurrentWord.str()) != nullptr)));
    if (GATED(ending, "30a", FiEn() && WordHandled == 0 && Tri(ending))) {
      if (!CurrentWord.bad() && TryComparative()) return Then::kEnd;
    }
  }
  // 31: "taloissa" -- the Finnish analysis by the ending; a verb found
  //     tries its phrases.
  if (RULE("31", FiEn() && WordHandled == 0)) {
    call.AnalyseInflectedFinnishWord();
    // 31a: "Pese kätesi." -- "Wash your hands", "Sulje silmäsi." -- "Close
    //      your eyes": a body part of a pair with its owner's suffix, the
    //      object of a verb, is both of them.
    if ((Found() && WordClass == 1 && PreviousWordClass == 3).is_true() &&
        RULE("31a", InList(LCase(AnalysisWord), " k\xE4tesi k\xE4teni k\xE4tens\xE4 k\xE4temme k\xE4tenne "
                                                 "silm\xE4si silm\xE4ni silm\xE4ns\xE4 jalkasi jalkani jalkansa "
                                                 "korvasi korvani korvansa "))) {
      PluralFlag = 1;
    }
    // 31b: so are the things one owns in pairs or sets, with any owner's
    //      suffix, whose singular and plural look alike: "Unohdin
    //      avaimeni." -- "I forgot my keys", "L\xF6ysin kenk\xE4ni." -- "I
    //      found my shoes" (were "my key", "my shoe").
    if ((Found() && WordClass == 1 && PreviousWordClass == 3 && PluralFlag == 0).is_true() &&
        InList(PendingWord, " my your his her our their ").is_true() &&
        RULE("31b", InList(LookedUpForm, " avain kenk\xE4 sukka hanska k\xE4sine lapanen saapas kumisaapas tossu "
                                        "sandaali kenk\xE4nnauha silm\xE4lasi aurinkolasi ").is_true())) {
      PluralFlag = 1;
    }
    if (Found() && WordClass == 3) {
      CurrentWord = LookedUpForm;
      call.LookUpPhraseFromFoundWord(WordDoneFlag);
    }
  }
  if (RULE("31.2", EnFi() && WordHandled == 0)) call.StripAffixesOfUnknownWord();
  if (Found()) return Then::kEnd;
  // 32: a Finnish hyphenated word, second try.
  if (RULE("32", FiEn() && Contains(CurrentWord, "-"))) {
    call.TranslateFinnishHyphenCompound();
    if (Found()) return Then::kEnd;
    CurrentWord = KeptWord;
  }
  // 33: "on tehtävä" -- "must do"; the participle is taken in.
  if (RULE("33", CurrentWord == "on" &&
                     InList(Right(S(SI + 2), 7), " dettava dettävä tettava tettävä duttava dyttävä "_cp))) {
    CurrentWord = LCase(S(SI + 2));
    Series({{6, "aa"}, {6, "taa"}, {7, "tua"}});
    if (Found()) {
      SI = SI + 2;
      T(TI) = "must " + T(TI);
      return Then::kEnd;
    }
    CurrentWord = "on";
  }
  // 34: "in spite of" -- multi-word phrases from the word on.
  STEP("34");
  call.LookUpMultiWordPhrase(WordDoneFlag);
  if (Found() && WordDoneFlag > 0) return Then::kEnd;
  // 35: "Nokia'n" -- a name in the genitive with an apostrophe.
  if (RULE("35", FiEn() && TailIs(CurrentWord, 2, "'n"))) {
    Emit(Left(S(SI), Len(S(SI)) - 2), 2);
    Genitive();
    return Then::kEnd;
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
