// Word transfer, word class by context, second series: more plural nouns
// ("women" through "woman", "wolves" through "wolf", "these cars"), verbs
// after pronouns and "to", a form of be with an -ing verb taken as one
// verb ("is running" gives "juosta"), and regular pasts in -d ("walked"
// gives "kävellä" in the past).
#include "core/window.h"
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.class2"

namespace parlento::transfer {
namespace {

LookUpRow kFirstRows[] = {
    // 2: "the big": after an article, an adjective, else a noun.
    {TRANSFER_ROW("2"), [] { return SI > 2 && InList(S(SI - 2), " a an the A An The "); }, ":5", Accept::kAs5,
     kReturn, ":1", Accept::kBelow3},
    // 3: after "olisi" and an auxiliary, a noun.
    {TRANSFER_ROW("3"), [] { return Last("9533"); }, ":1", Accept::kBelow3},
    // 4: "Matti ja Maija run": after a capitalised pair, a verb.
    // (The slot before is read only when there is one: else every first
    // word was a verb.)
    {TRANSFER_ROW("4"),
     [] {
       return TI > 2 ? SmallFirst(CasedSourceWord) && EndsWith(T(TI - 1), " ja") && Capitalised(T(TI - 1))
                     : Tri(false);
     },
     ":3", Accept::kAs3},
    // 5: "the dog runs" before any verb: a verb.
    {TRANSFER_ROW("5"), [] { return Last("01") && !HasCode("03") && WordEnds("s"); }, ":3", Accept::kAs3},
};

LookUpRow kSecondRows[] = {
    // 7: "quickly": an adjective (its adverb comes later).
    {TRANSFER_ROW("7"), [] { return WordEnds("ly"); }, ":5", Accept::kAs5},
    // 8: "they run": after a subject pronoun, a verb.
    {TRANSFER_ROW("8"), [] { return Last("29"); }, ":3", Accept::kAs3},
    // 9: "a house to build": after a noun and "to", a verb.
    {TRANSFER_ROW("9"), [] { return THEN(Last("0190"), T(TI - 1) == "to"); }, ":3", Accept::kAs3},
    // 10a: "a glass of cold water" gives "lasin kylm\xE4\xE4 vett\xE4": after
    //      "of", a word with an adjective sense before its noun is the
    //      adjective (row 10 took the noun "kylm\xE4", "kylmi\xE4n vesi").
    {TRANSFER_ROW("10a"), [] { return THEN(Last("91"), AdjectiveBeforeItsNoun()); }, ":5", Accept::kAs5},
    // 10: "of water": after "of", a noun.
    {TRANSFER_ROW("10"), [] { return Last("91"); }, ":1", Accept::kBelow3},
    // 11: an untagged noun before a word in "s": a verb.
    {TRANSFER_ROW("11"), [] { return THEN(Last("01"), WordEnds("s") && tag(TI - 1) == "  "); }, ":3", Accept::kFound},
    // 12: after "to" and a tagged word, a verb.
    {TRANSFER_ROW("12"), [] { return THEN(Last("8890"), T(TI - 1) == "to" && tag(TI - 3) == "pr"); }, ":3",
     Accept::kAs3},
};

LookUpRow kThirdRows[] = {
    // 14: "saves": a verb in "ves".
    {TRANSFER_ROW("14"), [] { return WordEnds("ves"); }, ":3", Accept::kAs3, kPlural},
};

LookUpRow kFourthRows[] = {
    // 17: "was tired": after a verb, an adjective in "d".
    {TRANSFER_ROW("17"), [] { return Last("03") && WordEnds("d"); }, ":5", Accept::kAs5},
    // 18: after a verb, a noun in "d".
    {TRANSFER_ROW("18"), [] { return Last("03") && WordEnds("d"); }, ":1", Accept::kBelow3},
    // 19: after a verb form of class 7, a participle.
    {TRANSFER_ROW("19"), [] { return Last("07") && WordEnds("d"); }, ":3", Accept::kAs3, kTense3},
    // 20: "good swimming": after an adjective, an -ing noun.
    {TRANSFER_ROW("20"), [] { return Last("05") && WordEnds("ing"); }, ":1", Accept::kBelow3},
    // 21: "bread and": a noun in "d" before "and".
    {TRANSFER_ROW("21"), [] { return InList(S(SI + 2), " and or ") && WordEnds("d"); }, ":1", Accept::kBelow3},
    // 22: after "olisi" and "to", a verb.
    {TRANSFER_ROW("22"), [] { return THEN(Last("3390"), T(TI - 1) == "to"); }, ":3", Accept::kAs3},
    // 23m: "They invited us to lunch." gives "He kutsuivat meid\xE4t
    //      lounaalle.": a meal after "to" is the meal gone to, a noun (23
    //      gave the verb, "lounastamaan").
    {TRANSFER_ROW("23m"), [] { return THEN(Last("8890"), T(TI - 1) == "to" && LCaseIn(S(SI), " breakfast lunch dinner supper ")); },
     ":1", Accept::kBelow3},
    // 23: after an absorbed word and "to", a verb.
    {TRANSFER_ROW("23"), [] { return THEN(Last("8890"), T(TI - 1) == "to"); }, ":3", Accept::kAs3},
    // 24: "of ... things": after "of" and a noun, a plural noun.
    {TRANSFER_ROW("24"), [] { return Last("0191"); }, ":1", Accept::kBelow3, kPlural},
    // 25a: "We came by train.": after a preposition, a noun without "s" is
    //      singular ("junalla", not "junilla"); an irregular plural the
    //      look-up found keeps its number.
    {TRANSFER_ROW("25a"), [] { return Last("90") && !WordEnds("s"); }, ":1", Accept::kBelow3},
    // 25: after a preposition, a noun, plural.
    {TRANSFER_ROW("25"), [] { return Last("90"); }, ":1", Accept::kBelow3, kPlural},
    // 26: a noun before a closing quote.
    {TRANSFER_ROW("26"), [] { return Last("01") && S(SI + 1) == "\" "; }, ":1", Accept::kBelow3, kPlural},
};

LookUpRow kFifthRows[] = {
    // 28: "these cars": a plural noun.
    {TRANSFER_ROW("28"), [] { return TI > 1 && LCaseIn(S(SI - 2), " these those ") && WordEnds("s"); },
     ":1", Accept::kFound, kPlural},
    // 29: "really likes": after an adverb, a verb.
    {TRANSFER_ROW("29"), [] { return THEN(Last("05"), WordEnds("s") && EndsWith(S(SI - 2), "ly")); }, ":3",
     Accept::kAs3, kPlural},
    // 30: "the dog runs": after a singular noun, a verb.
    {TRANSFER_ROW("30"), [] { return Last("01") && WordEnds("s") && PluralSubject == 0; }, ":3", Accept::kFound,
     kPlural},
    // 31: "eats apples": after a verb, a plural noun.
    {TRANSFER_ROW("31"), [] { return Last("03") && WordEnds("s"); }, ":1", Accept::kFound, kPlural},
    // 32: "Dogs ..." first in the sentence: a plural noun.
    {TRANSFER_ROW("32"), [] { return WordEnds("s") && TI == 0; }, ":1", Accept::kAs1, kPlural},
};

LookUpRow kSixthRows[] = {
    // 34: a noun in "s" before a sign.
    {TRANSFER_ROW("34"), [] { return Last("01") && WordEnds("s") && S(SI + 1) != ""; }, ":1", Accept::kBelow3},
};

LookUpRow kDoneRows[] = {
    // 35: after a postposition, a noun.
    {TRANSFER_ROW("35"), [] { return Last("61"); }, ":1", Accept::kBelow3, kDone2},
    // 36: after a plural subject noun, a verb.
    {TRANSFER_ROW("36"), [] { return Last("01") && PluralSubject > 0; }, ":3", Accept::kAs3, kDone2},
};

LookUpRow kLastDoneRows[] = {
    // 38: "in London streets": a plural noun.
    {TRANSFER_ROW("38"), [] { return Last("9001") && WordEnds("s"); }, ":1", Accept::kBelow3, kDone2 | kPlural},
    // 39: a plural noun after a word of class 27.
    {TRANSFER_ROW("39"), [] { return Last("27") && WordEnds("s"); }, ":1", Accept::kBelow3, kDone2 | kPlural},
};

}  // namespace

bool RunClassByContextSecond(WordCall& c) {
  // 1: "the dog barks" -- after a noun, a plural noun unless a preposition
  //    follows.
  if (RULE("1", Last("01") && WordEnds("s"))) {
    c.context = 0;
    if (RULE("1a", S(SI + 2) == "about" || InList(S(SI + 2), PrepositionList))) c.context = 1;
    if (c.context == 0) {
      LE(":1");
      if (FoundBelow3().is_true()) {
        PluralFlag = 1;
        return kEnd;
      }
    }
  }
  if (RunRows(c, kFirstRows)) return kEnd;
  // 6: "the man running": after a noun, "joka" and the verb.
  if (RULE("6", Last("01") && WordEnds("ing"))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      T(TI) = "joka " + T(TI);
      WordClass = 8;
      return kEnd;
    }
  }
  if (RunRows(c, kSecondRows)) return kEnd;
  // 13: "women": through "woman", plural.
  if (RULE("13", WordEnds("men"))) {
    LW(3, "man");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (RunRows(c, kThirdRows)) return kEnd;
  // 15: "wolves": through "wolf", plural.
  if (RULE("15", WordEnds("ves"))) {
    LW(3, "f");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  // 16: "the dogs run": after a plural-tagged noun, a verb.
  if (RULE("16", Last("01"))) {
    if (RULE("16a", tag(TI - 1) == "pl")) {
      LE(":3");
      if (FoundAs(3).is_true()) return kEnd;
    }
    CurrentWord = c.saved;
  }
  if (RunRows(c, kFourthRows)) return kEnd;
  // 27: "this old": after a determiner, an adjective, else a noun; other
  //     finds go back.
  if (RULE("27", TI > 1 && LCaseIn(S(SI - 2), " a an the this that "))) {
    LE(":5");
    if (FoundAs(5).is_true()) return kEnd;
    if (Found().is_true()) Undo();
    LE(":1");
    if (FoundBelow3().is_true()) return kEnd;
    if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
  }
  if (RunRows(c, kFifthRows)) return kEnd;
  // 33: "the dog barks loudly": a verb, else a noun, plural.
  if (RULE("33", Last("01") && WordEnds("s"))) {
    c.context = 0;
    if (RULE("33a", LCaseIn(S(SI + 2), " a an the ") || InList(S(SI + 2), PrepositionList) ||
                        tag(TI - 1) == "  ")) {
      c.context = 1;
    }
    if ((!Contains(ClassHistory, "3") && c.context == 1).is_true()) {
      LE(":3");
      bool taken = FoundAs(3).is_true();
      if (!taken) {
        LE(":1");
        taken = FoundBelow3().is_true();
      }
      if (taken) {
        PluralFlag = 1;
        return kEnd;
      }
    }
  }
  if (RunRows(c, kSixthRows)) return kEnd;
  Window().Yield();
  if (RunRows(c, kDoneRows)) return kEnd;
  // 37: "two big cars": after a numeral adjective, a plural noun.
  if (RULE("37", Last("05") && WordEnds("s"))) {
    if (RULE("37a", tag(TI - 1) == "Nu")) LE(":1");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  if (RunRows(c, kLastDoneRows)) return kEnd;
  // 40: "is running": one verb for the copula and the -ing word.
  if (RULE("40", InList(CurrentWord, " am is are was were ") && EndsWith(S(SI + 2), "ing"))) {
    CurrentWord = S(SI + 2);
    LE(":3");
    UndoUnless(3);
    if (WordHandled > 0) {
      SI = SI + 2;
      return kEnd;
    }
    CurrentWord = c.saved;
  }
  // 41: "walked": through "walk", a past.
  Window().Yield();
  // 41a: a verb found as typed is its base, no past: "We usually spend
  //      Christmas at home." gives "Vietämme", was "Vietimme" (so "send",
  //      "find", "need", "understand").
  if (RULE("41", WordEnds("d"))) {
    LE(":3");
    UndoUnless(3);
    if (WordHandled > 0) {
      if (!RULE("41a", LCase(LookedUpForm) == LCase(c.saved))) Tense = 1;
      return kEnd;
    }
  }
  return kGoOn;
}

}  // namespace parlento::transfer
