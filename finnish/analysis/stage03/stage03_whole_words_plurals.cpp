// Stage 3, block F: four whole words, third-person verbs recognised from the
// subject before them, -vat/-vät verbs told apart from plural participles
// before a plural noun, and a few case endings ("to", "from", "after").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// F19: "kissa ja koira juovat" -- "drink"; "-vat" with "aa" -- the past.
Outcome AfterJoinedNouns() {
  LookUp(3, "a");
  if (WordHandled == 0) {
    LookUp(3, "aa");
    if (WordHandled > 0) Tense = 1;
  }
  return Found() ? kEnd : kGoOn;
}

// F20: "istuvat naiset" -- the participle "sitting" before a plural noun:
// the next word is looked up without its "t" and given back, and the word
// without its "t" is looked up. From here on W is the source word.
Outcome ParticipleBeforeNoun() {
  if (Right(S(SI + 2), 1) != "t") return kGoOn;
  CurrentWord = LCase(S(SI + 2));
  LookUp(1);
  if (WordHandled > 0) {
    TI = TI - 1;
    WordHandled = 0;
    CurrentWord = LCase(S(SI));
    LookUp(1);
    if (WordHandled > 0) return kEnd;
  }
  CurrentWord = LCase(S(SI));
  return kGoOn;
}

// F24: "kaupungin puistoista" -- "from" + "parks"; else an adjective in
// "-nen" ("suomalaisista"-like).
Outcome PluralElative() {
  if (gen(TI - 1) > 0) {
    LookUp(4);
    if (WordHandled > 0) {
      PluralFlag = 1;
      PendingWord = "from";
      return kEnd;
    }
  }
  LookUp(3, "nen");
  if (WordHandled > 0) {
    if (WordClass == 5) return kEnd;
    TakeBack();
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // F1: "satuta" -- "is hurt".
    {RULE_ROW("F1"), .test = Word("satuta"), .accept = Anyway(),
     .then = {NewWord("hurt"), Pending("is"), SetTense(2), SetClass(3)}},
    // F2: "lait" -- "laws".
    {RULE_ROW("F2"), .test = Word("lait"), .accept = Anyway(), .then = {NewWord("law"), Plural(), SetClass(1)}},
    // F3: "saivatko" -- "did" ... "get", their.
    {RULE_ROW("F3"), .test = Word("saivatko"), .accept = Anyway(),
     .then = {NewWord("did"), Deferred("get"), SetClass(88), Possessive("their")}},
    // F4: "paraneeko" -- "do" ... "improve".
    {RULE_ROW("F4"), .test = Word("paraneeko"), .accept = Anyway(),
     .then = {NewWord("do"), Deferred("improve"), SetClass(8)}},
    // F5: "hän ottaa" -- "takes" after "he", "she", "it" or a singular noun.
    {RULE_ROW("F5"), .test = Within(2, "aaää"_w), .sure = [] { return TI > 1; },
     .inner = [] { return LCaseIn(T(TI - 1), " he she it ") || (PreviousWordClass == 1 && PluralSubject == 0); },
     .tries = {L(1, "ta")}, .then = {Plural()}},
    // F6: "en osta" -- after the negation, "-ta" of a "-taa" verb.
    {RULE_ROW("F6"), .test = Last(2, " ta tä "_w), .codes = "78", .tries = {L(1, "taa"), L(4, "taa"), L(2, "a")}},
    // F7: "-keen" read through "-ki" -- "to".
    {RULE_ROW("F7"), .test = Last(4, " keen "), .tries = {L(3, "i")}, .then = {Pending("to")}},
    // F8: "-isivat" on the stem itself -- "would".
    {RULE_ROW("F8"), .test = Last(6, " isivat isivät "_w), .tries = {L(6)}, .then = {Pending("would")}},
    // F9: "-naan" illatives -- "to".
    {RULE_ROW("F9"), .test = Last(4, " naan nään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // F10: "-miinsa" -- "to".
    {RULE_ROW("F10"), .test = Last(6, " miinsa miinsä "_w), .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // F11: after a noun, "-ttamasta" -- "from" + the participle.
    {RULE_ROW("F11"), .test = Last(8, " ttamasta ttämästä "_w), .codes = "01", .tries = {L(5, "a")},
     .then = {SetTense(3), Pending("from")}},
    // F12: "lapset ostivat" after a plural noun -- "bought".
    {RULE_ROW("F12"), .test = Last(5, " tivat tivät "_w), .codes = "01", .sure = [] { return PluralSubject > 0; },
     .tries = {L(3, "a")}, .accept = ClassIs(3), .then = {SetTense(1)}, .otherwise = kTakeBack},
    // F13: "syötyään" -- "after eating".
    {RULE_ROW("F13"), .test = Last(5, " tuaan tyään "_w),
     .tries = {L(4, "aa"), L(5, "da"), L(5, "a"), L(7, "taa"), L(8, "tua")}, .accept = ClassIs(3),
     .then = {Ing(), Prefix("after "), SetClass(81)}, .otherwise = kTakeBack},
    // F14: "kodittomalta" -- "from" + "homeless".
    {RULE_ROW("F14"), .test = Last(7, " tomalta "), .tries = {L(7, "on")}, .accept = ClassIs(5),
     .then = {Pending("from")}, .otherwise = kTakeBack},
    // F15: "haluaisipa" -- "would" + "want".
    {RULE_ROW("F15"), .test = Last(6, " aisipa äisipä "_w), .tries = {L(5, "ta")}, .accept = ClassIs(3),
     .then = {Pending("would")}, .otherwise = kTakeBack},
    // F16: "-pannut" -- the perfect.
    {RULE_ROW("F16"), .test = Last(6, " pannut pännyt "_w), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // F17: "-vat" after a plural subject -- the verb.
    {RULE_ROW("F17"), .test = Last(3, " vat vät "_w), .sure = [] { return PluralSubject > 0; }, .tries = {L(3, "a")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // F18: a short "-taan" illative -- "to".
    {RULE_ROW("F18"), .test = Last(4, " taan tään "_w), .sure = [] { return Len(CurrentWord) < 8; },
     .tries = {L(2)}, .accept = ClassBelow(3), .then = {Pending("to")}, .otherwise = kTakeBack},
    // F19: "kissa ja koira juovat" -- "drink".
    {RULE_ROW("F19"), .test = Last(3, " vat vät "_w), .codes = "010901", .inner = [] { return T(TI - 3) == "and"; },
     .body = AfterJoinedNouns},
    // F20: "istuvat naiset" -- "sitting women".
    {RULE_ROW("F20"), .test = Last(3, " vat vät "_w), .sure = [] { return SI + 2 <= SourceTokenCount; },
     .body = ParticipleBeforeNoun},
    // F21: "jotka tulevat" -- "come".
    {RULE_ROW("F21"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return LCase(S(SI - 2)) == "jotka" || PluralSubject > 0; },
     .tries = {L(3, "a"), L(4, "ta"), L(4, "da")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // F22: "-vat" with "ja" two words back -- the verb.
    {RULE_ROW("F22"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return S(SI - 4) == "ja"; }, .tries = {L(3, "a"), L(4, "ta")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // F23: "pestu" -- "washed", a participle.
    {RULE_ROW("F23"), .test = Last(3, " stu sty "), .tries = {L(1, "a")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // F24: "kaupungin puistoista" -- "from parks".
    {RULE_ROW("F24"), .test = Last(5, " oista öistä "_w), .sure = [] { return TI > 1; }, .body = PluralElative},
};

}  // namespace

const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
