// MakeSForm, the next stretch of its rule list: late exits and the
// once-per-slot guard, the landing rule of hyphenated words, fixed plurals
// and the progressive form, nouns that keep their form, calendar words and
// quantities.
#include <string>
#include <string_view>

#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"

namespace parlento::forms {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// True when the text ends with any of the endings (a bad text fails, as
// each EndsWith on it would).
template <std::size_t N>
Tri EndsWithAny(const Text& s, const std::string_view (&endings)[N]) {
  if (s.bad()) return Tri::Fail();
  const std::string_view t(s.str());
  for (const std::string_view e : endings)
    if (t.ends_with(e)) return true;
  return false;
}

}  // namespace

#define PARLENTO_RULE_GROUP "forms.s.D"

// Plurals, collectives and fixed words, phrases ending in an auxiliary or a
// preposition, repeated dictionary forms, verbs that keep their base form,
// and the once-per-slot guard.
bool SFormLateExits() {
  Num p;

  // 1: "he has", "they have" and "three dollars" stay.
  GATE(WordMayMatch<"", "s">()) {
    if (RULE("1", EndsWith(T(TI), " has") || EndsWith(T(TI), " have") ||
                      EndsWith(T(TI), "dollars"))) {
      return true;
    }
  }
  // 2: "Bank of England" inside the sentence is a name.
  p = InStr(T(TI), " ");
  if (p > 0 && SI > 2) {
    if (RULE("2", BeginsWithCapital(Mid(T(TI), p + 1, 1)))) return true;
  }
  GATE(WordMayMatch<"", "st)">()) {
    // 3: "family life" gives "family lives".
    if (RULE("3", EndsWith(T(TI), " life") && WordClass < 3)) {
      T(TI) = Replace(T(TI), " life", " lives");
      return true;
    }
    // 4: "congress" stays.
    if (RULE("4", InList(T(TI), " congress "))) return true;
    // 5: "parent" gives "parents".
    if (RULE("5", T(TI) == "parent")) {
      T(TI) = "parents";
      return true;
    }
    // 6: "boat)" gives "boat" and the separator after the word ") ".
    if (RULE("6", EndsWith(T(TI), ")"))) {
      T(TI) = Replace(T(TI), ")", "");
      S(SI + 1) = ") ";
    }
  }
  // 7: the dictionary gave an adjective.
  //    (Not a word a later stage made a verb of the third person: "tuo",
  //    first glossed "that", as "brings".)
  if (!(g_third_person_known && WordClass == 3).is_true() && RULE("7", SavedWordClass == 5)) return true;
  // 8: "a number of" stays. (A verb phrase takes the ending on its verb:
  // "Hän pitää huolta lapsista." -- "He takes care of the children".)
  GATE(WordMayMatch<"", "">()) {
    if (RULE("8", EndsWith(T(TI), " of") && !(WordClass == 3 && Contains(T(TI), " ") && !BeginsWith(T(TI), "a ")))) return true;
  }
  // 9: let the window breathe.
  STEP("9");
  Window().Yield();
  // 10: "United States" stays.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("10", LCaseIs(Right(T(TI), 7), " states"))) return true;
  }
  // 11: "ota", "koronakriisiä" and "takaisin" keep their translation.
  if (RULE("11", S(SI) == "ota" || S(SI) == "koronakriisi\xE4" || S(SI) == "takaisin")) {
    return true;
  }
  // 12: "children", "the young", "premises" and "results" stay.
  GATE(WordMayMatch<"", "ngs">()) {
    if (RULE("12", EndsWith(T(TI), "children") || EndsWith(T(TI), "young") ||
                       T(TI) == "premises" || T(TI) == "results")) {
      return true;
    }
  }
  // 13: "talo ... talo": the previous word's dictionary form again, after a
  // plain word, stays singular.
  if (LookedUpForm == PreviousLookedUpForm && TI > 2 && WordClass != 3) {
    if (RULE("13", Val(T(TI - 2)) == 0 && tag(TI - 2) == "  " &&
                       !LCaseIn(T(TI - 2), NumberWords))) {
      return true;
    }
  }
  // 14: a verb after a singular noun: no plural verb.
  if (RULE("14", WordClass == 3 && PreviousWordClass < 3 && PluralSubject == 0)) {
    PluralVerbFlag = 0;
  }
  // 15: "one" + "house" stays singular, unless "from one ...".
  // 15t: nor where the elative's "from" carries an owner's word: "Yksi
  //      yst\xE4vist\xE4ni on l\xE4\xE4k\xE4ri." gave "One of my friend is a doctor".
  if (TI > 2) {
    const bool from_owner = !PendingWord.bad() && PendingWord.str().starts_with("from ") && (PluralFlag > 0).is_true() &&
                            RULE("15t", Tri(true));
    if (!from_owner && RULE("15", LCaseIn(T(TI - 2), " 1 one ") && PendingWord != "from")) return true;
  }
  // 16: an adjective stays.
  if (RULE("16", WordClass == 5)) return true;
  // 17: a verb with an auxiliary pending ("will") keeps its base form.
  if (RULE("17", PendingWord != "" && PendingWord != "when" && WordClass == 3)) return true;
  // 18: once per target slot, unless the slot holds "cats and dogs".
  if (RULE("18", TI == SavedTargetIndex && !Contains(T(TI), " and ") &&
                     !Contains(T(TI), " or "))) {
    return true;
  }
  SavedTargetIndex = TI;
  // 19: "ottakaa" (an imperative) keeps the base form.
  if (RULE("19", InList(Right(S(SI), 5), " takaa t\xE4k\xE4\xE4 ") && WordClass == 3)) {
    return true;
  }
  // 20: the first word of the sentence is read in lower case from now on.
  if (RULE("20", TI == 1)) S(SI) = LCase(S(SI));
  // 21: "10-year" + noun stays.
  if (TI > 2) {
    if (RULE("21", Contains(T(TI - 2), "-year"))) return true;
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.E"

// Where a hyphenated source word comes back into the list: modals, the
// numeral tag from the number words, "children" + verb, "would" + verb, and a
// verb after a possessive.
bool SFormHyphenLanding() {
  // 22: "can" and "might" stay.
  GATE(WordMayBe<"cwms", "nltd">()) {
    if (RULE("22", InList(T(TI), " can will must could would should might "))) return true;
  }
  // 23: "three" before an adjective is a numeral.
  if (CodesEndWith("05")) {
    if (RULE("23", tag(TI - 2) == "  " && InList(T(TI - 2), NumberWords))) {
      SetTag(TI - 2, "Nu");
    }
  }
  // 24: "children" + verb keeps the base form.
  if (TI > 2) {
    if (RULE("24", LCaseIs(T(TI - 2), "children") && WordClass == 3)) return true;
  }
  // 25: "would" + verb keeps the base form.
  if (RULE("25", PendingWord == "would" && WordClass == 3)) return true;
  // 26: "my" + noun + verb: a verb after a possessive noun keeps its form.
  //     (Not the third person of a one-syllable stem: "Puhelimesi soi." --
  //     "Your phone rings.")
  if (TI > 2 && !InList(Right(S(SI), 2), " aa ee ii oo uu \xE4\xE4 ") && !(WordClass == 3 && ThirdPersonOfShortStem())) {
    if (RULE("26", T(TI - 1) == " " && PreviousPendingWord != "" &&
                       InList(PreviousPendingWord, " my your our their his her its ") &&
                       PendingWord == "" && WordClass == 3 && Tense == 0 &&
                       PreviousWordClass < 3)) {
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.F"

// Fixed plurals, "believes", the progressive form and words that keep their
// form: colours, capitalised single words, a verb after a number of years,
// after "don't" or "not".
bool SFormFixedPlurals() {
  Text aux;
  Num p;

  GATE(core::SourceMisses(0) || WordMayMatch<"", "df">()) {
    // 1: "the person" gives "the persons".
    if (RULE("1", EndsWith(T(TI), " person"))) {
      T(TI) = T(TI) + "s";
      return true;
    }
    // 2: "child" gives "children".
    if (RULE("2", T(TI) == "child")) {
      T(TI) = "children";
      return true;
    }
    // 3: "nato country" gives "nato countries".
    if (RULE("3", T(TI) == "nato country")) {
      T(TI) = "nato countries";
      return true;
    }
    // 4: "uskoo" as "belief" gives "believes".
    if (RULE("4", T(TI) == "belief" && S(SI) == "uskoo")) {
      T(TI) = "believes";
      return true;
    }
  }
  // 5: "the cat" + "sleep" gives "is sleeping", "are not sleeping" with a
  // plural subject and a negation earlier in the sentence.
  // (Not where the caller asked for the simple present of a verb it knows
  // to be of the third person: "Poika juo kahvia." -- "The boy drinks
  // coffee.")
  if (!g_third_person_known && CodesEndWith("01") && WordClass == 3 &&
      !InList(Right(S(SI), 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 ")) {
    // 5a: "-yy" is left to the simple present as "-uu" is: "Lapsi v\xE4syy." --
    //     "The child tires" (5 as written gave "The child is tiring").
    if (RULE("5", T(TI - 1) == " " && gen(TI - 2) == 0) && !RULE("5a", Right(S(SI), 2) == "yy")) {
      IngFormFlag = 1;
      MakeIngForm();
      aux = "is ";
      if (PluralSubject > 0) aux = "are ";
      if (SubjectPossessive == "their") aux = "are ";
      p = WholeNegationPosition();
      if (p > 0) {
        aux = aux + "not ";
        T(p) = "";
      }
      T(TI) = aux + T(TI);
      return true;
    }
  }
  // 6: "black" and "devices" stay.
  GATE(WordMayBe<"dbwrgy", "skedywn">()) {
    if (RULE("6", InList(T(TI), " devices black white red blue grey yellow brown "))) {
      return true;
    }
  }
  // 7: "Lapland" in mid-sentence stays; "North-East" goes on.
  if (TI > 2) {
    if (RULE("7", BeginsWithCapital(T(TI)) && !Contains(T(TI), " ") &&
                      !Contains(T(TI), "-"))) {
      return true;
    }
  }
  // 8: "5 years" ... verb keeps the base form.
  if (TI > 4) {
    if (RULE("8", WordClass == 3 &&
                      !Contains("eeiioouuyyaa\xE4\xE4", Right(TypedSourceWord, 2)) &&
                      Contains(T(TI - 4), " year") && Val(S(SI - 2)) > 0)) {
      return true;
    }
  }
  // 9: "don't" + verb keeps the base form.
  if (TI > 2) {
    if (RULE("9", EndsWith(T(TI - 2), "don't"))) return true;
  }
  // 10: "did not" + verb keeps the base form.
  if (TI > 2) {
    if (RULE("10", WordClass == 3 && EndsWith(T(TI - 2), " not"))) return true;
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.G"

namespace {

constexpr std::string_view kKeptEndings[] = {" statistics", "months", " gifs", " men",
                                             " extras",     "women",  "rights", "hours",
                                             // Nouns that are their own plural ("uutisia" --
                                             // "news", not "newses").
                                             "news", "series", "species", "mathematics", "physics",
                                             "economics", "politics", "clothes"};

}  // namespace

// Plural and uncountable nouns that keep their form, Finnish plural verbs,
// a verb after a plural subject, number words; "votes", "briefs", "small
// children"; leading articles removed.
bool SFormKeptNouns() {
  // 0: a noun English never counts keeps its form: "kotitehtäviä" gives
  //    "homework", "huonekaluja" "furniture" (the Finnish plural gave
  //    "homeworks", "furnitures"; "ylitöitä" "overtime").
  if (RULE("0", WordClass < 3 && InList(T(TI), " homework work information advice furniture luggage baggage equipment "
                                                 "knowledge research evidence news overtime "))) {
    return true;
  }
  GATE(WordMayMatch<"", "dsnw">()) {
    // 1: "Child" gives "children".
    if (RULE("1", EndsWith(T(TI), "Child"))) {
      T(TI) = Replace(T(TI), "Child", "children");
      return true;
    }
    // 2: "two men", "snow" and "puhuvat" (a Finnish plural verb) stay;
    // "laivat" and "Lavat" (base "lava") go on.
    if (RULE("2a", EndsWithAny(T(TI), kKeptEndings) || T(TI) == "snow")) return true;
  }
  if (RULE("2b", (EndsWith(S(SI), "vat") || EndsWith(S(SI), "v\xE4t")) &&
                     !EndsWith(S(SI), "laivat") && LCase(S(SI)) != LookedUpForm + "t")) {
    return true;
  }
  GATE(core::SourceMisses(0) || WordMayMatch<"", "d">()) {
    // 3: "sound" for "ääni" gives "votes".
    if (RULE("3", T(TI) == "sound" && Left(S(SI), 1) == "\xE4")) {
      T(TI) = "votes";
      return true;
    }
    // 4: "the house" gives "house".
    if (RULE("4", BeginsWith(T(TI), "the "))) T(TI) = Mid(T(TI), 5);
  }
  // 5: a verb after a plural subject keeps the base form, unless its
  // Finnish form is a third person singular ("tekee").
  if (TI > 2) {
    if (RULE("5", WordClass == 3 && gen(TI) == 0 && PendingWord == "" &&
                      PreviousWordClass < 3 && PluralSubject > 0 &&
                      !Contains("aa\xE4\xE4" "eeiioouuyy", Right(TypedSourceWord, 2)))) {
      return true;
    }
  }
  // 6: "to be" pending keeps the word, unless the Finnish is a translative.
  if (RULE("6", PendingWord == "to be" && !EndsWith(TypedSourceWord, "ksi"))) return true;
  // 7, 8: "come and go", "come or go" stay.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("7", WordClass == 3 && Contains(T(TI), " and "))) return true;
    if (RULE("8", WordClass == 3 && Contains(T(TI), " or "))) return true;
  }
  // 9: "majority" stays.
  GATE(TextMayBe<"m", "y", true>(T(TI).get())) {
    if (RULE("9", LCaseIs(T(TI), "majority"))) return true;
  }
  // 10: "Ten" stays.
  if (RULE("10", LCaseIn(T(TI), NumberWords))) return true;
  GATE(WordMayBe<"rscndygb", "esgf">()) {
    // 11: "rice" and "companies" stay.
    if (RULE("11", InList(T(TI), " rice some crisps norms dollars young glasses companies "
                                 "streets "))) {
      return true;
    }
    // 12: "brief" gives "briefs".
    if (RULE("12", T(TI) == "brief")) {
      T(TI) = "briefs";
      return true;
    }
    // 13: "a hundred" gives "hundred".
    if (RULE("13", BeginsWith(T(TI), "a "))) T(TI) = Mid(T(TI), 3);
  }
  GATE(WordMayMatch<"0123456789", "snd">()) {
    // 14: "1990s" stays.
    if (RULE("14", !Contains(T(TI), " ") && FirstIsDigit(T(TI)))) return true;
    // 15: "small childrens" gives "small children".
    if (RULE("15", T(TI) == "small childrens")) {
      T(TI) = "small children";
      return true;
    }
    // 16: "years", "series" and "politics" stay.
    if (RULE("16", InList(T(TI), " years sources laws trees brains degrees events statistics "
                                 "values series min ways women questions dead children premises "
                                 "politics "))) {
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.H"

namespace {

constexpr std::string_view kKeptEndingsLate[] = {
    " streets", " places",    " prices",    "july",   "equipment", "points",   " series",
    " conditions", " years",  " expenses",  " one",   "decades",   " money",   "countries",
    "incidents", "metres",    "persons",    "police", " fish"};
constexpr std::string_view kKeptEndingsLast[] = {"jobs", " people", " million", "'s", " hundred"};

// LCase(CalendarWords), lowered again only when the list's bytes change (a
// bad list stays bad), and the bytes that stand before a blank in it.
struct LoweredCalendar {
  Text lowered;
  bool before_blank[256] = {};
};
const LoweredCalendar& CalendarWordsLowered() {
  static bool made = false;
  static std::string from;
  static LoweredCalendar calendar;
  if (CalendarWords.bad()) {
    static const LoweredCalendar bad{Text::Bad()};
    return bad;
  }
  if (!made || from != CalendarWords.str()) {
    from = CalendarWords.str();
    calendar.lowered = LCase(CalendarWords);
    const std::string& l = calendar.lowered.str();
    for (bool& b : calendar.before_blank) b = false;
    for (std::size_t i = 1; i < l.size(); ++i)
      if (l[i] == ' ') calendar.before_blank[static_cast<unsigned char>(l[i - 1])] = true;
    made = true;
  }
  return calendar;
}

// Where the lowered calendar list may hold `word` followed by a blank: the
// word's last byte stands before a blank in it (or the word is empty or
// cannot be read, or the list cannot be read).
bool CalendarMayHold(const Text& word) {
  const LoweredCalendar& calendar = CalendarWordsLowered();
  if (word.bad() || word.str().empty() || calendar.lowered.bad()) return true;
  return calendar.before_blank[static_cast<unsigned char>(word.str().back())];
}

}  // namespace

// Calendar words, words already plural or uncountable, a verb after "do",
// "per cent", numbers with an -s; the word before adjusted: "the others"
// gives "the other", "much" "many", "foreigners" "foreign", "olds" "old".
bool SFormCalendarAndQuantities() {
  // 1: "july" and "monday" stay; "day" goes on.
  GATE(CalendarMayHold(T(TI).get())) {
    if (RULE("1", Contains(CalendarWordsLowered().lowered, T(TI) + " ") &&
                      !InList(T(TI), " day week month year "))) {
      return true;
    }
  }
  // 2: "big money" and "three persons" stay; "parents" stays as a noun.
  if (RULE("2a", EndsWithAny(T(TI), kKeptEndingsLate))) return true;
  if (RULE("2b", WordClass != 3 && EndsWith(T(TI), "parents"))) return true;
  // 3: "my grandchild" gives "my grandchildren".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("3", EndsWith(T(TI), " grandchild"))) {
      T(TI) = Replace(T(TI), "grandchild", "grandchildren");
      return true;
    }
  }
  // 4: "the others" + noun gives "the other".
  if (TI > 2) {
    if (RULE("4", WordClass < 3 && EndsWith(T(TI - 2), " others"))) {
      T(TI - 2) = Replace(T(TI - 2), " others", " other");
    }
  }
  // 5: let the window breathe.
  STEP("5");
  Window().Yield();
  // 6: "what does" ... verb keeps the base form.
  if (TI > 4 && WordClass == 3) {
    if (RULE("6a", EndsWith(T(TI - 4), " do"))) return true;
    if (RULE("6b", EndsWith(T(TI - 4), " does"))) return true;
  }
  // 7: "much" before a plural gives "many".
  if (TI > 2) {
    if (RULE("7", T(TI - 2) == "much")) T(TI - 2) = "many";
  }
  // 8: "5 per cent" + noun stays.
  if (TI > 2) {
    if (RULE("8", PendingWord == "" && EndsWith(T(TI - 2), "per cent"))) return true;
  }
  // 9: "sheep", "fish", "one" and "per cent" stay.
  GATE(WordMayMatch<"", "speht">()) {
    if (RULE("9", EndsWith(T(TI), "olds") || T(TI) == "sheep" || T(TI) == "years of age" ||
                      T(TI) == "fish" || T(TI) == "one" || EndsWith(T(TI), "per cent"))) {
      return true;
    }
  }
  // 9a: "deer", "reindeer", "moose", "salmon" and "perch" are their own
  //     plurals: "N\xE4imme kolme peuraa." -- "We saw three deer" (was "deers").
  GATE(WordMayMatch<"", "rehn">()) {
    if (RULE("9a", InList(T(TI), " deer reindeer moose salmon perch "))) return true;
  }
  // 10: "foreigners" + noun gives "foreign".
  if (TI > 2) {
    if (RULE("10", EndsWith(T(TI - 2), "foreigners"))) {
      T(TI - 2) = Replace(T(TI - 2), "foreigners", "foreign");
    }
  }
  // 11: "North-East" before "ja" stays.
  if (TI > 1) {
    if (RULE("11", !Contains(T(TI), " ") && BeginsWithCapital(T(TI)) && S(SI + 2) == "ja")) {
      return true;
    }
  }
  // 12: "2000s" stays.
  if (RULE("12", EndsWith(T(TI), "s") &&
                     CharIn(Mid(T(TI), Len(T(TI)) - 1, 1), "0123456789"))) {
    return true;
  }
  // 13: "18-year olds" before a noun gives "18-year old".
  if (TI > 2) {
    if (RULE("13", EndsWith(T(TI - 2), " olds"))) {
      T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - 1);
    }
  }
  // 14: "people", "jobs", "a year ago now", "the company's" and "ten" stay.
  if (RULE("14", T(TI) == "people" || EndsWithAny(T(TI), kKeptEndingsLast) ||
                     Contains(T(TI), " ago ") || LCaseIn(T(TI), NumberWords))) {
    return true;
  }
  return false;
}

#undef PARLENTO_RULE_GROUP

}  // namespace parlento::forms
