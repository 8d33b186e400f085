// Second stage, the main rule list, rules 26 to 48: prepositional phrases
// that end in "of" or count as prepositional phrases (class 81), verbs
// with a fixed rendering, "saako" questions, "he" for a male subject,
// object pronouns, "when" made "as" before a non-verb, plural verbs after
// coordinated subjects, short merges ("as" phrases, a year and its number,
// "to have" after a verb) and genitives.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.clauses"

namespace parlento::stage02 {
namespace {

// 33, 36: phrases about a beginning; a modifier before one is a genitive
// noun ("vuoden alusta" gives "from the beginning of the year"). (Inline,
// as the next: most words pass them at their gate, for less than a call.)
[[gnu::always_inline]] inline bool BeginningPhrase(core::RuleSite& site, const char* phrase, const char* becomes) {
  // (Reached only where the word is the phrase, or cannot be read.)
  if (!core::FireGated(site, WordIs(phrase), [&] { return Tr(0) == phrase && TargetIndex > 2; })) return false;
  if (becomes) Tr(0) = becomes;
  WordClass = 81;
  if (codeR(-2) == "05") {
    SetCodeR(-2, "01");
    SetTagR(-2, "g1");
  }
  return true;
}

// 29, 30, 31, 38: glosses that are prepositional phrases.
[[gnu::always_inline]] inline bool PrepositionalPhrase(core::RuleSite& site, const char* gloss, const char* source, const char* becomes) {
  // (Reached only where the word is the gloss, or a text the test reads
  // cannot be read.)
  const auto test = [&] {
    Tri t = Tr(0) == gloss;
    if (source) t = t && CasedSourceWord == source;
    return t;
  };
  if (!core::FireGated(site, WordIs(gloss) || (source && CasedSourceWord.bad()), test)) return false;
  if (becomes) Tr(0) = becomes;
  WordClass = 81;
  return true;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPhrasesAndPronounsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 26: "she ..." for a male subject: "he ...".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "his") && slots.WordBegins("she ")), "26", SubjectPossessive == "his" && BeginsWith(Tr(0), "she "))) Tr(0) = Replace(Tr(0), "she ", "he ");
  // 27: "when" before a non-verb, not after a noun: "as".
  if (GATED(PendingIs("when"), "27", Right(ClassHistory, 2) != "01" && PendingWord == "when" && WordClass != 3)) PendingWord = "as";
  // 28: "me us them him her": object pronouns.
  static core::ListGate object_pronouns;
  if (GATED(object_pronouns.MayHoldWord(" me us them him her "), "28", InList(Tr(0), " me us them him her "))) WordClass = 98;
  // 29: "in confrontations between": a prepositional phrase.
  PrepositionalPhrase(PARLENTO_SITE("29"), "in confrontations between", nullptr, nullptr);
  // 30: "lähtein": "as from".
  PrepositionalPhrase(PARLENTO_SITE("30"), "since", "lähtein"_cp, "as from");
  // 31: "keskellä": "in the middle of".
  PrepositionalPhrase(PARLENTO_SITE("31"), "in the middle", nullptr, "in the middle of");
  // 32: "Saako Matti ...?": "can", "get" held back for the verb's place.
  if (GATED(slots.WordIs("can"), "32", Tr(0) == "can" && LookedUpForm == "saako")) {
    DeferredVerb = "get";
    return Finish("88");
  }
  // 33: "vuoden alkuun mennessä": "by the beginning of".
  BeginningPhrase(PARLENTO_SITE("33"), "by the beginning of", nullptr);
  // 34: "lähteä ... perään": "go after".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("leave"), "34", Tr(0) == "leave" && Sr(4) == "perään"_cp)) {
    Tr(0) = "go after";
    Sr(4) = "";
  }
  // 35: "as a teacher" then another "as" noun: one phrase.
  GATE(PendingIs("as"))
  if (Holds(PendingWord == "as" && TI > 2) && RULE("35", BeginsWith(Tr(-2), "as "))) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 36: "alusta": "from the beginning of".
  BeginningPhrase(PARLENTO_SITE("36"), "from the beginning", "from the beginning of");
  // 37: "will be" before a base-form verb: a perfect, "be" an auxiliary.
  GATE(ClassIs(3))
  if (Holds(CasedSourceWord == LookedUpForm && TI > 2 && WordClass == 3) && RULE("37", Right(Tr(-2), 3) == " be")) {
    Tense = 2;
    SetCodeR(-2, "95");
  }
  // 38: "yö ... välillä": "night between", a prepositional phrase.
  PrepositionalPhrase(PARLENTO_SITE("38"), "night between", nullptr, nullptr);
  // 39: "tekemä" glossed "made by": "carry out", a participle.
  if (GATED(slots.WordIs("made by"), "39", Tr(0) == "made by")) {
    Tr(0) = "carry out";
    WordClass = 3;
    Tense = 2;
  }
  // 40: a word kept untranslated is not made plural.
  //     (Lower case keeps a word's length: only a word as long as the
  //     source word can equal it.)
  if (GATED(slots.Misses(0) || (ClassBelow(3) && slots.Word()->size() == CasedSourceWord.str().size()), "40",
            LCase(Tr(0)) == LCase(CasedSourceWord) && WordClass < 3)) PluralFlag = 0;
  // 41: "vuonna 1990": "year 1990" in one slot.
  GATE(CodesEnd("01"))
  if (Holds(CodesEndWith("01") && EndsInDigit(CasedSourceWord)) && RULE("41", LCaseIs(Tr(-2), "year"))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 42: "to have ..." after a verb joins the verb's slot.
  if (GATED(slots.Misses(0) || CodesEnd("03"), "42", CodesEndWith("03") && BeginsWith(Tr(0), "to have "))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 43: "vaalien aikaan": "at the time of".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("to time")))
  if (Holds(CodesEndWith("01") && Tr(0) == "to time") && RULE("43", tagR(-2) == "g1")) {
    Tr(0) = "at the time of";
    WordClass = 81;
  }
  // 44: "hän ja Matti" then a base-form verb: plural.
  GATE(ClassIs(3) && CodesEnd("2988"))
  if (Holds(CodesEndWith("2988") && CasedSourceWord == LookedUpForm && WordClass == 3) &&
      RULE("44", LCaseIn(Tr(-4), " he she it "))) {
    PluralFlag = 1;
  }
  // 45: "talo ja auto ..." then a base-form verb: plural.
  GATE(ClassIs(3) && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && CasedSourceWord == LookedUpForm && WordClass == 3) && RULE("45", tagR(-4) == "  ")) {
    PluralFlag = 1;
  }
  // 46: "ei ole": "is not", an auxiliary.
  if (GATED(slots.WordIs("is not"), "46", Tr(0) == "is not")) {
    WordClass = 95;
    return Finish("95");
  }
  // 47: "Nokiain" kept as "Nokia": a genitive.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && slots.Word()->size() + 2 == CasedSourceWord.str().size()), "47",
            LCase(CasedSourceWord) == LCase(Tr(0)) + "in" && WordClass < 3)) G(0) = 1;
  // 48: a modifier of the dictionary: a genitive noun; "toisen" a numeral.
  if (GATED(NumIs(SavedWordClass, 4), "48", SavedWordClass == 4)) {
    WordClass = 1;
    G(0) = 1;
    if (InList(CasedSourceWord, " toisen niiden ") || InList(Tr(0), NumberWords)) WordClass = 5;
  }
  return kGoOn;
}
bool RunPhrasesAndPronouns() { return PARLENTO_RUN_BLOCK(RunPhrasesAndPronounsBody); }

}  // namespace parlento::stage02
